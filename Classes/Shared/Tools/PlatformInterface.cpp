/*
 * Turns the game's requests into static method calls on one host class, and the host's calls back
 * into game actions. Requests pass through a few private call shapes that look the method up by
 * name and signature first, so a missing one ends in a skip or a fallback answer. The paced
 * advertisements share one timer, which Tick must keep advancing and which restarts after each
 * paced request. A video's callback is stored when the video is requested and runs from a short
 * delayed action once the host reports completion. The host's entry points are registered when the
 * shared instance is made and removed when it is purged.
 */
#include "Shared/Tools/PlatformInterface.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Play/ShopView.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/FitResolution.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Scene.h"

using engine::HostValue;

namespace {

const char *BoolText(bool value) {
    return value ? "true" : "false";
}

// The host calls back under these names. Registration and purge both use them, so a renamed entry
// point has to change on the host's side too.
const char *const kWatchVideoComplete = "watchVideoComplete";
const char *const kFinishGift = "finishgift";
const char *const kJudgeCanShowBannerAd = "JudgeCanShowBannerAd";
const float kVideoCompleteDelay = 0.1f;
const char *const kVoid = "()V";
const char *const kBool = "()Z";
const char *const kFourInts = "(IIII)V";
const char *const kOneText = "(Ljava/lang/String;)V";

// Toward zero, as the host's ints take it; values beyond an int's range (or not numbers) would be
// undefined to convert, so they stop at its ends.
int TruncateToInt(float value) {
    // NaN compares false with everything, so it would slip past both range tests below and reach
    // the cast.
    if (std::isnan(value)) return 0;
    // INT_MAX has no exact float and rounds up to 2147483648, which an int cannot hold, so the
    // test must include equality. The next smaller float, 2147483520, converts exactly.
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
    // Drops the fraction on both sides of zero: 12.9 gives 12 and -12.9 gives -12.
    return static_cast<int>(value);
}

// Position and size are truncated separately, so the far edge can fall short by more than a pixel:
// x 10.6 with width 20.6 ends at 31.2, but is sent as 10 and 20, which ends at 30.
std::vector<HostValue> RectArgs(float x, float y, float w, float h) {
    return {HostValue::ofInt(TruncateToInt(x)), HostValue::ofInt(TruncateToInt(y)),
            HostValue::ofInt(TruncateToInt(w)), HostValue::ofInt(TruncateToInt(h))};
}

engine::HostBridge *Bridge() {
    return engine::HostBridge::getInstance();
}

}  // namespace

// Written with slashes between the packages, the form in which JNI looks classes up, not with the
// dots of Java source.
const char *const PlatformInterface::kHostClassPath = "com/petcare/game/PetActivity";

PlatformInterface *PlatformInterface::s_instance_ = nullptr;

PlatformInterface *PlatformInterface::SharedPlatformInterface() {
    if (!s_instance_) {
        s_instance_ = new PlatformInterface();
        engine::HostBridge *bridge = Bridge();
        // The handlers capture nothing and go through static methods, which fetch the instance
        // when they need it, so no handler holds a pointer that a purge would leave dangling.
        bridge->registerNativeMethod(kWatchVideoComplete,
                                     [](const std::vector<HostValue> &) { WatchVideoComplete(); });
        bridge->registerNativeMethod(kFinishGift,
                                     [](const std::vector<HostValue> &args) { FinishGift(args); });
        bridge->registerNativeMethod(kJudgeCanShowBannerAd,
                                     [](const std::vector<HostValue> &) { JudgeCanShowBannerAd(); });
        engine::Log::debug(kGameLogTag, "PlatformInterface created");
    }
    return s_instance_;
}

