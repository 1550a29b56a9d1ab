#pragma once
// Moves one skeleton slot's bone by an offset instead of a node. Movement that others gave the bone
// since the last update is added to the start, so several moves on one slot add up.
#include "engine/actions/ActionInterval.h"

namespace engine {
class SkeletonSlot;
}

class SlotMoveBy : public engine::MoveBy {
public:
    // Autoreleased; null when the interval cannot be set up. A null slot is reported here and at the
    // start, and the action changes nothing.
    static SlotMoveBy *Create(engine::SkeletonSlot *slot, float time, const engine::Vec2 &offset);

    SlotMoveBy *clone() const override;
    // The same slot moved back by the offset.
    SlotMoveBy *reverse() const override;
    void startWithTarget(engine::Node *target) override;
    void update(float progress) override;

protected:
    SlotMoveBy() = default;
    ~SlotMoveBy() override = default;

    engine::SkeletonSlot *slot_ = nullptr;  // owned by the skeleton node
};
