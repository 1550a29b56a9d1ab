#include "Shared/Tools/PlatformInterface.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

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
