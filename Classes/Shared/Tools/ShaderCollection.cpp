#include "Shared/Tools/ShaderCollection.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

ShaderCollection *ShaderCollection::s_instance_ = nullptr;

ShaderCollection *ShaderCollection::SharedShaderCollection() {
    if (!s_instance_) {
        s_instance_ = new ShaderCollection();
        engine::Log::debug(kGameLogTag, "ShaderCollection created");
    }
    return s_instance_;
}

void ShaderCollection::PurgeShaderCollection() {
    if (!s_instance_) return;
    engine::safeRelease(s_instance_);
    engine::Log::debug(kGameLogTag, "ShaderCollection purged");
}
