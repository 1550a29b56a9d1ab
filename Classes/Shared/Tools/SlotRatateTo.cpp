/*
 * Turns a bone from its rotation at the start to a given angle, with the engine's turn arithmetic
 * choosing the direction and update applying it.
 */
#include "Shared/Tools/SlotRatateTo.h"

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/SlotActionHelper.h"
#include "engine/anim/SkeletonBone.h"
#include "engine/anim/SkeletonSlot.h"

SlotRatateTo *SlotRatateTo::Create(engine::SkeletonSlot *slot, float time, float angle) {
    if (!slot) WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
    SlotRatateTo *action = new SlotRatateTo();
    action->slot_ = slot;
    return autoreleaseOrNull(action, action->initWithDuration(time, angle, angle));
}

SlotRatateTo *SlotRatateTo::clone() const {
    // A difference is only reported; the copy is still made, with the x angle for both axes.
    if (dst_angle_.x != dst_angle_.y) WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
    return Create(slot_, duration_, dst_angle_.x);
}

void SlotRatateTo::startWithTarget(engine::Node *target) {
    ActionInterval::startWithTarget(target);
    if (!slot_) {
        WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
        return;
    }
    const float rotation = slot_->getBone()->rotation;
    startTurnFrom(rotation, rotation);
}

void SlotRatateTo::update(float progress) {
    if (!slot_) return;
    // With start 350 and difference 20, progress 0.5 gives 360. At exactly 1 the end angle is
    // written as it is, free of rounding.
    slot_->getBone()->rotation = progress == 1.0f ? end_angle_.x : start_angle_.x + diff_angle_.x * progress;
}
