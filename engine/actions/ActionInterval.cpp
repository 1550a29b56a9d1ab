/*
 * Runs actions that take time, in two groups. Containers (Sequence, Spawn, Repeat, RepeatForever)
 * start, step and stop children and keep a ChildClock of the time each has received. The others
 * record the node's state in startWithTarget() and work out a value from the progress in update(),
 * so they must be started first. In the finite containers both step() and update() lead to
 * advanceTo(), which lets them run on frame time or under an easing curve. A child may call code
 * that stops or restarts its container, so the loops check for that after each child call.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Keeps an action alive for a scope: a child's callback may drop the last reference to it.
struct Hold {
    // Needs a non-null pointer and belongs on the stack before the first child call; leaving the
    // scope may delete the action.
    explicit Hold(Ref *ref) : ref_(ref) { ref_->retain(); }
    ~Hold() { ref_->release(); }
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;
    Ref *ref_;
};

// Gives a child the time between what it had and `time` (its local clock); with `finish`, at least
// what it still needs to end. A child is stepped once even when no time passes, so instants placed
// right after a finished action run in the same frame.
void feed(FiniteTimeAction *child, ChildClock &clock, double time, bool finish) {
    // Can be negative, since an easing curve may run time backwards.
    double delta = time - clock.fed;
    // Makes sure the last step completes the child despite rounding. A 0.5 s child that has had
    // 0.3 s at time 0.45 gets 0.2 s, not 0.15 s.
    if (finish) delta = std::max(delta, static_cast<double>(child->getDuration()) - clock.fed);
    // Stops a child from being wound back before its own start: with 0.2 s fed and a time of -0.1,
    // the step is -0.2, not -0.3.
    if (clock.fed + delta < 0.0) delta = -clock.fed;
    if (delta == 0.0 && clock.stepped) return;
    const float dt = static_cast<float>(delta);
    // Adds the float the child receives, not the double, so what was lost in rounding is made up
    // in the next step. The clock is written before the step because the step may restart the
    // container and reset this same clock.
    clock.fed += dt;
    clock.stepped = true;
    child->step(dt);
}

// A fresh clock for a child that has just been started. The running flag is what tells stop() that
// there is a child to stop.
ChildClock runningClock() {
    ChildClock clock;
    clock.running = true;
    return clock;
}

bool checkActions(const std::vector<FiniteTimeAction *> &actions, const char *kind) {
    // Refusing an empty list also lets clone() read an empty result from cloneAll() as failure.
    if (actions.empty()) {
        Log::error("Action", "%s needs at least one action", kind);
        return false;
    }
    for (const FiniteTimeAction *action : actions) {
        if (!action) {
            Log::error("Action", "%s given a null action", kind);
            return false;
        }
    }
    return true;
}

void retainAll(std::vector<FiniteTimeAction *> &slots, const std::vector<FiniteTimeAction *> &actions) {
    // Retains the new list before releasing the old one, so an action present in both is not
    // deleted in between.
    for (FiniteTimeAction *action : actions) action->retain();
    for (FiniteTimeAction *action : slots) action->release();
    slots = actions;
}

void releaseAll(std::vector<FiniteTimeAction *> &slots) {
    for (FiniteTimeAction *action : slots) action->release();
    slots.clear();
}

// Clones every action; an empty list when one of them cannot be cloned.
std::vector<FiniteTimeAction *> cloneAll(const std::vector<FiniteTimeAction *> &actions) {
    std::vector<FiniteTimeAction *> copies;
    for (const FiniteTimeAction *action : actions) {
        FiniteTimeAction *copy = action->clone();
        // The copies made so far need no release here, as clones are handed out autoreleased.
        if (!copy) return {};
        copies.push_back(copy);
    }
    return copies;
}

// Returns the end value itself at 1, because from + delta can miss it by a rounding error.
// Progress outside 0..1 extrapolates: from 0 with a delta of 10, 1.1 gives 11.
float lerp(float from, float delta, float to, float t) {
    return t == 1.0f ? to : from + delta * t;
}

uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    // Overshooting curves can push the value out of range, and converting such a float to a byte
    // is undefined. The cast below drops the fraction, so halfway from 0 to 255 is 127.
    value = std::min(255.0f, std::max(0.0f, value));
    return static_cast<uint8_t>(value);
}

// The short turn from `current` to `dst`: the start reduced modulo 360, the difference into -180..180.
// Worked in double so start + difference lands exactly on dst (or dst -+ 360).
void shortTurn(float dst, float current, float &start, float &diff, float &end) {
    const double reduced = std::fmod(static_cast<double>(current), 360.0);
    double difference = std::fmod(static_cast<double>(dst) - reduced, 360.0);
    // fmod leaves the difference between -360 and 360, so one correction is enough. From 350 to 10
    // it is -340, which becomes +20, and the end is 370 instead of 10.
    if (difference > 180.0) difference -= 360.0;
    if (difference < -180.0) difference += 360.0;
    start = static_cast<float>(reduced);
    diff = static_cast<float>(difference);
    end = static_cast<float>(reduced + difference);
}

void applyRotation(Node *target, float x, float y) {
    if (x == y) {
        target->setRotation(x);
    } else {
        target->setRotationSkewX(x);
        target->setRotationSkewY(y);
    }
}

}  // namespace

// --- DelayTime ---

DelayTime *DelayTime::create(float duration) {
    DelayTime *action = new DelayTime();
    return autoreleaseOrNull(action, action->initWithDuration(duration));
}

DelayTime *DelayTime::clone() const {
    return create(duration_);
}

// Sequence::reverse() gives up on the first child without a reverse, so a pause has to supply one.
DelayTime *DelayTime::reverse() const {
    return create(duration_);
}

// --- Sequence ---

Sequence *Sequence::create(std::initializer_list<FiniteTimeAction *> actions) {
    // Naming the vector type selects the other overload; a braced list would come straight back
    // here.
    return create(std::vector<FiniteTimeAction *>(actions));
}

Sequence *Sequence::create(const std::vector<FiniteTimeAction *> &actions) {
    Sequence *action = new Sequence();
    return autoreleaseOrNull(action, action->initWithActions(actions));
}

Sequence *Sequence::createWithTwoActions(FiniteTimeAction *first, FiniteTimeAction *second) {
    return create({first, second});
}

Sequence::~Sequence() {
    releaseAll(actions_);
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction *> &actions) {
    // Checked before anything changes, so a refused list leaves the action as it was.
    if (!checkActions(actions, "Sequence")) return false;
    // Summed in double so that a long chain of short actions does not gather float error.
    double total = 0.0;
    for (const FiniteTimeAction *action : actions) total += action->getDuration();
    initWithDuration(static_cast<float>(total));
    retainAll(actions_, actions);
    return true;
}

// Only resets the position in the chain. The first child is started by advanceTo(), not here.
void Sequence::startWithTarget(Node *target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    current_start_ = 0.0;
    clock_ = ChildClock();
}

void Sequence::stop() {
    // Only the current child can be running; earlier ones were stopped when they ended and later
    // ones have not begun. The flag is cleared first so that a nested stop() does not stop the
    // child twice.
    if (clock_.running && current_ < actions_.size()) {
        clock_.running = false;
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

bool Sequence::step(float dt) {
    elapsed_ += dt;
    // The tolerance lets frame times that add up to just under the duration still count as the
    // end.
    advanceTo(elapsed_, elapsed_ >= static_cast<double>(duration_) - kTimeEpsilon);
    return Sequence::isDone();
}

// Turns progress back into time and leaves elapsed_ alone, so a parent that drives this by
// progress is the only clock.
void Sequence::update(float t) {
    advanceTo(static_cast<double>(t) * duration_, t >= 1.0f);
}

// Judged by finished children, not by time: a chain of instants has no duration but must still run
// each of them.
bool Sequence::isDone() const {
    return current_ >= actions_.size();
}

// Runs as many children as the time covers. With children of 0.2 s, 0 s and 0.5 s and a time of
// 0.3, the first is stepped by 0.3 and ends, the instant runs, and the third starts 0.1 s in, all
// in one call.
void Sequence::advanceTo(double time, bool finish) {
    if (isDetached()) return;
    Hold hold(this);
    // Remembers which run this is. If a callback starts the action again, current_ belongs to the
    // new run and this loop must leave it alone.
    const unsigned int run = start_count_;
    while (current_ < actions_.size()) {
        FiniteTimeAction *child = actions_[current_];
        if (!clock_.running) {
            // Started only when its turn comes, so the child reads the node as the one before it
            // left it.
            child->startWithTarget(target_);
            adoptChild(this, child);
            clock_ = runningClock();
        }
        feed(child, clock_, time - current_start_, finish);
        if (isDetached() || start_count_ != run || !child->isDone()) return;
        clock_.running = false;
        child->stop();
        // Moves on by the child's nominal duration, not by the time it was fed, so any overrun
        // passes to the next child.
        current_start_ += child->getDuration();
        ++current_;
        // Tested again because stop() can also lead to a stop or restart of this action.
        if (isDetached() || start_count_ != run) return;
    }
}

Sequence *Sequence::clone() const {
    std::vector<FiniteTimeAction *> copies = cloneAll(actions_);
    return copies.empty() ? nullptr : create(copies);
}

Sequence *Sequence::reverse() const {
    std::vector<FiniteTimeAction *> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction *back = (*it)->reverse();
        // One child that cannot be reversed makes the whole chain irreversible; a partial reverse
        // would not lead back to the start.
        if (!back) return nullptr;
        reversed.push_back(back);
    }
    return create(reversed);
}

// --- Spawn ---

Spawn *Spawn::create(std::initializer_list<FiniteTimeAction *> actions) {
    return create(std::vector<FiniteTimeAction *>(actions));
}

Spawn *Spawn::create(const std::vector<FiniteTimeAction *> &actions) {
    Spawn *action = new Spawn();
    return autoreleaseOrNull(action, action->initWithActions(actions));
}

Spawn *Spawn::createWithTwoActions(FiniteTimeAction *first, FiniteTimeAction *second) {
    return create({first, second});
}

Spawn::~Spawn() {
    releaseAll(actions_);
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction *> &actions) {
    if (!checkActions(actions, "Spawn")) return false;
    float longest = 0.0f;
    for (const FiniteTimeAction *action : actions) longest = std::max(longest, action->getDuration());
    initWithDuration(longest);
    retainAll(actions_, actions);
    // One clock for each child at the same index as in actions_, so the two lists must change
    // together.
    clocks_.assign(actions_.size(), ChildClock());
    return true;
}

void Spawn::startWithTarget(Node *target) {
    ActionInterval::startWithTarget(target);
    finished_ = 0;
    // All children start before the first step, so they read the same state of the node, unlike
    // those of a Sequence.
    for (size_t i = 0; i < actions_.size(); ++i) {
        actions_[i]->startWithTarget(target);
        adoptChild(this, actions_[i]);
        clocks_[i] = runningClock();
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        // Children that ended early have already been stopped and must not be stopped again.
        if (!clocks_[i].running) continue;
        clocks_[i].running = false;
        actions_[i]->stop();
    }
    ActionInterval::stop();
}

bool Spawn::step(float dt) {
    elapsed_ += dt;
    advanceTo(elapsed_, elapsed_ >= static_cast<double>(duration_) - kTimeEpsilon);
    return Spawn::isDone();
}

void Spawn::update(float t) {
    advanceTo(static_cast<double>(t) * duration_, t >= 1.0f);
}

bool Spawn::isDone() const {
    return finished_ >= actions_.size();
}

void Spawn::advanceTo(double time, bool finish) {
    if (isDetached()) return;
    Hold hold(this);
    const unsigned int run = start_count_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!clocks_[i].running) continue;
        FiniteTimeAction *child = actions_[i];
        // Each child gets the full time, as they all began together.
        feed(child, clocks_[i], time, finish);
        if (isDetached() || start_count_ != run) return;
        if (!child->isDone()) continue;
        // Counted as finished before its stop() runs, so a nested stop() passes over this child.
        clocks_[i].running = false;
        ++finished_;
        child->stop();
        if (isDetached() || start_count_ != run) return;
    }
}

Spawn *Spawn::clone() const {
    std::vector<FiniteTimeAction *> copies = cloneAll(actions_);
    return copies.empty() ? nullptr : create(copies);
}

Spawn *Spawn::reverse() const {
    std::vector<FiniteTimeAction *> reversed;
    for (const FiniteTimeAction *action : actions_) {
        FiniteTimeAction *back = action->reverse();
        if (!back) return nullptr;
        // A child that ended early must start late in reverse. Next to a 3 s action, a 1 s action
        // gets a 2 s delay in front, so both still end together.
        const float gap = duration_ - action->getDuration();
        if (gap > 0.0f) {
            back = Sequence::createWithTwoActions(DelayTime::create(gap), back);
            if (!back) return nullptr;
        }
        reversed.push_back(back);
    }
    return create(reversed);
}

// --- Repeat ---

Repeat *Repeat::create(FiniteTimeAction *action, unsigned int times) {
    Repeat *repeat = new Repeat();
    return autoreleaseOrNull(repeat, repeat->initWithAction(action, times));
}

Repeat::~Repeat() {
    safeRelease(inner_);
}

// Zero times is accepted: the duration is 0 and isDone() is true at once, so the inner action does
// not run.
bool Repeat::initWithAction(FiniteTimeAction *action, unsigned int times) {
    if (!action) return false;
    initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
    setRetained(inner_, action);
    times_ = times;
    return true;
}

void Repeat::startWithTarget(Node *target) {
    ActionInterval::startWithTarget(target);
    count_ = 0;
    clock_ = ChildClock();
}

void Repeat::stop() {
    if (clock_.running) {
        clock_.running = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

bool Repeat::step(float dt) {
    elapsed_ += dt;
    advanceTo(elapsed_, elapsed_ >= static_cast<double>(duration_) - kTimeEpsilon);
    return Repeat::isDone();
}

void Repeat::update(float t) {
    advanceTo(static_cast<double>(t) * duration_, t >= 1.0f);
}

bool Repeat::isDone() const {
    return count_ >= times_;
}

void Repeat::advanceTo(double time, bool finish) {
    if (isDetached()) return;
    Hold hold(this);
    const unsigned int run = start_count_;
    const double length = inner_->getDuration();
    // Finishes several rounds in one call if the time covers them. With a 0.5 s inner action and a
    // time of 1.2, two rounds end and the third is 0.2 s in. A zero-length inner action runs all
    // its rounds in one frame.
    while (count_ < times_) {
        if (!clock_.running) {
            inner_->startWithTarget(target_);
            adoptChild(this, inner_);
            clock_ = runningClock();
        }
        // The start of a round is computed from the count, not added up, so rounding does not
        // build up over many rounds.
        feed(inner_, clock_, time - length * count_, finish);
        if (isDetached() || start_count_ != run || !inner_->isDone()) return;
        clock_.running = false;
        inner_->stop();
        ++count_;
        if (isDetached() || start_count_ != run) return;
    }
}

Repeat *Repeat::clone() const {
    FiniteTimeAction *copy = inner_->clone();
    return copy ? create(copy, times_) : nullptr;
}

Repeat *Repeat::reverse() const {
    FiniteTimeAction *back = inner_->reverse();
    return back ? create(back, times_) : nullptr;
}

// --- RepeatForever ---

RepeatForever *RepeatForever::create(FiniteTimeAction *action) {
    RepeatForever *repeat = new RepeatForever();
    return autoreleaseOrNull(repeat, repeat->initWithAction(action));
}

RepeatForever::~RepeatForever() {
    safeRelease(inner_);
}

// Sets no duration, as the repetition has no end of its own.
bool RepeatForever::initWithAction(FiniteTimeAction *action) {
    if (!action) return false;
    setRetained(inner_, action);
    return true;
}

void RepeatForever::startWithTarget(Node *target) {
    ActionInterval::startWithTarget(target);
    // Kept as a double because it is multiplied by the length at each step and has no upper limit.
    count_ = 0.0;
    clock_ = ChildClock();
}

void RepeatForever::stop() {
    if (clock_.running) {
        clock_.running = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

// Returns false on every path, so this action does not report an end and has to be stopped from
// outside.
bool RepeatForever::step(float dt) {
    if (isDetached()) return false;
    elapsed_ += dt;
    Hold hold(this);
    const unsigned int run = start_count_;
    const double length = inner_->getDuration();
    for (;;) {
        if (!clock_.running) {
            inner_->startWithTarget(target_);
            adoptChild(this, inner_);
            clock_ = runningClock();
        }
        // Passes false for finish, since there is no last frame at which a round would have to be
        // forced to its end.
        feed(inner_, clock_, elapsed_ - length * count_, false);
        if (isDetached() || start_count_ != run || !inner_->isDone()) return false;
        clock_.running = false;
        inner_->stop();
        count_ += 1.0;
        // Without a duration there is no leftover to share out: one repetition per frame.
        if (isDetached() || start_count_ != run || length <= kTimeEpsilon) return false;
    }
}

RepeatForever *RepeatForever::clone() const {
    FiniteTimeAction *copy = inner_->clone();
    return copy ? create(copy) : nullptr;
}

RepeatForever *RepeatForever::reverse() const {
    FiniteTimeAction *back = inner_->reverse();
    return back ? create(back) : nullptr;
}

// --- MoveBy, MoveTo ---

MoveBy *MoveBy::create(float duration, const Vec2 &delta) {
    MoveBy *action = new MoveBy();
    return autoreleaseOrNull(action, action->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2 &delta) {
    ActionInterval::initWithDuration(duration);
    position_delta_ = delta;
    return true;
}

void MoveBy::startWithTarget(Node *target) {
    ActionInterval::startWithTarget(target);
    // The setup sits in startFrom() so that MoveTo can replace it and still share the rest.
    startFrom(target->getPosition());
}

void MoveBy::startFrom(const Vec2 &start) {
    start_position_ = start;
    previous_position_ = start_position_;
    end_position_ = start_position_ + position_delta_;
}

// Keeps movement made by others since the last frame. If the node was left at (5, 0) and is now at
// (5, 3), start and end both shift by (0, 3) and the path goes on from there. This is how two
// moves on one node add up.
Vec2 MoveBy::followedPosition(const Vec2 &current, float t) {
    const Vec2 outside = current - previous_position_;
    start_position_ += outside;
    end_position_ += outside;
    const Vec2 position(lerp(start_position_.x, position_delta_.x, end_position_.x, t),
                        lerp(start_position_.y, position_delta_.y, end_position_.y, t));
    previous_position_ = position;
    return position;
}

void MoveBy::update(float t) {
    // There is nothing to move without a target, so progress sent to an action that is not running
    // is ignored.
    if (!target_) return;
    target_->setPosition(followedPosition(target_->getPosition(), t));
}

MoveBy *MoveBy::clone() const {
    return create(duration_, position_delta_);
}

MoveBy *MoveBy::reverse() const {
    return create(duration_, -position_delta_);
}

MoveTo *MoveTo::create(float duration, const Vec2 &position) {
    MoveTo *action = new MoveTo();
    return autoreleaseOrNull(action, action->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2 &position) {
    // The zero delta is a placeholder, as the real one depends on where the node is at the start.
    MoveBy::initWithDuration(duration, Vec2());
    destination_ = position;
    return true;
}

void MoveTo::startFrom(const Vec2 &start) {
    MoveBy::startFrom(start);
    position_delta_ = destination_ - start_position_;
    // Set directly, since start plus delta could miss the destination by a rounding error. Later
    // outside movement shifts this end just as in MoveBy.
    end_position_ = destination_;
}

MoveTo *MoveTo::clone() const {
    return create(duration_, destination_);
}

// --- ScaleTo, ScaleBy ---

ScaleTo *ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo *ScaleTo::create(float duration, float scale_x, float scale_y) {
    ScaleTo *action = new ScaleTo();
    return autoreleaseOrNull(action, action->initWithDuration(duration, scale_x, scale_y));
}

bool ScaleTo::initWithDuration(float duration, float scale_x, float scale_y) {
    ActionInterval::initWithDuration(duration);
    end_scale_x_ = scale_x;
    end_scale_y_ = scale_y;
    return true;
}

void ScaleTo::startWithTarget(Node *target) {
    ActionInterval::startWithTarget(target);
    start_scale_x_ = target->getScaleX();
    start_scale_y_ = target->getScaleY();
    delta_x_ = end_scale_x_ - start_scale_x_;
    delta_y_ = end_scale_y_ - start_scale_y_;
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScale(lerp(start_scale_x_, delta_x_, end_scale_x_, t),
                      lerp(start_scale_y_, delta_y_, end_scale_y_, t));
}

ScaleTo *ScaleTo::clone() const {
    return create(duration_, end_scale_x_, end_scale_y_);
}

ScaleBy *ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy *ScaleBy::create(float duration, float factor_x, float factor_y) {
    ScaleBy *action = new ScaleBy();
    return autoreleaseOrNull(action, action->initWithDuration(duration, factor_x, factor_y));
}

bool ScaleBy::initWithDuration(float duration, float factor_x, float factor_y) {
    // The end scale of 1 is a placeholder that startWithTarget() replaces.
    ScaleTo::initWithDuration(duration, 1.0f, 1.0f);
    factor_x_ = factor_x;
    factor_y_ = factor_y;
    return true;
}

void ScaleBy::startWithTarget(Node *target) {
    // Must come first, since it reads the start scale used below. A node at 2 with a factor of 1.5
    // then ends at 3, with a delta of 1.
    ScaleTo::startWithTarget(target);
    end_scale_x_ = start_scale_x_ * factor_x_;
    end_scale_y_ = start_scale_y_ * factor_y_;
    delta_x_ = end_scale_x_ - start_scale_x_;
    delta_y_ = end_scale_y_ - start_scale_y_;
}

// Copies the factors, not the end scale, which belongs to the last run on one node.
ScaleBy *ScaleBy::clone() const {
    return create(duration_, factor_x_, factor_y_);
}

ScaleBy *ScaleBy::reverse() const {
    // A factor of 0 has no inverse, so there is no action that could restore the scale.
    if (factor_x_ == 0.0f || factor_y_ == 0.0f) return nullptr;
    return create(duration_, 1.0f / factor_x_, 1.0f / factor_y_);
}

// --- RotateTo, RotateBy ---

RotateTo *RotateTo::create(float duration, float angle) {
    return create(duration, angle, angle);
}

RotateTo *RotateTo::create(float duration, float angle_x, float angle_y) {
    RotateTo *action = new RotateTo();
    return autoreleaseOrNull(action, action->initWithDuration(duration, angle_x, angle_y));
}

bool RotateTo::initWithDuration(float duration, float angle_x, float angle_y) {
    ActionInterval::initWithDuration(duration);
    dst_angle_ = Vec3(angle_x, angle_y, 0.0f);
    return true;
}

void RotateTo::startWithTarget(Node *target) {
    ActionInterval::startWithTarget(target);
    startTurnFrom(target->getRotationSkewX(), target->getRotationSkewY());
}

// Each axis takes its own short way round, so the two can turn in opposite directions.
void RotateTo::startTurnFrom(float current_x, float current_y) {
    shortTurn(dst_angle_.x, current_x, start_angle_.x, diff_angle_.x, end_angle_.x);
    shortTurn(dst_angle_.y, current_y, start_angle_.y, diff_angle_.y, end_angle_.y);
}

void RotateTo::update(float t) {
    if (!target_) return;
    applyRotation(target_, lerp(start_angle_.x, diff_angle_.x, end_angle_.x, t),
                  lerp(start_angle_.y, diff_angle_.y, end_angle_.y, t));
}

// Copies the requested angle; end_angle_ may be a full turn away from it, such as 370 for 10.
RotateTo *RotateTo::clone() const {
    return create(duration_, dst_angle_.x, dst_angle_.y);
}

RotateBy *RotateBy::create(float duration, float delta_angle) {
    return create(duration, delta_angle, delta_angle);
}

RotateBy *RotateBy::create(float duration, float delta_x, float delta_y) {
    RotateBy *action = new RotateBy();
    return autoreleaseOrNull(action, action->initWithDuration(duration, Vec3(delta_x, delta_y, 0.0f), false));
}

RotateBy *RotateBy::create(float duration, const Vec3 &delta_angle_3d) {
    RotateBy *action = new RotateBy();
    return autoreleaseOrNull(action, action->initWithDuration(duration, delta_angle_3d, true));
}

bool RotateBy::initWithDuration(float duration, const Vec3 &delta_angle, bool is_3d) {
    ActionInterval::initWithDuration(duration);
    delta_angle_ = delta_angle;
    is_3d_ = is_3d;
    return true;
}

void RotateBy::startWithTarget(Node *target) {
    ActionInterval::startWithTarget(target);
    // Must match the test in update(), because start_angle_ holds either 3D angles or the two
    // skews.
    if (is_3d_) {
        start_angle_ = target->getRotation3D();
    } else {
        start_angle_ = Vec3(target->getRotationSkewX(), target->getRotationSkewY(), 0.0f);
    }
}

void RotateBy::update(float t) {
    if (!target_) return;
    if (is_3d_) {
        // Written from the recorded start, so rotation applied by others during the run is
        // overwritten, unlike position in MoveBy.
        target_->setRotation3D(start_angle_ + delta_angle_ * t);
    } else {
        applyRotation(target_, start_angle_.x + delta_angle_.x * t, start_angle_.y + delta_angle_.y * t);
    }
}

RotateBy *RotateBy::clone() const {
    // Goes through init and not create(), because the overload that takes a Vec3 would turn a flat
    // rotation into a 3D one.
    RotateBy *action = new RotateBy();
    return autoreleaseOrNull(action, action->initWithDuration(duration_, delta_angle_, is_3d_));
}

RotateBy *RotateBy::reverse() const {
    RotateBy *action = new RotateBy();
    return autoreleaseOrNull(action, action->initWithDuration(duration_, delta_angle_ * -1.0f, is_3d_));
}

// --- FadeTo, FadeIn, FadeOut, TintTo ---

FadeTo *FadeTo::create(float duration, uint8_t opacity) {
    FadeTo *action = new FadeTo();
    return autoreleaseOrNull(action, action->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    ActionInterval::initWithDuration(duration);
    to_opacity_ = opacity;
    return true;
}

void FadeTo::startWithTarget(Node *target) {
    ActionInterval::startWithTarget(target);
    // Read at the start of each run, so FadeIn also begins at the current opacity and not at 0.
    from_opacity_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(from_opacity_, to_opacity_, t));
}

FadeTo *FadeTo::clone() const {
    return create(duration_, to_opacity_);
}

FadeIn *FadeIn::create(float duration) {
    FadeIn *action = new FadeIn();
    return autoreleaseOrNull(action, action->initWithDuration(duration, 255));
}

FadeIn *FadeIn::clone() const {
    return create(duration_);
}

// Fades to 0 even if the node was partly visible before the fade in, as the earlier opacity is not
// kept.
FadeTo *FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

FadeOut *FadeOut::create(float duration) {
    FadeOut *action = new FadeOut();
    return autoreleaseOrNull(action, action->initWithDuration(duration, 0));
}

FadeOut *FadeOut::clone() const {
    return create(duration_);
}

FadeTo *FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

TintTo *TintTo::create(float duration, const Color3B &color) {
    TintTo *action = new TintTo();
    return autoreleaseOrNull(action, action->initWithDuration(duration, color));
}

TintTo *TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

bool TintTo::initWithDuration(float duration, const Color3B &color) {
    ActionInterval::initWithDuration(duration);
    to_ = color;
    return true;
}

void TintTo::startWithTarget(Node *target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    // Each channel is rounded down on its own, so the colour can be one step below the exact blend
    // on the way.
    target_->setColor(
        Color3B(lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)));
}

TintTo *TintTo::clone() const {
    return create(duration_, to_);
}

// --- Blink ---

Blink *Blink::create(float duration, int times) {
    Blink *action = new Blink();
    return autoreleaseOrNull(action, action->initWithDuration(duration, times));
}

bool Blink::initWithDuration(float duration, int times) {
    // update() divides by the count, so at least one blink is required.
    if (times < 1) return false;
    ActionInterval::initWithDuration(duration);
    times_ = times;
    return true;
}

void Blink::startWithTarget(Node *target) {
    ActionInterval::startWithTarget(target);
    original_visible_ = target->isVisible();
}

void Blink::stop() {
    // Restores the visibility whether the blink ran to its end or was cut short, and needs target_
    // for it, so it comes before the base stop().
    if (target_) target_->setVisible(original_visible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    // The last frame changes nothing, because stop() sets the final visibility.
    if (!target_ || t >= 1.0f) return;
    const float slice = 1.0f / static_cast<float>(times_);
    // Each blink is hidden in its first half and shown in its second. With 2 blinks a slice is
    // 0.5, so the node is hidden up to 0.25 and visible from there up to 0.5.
    target_->setVisible(std::fmod(t, slice) > slice / 2.0f);
}

Blink *Blink::clone() const {
    return create(duration_, times_);
}

Blink *Blink::reverse() const {
    return create(duration_, times_);
}

// --- JumpBy, JumpTo ---

JumpBy *JumpBy::create(float duration, const Vec2 &delta, float height, int jumps) {
    JumpBy *action = new JumpBy();
    return autoreleaseOrNull(action, action->initWithDuration(duration, delta, height, jumps));
}

bool JumpBy::initWithDuration(float duration, const Vec2 &delta, float height, int jumps) {
    // Zero jumps is allowed and gives a straight move, as the lift is then 0 throughout.
    if (jumps < 0) return false;
    ActionInterval::initWithDuration(duration);
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return true;
}

void JumpBy::startWithTarget(Node *target) {
    ActionInterval::startWithTarget(target);
    start_position_ = target->getPosition();
    previous_position_ = start_position_;
    end_position_ = start_position_ + delta_;
}

void JumpBy::update(float t) {
    if (!target_) return;
    // As in MoveBy, movement made by others shifts the whole path and is not undone.
    const Vec2 outside = target_->getPosition() - previous_position_;
    start_position_ += outside;
    end_position_ += outside;
    Vec2 position = end_position_;
    if (t != 1.0f) {
        // The fraction of the current jump, and the lift below is a parabola that is 0 at both
        // ends of it. With 2 jumps at progress 0.25 the hop is 0.5 and the lift equals the full
        // height.
        const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
        const float lift = height_ * 4.0f * hop * (1.0f - hop);
        position = start_position_ + Vec2(delta_.x * t, delta_.y * t + lift);
    }
    target_->setPosition(position);
    // Stored for the next frame, where any difference from it counts as outside movement.
    previous_position_ = position;
}

JumpBy *JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}

// Only the distance is negated; the height keeps its sign so that the way back also arcs upwards.
JumpBy *JumpBy::reverse() const {
    return create(duration_, -delta_, height_, jumps_);
}

JumpTo *JumpTo::create(float duration, const Vec2 &position, float height, int jumps) {
    JumpTo *action = new JumpTo();
    return autoreleaseOrNull(action, action->initWithDuration(duration, position, height, jumps));
}

bool JumpTo::initWithDuration(float duration, const Vec2 &position, float height, int jumps) {
    // The base rejects a negative jump count, and that failure has to be passed on.
    if (!JumpBy::initWithDuration(duration, Vec2(), height, jumps)) return false;
    destination_ = position;
    return true;
}

void JumpTo::startWithTarget(Node *target) {
    // Records the start position that the delta below is measured from, so it has to run first.
    JumpBy::startWithTarget(target);
    delta_ = destination_ - start_position_;
    end_position_ = destination_;
}

JumpTo *JumpTo::clone() const {
    // Passes the destination, because delta_ is recomputed at each start and fits only that run.
    return create(duration_, destination_, height_, jumps_);
}

}  // namespace engine
