#pragma once
// What the skeleton slot actions share: the source name they report under, reading and writing a
// slot's alpha as an opacity, and reading and writing its bone's position.
#include <cstdint>

#include "engine/base/Vec2.h"

namespace engine {
class SkeletonSlot;
}

// All slot actions report under one source name.
extern const char *const kSlotActionSource;

// The slot's alpha as a whole opacity: clamped to 0..1, times 255, truncated.
uint8_t GetSlotOpacity(const engine::SkeletonSlot *slot);
// Sets the slot's alpha part-way from one opacity to another.
void SetSlotOpacity(engine::SkeletonSlot *slot, uint8_t from, uint8_t to, float progress);

engine::Vec2 GetSlotBonePosition(const engine::SkeletonSlot *slot);
void SetSlotBonePosition(engine::SkeletonSlot *slot, const engine::Vec2 &position);
