#pragma once
// Interval actions: they run over a duration and end exactly on their target value. Composition
// (DelayTime, Sequence, Spawn, Repeat, RepeatForever) and the node animations (MoveTo/By,
// ScaleTo/By, RotateTo/By, FadeTo/In/Out, TintTo, Blink, JumpTo/By).
//
// Composites keep their own clock in double precision and pass leftover time on within the frame:
// when a child ends part-way through a step, the next child (or the next repetition) gets the rest
// of that step at once, so a chain of short steps does not drift a frame per step.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"

namespace engine {

// Does nothing for its duration.
class DelayTime : public ActionInterval {
public:
    static DelayTime *create(float duration);
    DelayTime *clone() const override;
    DelayTime *reverse() const override;
};

// How much time a composite has given one of its children.
struct ChildClock {
    double fed = 0.0;
    bool stepped = false;
    // Started and not yet stopped.
    bool running = false;
};

// Runs its actions one after another.
class Sequence : public ActionInterval {
public:
    // Null when the list is empty or holds a null action.
    static Sequence *create(std::initializer_list<FiniteTimeAction *> actions);
    static Sequence *create(const std::vector<FiniteTimeAction *> &actions);
    static Sequence *createWithTwoActions(FiniteTimeAction *first, FiniteTimeAction *second);
    ~Sequence() override;

    bool initWithActions(const std::vector<FiniteTimeAction *> &actions);
    void startWithTarget(Node *target) override;
    void stop() override;
    bool step(float dt) override;
    void update(float t) override;
    bool isDone() const override;
    Sequence *clone() const override;
    // The reversed actions in reverse order; null when one of them has no reverse.
    Sequence *reverse() const override;
    const std::vector<FiniteTimeAction *> &getActions() const { return actions_; }

protected:
    Sequence() = default;
    // Brings the chain to local time `time`; with `finish` every remaining action runs to its end.
    void advanceTo(double time, bool finish);

    std::vector<FiniteTimeAction *> actions_;
    size_t current_ = 0;
    // Local time at which the current action started.
    double current_start_ = 0.0;
    ChildClock clock_;
};

// Runs its actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn *create(std::initializer_list<FiniteTimeAction *> actions);
    static Spawn *create(const std::vector<FiniteTimeAction *> &actions);
    static Spawn *createWithTwoActions(FiniteTimeAction *first, FiniteTimeAction *second);
    ~Spawn() override;

    bool initWithActions(const std::vector<FiniteTimeAction *> &actions);
    void startWithTarget(Node *target) override;
    void stop() override;
    bool step(float dt) override;
    void update(float t) override;
    bool isDone() const override;
    Spawn *clone() const override;
    // Shorter actions are padded with a leading delay so the reversed timeline lines up.
    Spawn *reverse() const override;
    const std::vector<FiniteTimeAction *> &getActions() const { return actions_; }

protected:
    Spawn() = default;
    void advanceTo(double time, bool finish);

    std::vector<FiniteTimeAction *> actions_;
    std::vector<ChildClock> clocks_;
    size_t finished_ = 0;
};

// Runs an action a number of times back to back.
class Repeat : public ActionInterval {
public:
    static Repeat *create(FiniteTimeAction *action, unsigned int times);
    ~Repeat() override;

    bool initWithAction(FiniteTimeAction *action, unsigned int times);
    void startWithTarget(Node *target) override;
    void stop() override;
    bool step(float dt) override;
    void update(float t) override;
    bool isDone() const override;
    Repeat *clone() const override;
    Repeat *reverse() const override;
    FiniteTimeAction *getInnerAction() const { return inner_; }
    unsigned int getTimes() const { return times_; }

protected:
    Repeat() = default;
    void advanceTo(double time, bool finish);

    FiniteTimeAction *inner_ = nullptr;
    unsigned int times_ = 0;
    unsigned int count_ = 0;
    ChildClock clock_;
};

// Runs an action again and again until stopped. An inner action without duration runs once a frame.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever *create(FiniteTimeAction *action);
    ~RepeatForever() override;

    bool initWithAction(FiniteTimeAction *action);
    void startWithTarget(Node *target) override;
    void stop() override;
    bool step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever *clone() const override;
    RepeatForever *reverse() const override;
    FiniteTimeAction *getInnerAction() const { return inner_; }

protected:
    RepeatForever() = default;

    FiniteTimeAction *inner_ = nullptr;
    // Finished repetitions; each starts at count_ * duration on the local clock.
    double count_ = 0.0;
    ChildClock clock_;
};

// Moves by an offset. Movement made by others since the last update is added to the start
// ("previous position" stacking), so several moves on one node add up.
class MoveBy : public ActionInterval {
public:
    static MoveBy *create(float duration, const Vec2 &delta);
    bool initWithDuration(float duration, const Vec2 &delta);
    void startWithTarget(Node *target) override;
    void update(float t) override;
    MoveBy *clone() const override;
    MoveBy *reverse() const override;

protected:
    // Sets the move out from `start`; the slot moves start their bone through this too.
    virtual void startFrom(const Vec2 &start);
    // Where the move stands at `t`, given where the thing moved stands now: movement others gave it
    // since the last update shifts the start and the end alike, so several moves add up.
    Vec2 followedPosition(const Vec2 &current, float t);