void PlatformInterface::PurgePlatformInterface() {
    // With no instance nothing was registered, so there is nothing to take back.
    if (!s_instance_) return;
    engine::HostBridge *bridge = Bridge();
    // The entry points go before the instance does. Left registered, a later banner request from
    // the host would build a new instance through SharedPlatformInterface.
    bridge->unregisterNativeMethod(kWatchVideoComplete);
    bridge->unregisterNativeMethod(kFinishGift);
    bridge->unregisterNativeMethod(kJudgeCanShowBannerAd);
    delete s_instance_;
    // Back to null, so the next request makes a new instance and registers again. That one starts
    // without a stored callback and with the timer at 200, ready for a paced advertisement.
    s_instance_ = nullptr;
    engine::Log::debug(kGameLogTag, "PlatformInterface purged");
}

// ---- the call shapes

bool PlatformInterface::LookUp(const char *operation, const char *name, const char *signature,
                               ELogLines lines) {
    bool present = Bridge()->hasStaticMethod(kHostClassPath, name, signature);
    // The line names the game's operation, not the host's method: a lookup of cancelNoticfy is
    // logged as RemoveDeviceNotify.
    if (lines != kLogNone)
        engine::Log::debug(kGameLogTag, "----PlatformInterface::%s isHaved = %s", operation,
                           BoolText(present));
    return present;
}

bool PlatformInterface::CallVoid(const char *operation, const char *name, const char *signature,
                                 ELogLines lines, const std::vector<HostValue> &args) {
    // The && keeps the bridge from being called for a method that was not found. The result is
    // true only when the lookup and the call both answered true.
    bool called = LookUp(operation, name, signature, lines) &&
                  Bridge()->callStaticVoidMethod(kHostClassPath, name, signature, args);
    // The first line reports the lookup and this one the call, so "true" followed by "false, end"
    // means the method was found but the bridge's call answered false.
    if (lines == kLogHavedAndEnd)
        engine::Log::debug(kGameLogTag, "----PlatformInterface::%s isHaved = %s, end", operation,
                           BoolText(called));
    return called;
}

// The signature is fixed, so only host methods without arguments that return a boolean fit this
// shape.
bool PlatformInterface::CallBool(const char *operation, const char *name, ELogLines lines, bool fallback) {
    if (!LookUp(operation, name, kBool, lines)) return fallback;
    // The fallback goes along to the bridge as well, after already covering the missing method
    // above.
    return Bridge()->callStaticBooleanMethod(kHostClassPath, name, kBool, {}, nullptr, fallback);
}

std::string PlatformInterface::CallText(const char *name, const char *signature) {
    // A missing method and a null or empty answer all give "".
    if (!LookUp("", name, signature, kLogNone)) return std::string();
    return Bridge()->callStaticStringMethod(kHostClassPath, name, signature);
}

// The paced advertisements share one timer, so showing one kind also holds back the others. The
// call's result is not looked at: the wait restarts whether or not the host has the method.
void PlatformInterface::CallPaced(const char *name) {
    if (!CheckPopAdShow()) return;
    CallVoid("", name, kVoid, kLogNone);
    ResetPopAdLimit();
}

