#pragma once
// Fades one skeleton slot's colour alpha down to nothing instead of a node's opacity.
// The start is the slot's alpha x 255, truncated to a whole opacity.
#include "engine/actions/ActionInterval.h"

namespace engine {
class SkeletonSlot;
}

class SlotFadeOut : public engine::FadeOut {
public:
    // Autoreleased. A null slot is reported here and at the start, and the action changes nothing.
    static SlotFadeOut *Create(engine::SkeletonSlot *slot, float time);

    SlotFadeOut *clone() const override;
    // The same slot faded in.
    engine::FadeTo *reverse() const override;
    void startWithTarget(engine::Node *target) override;
    void update(float progress) override;

protected:
    SlotFadeOut() = default;
    ~SlotFadeOut() override = default;

    engine::SkeletonSlot *slot_ = nullptr;  // owned by the skeleton node
};
