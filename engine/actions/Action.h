#pragma once
// Base classes of the action family. Time is kept in double precision; a wait of d seconds is
// over once elapsed >= d - 1e-6, so 0.7 s at 1/60 s takes exactly 42 frames.
//
// Running: the action manager calls startWithTarget, then step(dt) once per frame, and stop() once
// a step answers that it is done. It takes an action off its target (stopAllActions and the like) by
// setTarget(nullptr) without stop(); composites check for that after every child they step, so
// nothing runs once its chain was taken off, even when a callback does it in the middle of a frame.
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    static constexpr double kTimeEpsilon = 1e-6;

    // Autoreleased copy made from the same recipe (the tag is not copied); null when not cloneable.
    virtual Action *clone() const = 0;
    // Null where an action has no reverse.
    virtual Action *reverse() const { return nullptr; }
    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node *target);
    virtual void stop();
    // Advances by dt seconds; the action manager calls it once per frame. Answers isDone() as it
    // stands after the step, which spares the manager a second call per action per frame.
    virtual bool step(float dt) = 0;
    // t in [0, 1]: the action's progress.
    virtual void update(float t);
    virtual std::string description() const;

    Node *getTarget() const { return target_; }
    void setTarget(Node *target) { target_ = target; }
    Node *getOriginalTarget() const { return original_target_; }
    void setOriginalTarget(Node *target) { original_target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    // The create() pattern: hands a fresh action to the pool, or drops it when its init failed.
    template <typename T>
    static T *autoreleaseOrNull(T *action, bool initialised) {
        if (!initialised) {
            action->release();
            return nullptr;
        }
        action->autorelease();
        return action;
    }
    // Composites record themselves as the parent of a child they start (after startWithTarget).
    static void adoptChild(Action *parent, Action *child) { child->parent_ = parent; }
    // True when this action or any composite running it lost its target (stopped or taken off).
    bool isDetached() const;

    Node *target_ = nullptr;
    Node *original_target_ = nullptr;
    int tag_ = INVALID_TAG;
    // Counts startWithTarget calls, so a composite sees a restart made from inside a callback.
    unsigned int start_count_ = 0;
    // The composite running this action; not retained (it retains us).
    Action *parent_ = nullptr;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction *clone() const override = 0;
    FiniteTimeAction *reverse() const override { return nullptr; }

protected:
    float duration_ = 0.0f;
};

class ActionInterval : public FiniteTimeAction {
public:
    // A negative (or NaN) duration counts as 0.
    bool initWithDuration(float duration);
    bool isDone() const override;
    void startWithTarget(Node *target) override;
    // elapsed += dt, then update(min(1, elapsed / duration)); update(1) once the wait is over.
    // An action with an isDone of its own steps itself: this one answers the wait's end.
    bool step(float dt) override;
    // Subclasses that can be copied override this; the base answers null.
    ActionInterval *clone() const override;
    ActionInterval *reverse() const override { return nullptr; }
    double getElapsed() const { return elapsed_; }
    // Time beyond the duration after the step that finished the action (sequences pass it on).
    double getOvershoot() const;

protected:
    // The progress for the current elapsed time: exactly 1 once the wait is over.
    float progress() const;

    double elapsed_ = 0.0;
};

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node *target) override;
    // Runs update(1) once.
    bool step(float dt) override;
    ActionInstant *clone() const override;
    ActionInstant *reverse() const override { return nullptr; }

protected:
    bool done_ = false;
};

}  // namespace engine