// The rectangle is rewritten before the lookup, so the caller gets it back scaled even when the
// host lacks the method. Passing the same object again scales it again.
void PlatformInterface::CallWithRect(const char *operation, const char *name, engine::Rect &rect) {
    engine::Vec2 scale = FitResolution::SharedFitResolution()->GetResolutionScale();
    // The larger factor is used for both sides, which keeps the rectangle's proportions when the
    // two factors differ.
    float s = std::max(scale.x, scale.y);
    // The centre has to be taken before the size changes. With x 100, width 50 and a factor of 1.2
    // the centre is 125, the width becomes 60 and x becomes 95.
    float cx = rect.origin.x + rect.size.width / 2.0f;
    float cy = rect.origin.y + rect.size.height / 2.0f;
    rect.size.width *= s;
    rect.size.height *= s;
    rect.origin.x = cx - rect.size.width / 2.0f;
    rect.origin.y = cy - rect.size.height / 2.0f;

    // Without a view these stay at 1 and the host gets the design values unchanged.
    float scale_x = 1.0f;
    float scale_y = 1.0f;
    if (engine::GLView *view = engine::Director::getInstance()->getOpenGLView()) {
        scale_x = view->getScaleX();
        scale_y = view->getScaleY();
    }
    // The pixel values stay in locals, so the caller's rectangle remains in design space.
    const float x = rect.origin.x * scale_x;
    const float y = rect.origin.y * scale_y;
    const float w = rect.size.width * scale_x;
    const float h = rect.size.height * scale_y;

    // Looked up here and not through CallVoid, so that the four rectangle lines are logged only
    // when the host is really about to be called.
    if (!LookUp(operation, name, kFourInts, kLogHaved)) return;
    engine::Log::debug(kGameLogTag, "--------%s--real_rect-- x = %g", operation, x);
    engine::Log::debug(kGameLogTag, "--------%s--real_rect-- y = %g", operation, y);
    engine::Log::debug(kGameLogTag, "--------%s--real_rect-- w = %g", operation, w);
    engine::Log::debug(kGameLogTag, "--------%s--real_rect-- h = %g", operation, h);
    Bridge()->callStaticVoidMethod(kHostClassPath, name, kFourInts, RectArgs(x, y, w, h));
}

// ---- advertisements

void PlatformInterface::ShowBannerAD() {
    CallVoid("ShowBannerAD", "showBannerADFunc2", kVoid, kLogNone);
}

void PlatformInterface::HideBannerAD() {
    CallVoid("HideBannerAD", "hideBannerAD", kVoid, kLogNone);
}

bool PlatformInterface::HasBannerAD() {
    return CallBool("HasBannerAD", "hasBannerAD", kLogHaved, false);
}

void PlatformInterface::ShowHomePageFullAD() {
    CallVoid("ShowHomePageFullAD", "showHomePageFullAD", kVoid, kLogNone);
}

void PlatformInterface::ExitAD() {
    engine::Log::debug(kGameLogTag, "----PlatformInterface::ExitAD()");
    CallVoid("ExitAD", "ExitAD", kVoid, kLogHaved);
}

void PlatformInterface::ShowPopADBegin(bool) {
    CallVoid("ShowPopADBegin", "showSuccessAdBegin", kVoid, kLogHaved);
}

void PlatformInterface::ShowPopADEnd(bool) {
    CallVoid("ShowPopADEnd", "showSuccessAdEnd", kVoid, kLogHaved);
}

void PlatformInterface::ShowPopAD() {
    CallPaced("showPopAD");
}

void PlatformInterface::ShowOtherFullAD() {
    CallPaced("showOtherFullAD");
}

void PlatformInterface::ShowSelfFullAD() {
    CallPaced("showSelfFullAD");
}

bool PlatformInterface::HasIconAD() {
    return CallBool("HasIconAD", "hasIconAD", kLogHaved, false);
}

void PlatformInterface::ShowIconAD(engine::Rect &rect) {
    // A host without hasIconAD counts as having no icon, and the caller's rectangle is then left
    // unscaled.
    if (!HasIconAD()) return;
    CallWithRect("ShowIconAD", "showIconAD", rect);
}

void PlatformInterface::HideIconAD() {
    CallVoid("HideIconAD", "hideIconAD", kVoid, kLogHaved);
}

void PlatformInterface::ClickIconAd() {
    if (!HasIconAD()) return;
    CallVoid("ClickIconAd", "iconAdClick", kVoid, kLogHaved);
}

bool PlatformInterface::HaveNativeAd() {
    return CallBool("HaveNativeAd", "isNativeLoaded", kLogHaved, true);
}

bool PlatformInterface::IsNativeWithPop() {
    return CallBool("IsNativeWithPop", "isNativeWithPop", kLogHaved, false);
}

bool PlatformInterface::IsNativeWithBanner() {
    return CallBool("IsNativeWithBanner", "isNativeWithBanner", kLogHaved, false);
}

