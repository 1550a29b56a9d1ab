/*
 * Maps pairs of file names to skeleton data, each holding one reference, behind an instance made
 * on first use. addData is the only method that fills the map, and createAnimation goes through
 * it, so both share one loading path. removeData asks the data's node count before letting go,
 * while removeAllData, also run by the destructor, releases without asking.
 */
#include "engine/anim/SkeletonDataCache.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
SkeletonDataCache *g_instance = nullptr;
}

SkeletonDataCache *SkeletonDataCache::getInstance() {
    if (!g_instance) g_instance = new SkeletonDataCache();
    return g_instance;
}

void SkeletonDataCache::destroyInstance() {
    delete g_instance;
    // Without this reset getInstance would return the deleted object; with it the next call makes
    // an empty cache.
    g_instance = nullptr;
}

SkeletonDataCache::~SkeletonDataCache() {
    removeAllData();
}

SkeletonData *SkeletonDataCache::addData(const std::string &skeleton_file, const std::string &atlas_file) {
    auto key = std::make_pair(skeleton_file, atlas_file);
    auto found = data_.find(key);
    if (found != data_.end()) return found->second;
    SkeletonData *data = SkeletonData::createWithFiles(skeleton_file, atlas_file, 1.0f);
    if (!data) return nullptr;
    // The data arrives autoreleased, so the map's pointer would later dangle without this
    // reference.
    data->retain();
    data_[key] = data;
    return data;
}

SkeletonData *SkeletonDataCache::getData(const std::string &skeleton_file,
                                         const std::string &atlas_file) const {
    auto found = data_.find(std::make_pair(skeleton_file, atlas_file));
    return found == data_.end() ? nullptr : found->second;
}

SkeletonAnimation *SkeletonDataCache::createAnimation(const std::string &skeleton_file,
                                                      const std::string &atlas_file) {
    SkeletonData *data = addData(skeleton_file, atlas_file);
    return data ? SkeletonAnimation::createWithData(data) : nullptr;
}

bool SkeletonDataCache::removeData(const std::string &skeleton_file, const std::string &atlas_file) {
    auto found = data_.find(std::make_pair(skeleton_file, atlas_file));
    if (found == data_.end()) return false;
    if (found->second->isInUse()) {
        Log::error("skeleton", "skeleton data %s + %s is still used by %d node(s); kept",
                   skeleton_file.c_str(), atlas_file.c_str(), found->second->getNodeCount());
        return false;
    }
    // Copied out first because erase invalidates the iterator.
    SkeletonData *data = found->second;
    data_.erase(found);
    data->release();
    return true;
}

void SkeletonDataCache::removeAllData() {
    std::map<std::pair<std::string, std::string>, SkeletonData *> old;
    // Emptied before the first release, so data_ never holds a pointer already given up.
    old.swap(data_);
    for (auto &entry : old) entry.second->release();
}

}  // namespace engine
