#include "Shared/Tools/SlotRatateTo.h"

#include <cmath>

#include "Shared/Tools/FailedCheck.h"
#include "engine/anim/SkeletonBone.h"
#include "engine/anim/SkeletonSlot.h"

namespace {

// All slot actions report under one source name.
const char *const kSource = "Classes/Shared/Tools/SpineAction";

}  // namespace

SlotRatateTo *SlotRatateTo::Create(engine::SkeletonSlot *slot, float time, float angle) {
    if (!slot) WriteFailedCheck(kSource, __func__, __LINE__);
    SlotRatateTo *action = new SlotRatateTo();
    action->slot_ = slot;
    return autoreleaseOrNull(action, action->initWithDuration(time, angle, angle));
}

SlotRatateTo *SlotRatateTo::clone() const {
    if (dst_angle_.x != dst_angle_.y) WriteFailedCheck(kSource, __func__, __LINE__);
    return Create(slot_, duration_, dst_angle_.x);
}

void SlotRatateTo::startWithTarget(engine::Node *target) {
    ActionInterval::startWithTarget(target);
    if (!slot_) {
        WriteFailedCheck(kSource, __func__, __LINE__);
        return;
    }
    // Worked in double so start + difference lands exactly on the target (or the target -+ 360).
    const double reduced = std::fmod(static_cast<double>(slot_->getBone()->rotation), 360.0);
    double difference = std::fmod(static_cast<double>(dst_angle_.x) - reduced, 360.0);
    if (difference > 180.0) difference -= 360.0;
    if (difference < -180.0) difference += 360.0;
    start_angle_.x = start_angle_.y = static_cast<float>(reduced);
    diff_angle_.x = diff_angle_.y = static_cast<float>(difference);
    end_angle_.x = end_angle_.y = static_cast<float>(reduced + difference);
}

void SlotRatateTo::update(float progress) {
    if (!slot_) return;
    slot_->getBone()->rotation = progress == 1.0f ? end_angle_.x : start_angle_.x + diff_angle_.x * progress;
}
