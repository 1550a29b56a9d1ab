/*
 * Runs a bone to a fixed position by way of the engine's move arithmetic, which is given the
 * bone's place at the start and again on every update.
 */
#include "Shared/Tools/SlotMoveTo.h"

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/SlotActionHelper.h"

SlotMoveTo *SlotMoveTo::Create(engine::SkeletonSlot *slot, float time, const engine::Vec2 &position) {
    if (!slot) WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
    SlotMoveTo *action = new SlotMoveTo();
    action->slot_ = slot;
    return autoreleaseOrNull(action, action->initWithDuration(time, position));
}

SlotMoveTo *SlotMoveTo::clone() const {
    // The destination is absolute, so a copy started elsewhere still heads for the same point.
    return Create(slot_, duration_, destination_);
}

void SlotMoveTo::startWithTarget(engine::Node *target) {
    ActionInterval::startWithTarget(target);
    if (!slot_) {
        WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
        return;
    }
    // Without this the move would have no bone position to measure its way from.
    startFrom(GetSlotBonePosition(slot_));
}

void SlotMoveTo::update(float progress) {
    if (!slot_) return;
    SetSlotBonePosition(slot_, followedPosition(GetSlotBonePosition(slot_), progress));
}
