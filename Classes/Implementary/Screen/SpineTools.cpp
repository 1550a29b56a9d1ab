#include "Implementary/Screen/SpineTools.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

SpineTools *SpineTools::s_instance_ = nullptr;

SpineTools *SpineTools::SharedSpineTools() {
    if (!s_instance_) {
        s_instance_ = new SpineTools();
        engine::Log::debug(kGameLogTag, "SpineTools created");
    }
    return s_instance_;
}

void SpineTools::PurgeSpineTools() {
    if (!s_instance_) return;
    engine::safeRelease(s_instance_);
    engine::Log::debug(kGameLogTag, "SpineTools purged");
}
