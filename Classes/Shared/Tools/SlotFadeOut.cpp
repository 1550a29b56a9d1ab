/*
 * Reads the slot's opacity at the start and blends from it towards 0 on each update, leaving the
 * target node's own opacity alone.
 */
#include "Shared/Tools/SlotFadeOut.h"

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/SlotActionHelper.h"
#include "Shared/Tools/SlotFadeIn.h"

SlotFadeOut *SlotFadeOut::Create(engine::SkeletonSlot *slot, float time) {
    if (!slot) WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
    SlotFadeOut *action = new SlotFadeOut();
    action->slot_ = slot;
    return autoreleaseOrNull(action, action->initWithDuration(time, 0));
}

SlotFadeOut *SlotFadeOut::clone() const {
    return Create(slot_, duration_);
}

engine::FadeTo *SlotFadeOut::reverse() const {
    // The way back runs to 255: a slot that was at 100 before fading out comes back brighter than
    // it was.
    return SlotFadeIn::Create(slot_, duration_);
}

void SlotFadeOut::startWithTarget(engine::Node *target) {
    ActionInterval::startWithTarget(target);
    if (!slot_) {
        WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
        return;
    }
    // update blends from this value, so it has to be set before the first one.
    from_opacity_ = GetSlotOpacity(slot_);
}

void SlotFadeOut::update(float progress) {
    if (!slot_) return;
    SetSlotOpacity(slot_, from_opacity_, to_opacity_, progress);
}
