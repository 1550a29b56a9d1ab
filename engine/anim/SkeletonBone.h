#pragma once
// One bone of a skeleton node: its local pose (read and written freely by the game) over the set-up
// pose of the data. World values are in the skeleton's space, which is the skeleton node's own space;
// they are worked out from the local poses up the chain at each call, so they are never stale.
#include <string>

#include "engine/base/AffineTransform.h"

namespace engine {

struct SkeletonBoneData;

class SkeletonBone {
public:
    SkeletonBone(const SkeletonBoneData *data, SkeletonBone *parent);
    SkeletonBone(const SkeletonBone &) = delete;
    SkeletonBone &operator=(const SkeletonBone &) = delete;

    const SkeletonBoneData &getData() const { return *data_; }
    const std::string &getName() const;
    SkeletonBone *getParent() const { return parent_; }

    // The local pose: position in the parent bone's space, rotation in degrees counter-clockwise
    // (y grows upwards), scale.
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scale_x = 1.0f;
    float scale_y = 1.0f;
    void setToSetupPose();

    // The bone's space to the skeleton's space.
    AffineTransform getWorldTransform() const;
    Vec2 getWorldPosition() const;
    float getWorldX() const { return getWorldPosition().x; }
    float getWorldY() const { return getWorldPosition().y; }
    // Of the bone's x axis in the skeleton's space, degrees counter-clockwise.
    float getWorldRotation() const;
    float getWorldScaleX() const;
    float getWorldScaleY() const;
    Vec2 localToWorld(const Vec2 &local) const;
    Vec2 worldToLocal(const Vec2 &world) const;

    // Scale, then rotate (counter-clockwise), then move to (x, y); exact at right angles.
    static AffineTransform localTransform(float x, float y, float rotation, float scale_x, float scale_y);

private:
    const SkeletonBoneData *data_;
    SkeletonBone *parent_;
};

}  // namespace engine
