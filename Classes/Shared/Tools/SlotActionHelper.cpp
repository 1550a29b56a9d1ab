/*
 * Converts between a slot's float alpha and whole opacities, and passes bone positions through, so
 * the slot actions share one arithmetic.
 */
#include "Shared/Tools/SlotActionHelper.h"

#include "engine/anim/SkeletonBone.h"
#include "engine/anim/SkeletonSlot.h"

const char *const kSlotActionSource = "Classes/Shared/Tools/SpineAction";

uint8_t GetSlotOpacity(const engine::SkeletonSlot *slot) {
    float alpha = slot->color.a;
    // Clamped before the cast, since a float outside a uint8_t's range has no defined conversion.
    // Alpha 0.5 gives 127.5, cut to 127.
    alpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
    return static_cast<uint8_t>(alpha * 255.0f);
}

void SetSlotOpacity(engine::SkeletonSlot *slot, uint8_t from, uint8_t to, float progress) {
    // From 200 to 100 at progress 0.25 this is 175; a falling fade simply has a negative
    // difference.
    float opacity = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * progress;
    // Eased progress may swing past the ends; an alpha stays within 0..1.
    opacity = opacity < 0.0f ? 0.0f : (opacity > 255.0f ? 255.0f : opacity);
    slot->color.a = opacity / 255.0f;
}

engine::Vec2 GetSlotBonePosition(const engine::SkeletonSlot *slot) {
    const engine::SkeletonBone *bone = slot->getBone();
    return engine::Vec2(bone->x, bone->y);
}

void SetSlotBonePosition(engine::SkeletonSlot *slot, const engine::Vec2 &position) {
    engine::SkeletonBone *bone = slot->getBone();
    bone->x = position.x;
    bone->y = position.y;
}
