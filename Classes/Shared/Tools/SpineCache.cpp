/*
 * Looks up skeleton data by file pair and loads it on a miss, then builds nodes on it. Each entry
 * holds one reference to the data and one to the atlas, taken when the pair is added and given
 * back when it is removed. Removing a single pair is refused while its data is in use; clearing
 * everything is not.
 */
#include "Shared/Tools/SpineCache.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonData.h"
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

SpineCache::~SpineCache() {
    // Gives back the references still held by the entries, which the map's own destruction would
    // not do for plain pointers.
    RemoveAllData();
}

engine::SkeletonAnimation *SpineCache::AddSpineAni(const std::string &json_path,
                                                   const std::string &atlas_path) {
    const SprineCacheValue *cached = GetData(json_path, atlas_path);
    // AddData reports the files that do not load.
    engine::SkeletonData *data = cached ? cached->skeleton_data : AddData(json_path, atlas_path);
    if (!data) return nullptr;
    // The node takes its own reference; the cache keeps owning the data.
    engine::SkeletonAnimation *node = engine::SkeletonAnimation::createWithData(data);
    // A pair loaded just now stays cached even when no node could be made from it.
    if (!node) GAME_CHECK_FAILED();
    return node;
}

const SprineCacheValue *SpineCache::GetData(const std::string &json_path,
                                            const std::string &atlas_path) const {
    // Paths are compared as plain text, so two spellings of one file count as different pairs.
    auto found = data_.find(SprineCacheKey{json_path, atlas_path});
    return found == data_.end() ? nullptr : &found->second;
}

bool SpineCache::IsPreLoad(const std::string &json_path, const std::string &atlas_path) const {
    return GetData(json_path, atlas_path) != nullptr;
}

engine::SkeletonData *SpineCache::AddData(const std::string &json_path, const std::string &atlas_path) {
    if (const SprineCacheValue *cached = GetData(json_path, atlas_path)) return cached->skeleton_data;
    // The atlas comes first because the skeleton is built with it.
    engine::SkeletonAtlas *atlas = engine::SkeletonAtlas::createWithFile(atlas_path);
    if (!atlas) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    engine::SkeletonData *data = engine::SkeletonData::createWithFile(json_path, atlas, 1.0f);
    // Nothing has been retained or stored yet, so a failed load leaves the cache unchanged and can
    // be tried again.
    if (!data) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    SprineCacheValue value;
    // Both are retained before the entry is stored, so the cache keeps them beyond this call.
    engine::setRetained(value.skeleton_data, data);
    engine::setRetained(value.atlas, atlas);
    data_[SprineCacheKey{json_path, atlas_path}] = value;
    return data;
}

bool SpineCache::RemoveData(const std::string &json_path, const std::string &atlas_path) {
    auto found = data_.find(SprineCacheKey{json_path, atlas_path});
    if (found == data_.end()) return false;
    if (found->second.skeleton_data->isInUse()) {
        // A node would keep the old data while the next one loads the pair again.
        GAME_CHECK_FAILED();
        return false;
    }
    // Copied out first, as erasing destroys the entry and makes the iterator unusable.
    SprineCacheValue value = found->second;
    data_.erase(found);
    // The data goes before the atlas it was built on.
    engine::safeRelease(value.skeleton_data);
    engine::safeRelease(value.atlas);
    return true;
}

void SpineCache::RemoveAllData() {
    std::map<SprineCacheKey, SprineCacheValue> old;
    // Swapping empties the cache before any release runs, so nothing can find a half-freed entry
    // through data_.
    old.swap(data_);
    for (auto &entry : old) {
        engine::safeRelease(entry.second.skeleton_data);
        engine::safeRelease(entry.second.atlas);
    }
}
