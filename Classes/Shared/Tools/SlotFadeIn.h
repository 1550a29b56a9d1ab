#pragma once
// Fades one skeleton slot's colour alpha up to full instead of a node's opacity.
// The start is the slot's alpha x 255, truncated to a whole opacity.
#include "engine/actions/ActionInterval.h"

namespace engine {
class SkeletonSlot;
}

class SlotFadeIn : public engine::FadeIn {
public:
    // Autoreleased. A null slot is reported here and at the start, and the action changes nothing.
    static SlotFadeIn *Create(engine::SkeletonSlot *slot, float time);

    SlotFadeIn *clone() const override;
    // The same slot faded out.
    engine::FadeTo *reverse() const override;
    void startWithTarget(engine::Node *target) override;
    void update(float progress) override;

protected:
    SlotFadeIn() = default;
    ~SlotFadeIn() override = default;

    engine::SkeletonSlot *slot_ = nullptr;  // owned by the skeleton node
};
