/*
 * Blends a slot from the opacity found at the start to the one given at creation, using the shared
 * slot helpers for both reading and writing.
 */
#include "Shared/Tools/SlotFadeTo.h"

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/SlotActionHelper.h"

SlotFadeTo *SlotFadeTo::Create(engine::SkeletonSlot *slot, float time, uint8_t opacity) {
    if (!slot) WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
    SlotFadeTo *action = new SlotFadeTo();
    action->slot_ = slot;
    return autoreleaseOrNull(action, action->initWithDuration(time, opacity));
}

SlotFadeTo *SlotFadeTo::clone() const {
    // Copies the target but not the start; the copy reads its own when it runs.
    return Create(slot_, duration_, to_opacity_);
}

void SlotFadeTo::startWithTarget(engine::Node *target) {
    ActionInterval::startWithTarget(target);
    if (!slot_) {
        WriteFailedCheck(kSlotActionSource, __func__, __LINE__);
        return;
    }
    from_opacity_ = GetSlotOpacity(slot_);
}

void SlotFadeTo::update(float progress) {
    if (!slot_) return;
    // From 51 to 255 at progress 0.5 the slot stands at opacity 153, alpha 0.6.
    SetSlotOpacity(slot_, from_opacity_, to_opacity_, progress);
}
