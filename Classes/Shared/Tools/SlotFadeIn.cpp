#include "Shared/Tools/SlotFadeIn.h"

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/SlotFadeOut.h"
#include "engine/anim/SkeletonSlot.h"

namespace {

// All slot actions report under one source name.
const char *const kSource = "Classes/Shared/Tools/SpineAction";

}  // namespace

SlotFadeIn *SlotFadeIn::Create(engine::SkeletonSlot *slot, float time) {
    if (!slot) WriteFailedCheck(kSource, __func__, __LINE__);
    SlotFadeIn *action = new SlotFadeIn();
    action->slot_ = slot;
    return autoreleaseOrNull(action, action->initWithDuration(time, 255));
}

SlotFadeIn *SlotFadeIn::clone() const {
    return Create(slot_, duration_);
}

engine::FadeTo *SlotFadeIn::reverse() const {
    return SlotFadeOut::Create(slot_, duration_);
}

void SlotFadeIn::startWithTarget(engine::Node *target) {
    ActionInterval::startWithTarget(target);
    if (!slot_) {
        WriteFailedCheck(kSource, __func__, __LINE__);
        return;
    }
    float alpha = slot_->color.a;
    alpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
    from_opacity_ = static_cast<uint8_t>(alpha * 255.0f);
}

void SlotFadeIn::update(float progress) {
    if (!slot_) return;
    float opacity = static_cast<float>(from_opacity_) +
                    (static_cast<float>(to_opacity_) - static_cast<float>(from_opacity_)) * progress;
    // Eased progress may swing past the ends; an alpha stays within 0..1.
    opacity = opacity < 0.0f ? 0.0f : (opacity > 255.0f ? 255.0f : opacity);
    slot_->color.a = opacity / 255.0f;
}
