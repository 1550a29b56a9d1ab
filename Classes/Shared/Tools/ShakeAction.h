#pragma once
// A random jitter around the node's place that grows from nothing to the full strength over the
// action's duration; the node is put back where it started when the action stops.
#include "engine/actions/Action.h"

class ShakeAction : public engine::ActionInterval {
public:
    // One strength for both axes.
    static ShakeAction *create(float duration, float strength);
    // Autoreleased; null when the interval cannot be set up.
    static ShakeAction *createWithStrength(float duration, float strength_x, float strength_y);

    bool initWithDuration(float duration, float strength_x, float strength_y);
    void startWithTarget(engine::Node *target) override;
    void stop() override;
    void update(float progress) override;
    ShakeAction *clone() const override;

protected:
    ShakeAction() = default;
    ~ShakeAction() override = default;

    float start_x_ = 0.0f;
    float start_y_ = 0.0f;
    float strength_x_ = 0.0f;
    float strength_y_ = 0.0f;
};
