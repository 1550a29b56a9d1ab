#include "Shared/Tools/SpineCache.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

SpineCache *SpineCache::s_instance_ = nullptr;

SpineCache *SpineCache::SharedSpineCache() {
    if (!s_instance_) {
        s_instance_ = new SpineCache();
        engine::Log::debug(kGameLogTag, "SpineCache created");
    }
    return s_instance_;
}

void SpineCache::PurgeSpineCache() {
    if (!s_instance_) return;
    engine::safeRelease(s_instance_);
    engine::Log::debug(kGameLogTag, "SpineCache purged");
}