void PlatformInterface::ShowNativeAd(engine::Rect &rect) {
    CallWithRect("ShowNativeAd", "showNativeAd", rect);
}

void PlatformInterface::ShowNativeAdForMiniGame(const engine::Rect &rect) {
    CallVoid("ShowNativeAdForMiniGame", "showNativeAdForMiniGame", kFourInts, kLogHaved,
             RectArgs(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height));
}

void PlatformInterface::HideNativeAd() {
    CallVoid("HideNativeAd", "hideNativeAd", kVoid, kLogHaved);
    // Runs whatever came of the call above, so the banner is requested even when the host has no
    // hideNativeAd.
    ShowBannerAD();
}

// ---- rewarded video

bool PlatformInterface::CanPlayVideo() {
    can_play_video_ = true;
    can_play_video_ = CallBool("CanPlayVideo", "canPlayVideo", kLogHaved, true);
    return can_play_video_;
}

void PlatformInterface::PlayVideoAD(const std::function<void()> &callback) {
    // Stored before the host is asked, so a completion that arrives during the call already finds
    // it. If the host has no playVideoAD, the callback stays stored until a completion arrives or
    // the next request replaces it.
    video_complete_callback_ = callback;
    CallVoid("PlayVideoAD", "playVideoAD", kVoid, kLogHaved);
}

bool PlatformInterface::CanVideoGift() {
    return CallBool("CanVideoGift", "canPlayVideoGift", kLogHaved, true);
}

void PlatformInterface::playVideoGift() {
    CallVoid("playVideoGift", "playVideoGift", kVoid, kLogHaved);
}

void PlatformInterface::HandleVideoCompleteFunc() {
    engine::Log::debug(kGameLogTag, "----HandleVideoCompleteFunc Have  = %s",
                       BoolText(static_cast<bool>(video_complete_callback_)));
    // Taken out first, so the callback runs once even when it offers the next video.
    std::function<void()> callback;
    // Swapping with an empty function clears the member in the same step, so a second completion
    // finds nothing to run.
    callback.swap(video_complete_callback_);
    // Calling an empty std::function throws, and a completion can arrive with no callback stored.
    if (callback) callback();
}

// ---- pages, sharing and switches

void PlatformInterface::More() {
    engine::Log::debug(kGameLogTag, "----PlatformInterface::More");
    CallVoid("More", "More", kVoid, kLogNone);
}

void PlatformInterface::Share() {
    CallVoid("Share", "share", kVoid, kLogNone);
}

void PlatformInterface::Comment() {
    CallVoid("Comment", "comment", kVoid, kLogNone);
}

void PlatformInterface::showOffer() {
    // Counted before the offer is requested, so the event is sent even when the host has no
    // showOffer.
    ShowUmEvent("OFFER_UM");
    CallVoid("showOffer", "showOffer", kVoid, kLogHaved);
}

void PlatformInterface::ShowUmEvent(const char *event) {
    if (!LookUp("ShowUmEvent", "censusEventTimes", kOneText, kLogHaved)) return;
    // A std::string must not be built from a null pointer, so a null event is sent as an empty
    // name.
    const std::string name = event ? event : "";
    engine::Log::debug(kGameLogTag, "----PlatformInterface::ShowUmEvent event = %s", name.c_str());
    Bridge()->callStaticVoidMethod(kHostClassPath, "censusEventTimes", kOneText, {HostValue::ofString(name)});
}

void PlatformInterface::showParentsMail() {
    CallVoid("showParentsMail", "showParentsMail", kVoid, kLogHaved);
}

bool PlatformInterface::checkwang() {
    return CallBool("checkwang", "checkwang", kLogHaved, false);
}

bool PlatformInterface::gettype() {
    // The host's method is giftype, unlike the name on this side. Both this spelling and the
    // signature have to match the host.
    return CallBool("gettype", "giftype", kLogHaved, false);
}

