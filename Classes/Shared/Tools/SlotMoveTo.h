#pragma once
// Moves one skeleton slot's bone to a position in its parent bone's space instead of a node.
// Movement that others gave the bone on the way is added, as with the node moves.
#include "engine/actions/ActionInterval.h"

namespace engine {
class SkeletonSlot;
}

class SlotMoveTo : public engine::MoveTo {
public:
    // Autoreleased; null when the interval cannot be set up. A null slot is reported here and at the
    // start, and the action changes nothing.
    static SlotMoveTo *Create(engine::SkeletonSlot *slot, float time, const engine::Vec2 &position);

    SlotMoveTo *clone() const override;
    // Nothing asks a slot move-to for its way back.
    SlotMoveTo *reverse() const override { return nullptr; }
    void startWithTarget(engine::Node *target) override;
    void update(float progress) override;

protected:
    SlotMoveTo() = default;
    ~SlotMoveTo() override = default;

    engine::SkeletonSlot *slot_ = nullptr;  // owned by the skeleton node
};
