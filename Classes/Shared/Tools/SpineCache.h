#pragma once
// Keeps the skeleton data and atlas of each file pair loaded once, shared by the skeleton nodes.
// One heap instance, made on first use and purged at shutdown.
#include "engine/base/Ref.h"

class SpineCache : public engine::Ref {
public:
    static SpineCache *SharedSpineCache();
    static void PurgeSpineCache();

private:
    SpineCache() = default;
    ~SpineCache() override = default;

    static SpineCache *s_instance_;
};