    Vec2 position_delta_;
    Vec2 start_position_;
    Vec2 previous_position_;
    // Where the move ends, shifted with the start by outside movement.
    Vec2 end_position_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo *create(float duration, const Vec2 &position);
    bool initWithDuration(float duration, const Vec2 &position);
    MoveTo *clone() const override;
    MoveTo *reverse() const override { return nullptr; }

protected:
    void startFrom(const Vec2 &start) override;

    Vec2 destination_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo *create(float duration, float scale);
    static ScaleTo *create(float duration, float scale_x, float scale_y);
    bool initWithDuration(float duration, float scale_x, float scale_y);
    void startWithTarget(Node *target) override;
    void update(float t) override;
    ScaleTo *clone() const override;

protected:
    float start_scale_x_ = 1.0f;
    float start_scale_y_ = 1.0f;
    float end_scale_x_ = 1.0f;
    float end_scale_y_ = 1.0f;
    float delta_x_ = 0.0f;
    float delta_y_ = 0.0f;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy *create(float duration, float factor);
    static ScaleBy *create(float duration, float factor_x, float factor_y);
    bool initWithDuration(float duration, float factor_x, float factor_y);
    void startWithTarget(Node *target) override;
    ScaleBy *clone() const override;
    // Null when a factor is 0 (nothing scales back from 0).
    ScaleBy *reverse() const override;

protected:
    float factor_x_ = 1.0f;
    float factor_y_ = 1.0f;
};

// Turns to an angle the short way: the start is reduced modulo 360 and the difference brought into
// -180..180. Angles in degrees, clockwise; x and y are the two rotation skews (equal for a plain
// rotation), z is unused.
class RotateTo : public ActionInterval {
public:
    static RotateTo *create(float duration, float angle);
    static RotateTo *create(float duration, float angle_x, float angle_y);
    bool initWithDuration(float duration, float angle_x, float angle_y);
    void startWithTarget(Node *target) override;
    void update(float t) override;
    RotateTo *clone() const override;

protected:
    // Sets the short turn out from the current x and y angles.
    void startTurnFrom(float current_x, float current_y);

    Vec3 dst_angle_;
    Vec3 start_angle_;
    Vec3 diff_angle_;
    // start + diff, computed exactly so the turn ends on the requested angle.
    Vec3 end_angle_;
};

// Turns by an angle: 2-D (x and y rotation skews) or 3-D (a rotation about x, y and z).
class RotateBy : public ActionInterval {
public:
    static RotateBy *create(float duration, float delta_angle);
    static RotateBy *create(float duration, float delta_x, float delta_y);
    static RotateBy *create(float duration, const Vec3 &delta_angle_3d);
    bool initWithDuration(float duration, const Vec3 &delta_angle, bool is_3d);
    void startWithTarget(Node *target) override;
    void update(float t) override;
    RotateBy *clone() const override;
    RotateBy *reverse() const override;

protected:
    Vec3 delta_angle_;
    Vec3 start_angle_;
    bool is_3d_ = false;
};

// Fades the node's opacity from what it is at the start to a value.
class FadeTo : public ActionInterval {
public:
    static FadeTo *create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    void startWithTarget(Node *target) override;
    void update(float t) override;
    FadeTo *clone() const override;

protected:
    uint8_t from_opacity_ = 255;
    uint8_t to_opacity_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn *create(float duration);
    FadeIn *clone() const override;
    FadeTo *reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut *create(float duration);
    FadeOut *clone() const override;
    FadeTo *reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo *create(float duration, const Color3B &color);
    static TintTo *create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    bool initWithDuration(float duration, const Color3B &color);
    void startWithTarget(Node *target) override;
    void update(float t) override;
    TintTo *clone() const override;

protected:
    Color3B from_;
    Color3B to_;
};

// Toggles visibility `times` times over the duration; the original visibility is restored at stop.
class Blink : public ActionInterval {
public:
    static Blink *create(float duration, int times);
    bool initWithDuration(float duration, int times);
    void startWithTarget(Node *target) override;
    void stop() override;
    void update(float t) override;
    Blink *clone() const override;
    Blink *reverse() const override;

protected:
    int times_ = 1;
    bool original_visible_ = true;
};

// Jumps by an offset in `jumps` parabolic hops of the given height; stacks like MoveBy.
class JumpBy : public ActionInterval {
public:
    static JumpBy *create(float duration, const Vec2 &delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2 &delta, float height, int jumps);
    void startWithTarget(Node *target) override;
    void update(float t) override;
    JumpBy *clone() const override;
    JumpBy *reverse() const override;

protected:
    Vec2 delta_;
    float height_ = 0.0f;
    int jumps_ = 1;
    Vec2 start_position_;
    Vec2 previous_position_;
    Vec2 end_position_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo *create(float duration, const Vec2 &position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2 &position, float height, int jumps);
    void startWithTarget(Node *target) override;
    JumpTo *clone() const override;
    JumpTo *reverse() const override { return nullptr; }

protected:
    Vec2 destination_;
};

}  // namespace engine
