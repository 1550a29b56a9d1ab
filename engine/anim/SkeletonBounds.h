#pragma once
// The bounding-box polygons a skeleton node shows in its current pose, in the node's own space, for
// hit tests: build them, look a polygon up by its attachment, test points converted to node space.
#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace engine {

class SkeletonAnimation;
class SkeletonAttachment;

class SkeletonBounds {
public:
    // Every slot that shows a bounding box now gives one polygon, in slot order.
    void update(const SkeletonAnimation *skeleton);
    size_t getPolygonCount() const { return polygons_.size(); }
    // Null when no slot showed that attachment at the last update.
    const std::vector<Vec2> *getPolygon(const SkeletonAttachment *attachment) const;
    // The polygon of the bounding box the named slot shows, null when it shows none.
    const std::vector<Vec2> *getSlotPolygon(const std::string &slot) const;
    bool containsPoint(const SkeletonAttachment *attachment, const Vec2 &node_point) const;
    // The first bounding box (slot order) around the point, null when none.
    const SkeletonAttachment *containsPoint(const Vec2 &node_point) const;
    // Even-odd rule; a polygon of fewer than three points holds nothing.
    static bool polygonContainsPoint(const std::vector<Vec2> &polygon, const Vec2 &point);

private:
    struct Polygon {
        const SkeletonAttachment *attachment;  // compared only, never followed
        std::string slot;
        std::vector<Vec2> points;
    };
    std::vector<Polygon> polygons_;
};

}  // namespace engine
