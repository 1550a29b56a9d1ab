#include "Implementary/Screen/AnimationTools.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

AnimationTools *AnimationTools::s_instance_ = nullptr;

AnimationTools *AnimationTools::SharedAnimationTools() {
    if (!s_instance_) {
        s_instance_ = new AnimationTools();
        engine::Log::debug(kGameLogTag, "AnimationTools created");
    }
    return s_instance_;
}

void AnimationTools::PurgeAnimationTools() {
    if (!s_instance_) return;
    engine::safeRelease(s_instance_);
    engine::Log::debug(kGameLogTag, "AnimationTools purged");
}
