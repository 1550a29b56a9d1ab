#include "Shared/Tools/PlatformInterface.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"
#include "engine/platform/HostBridge.h"

namespace {

const char *BoolText(bool value) {
    return value ? "true" : "false";
}

}  // namespace

const char *const PlatformInterface::kHostClassPath = "com/petcare/game/PetActivity";

PlatformInterface *PlatformInterface::s_instance_ = nullptr;

PlatformInterface *PlatformInterface::SharedPlatformInterface() {
    if (!s_instance_) {
        s_instance_ = new PlatformInterface();
        engine::Log::debug(kGameLogTag, "PlatformInterface created");
    }
    return s_instance_;
}

void PlatformInterface::PurgePlatformInterface() {
    if (!s_instance_) return;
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
