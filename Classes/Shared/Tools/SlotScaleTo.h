#pragma once
// Scales one skeleton slot's bone instead of a node: the bone's scale runs from what it is at the
// start to the target. Runs on the skeleton node; the slot belongs to that node's skeleton.
#include "engine/actions/ActionInterval.h"

namespace engine {
class SkeletonSlot;
}

class SlotScaleTo : public engine::ScaleTo {
public:
    // Autoreleased. A null slot is reported here and at the start, and the action changes nothing.
    static SlotScaleTo *Create(engine::SkeletonSlot *slot, float time, float scale_x, float scale_y);

    SlotScaleTo *clone() const override;
    // Nothing asks a slot scale for its way back.
    SlotScaleTo *reverse() const override { return nullptr; }
    void startWithTarget(engine::Node *target) override;
    void update(float progress) override;

protected:
    SlotScaleTo() = default;
    ~SlotScaleTo() override = default;

    engine::SkeletonSlot *slot_ = nullptr;  // owned by the skeleton node
};
