#pragma once
// Skeleton data loaded once per (skeleton file, atlas file) pair and shared by the nodes made from
// it. The cache holds one reference to each data; nodes hold their own, so dropping an entry never
// pulls data from under a live node, and removal is refused while nodes still use it.
#include <map>
#include <string>
#include <utility>

namespace engine {

class SkeletonAnimation;
class SkeletonData;

class SkeletonDataCache {
public:
    static SkeletonDataCache *getInstance();
    static void destroyInstance();

    // The pair's data, loaded at scale 1 on first use; null when the files do not load (logged by
    // their loaders, nothing cached).
    SkeletonData *addData(const std::string &skeleton_file, const std::string &atlas_file);
    // Null when the pair is not cached; both names must match exactly.
    SkeletonData *getData(const std::string &skeleton_file, const std::string &atlas_file) const;
    // A new node (autoreleased) on the pair's shared data, loading it first when needed.
    SkeletonAnimation *createAnimation(const std::string &skeleton_file, const std::string &atlas_file);
    // False when the pair is not cached, or (logged) while nodes still use its data.
    bool removeData(const std::string &skeleton_file, const std::string &atlas_file);
    // Drops every entry; data still used by nodes lives on with them.
    void removeAllData();
    size_t getDataCount() const { return data_.size(); }

private:
    SkeletonDataCache() = default;
    ~SkeletonDataCache();

    std::map<std::pair<std::string, std::string>, SkeletonData *> data_;  // retained
};

}  // namespace engine
