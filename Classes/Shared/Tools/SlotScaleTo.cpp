/*
 * Takes the bone's scale at the start, works out the way to the target for each axis, and writes a
 * share of it on every update. The result is absolute, so scale set by others during the action is
 * overwritten.
 */
#include "Shared/Tools/SlotScaleTo.h"

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/SlotActionHelper.h"
#include "engine/anim/SkeletonBone.h"
#include "engine/anim/SkeletonSlot.h"

SlotScaleTo *SlotScaleTo::Create(engine::SkeletonSlot *slot, float time, float scale_x, float scale_y) {
    if (!slot) WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
    SlotScaleTo *action = new SlotScaleTo();
    action->slot_ = slot;
    return autoreleaseOrNull(action, action->initWithDuration(time, scale_x, scale_y));
}

SlotScaleTo *SlotScaleTo::clone() const {
    // Only the target is handed on; start and differences are worked out anew when the copy
    // starts.
    return Create(slot_, duration_, end_scale_x_, end_scale_y_);
}

void SlotScaleTo::startWithTarget(engine::Node *target) {
    ActionInterval::startWithTarget(target);
    if (!slot_) {
        WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
        return;
    }
    const engine::SkeletonBone *bone = slot_->getBone();
    start_scale_x_ = bone->scale_x;
    start_scale_y_ = bone->scale_y;
    // Depends on the start scale read just above. From 1 to 3 the difference is 2, so progress
    // 0.25 gives 1.5.
    delta_x_ = end_scale_x_ - start_scale_x_;
    delta_y_ = end_scale_y_ - start_scale_y_;
}

void SlotScaleTo::update(float progress) {
    if (!slot_) return;
    engine::SkeletonBone *bone = slot_->getBone();
    // Exactly on the target at the end, whatever the rounding on the way.
    bone->scale_x = progress == 1.0f ? end_scale_x_ : start_scale_x_ + delta_x_ * progress;
    bone->scale_y = progress == 1.0f ? end_scale_y_ : start_scale_y_ + delta_y_ * progress;
}
