#include "Shared/Tools/SlotMoveTo.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/anim/SkeletonBone.h"
#include "engine/anim/SkeletonSlot.h"

namespace {

// All slot actions report under one source name.
const char *const kSource = "Classes/Shared/Tools/SpineAction";

}  // namespace

SlotMoveTo *SlotMoveTo::Create(engine::SkeletonSlot *slot, float time, const engine::Vec2 &position) {
    if (!slot) WriteFailedCheck(kSource, __func__, __LINE__);
    SlotMoveTo *action = new SlotMoveTo();
    action->slot_ = slot;
    return autoreleaseOrNull(action, action->initWithDuration(time, position));
}

SlotMoveTo *SlotMoveTo::clone() const {
    return Create(slot_, duration_, destination_);
}

void SlotMoveTo::startWithTarget(engine::Node *target) {
    ActionInterval::startWithTarget(target);
    if (!slot_) {
        WriteFailedCheck(kSource, __func__, __LINE__);
        return;
    }
    const engine::SkeletonBone *bone = slot_->getBone();
    start_position_ = engine::Vec2(bone->x, bone->y);
    previous_position_ = start_position_;
    position_delta_ = destination_ - start_position_;
    end_position_ = destination_;
}

void SlotMoveTo::update(float progress) {
    if (!slot_) return;
    engine::SkeletonBone *bone = slot_->getBone();
    const engine::Vec2 outside = engine::Vec2(bone->x, bone->y) - previous_position_;
    start_position_ += outside;
    end_position_ += outside;
    const engine::Vec2 position =
        progress == 1.0f ? end_position_ : start_position_ + position_delta_ * progress;
    bone->x = position.x;
    bone->y = position.y;
    previous_position_ = position;
}
