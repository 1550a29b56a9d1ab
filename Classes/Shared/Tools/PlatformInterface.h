#pragma once
// The bridge to the host activity, and the pacing timer that spaces paced advertisements.
#include <functional>
#include <string>

#include "engine/base/Size.h"

// The time kind of a local notification, passed to the host as a plain int with a time value.
enum ENotifyTimeType {
    kNotifyTimeSeconds = 0,   // the value is a wait in seconds
    kNotifyTimeComeBack = 1,  // the come-back reminder's kind
};

class PlatformInterface {
public:
    // The host activity's class, whose static methods the bridge calls.
    static const char *const kHostClassPath;

    static PlatformInterface *SharedPlatformInterface();
    static void PurgePlatformInterface();

    // Reports the fitted design resolution to the host.
    void InitGameScreenSize(const engine::Size &size);
    // Whether the host has an icon advertisement.
    bool HasIconAD();

    // Cancels a pending local notification.
    void RemoveDeviceNotify(int id);
    // Schedules a local notification; extra and the two flags pass to the host as they are.
    void AddDeviceNotify(int id, const std::string &title, const std::string &text, int extra,
                         ENotifyTimeType time_type, int time_value, bool flag1, bool flag2);
    // Opens the rating page.
    void Comment();
    // The more-games page and the share dialog.
    void More();
    void Share();

    // Asks the host whether a rewarded video can play and remembers the answer; a host without the
    // method answers true.
    bool CanPlayVideo();
    // The last answer of CanPlayVideo, which the lock badges read without asking the host.
    bool can_play_video() const { return can_play_video_; }
    // Stores the callback (dropping an earlier one unrun), then asks the host to play a video.
    void PlayVideoAD(const std::function<void()> &callback);
    // Runs the stored video callback once and forgets it.
    void HandleVideoCompleteFunc();
    // The host's native entry point: the video was watched; the callback runs 0.1 s later on the
    // running scene.
    static void WatchVideoComplete();

    // Advances the pacing timer by the frame time; it never runs past 200 s.
    void Tick(float dt);
    // Whether a paced advertisement may show now (more than 60 s since the last one); remembered.
    bool CheckPopAdShow();
    bool can_pop_ad_show() const { return can_pop_ad_show_; }
    // Restarts the pacing after a paced advertisement.
    void ResetPopAdLimit();
    float pop_ad_timer() const { return pop_ad_timer_; }

private:
    PlatformInterface() = default;
    ~PlatformInterface() = default;

    float pop_ad_timer_ = 200.0f;
    int pop_ad_limit_num_ = 0;
    bool can_pop_ad_show_ = false;
    bool can_play_video_ = true;
    std::function<void()> video_complete_callback_;

    static PlatformInterface *s_instance_;
};
