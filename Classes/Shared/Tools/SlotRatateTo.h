#pragma once
// Turns one skeleton slot's bone to an angle (degrees) the short way instead of a node: the start is
// reduced modulo 360 and the difference brought into -180..180.
#include "engine/actions/ActionInterval.h"

namespace engine {
class SkeletonSlot;
}

class SlotRatateTo : public engine::RotateTo {
public:
    // Autoreleased; one angle for both axes. A null slot is reported here and at the start, and the
    // action changes nothing.
    static SlotRatateTo *Create(engine::SkeletonSlot *slot, float time, float angle);

    // Reports a copy whose two axis angles differ; a bone has only one.
    SlotRatateTo *clone() const override;
    // Nothing asks a slot turn-to for its way back.
    SlotRatateTo *reverse() const override { return nullptr; }
    void startWithTarget(engine::Node *target) override;
    void update(float progress) override;

protected:
    SlotRatateTo() = default;
    ~SlotRatateTo() override = default;

    engine::SkeletonSlot *slot_ = nullptr;  // owned by the skeleton node
};