void PlatformInterface::setHideHomeShowInterstitial() {
    CallVoid("setHideHomeShowInterstitial", "setHideHomeShowInterstitial", kVoid, kLogHaved);
}

void PlatformInterface::showfacebook() {
    CallVoid("showfacebook", "showfacebook", kVoid, kLogHaved);
}

void PlatformInterface::ShareToFacebook() {}

// ---- pictures and e-mail

std::string PlatformInterface::GetCaptureImgPath() {
    return CallText("getCaptureImgPath", "()Ljava/lang/String;");
}

void PlatformInterface::FlushCapturePicture(const char *path) {
    if (!path) {
        // Nothing to hand over: the end line reports that nothing was called.
        engine::Log::debug(kGameLogTag, "----PlatformInterface::FlushCapturePicture isHaved = false, end");
        return;
    }
    // The spelling of the host's name is the lookup key. Correcting it on this side alone would
    // look for a different method.
    CallVoid("FlushCapturePicture", "flushCameraEnviroment", kOneText, kLogHavedAndEnd,
             {HostValue::ofString(path)});
}

void PlatformInterface::ShareToEmail(const char *text) {
    if (!text) {
        engine::Log::debug(kGameLogTag, "----PlatformInterface::ShareToEmail without a text");
        return;
    }
    CallVoid("ShareToEmail", "sendEmail", kOneText, kLogNone, {HostValue::ofString(text)});
}

// ---- device

void PlatformInterface::InitGameScreenSize(const engine::Size &size) {
    CallVoid("InitGameScreenSize", "setGameScreenSize", "(II)V", kLogHaved,
             {HostValue::ofInt(TruncateToInt(size.width)), HostValue::ofInt(TruncateToInt(size.height))});
}

void PlatformInterface::AddDeviceNotify(int id, const std::string &title, const std::string &text, int extra,
                                        ENotifyTimeType time_type, int time_value, bool flag1, bool flag2) {
    // The signature and the list must agree in order and type: int id, two strings, then extra,
    // time type and time value as ints, then two booleans. A new argument has to be added to both
    // and to the host's method.
    CallVoid("AddDeviceNotify", "addNoticfy", "(ILjava/lang/String;Ljava/lang/String;IIIZZ)V",
             kLogHavedAndEnd,
             {HostValue::ofInt(id), HostValue::ofString(title), HostValue::ofString(text),
              HostValue::ofInt(extra), HostValue::ofInt(static_cast<int>(time_type)),
              HostValue::ofInt(time_value), HostValue::ofBool(flag1), HostValue::ofBool(flag2)});
}

void PlatformInterface::RemoveDeviceNotify(int id) {
    CallVoid("RemoveDeviceNotify", "cancelNoticfy", "(I)V", kLogHavedAndEnd, {HostValue::ofInt(id)});
}

void PlatformInterface::RunVibrator(long a, long b, long c, long d, int e) {
    // J is Java's 64-bit long, while a C++ long has only 32 bits on 32-bit Android, so the range a
    // caller can pass depends on the build.
    CallVoid("RunVibrator", "RunVibrator", "(JJJJI)V", kLogHavedAndEnd,
             {HostValue::ofLong(a), HostValue::ofLong(b), HostValue::ofLong(c), HostValue::ofLong(d),
              HostValue::ofInt(e)});
}

void PlatformInterface::GamePause() {
    CallVoid("GamePause", "gamePause", kVoid, kLogNone);
}

void PlatformInterface::GameAgain() {
    CallVoid("GameAgain", "gameAgain", kVoid, kLogNone);
}

// ---- answered without the host

std::string PlatformInterface::getGameLanguage() {
    engine::Application *app = engine::Application::getInstance();
    // Chinese is the only language with its own folder; any other, or no application object, gives
    // the English one.
    bool chinese = app && app->getCurrentLanguage() == engine::LanguageType::CHINESE;
    return chinese ? "Minigames_ch/" : "Minigames_en/";
}

