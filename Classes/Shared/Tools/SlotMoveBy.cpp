#include "Shared/Tools/SlotMoveBy.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/anim/SkeletonBone.h"
#include "engine/anim/SkeletonSlot.h"

namespace {

// All slot actions report under one source name.
const char *const kSource = "Classes/Shared/Tools/SpineAction";

}  // namespace

SlotMoveBy *SlotMoveBy::Create(engine::SkeletonSlot *slot, float time, const engine::Vec2 &offset) {
    if (!slot) WriteFailedCheck(kSource, __func__, __LINE__);
    SlotMoveBy *action = new SlotMoveBy();
    action->slot_ = slot;
    return autoreleaseOrNull(action, action->initWithDuration(time, offset));
}

SlotMoveBy *SlotMoveBy::clone() const {
    return Create(slot_, duration_, position_delta_);
}

SlotMoveBy *SlotMoveBy::reverse() const {
    return Create(slot_, duration_, -position_delta_);
}

void SlotMoveBy::startWithTarget(engine::Node *target) {
    ActionInterval::startWithTarget(target);
    if (!slot_) {
        WriteFailedCheck(kSource, __func__, __LINE__);
        return;
    }
    const engine::SkeletonBone *bone = slot_->getBone();
    start_position_ = engine::Vec2(bone->x, bone->y);
    previous_position_ = start_position_;
    end_position_ = start_position_ + position_delta_;
}

void SlotMoveBy::update(float progress) {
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
