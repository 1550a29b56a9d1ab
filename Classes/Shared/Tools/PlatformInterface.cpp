#include "Shared/Tools/PlatformInterface.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Scene.h"

namespace {

const char *BoolText(bool value) {
    return value ? "true" : "false";
}

const char *const kWatchVideoComplete = "watchVideoComplete";
const float kVideoCompleteDelay = 0.1f;

}  // namespace

const char *const PlatformInterface::kHostClassPath = "com/petcare/game/PetActivity";

PlatformInterface *PlatformInterface::s_instance_ = nullptr;

PlatformInterface *PlatformInterface::SharedPlatformInterface() {
    if (!s_instance_) {
        s_instance_ = new PlatformInterface();
        engine::HostBridge::getInstance()->registerNativeMethod(
            kWatchVideoComplete, [](const std::vector<engine::HostValue> &) { WatchVideoComplete(); });
        engine::Log::debug(kGameLogTag, "PlatformInterface created");
    }
    return s_instance_;
}

void PlatformInterface::PurgePlatformInterface() {
    if (!s_instance_) return;
    engine::HostBridge::getInstance()->unregisterNativeMethod(kWatchVideoComplete);
    delete s_instance_;
    s_instance_ = nullptr;
    engine::Log::debug(kGameLogTag, "PlatformInterface purged");
}

void PlatformInterface::InitGameScreenSize(const engine::Size &) {}

bool PlatformInterface::HasIconAD() {
    return false;
}

void PlatformInterface::RemoveDeviceNotify(int id) {
    engine::HostBridge *bridge = engine::HostBridge::getInstance();
    const char *name = "cancelNoticfy";
    const char *signature = "(I)V";
    bool present = bridge->hasStaticMethod(kHostClassPath, name, signature);
    engine::Log::debug(kGameLogTag, "----PlatformInterface::RemoveDeviceNotify isHaved = %s",
                       BoolText(present));
    bool called = present && bridge->callStaticVoidMethod(kHostClassPath, name, signature,
                                                          {engine::HostValue::ofInt(id)});
    engine::Log::debug(kGameLogTag, "----PlatformInterface::RemoveDeviceNotify isHaved = %s, end",
                       BoolText(called));
}

void PlatformInterface::AddDeviceNotify(int id, const std::string &title, const std::string &text, int extra,
                                        ENotifyTimeType time_type, int time_value, bool flag1, bool flag2) {
    engine::HostBridge *bridge = engine::HostBridge::getInstance();
    const char *name = "addNoticfy";
    const char *signature = "(ILjava/lang/String;Ljava/lang/String;IIIZZ)V";
    bool present = bridge->hasStaticMethod(kHostClassPath, name, signature);
    engine::Log::debug(kGameLogTag, "----PlatformInterface::AddDeviceNotify isHaved = %s", BoolText(present));
    bool called = present && bridge->callStaticVoidMethod(
                                 kHostClassPath, name, signature,
                                 {engine::HostValue::ofInt(id), engine::HostValue::ofString(title),
                                  engine::HostValue::ofString(text), engine::HostValue::ofInt(extra),
                                  engine::HostValue::ofInt(static_cast<int>(time_type)),
                                  engine::HostValue::ofInt(time_value), engine::HostValue::ofBool(flag1),
                                  engine::HostValue::ofBool(flag2)});
    engine::Log::debug(kGameLogTag, "----PlatformInterface::AddDeviceNotify isHaved = %s, end",
                       BoolText(called));
}

void PlatformInterface::Comment() {
    engine::HostBridge::getInstance()->callStaticVoidMethod(kHostClassPath, "comment", "()V");
}

void PlatformInterface::More() {
    engine::Log::debug(kGameLogTag, "----PlatformInterface::More");
    engine::HostBridge::getInstance()->callStaticVoidMethod(kHostClassPath, "More", "()V");
}

void PlatformInterface::Share() {
    engine::HostBridge::getInstance()->callStaticVoidMethod(kHostClassPath, "share", "()V");
}

bool PlatformInterface::CanPlayVideo() {
    can_play_video_ = true;
    bool present = false;
    bool answer = engine::HostBridge::getInstance()->callStaticBooleanMethod(kHostClassPath, "canPlayVideo",
                                                                             "()Z", {}, &present, true);
    engine::Log::debug(kGameLogTag, "----PlatformInterface::CanPlayVideo isHaved = %s", BoolText(present));
    if (present) can_play_video_ = answer;
    return can_play_video_;
}

void PlatformInterface::PlayVideoAD(const std::function<void()> &callback) {
    video_complete_callback_ = callback;
    engine::HostBridge *bridge = engine::HostBridge::getInstance();
    bool present = bridge->hasStaticMethod(kHostClassPath, "playVideoAD", "()V");
    engine::Log::debug(kGameLogTag, "----PlatformInterface::PlayVideoAD isHaved = %s", BoolText(present));
    if (present) bridge->callStaticVoidMethod(kHostClassPath, "playVideoAD", "()V");
}

void PlatformInterface::HandleVideoCompleteFunc() {
    engine::Log::debug(kGameLogTag, "----HandleVideoCompleteFunc Have  = %s",
                       BoolText(static_cast<bool>(video_complete_callback_)));
    // Taken out first, so the callback runs once even when it offers the next video.
    std::function<void()> callback;
    callback.swap(video_complete_callback_);
    if (callback) callback();
}

void PlatformInterface::WatchVideoComplete() {
    engine::Scene *scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        GAME_CHECK_FAILED();
        return;
    }
    scene->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kVideoCompleteDelay), engine::CallFunc::create([]() {
             PlatformInterface::SharedPlatformInterface()->HandleVideoCompleteFunc();
         })}));
}

void PlatformInterface::Tick(float dt) {
    float timer = pop_ad_timer_ + dt;
    pop_ad_timer_ = timer > 180.0f ? 200.0f : timer;
}

bool PlatformInterface::CheckPopAdShow() {
    can_pop_ad_show_ = pop_ad_timer_ > 60.0f;
    return can_pop_ad_show_;
}

void PlatformInterface::ResetPopAdLimit() {
    can_pop_ad_show_ = false;
    pop_ad_limit_num_ = 0;
    pop_ad_timer_ = 0.0f;
}
