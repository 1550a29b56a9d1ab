#pragma once
// Base classes of the action family. Time is kept in double precision; a wait of d seconds is
// over once elapsed >= d - 1e-6, so 0.7 s at 1/60 s takes exactly 42 frames.
#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static const int INVALID_TAG = -1;
    static constexpr double kTimeEpsilon = 1e-6;

    virtual Action *clone() const = 0;
    // Null where an action has no reverse.
    virtual Action *reverse() const { return nullptr; }
    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node *target);
    virtual void stop();
    // Advances by dt seconds; the action manager calls it once per frame.
    virtual void step(float dt) = 0;
    // t in [0, 1]: the action's progress.
    virtual void update(float t);

    Node *getTarget() const { return target_; }
    void setTarget(Node *target) { target_ = target; }
    Node *getOriginalTarget() const { return original_target_; }
    void setOriginalTarget(Node *target) { original_target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node *target_ = nullptr;
    Node *original_target_ = nullptr;
    int tag_ = INVALID_TAG;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    Action *reverse() const override { return nullptr; }

protected:
    float duration_ = 0.0f;
};

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    bool isDone() const override;
    void startWithTarget(Node *target) override;
    // elapsed += dt, then update(min(1, elapsed / duration)).
    void step(float dt) override;
    double getElapsed() const { return elapsed_; }
    // Time beyond the duration after the step that finished the action (sequences pass it on).
    double getOvershoot() const;

protected:
    double elapsed_ = 0.0;
};

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node *target) override;
    // Runs update(1) once.
    void step(float dt) override;

protected:
    bool done_ = false;
};

}  // namespace engine
