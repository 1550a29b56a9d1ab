#pragma once
// The game's one boundary to the host activity: advertisements, the rewarded video, pages and
// sharing, pictures and e-mail, device services, and the three entry points the host calls back.
// It also owns the pacing timer that spaces paced advertisements and the stored video callback.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/platform/HostValue.h"

// The time kind of a local notification, passed to the host as a plain int with a time value.
enum ENotifyTimeType {
    kNotifyTimeSeconds = 0,   // the value is a wait in seconds
    kNotifyTimeComeBack = 1,  // the come-back reminder's kind
};

class PlatformInterface {
public:
    // The host activity's class, whose static methods the bridge calls.
    static const char *const kHostClassPath;
    // The shop item whose unlock panel celebrates coins from the host's gift.
    static constexpr int kGiftShopItem = 91;

    // Made on first use; the host's entry points are registered with it and go at purge.
    static PlatformInterface *SharedPlatformInterface();
    static void PurgePlatformInterface();

    // Advertisements. The rectangles are in design space; ShowIconAD and ShowNativeAd scale the
    // caller's rectangle about its centre (ShowIconAD only when there is an icon advertisement)
    // and give the host its pixels.
    void ShowBannerAD();
    void HideBannerAD();
    bool HasBannerAD();
    void ShowHomePageFullAD();
    void ExitAD();
    void ShowPopADBegin(bool flag);
    void ShowPopADEnd(bool flag);
    // Paced: they reach the host only more than 60 s after the last paced one.
    void ShowPopAD();
    void ShowOtherFullAD();
    void ShowSelfFullAD();
    bool HasIconAD();
    void ShowIconAD(engine::Rect &rect);
    void HideIconAD();
    void ClickIconAd();
    // True when the host cannot tell.
    bool HaveNativeAd();
    bool IsNativeWithPop();
    bool IsNativeWithBanner();
    void ShowNativeAd(engine::Rect &rect);
    // The values only truncated, no conversion.
    void ShowNativeAdForMiniGame(const engine::Rect &rect);
    // Always ends by showing the banner again.
    void HideNativeAd();

    // Rewarded video. CanPlayVideo remembers its answer, which the lock badges read without asking
    // the host; a host without the method answers true.
    bool CanPlayVideo();
    bool can_play_video() const { return can_play_video_; }
    // Stores the callback (dropping an earlier one unrun), then asks the host to play a video.
    void PlayVideoAD(const std::function<void()> &callback);
    bool CanVideoGift();
    void playVideoGift();
    // Runs the stored video callback once and forgets it.
    void HandleVideoCompleteFunc();

    // Pages, sharing and switches.
    void More();
    void Share();
    void Comment();
    void showOffer();
    // Counts a usage event on the host.
    void ShowUmEvent(const char *event);
    void showParentsMail();
    // The promotion switch: promotion elements show only while it is true.
    bool checkwang();
    bool gettype();
    void setHideHomeShowInterstitial();
    void showfacebook();
    // The host offers no such share; does nothing.
    void ShareToFacebook();

    // Pictures and e-mail. GetCaptureImgPath gives "" when the host cannot tell where to save.
    std::string GetCaptureImgPath();
    void FlushCapturePicture(const char *path);
    void ShareToEmail(const char *text);

    // Device.
    // Reports the fitted design resolution to the host.
    void InitGameScreenSize(const engine::Size &size);
    // Schedules a local notification; extra and the two flags pass to the host as they are.
    void AddDeviceNotify(int id, const std::string &title, const std::string &text, int extra,
                         ENotifyTimeType time_type, int time_value, bool flag1, bool flag2);
    // Cancels a pending local notification.
    void RemoveDeviceNotify(int id);
    void RunVibrator(long a, long b, long c, long d, int e);
    void GamePause();
    void GameAgain();

    // Answered without the host: the mini games' resource folder by the device language, and the
    // local time as "YYYYMMDDhhmmss".
    std::string getGameLanguage();
    std::string GetCurTime();

    // Advances the pacing timer by the frame time; it never runs past 200 s.
    void Tick(float dt);
    // Whether a paced advertisement may show now (more than 60 s since the last one); remembered.
    bool CheckPopAdShow();
    bool can_pop_ad_show() const { return can_pop_ad_show_; }
    // Restarts the pacing after a paced advertisement.
    void ResetPopAdLimit();
    void RecordPopAdCall();
    float pop_ad_timer() const { return pop_ad_timer_; }
    int pop_ad_limit_num() const { return pop_ad_limit_num_; }

    // The host's native entry points. WatchVideoComplete: the video was watched; the callback runs
    // 0.1 s later on the running scene. FinishGift: coins granted by the host, shown at once.
    // JudgeCanShowBannerAd: the host asks for the banner.
    static void WatchVideoComplete();
    static void FinishGift(const std::vector<engine::HostValue> &args);
    static void JudgeCanShowBannerAd();

private:
    // What a call writes to the log: nothing, the "isHaved" line, or that line and an ", end" line.
    enum ELogLines { kLogNone, kLogHaved, kLogHavedAndEnd };

    PlatformInterface() = default;
    ~PlatformInterface() = default;

    // Looks the method up anew and writes the "isHaved" line when asked; answers whether it exists.
    bool LookUp(const char *operation, const char *name, const char *signature, ELogLines lines);
    // The three call shapes: no result; yes/no with the fallback for a missing method; text.
    bool CallVoid(const char *operation, const char *name, const char *signature, ELogLines lines,
                  const std::vector<engine::HostValue> &args = {});
    bool CallBool(const char *operation, const char *name, ELogLines lines, bool fallback);
    std::string CallText(const char *name, const char *signature);
    // A paced advertisement: the host is asked only when the pacing allows, and the pacing restarts.
    void CallPaced(const char *name);
    // Scales the caller's rectangle about its centre, then asks the host with its pixels.
    void CallWithRect(const char *operation, const char *name, engine::Rect &rect);

    std::function<void()> video_complete_callback_;
    float pop_ad_timer_ = 200.0f;
    int pop_ad_limit_num_ = 0;
    bool can_pop_ad_show_ = false;
    bool can_play_video_ = true;

    static PlatformInterface *s_instance_;
};