std::string PlatformInterface::GetCurTime() {
    engine::LocalTime now = engine::WallClock::now();
    char text[32];
    // Zero padding keeps the fields in fixed places: 5 March 2024, 07:08:09 gives
    // "20240305070809". With four-digit years such texts sort in time order.
    std::snprintf(text, sizeof text, "%d%02d%02d%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return text;
}

// ---- pacing

void PlatformInterface::Tick(float dt) {
    float timer = pop_ad_timer_ + dt;
    // Past 180 the timer is pinned to 200, so it does not grow without end: 179.99 plus 0.02
    // becomes 200, and the next frame's 200.02 becomes 200 again. Both values lie above the 60
    // that CheckPopAdShow asks for.
    pop_ad_timer_ = timer > 180.0f ? 200.0f : timer;
}

bool PlatformInterface::CheckPopAdShow() {
    // Exactly 60 is still too early. The stored answer is as old as the last check or reset,
    // because Tick does not refresh it.
    can_pop_ad_show_ = pop_ad_timer_ > 60.0f;
    return can_pop_ad_show_;
}

// Clears the remembered answer and the count along with the timer, so pop_ad_limit_num_ counts the
// RecordPopAdCall calls since the last reset.
void PlatformInterface::ResetPopAdLimit() {
    can_pop_ad_show_ = false;
    pop_ad_limit_num_ = 0;
    pop_ad_timer_ = 0.0f;
}

void PlatformInterface::RecordPopAdCall() {
    ++pop_ad_limit_num_;
    engine::Log::debug(kGameLogTag, "----RecordPopAdCall pop_ad_limit_num_ = %d", pop_ad_limit_num_);
}

// ---- the host's entry points

void PlatformInterface::WatchVideoComplete() {
    engine::Scene *scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        // The callback stays stored for a later completion.
        GAME_CHECK_FAILED();
        return;
    }
    // The callback is looked up when the delay ends, not captured now. If the instance was purged
    // meanwhile, a new one without a callback is found and nothing runs.
    scene->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kVideoCompleteDelay), engine::CallFunc::create([]() {
             PlatformInterface::SharedPlatformInterface()->HandleVideoCompleteFunc();
         })}));
}

void PlatformInterface::FinishGift(const std::vector<HostValue> &args) {
    // The size is tested first, which is what makes reading args[0] valid. A call of any other
    // shape is logged and grants nothing.
    if (args.size() != 1 || args[0].getType() != HostValue::Type::Int) {
        std::string given;
        // The separator is put in front of every argument but the first, so two arguments read as
        // "first, second".
        for (const HostValue &arg : args) given += (given.empty() ? "" : ", ") + arg.describe();
        engine::Log::debug(kGameLogTag, "----finishgift takes one int, ignored (%s)", given.c_str());
        return;
    }
    const int coins = args[0].asInt();
    engine::Log::debug(kGameLogTag, "----finishgift coins = %d", coins);
    // Credited before the views are touched, so that what they show afterwards can include the new
    // coins.
    UserInfo::SharedUserInfo()->GetEconomyList()->EconomyProduce(coins);
    // A refused amount gave nothing, so there is nothing to show or celebrate.
    if (coins < 0) return;
    ViewManager *views = ViewManager::SharedLayoutManager();
    // Either view may be absent. The coins are already credited by then, so a missing view only
    // skips its own update.
    if (FrameMenuView *menu = views->logic_cast<FrameMenuView>(FrameMenuView::kViewId))
        menu->RefreshCoinTips();
    if (ShopView *shop = views->logic_cast<ShopView>(ShopView::kViewId))
        shop->EnterUnlock(kGiftShopItem, ShopView::Callback());
}

void PlatformInterface::JudgeCanShowBannerAd() {
    // No condition is tested on this side: the request goes straight back to the host as a banner
    // call.
    SharedPlatformInterface()->ShowBannerAD();
}
