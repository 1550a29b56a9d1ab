#pragma once
// What the skeleton cache keeps for one file pair: the skeleton data and its atlas, each holding one
// reference that the cache owns.
namespace engine {
class SkeletonAtlas;
class SkeletonData;
}  // namespace engine

struct SprineCacheValue {
    engine::SkeletonData *skeleton_data = nullptr;
    engine::SkeletonAtlas *atlas = nullptr;

    bool operator==(const SprineCacheValue &other) const {
        return skeleton_data == other.skeleton_data && atlas == other.atlas;
    }
    bool operator<(const SprineCacheValue &other) const {
        if (skeleton_data != other.skeleton_data) return skeleton_data < other.skeleton_data;
        return atlas < other.atlas;
    }
};
