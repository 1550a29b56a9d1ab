/*
 * Adds a growing share of one angle to the rotation the bone had at the start.
 */
#include "Shared/Tools/SlotRatateBy.h"

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/SlotActionHelper.h"
#include "engine/anim/SkeletonBone.h"
#include "engine/anim/SkeletonSlot.h"

SlotRatateBy *SlotRatateBy::Create(engine::SkeletonSlot *slot, float time, float angle) {
    if (!slot) WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
    SlotRatateBy *action = new SlotRatateBy();
    action->slot_ = slot;
    // Both axes get the same angle, but only x is read back here, as a bone has a single rotation.
    return autoreleaseOrNull(action, action->initWithDuration(time, engine::Vec3(angle, angle, 0.0f), false));
}

SlotRatateBy *SlotRatateBy::clone() const {
    return Create(slot_, duration_, delta_angle_.x);
}

SlotRatateBy *SlotRatateBy::reverse() const {
    return Create(slot_, duration_, -delta_angle_.x);
}

void SlotRatateBy::startWithTarget(engine::Node *target) {
    ActionInterval::startWithTarget(target);
    if (!slot_) {
        WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
        return;
    }
    start_angle_.x = start_angle_.y = slot_->getBone()->rotation;
}

void SlotRatateBy::update(float progress) {
    if (!slot_) return;
    // From 30 by 90 at progress 0.5 gives 75. Nothing is reduced modulo 360, so 720 makes two full
    // turns. Rotation set by others meanwhile is overwritten.
    slot_->getBone()->rotation = start_angle_.x + delta_angle_.x * progress;
}
