/*
 * Reads the slot's opacity at the start and blends from it towards 255 on each update, writing to
 * the slot rather than the target node.
 */
#include "Shared/Tools/SlotFadeIn.h"

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/SlotActionHelper.h"
#include "Shared/Tools/SlotFadeOut.h"

SlotFadeIn *SlotFadeIn::Create(engine::SkeletonSlot *slot, float time) {
    if (!slot) WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
    SlotFadeIn *action = new SlotFadeIn();
    action->slot_ = slot;
    return autoreleaseOrNull(action, action->initWithDuration(time, 255));
}

SlotFadeIn *SlotFadeIn::clone() const {
    return Create(slot_, duration_);
}

engine::FadeTo *SlotFadeIn::reverse() const {
    // The way back runs to 0, not to the opacity this fade began from.
    return SlotFadeOut::Create(slot_, duration_);
}

void SlotFadeIn::startWithTarget(engine::Node *target) {
    ActionInterval::startWithTarget(target);
    if (!slot_) {
        WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
        return;
    }
    // Taken at the start rather than in Create, so changes made to the slot in between count.
    from_opacity_ = GetSlotOpacity(slot_);
}

void SlotFadeIn::update(float progress) {
    if (!slot_) return;
    SetSlotOpacity(slot_, from_opacity_, to_opacity_, progress);
}
