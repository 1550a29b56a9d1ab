#include "Shared/Tools/SlotFadeOut.h"

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/SlotFadeIn.h"
#include "engine/anim/SkeletonSlot.h"

namespace {

// All slot actions report under one source name.
const char *const kSource = "Classes/Shared/Tools/SpineAction";

}  // namespace

SlotFadeOut *SlotFadeOut::Create(engine::SkeletonSlot *slot, float time) {
    if (!slot) WriteFailedCheck(kSource, __func__, __LINE__);
    SlotFadeOut *action = new SlotFadeOut();
    action->slot_ = slot;
    return autoreleaseOrNull(action, action->initWithDuration(time, 0));
}

SlotFadeOut *SlotFadeOut::clone() const {
    return Create(slot_, duration_);
}

engine::FadeTo *SlotFadeOut::reverse() const {
    return SlotFadeIn::Create(slot_, duration_);
}

void SlotFadeOut::startWithTarget(engine::Node *target) {
    ActionInterval::startWithTarget(target);
    if (!slot_) {
        WriteFailedCheck(kSource, __func__, __LINE__);
        return;
    }
    float alpha = slot_->color.a;
    alpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
    from_opacity_ = static_cast<uint8_t>(alpha * 255.0f);
}

void SlotFadeOut::update(float progress) {
    if (!slot_) return;
    float opacity = static_cast<float>(from_opacity_) +
                    (static_cast<float>(to_opacity_) - static_cast<float>(from_opacity_)) * progress;
    // Eased progress may swing past the ends; an alpha stays within 0..1.
    opacity = opacity < 0.0f ? 0.0f : (opacity > 255.0f ? 255.0f : opacity);
    slot_->color.a = opacity / 255.0f;
}
