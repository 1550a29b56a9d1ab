/*
 * Computes where a bone lies by combining its local pose with those of its ancestors. Nothing is
 * cached: each world getter walks the parent chain again, so a caller that needs several values
 * for one pose does better to take the transform once.
 */
#include "engine/anim/SkeletonBone.h"

#include <cmath>

#include "engine/anim/SkeletonData.h"
#include "engine/base/Angle.h"

namespace engine {

// Data and parent are kept as plain pointers, so both must outlive the bone.
SkeletonBone::SkeletonBone(const SkeletonBoneData *data, SkeletonBone *parent)
    : data_(data), parent_(parent) {
    setToSetupPose();
}

const std::string &SkeletonBone::getName() const {
    return data_->name;
}

void SkeletonBone::setToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scale_x = data_->scale_x;
    scale_y = data_->scale_y;
}

// The first two numbers are the bone's x axis and the next two its y axis. With rotation 90 and
// scale_x 2 the x axis becomes (0, 2).
AffineTransform SkeletonBone::localTransform(float x, float y, float rotation, float scale_x, float scale_y) {
    double sine = 0.0, cosine = 1.0;
    sinCosDegrees(rotation, sine, cosine);
    return AffineTransform(static_cast<float>(cosine * scale_x), static_cast<float>(sine * scale_x),
                           static_cast<float>(-sine * scale_y), static_cast<float>(cosine * scale_y), x, y);
}

AffineTransform SkeletonBone::getWorldTransform() const {
    AffineTransform local = localTransform(x, y, rotation, scale_x, scale_y);
    // The local transform acts first, then the parent's; swapping them would move the child along
    // the wrong axes. The recursion ends at a bone without a parent.
    return parent_ ? parent_->getWorldTransform().concat(local) : local;
}

Vec2 SkeletonBone::getWorldPosition() const {
    AffineTransform world = getWorldTransform();
    return Vec2(world.tx, world.ty);
}

float SkeletonBone::getWorldRotation() const {
    AffineTransform world = getWorldTransform();
    // The result lies within -180 to 180, not a running sum: a parent at 170 with a child at 20
    // reads about -170.
    return static_cast<float>(std::atan2(world.b, world.a) * 180.0 / kPi);
}

float SkeletonBone::getWorldScaleX() const {
    AffineTransform world = getWorldTransform();
    // This is the length of the transformed x axis, so mirroring is lost: a scale of -2 reads as
    // 2.
    return std::sqrt(world.a * world.a + world.b * world.b);
}

float SkeletonBone::getWorldScaleY() const {
    AffineTransform world = getWorldTransform();
    return std::sqrt(world.c * world.c + world.d * world.d);
}

Vec2 SkeletonBone::localToWorld(const Vec2 &local) const {
    return getWorldTransform().apply(local);
}

Vec2 SkeletonBone::worldToLocal(const Vec2 &world) const {
    return getWorldTransform().invert().apply(world);
}

}  // namespace engine
