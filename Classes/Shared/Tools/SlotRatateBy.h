#pragma once
// Turns one skeleton slot's bone by an angle (degrees) instead of a node.
#include "engine/actions/ActionInterval.h"

namespace engine {
class SkeletonSlot;
}

class SlotRatateBy : public engine::RotateBy {
public:
    // Autoreleased. A null slot is reported here and at the start, and the action changes nothing.
    static SlotRatateBy *Create(engine::SkeletonSlot *slot, float time, float angle);

    SlotRatateBy *clone() const override;
    // The same slot turned back by the angle.
    SlotRatateBy *reverse() const override;
    void startWithTarget(engine::Node *target) override;
    void update(float progress) override;

protected:
    SlotRatateBy() = default;
    ~SlotRatateBy() override = default;

    engine::SkeletonSlot *slot_ = nullptr;  // owned by the skeleton node
};
