/*
 * Takes a snapshot of the bounding boxes a skeleton shows and answers hit tests against it.
 * Polygons are moved into the skeleton's space at update, so queries need no further transforms,
 * but a later change of pose or attachment is not seen until the next update. Test points must be
 * in that same space.
 */
#include "engine/anim/SkeletonBounds.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonAttachment.h"
#include "engine/anim/SkeletonBone.h"
#include "engine/anim/SkeletonSlot.h"

namespace engine {

void SkeletonBounds::update(const SkeletonAnimation *skeleton) {
    // Clearing first means a null skeleton leaves no polygons behind. It also ends the life of the
    // point lists handed out earlier by getPolygon and getSlotPolygon.
    polygons_.clear();
    if (!skeleton) return;
    for (size_t i = 0; i < skeleton->getSlotCount(); ++i) {
        SkeletonSlot *slot = skeleton->getSlot(i);
        SkeletonAttachment *attachment = slot->getAttachment();
        if (!attachment || attachment->getType() != SkeletonAttachment::Type::BOUNDING_BOX) continue;
        // Taken once per slot, outside the point loop, because it walks the whole parent chain.
        AffineTransform world = slot->getBone()->getWorldTransform();
        Polygon polygon{attachment, slot->getName(), {}};
        for (const Vec2 &point : attachment->getLocalPolygon()) polygon.points.push_back(world.apply(point));
        polygons_.push_back(polygon);
    }
}

const std::vector<Vec2> *SkeletonBounds::getPolygon(const SkeletonAttachment *attachment) const {
    for (const Polygon &polygon : polygons_) {
        // A null attachment matches nothing. If two slots show the same attachment, the earlier
        // slot's polygon is returned.
        if (attachment && polygon.attachment == attachment) return &polygon.points;
    }
    return nullptr;
}

const std::vector<Vec2> *SkeletonBounds::getSlotPolygon(const std::string &slot) const {
    for (const Polygon &polygon : polygons_) {
        if (polygon.slot == slot) return &polygon.points;
    }
    return nullptr;
}

bool SkeletonBounds::containsPoint(const SkeletonAttachment *attachment, const Vec2 &node_point) const {
    const std::vector<Vec2> *polygon = getPolygon(attachment);
    return polygon && polygonContainsPoint(*polygon, node_point);
}

const SkeletonAttachment *SkeletonBounds::containsPoint(const Vec2 &node_point) const {
    for (const Polygon &polygon : polygons_) {
        if (polygonContainsPoint(polygon.points, node_point)) return polygon.attachment;
    }
    return nullptr;
}

bool SkeletonBounds::polygonContainsPoint(const std::vector<Vec2> &polygon, const Vec2 &point) {
    if (polygon.size() < 3) return false;
    // Each edge crossed to the right of the point flips the answer. For a square from (0, 0) to
    // (10, 10) and the point (5, 5), only the right side counts, so one flip means inside.
    bool inside = false;
    // j trails i by one and starts at the last point, which brings in the closing edge.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 &a = polygon[i];
        // The height test below also drops level edges, so its division by b.y - a.y cannot be by
        // zero.
        const Vec2 &b = polygon[j];
        // Edges that straddle the point's height, crossed to the right of it.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace engine
