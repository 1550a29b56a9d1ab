#pragma once
// Fades one skeleton slot's colour alpha to an opacity (0 to 255) instead of a node's opacity.
// The start is the slot's alpha x 255, truncated to a whole opacity.
#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {
class SkeletonSlot;
}

class SlotFadeTo : public engine::FadeTo {
public:
    // Autoreleased. A null slot is reported here and at the start, and the action changes nothing.
    static SlotFadeTo *Create(engine::SkeletonSlot *slot, float time, uint8_t opacity);

    SlotFadeTo *clone() const override;
    // Nothing asks a slot fade-to for its way back.
    SlotFadeTo *reverse() const override { return nullptr; }
    void startWithTarget(engine::Node *target) override;
    void update(float progress) override;

protected:
    SlotFadeTo() = default;
    ~SlotFadeTo() override = default;

    engine::SkeletonSlot *slot_ = nullptr;  // owned by the skeleton node
};
