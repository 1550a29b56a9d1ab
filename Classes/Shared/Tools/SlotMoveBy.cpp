/*
 * Feeds the bone's position through the engine's move arithmetic: the start hands it over once,
 * and each update reads it, adjusts it and writes it back.
 */
#include "Shared/Tools/SlotMoveBy.h"

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/SlotActionHelper.h"

SlotMoveBy *SlotMoveBy::Create(engine::SkeletonSlot *slot, float time, const engine::Vec2 &offset) {
    if (!slot) WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
    SlotMoveBy *action = new SlotMoveBy();
    action->slot_ = slot;
    return autoreleaseOrNull(action, action->initWithDuration(time, offset));
}

SlotMoveBy *SlotMoveBy::clone() const {
    return Create(slot_, duration_, position_delta_);
}

SlotMoveBy *SlotMoveBy::reverse() const {
    // An offset of (10, -5) becomes (-10, 5), applied from wherever the bone is when the reverse
    // starts.
    return Create(slot_, duration_, -position_delta_);
}

void SlotMoveBy::startWithTarget(engine::Node *target) {
    ActionInterval::startWithTarget(target);
    if (!slot_) {
        WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
        return;
    }
    startFrom(GetSlotBonePosition(slot_));
}

void SlotMoveBy::update(float progress) {
    if (!slot_) return;
    // The current position goes in, not just the progress, because movement by others can only be
    // noticed from it.
    SetSlotBonePosition(slot_, followedPosition(GetSlotBonePosition(slot_), progress));
}
