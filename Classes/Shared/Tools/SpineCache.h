#pragma once
// Keeps the skeleton data and atlas of each file pair loaded once, shared by the skeleton nodes.
// One heap instance, made on first use and purged at shutdown. Nodes hold their own reference to
// the data they were made on, so freeing an entry never pulls it from under a live node; still,
// RemoveData refuses while nodes use the data, so a pair is never loaded twice side by side.
#include <map>
#include <string>

#include "Shared/Tools/SprineCacheKey.h"
#include "Shared/Tools/SprineCacheValue.h"
#include "engine/base/Ref.h"

namespace engine {
class SkeletonAnimation;
class SkeletonData;
}  // namespace engine

class SpineCache : public engine::Ref {
public:
    static SpineCache *SharedSpineCache();
    static void PurgeSpineCache();

    // A new skeleton node (autoreleased) on the pair's shared data, loading the pair first when it is
    // not cached; null (logged) when the files do not load, and then nothing is cached.
    engine::SkeletonAnimation *AddSpineAni(const std::string &json_path, const std::string &atlas_path);
    // The cached entry of exactly this pair, or null.
    const SprineCacheValue *GetData(const std::string &json_path, const std::string &atlas_path) const;
    bool IsPreLoad(const std::string &json_path, const std::string &atlas_path) const;
    // Loads the atlas, then the skeleton JSON with it at scale 1, and caches both; a cached pair is
    // not loaded again. Null (logged) when either file does not load.
    engine::SkeletonData *AddData(const std::string &json_path, const std::string &atlas_path);
    // Frees the pair's data and atlas; false when the pair is not cached, or (logged) while nodes
    // still use its data.
    bool RemoveData(const std::string &json_path, const std::string &atlas_path);
    void RemoveAllData();
    size_t data_count() const { return data_.size(); }

private:
    SpineCache() = default;
    ~SpineCache() override;

    static SpineCache *s_instance_;

    std::map<SprineCacheKey, SprineCacheValue> data_;
};
