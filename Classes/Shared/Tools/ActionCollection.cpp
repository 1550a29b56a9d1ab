/*
 * Runs canned animations on scene nodes. A typical method checks the node, stops what it was
 * running, sets the starting state, gathers steps in a list and runs them as one sequence, with
 * the caller's callback as a step near the end. Because callbacks and widget re-enabling live in
 * that chain, stopping the node's actions early drops them too. Methods guarded by NoNode run the
 * callback at once when there is no node, while the delayed calls and those without a callback
 * simply return.
 */
#include "Shared/Tools/ActionCollection.h"

#include <memory>
#include <vector>

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/ShakeAction.h"
#include "Shared/Tools/Utils.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Widget.h"

using engine::FiniteTimeAction;
using engine::Node;
using engine::Vec2;

namespace {

// A canned action given no node: the failed-check line, then its callback at once, so no flow waits
// on an animation that cannot run (a prop locked until its animation ends would stay locked).
bool NoNode(const Node *node, engine::CallFunc *callback, const char *function, int line) {
    if (node) return false;
    WriteFailedCheck(__FILE__, function, line);
    if (callback) {
        // No sequence holds this call, so a reference is kept here while it runs, whatever the
        // called code lets go of.
        callback->retain();
        callback->execute();
        callback->release();
    }
    return true;
}

bool NoNode(const Node *node, const ActionCollection::Callback &callback, const char *function, int line) {
    if (node) return false;
    WriteFailedCheck(__FILE__, function, line);
    // Calling an empty function object would throw, hence the test.
    if (callback) callback();
    return true;
}

using Steps = std::vector<FiniteTimeAction *>;

// Appends a step unless it is null (a call action nobody gave).
void Add(Steps &steps, FiniteTimeAction *step) {
    if (step) steps.push_back(step);
}

// A call action for a function object; an empty one still takes its place and does nothing.
FiniteTimeAction *Call(const ActionCollection::Callback &callback) {
    return engine::CallFunc::create(callback);
}

// The same, appended only when there is something to call.
FiniteTimeAction *CallWhenGiven(const ActionCollection::Callback &callback) {
    return callback ? engine::CallFunc::create(callback) : nullptr;
}

// Runs the steps one after another, each starting when the one before it ends.
engine::ActionInterval *Sequence(const Steps &steps) {
    return engine::Sequence::create(steps);
}

// Runs the actions side by side and ends with the longest: a 0.5 s move beside the 0.9 s wobble
// takes 0.9 s, and a step placed after the pair waits for both.
engine::ActionInterval *Together(std::initializer_list<FiniteTimeAction *> actions) {
    return engine::Spawn::create(actions);
}

// An endless action has no end for a later step to follow, so a callback that goes with it must
// sit inside the repeated unit.
engine::ActionInterval *Forever(engine::ActionInterval *action) {
    return engine::RepeatForever::create(action);
}

engine::ActionInterval *Delay(float seconds) {
    return engine::DelayTime::create(seconds);
}

engine::ActionInterval *ScaleTo(float time, float x, float y) {
    return engine::ScaleTo::create(time, x, y);
}

engine::ActionInterval *MoveToPoint(float time, const Vec2 &target) {
    return engine::MoveTo::create(time, target);
}

engine::ActionInterval *RotateTo(float time, float angle) {
    return engine::RotateTo::create(time, angle);
}

// The back curves leave the range between the two ends: the in form first draws away from the
// target, the out form runs past it and settles back.
engine::ActionInterval *BackIn(engine::ActionInterval *a) {
    return engine::EaseBackIn::create(a);
}
engine::ActionInterval *BackOut(engine::ActionInterval *a) {
    return engine::EaseBackOut::create(a);
}
engine::ActionInterval *BackInOut(engine::ActionInterval *a) {
    return engine::EaseBackInOut::create(a);
}
// Exponential-in starts almost still and arrives at full speed; exponential-out does the reverse.
engine::ActionInterval *ExpIn(engine::ActionInterval *a) {
    return engine::EaseExponentialIn::create(a);
}
engine::ActionInterval *ExpOut(engine::ActionInterval *a) {
    return engine::EaseExponentialOut::create(a);
}
// Reaches the target, then falls back and returns in smaller and smaller bounces.
engine::ActionInterval *BounceOut(engine::ActionInterval *a) {
    return engine::EaseBounceOut::create(a);
}
// The elastic curves swing like a spring, near the start for the in form and around the target for
// the out form; 0.3 is the period of the swing as a share of the action's time.
engine::ActionInterval *ElasticIn(engine::ActionInterval *a) {
    return engine::EaseElasticIn::create(a, 0.3f);
}
engine::ActionInterval *ElasticOut(engine::ActionInterval *a) {
    return engine::EaseElasticOut::create(a, 0.3f);
}

void RunSequence(Node *node, const Steps &steps) {
    if (!steps.empty()) node->runAction(Sequence(steps));
}

// Disables an enabled widget for the length of an animation. Answers the step that enables it again,
// or null when nothing was disabled (not a widget, or disabled already, which it stays).
FiniteTimeAction *GuardWidget(Node *node) {
    // The caller must put the returned step into the chain the node runs, or the widget stays
    // disabled. A null result can go straight to Add, which skips it.
    engine::ui::Widget *widget = dynamic_cast<engine::ui::Widget *>(node);
    if (!widget || !widget->isEnabled()) return nullptr;
    widget->setEnabled(false);
    // The step runs on the widget's own chain, so the widget is alive whenever it runs.
    return engine::CallFunc::create([widget]() { widget->setEnabled(true); });
}

// Keeps the axes apart, so a mirrored or stretched node, say at (-1, 1), can be brought back to
// the same shape.
Vec2 ScaleOf(const Node *node) {
    return Vec2(node->getScaleX(), node->getScaleY());
}

// The rocking that follows a hop: 0.1 s steps to +4, -4, +3, ... -1 and 0 degrees (0.9 s).
engine::ActionInterval *Wobble() {
    Steps steps;
    for (int angle = 4; angle >= 1; --angle) {
        steps.push_back(RotateTo(0.1f, static_cast<float>(angle)));
        steps.push_back(RotateTo(0.1f, static_cast<float>(-angle)));
    }
    // The angles are absolute, so the node ends upright whatever rotation it had: eight swings and
    // this step make nine of 0.1 s.
    steps.push_back(RotateTo(0.1f, 0.0f));
    return Sequence(steps);
}

// A hop of `height` up (exponential-in) and back down (bounce-out), `time` each way.
void Hop(Node *node, float height, float time, bool forever, float delay) {
    // The two moves are relative and cancel out, so a full hop ends where it began and an endless
    // one does not drift. The delay is part of the repeated unit and is waited before each hop:
    // with a delay of 1 s and a time of 0.24 s a round takes 1.48 s.
    node->stopAllActions();
    engine::ActionInterval *hop =
        Sequence({Delay(delay), ExpIn(engine::MoveBy::create(time, Vec2(0.0f, height))),
                  BounceOut(engine::MoveBy::create(time, Vec2(0.0f, -height)))});
    node->runAction(forever ? Forever(hop) : hop);
}

// `unit` count times back to back, or for ever for -1; null for any other count below 1.
engine::ActionInterval *Repeated(engine::ActionInterval *unit, int count) {
    // The null must be kept from runAction, so callers either test the result or turn such counts
    // away beforehand.
    if (count == -1) return Forever(unit);
    if (count < 1) return nullptr;
    return engine::Repeat::create(unit, static_cast<unsigned int>(count));
}

// A random offset below the whole part of `range`; 0 when the range has no whole part to draw from.
float RandomOffset(float range) {
    // A range of 100.7 has modulus 100 and gives whole offsets from 0 to 99. The test below also
    // keeps the remainder from dividing by zero.
    const long modulus = static_cast<long>(range);
    if (modulus <= 0) return 0.0f;
    return static_cast<float>(engine::Random::rand48() % modulus);
}

// One drift of NodeFlutter; its last step starts the next, so it never needs the collection itself.
void FlutterStep(Node *node, const Vec2 &centre, const engine::Size &area, bool stop) {
    // The later drifts pass false: each is started from within the node's own chain, and stopping
    // there would also end other actions running on the node.
    if (stop) node->stopAllActions();
    // Three to six whole seconds a drift.
    const float time = 3.0f + static_cast<float>(engine::Random::rand48() % 4);
    const float x = centre.x - area.width / 2.0f + RandomOffset(area.width);
    const float half_height = area.height / 2.0f;
    float y = 0.0f;
    // Aims for the other half of the area from where the node is, so it keeps crossing the centre
    // line. For an area 100 high around y 0, a node at or below 0 gets a target from 0 to 49, and
    // one above it a target from -50 to -1.
    if (node->getPositionY() <= centre.y) {
        y = centre.y + RandomOffset(half_height);
    } else {
        y = centre.y - half_height + RandomOffset(half_height);
    }
    // The node is captured without a reference, because the call belongs to the node's own chain
    // and cannot outlast it there. Stopping the node's actions ends the flutter.
    node->runAction(Sequence(
        {engine::EaseQuadraticActionInOut::create(MoveToPoint(time, Vec2(x, y))),
         engine::CallFunc::create([node, centre, area]() { FlutterStep(node, centre, area, false); })}));
}

// Steps of scale factors over a base scale, each with its time and curve.
struct ScaleStep {
    float time;
    float factor_x;
    float factor_y;
    // A plain function pointer, so the tables can be constants and the action is wrapped when the
    // steps are built.
    engine::ActionInterval *(*ease)(engine::ActionInterval *);
};

// Leaves the action linear, so a table row without a curve needs no special case.
engine::ActionInterval *Plain(engine::ActionInterval *a) {
    return a;
}
// The power-in curves raise progress to the given rate: at 1.2, half the time covers 0.5 to the
// power 1.2, about 0.44 of the way. At 1.0 the motion is linear.
engine::ActionInterval *PowerIn10(engine::ActionInterval *a) {
    return engine::EaseIn::create(a, 1.0f);
}
engine::ActionInterval *PowerIn12(engine::ActionInterval *a) {
    return engine::EaseIn::create(a, 1.2f);
}
engine::ActionInterval *PowerIn13(engine::ActionInterval *a) {
    return engine::EaseIn::create(a, 1.3f);
}
// The power-out curves use one over the rate as the exponent, so at 1.2 half the time covers about
// 0.56 of the way.
engine::ActionInterval *PowerOut10(engine::ActionInterval *a) {
    return engine::EaseOut::create(a, 1.0f);
}
engine::ActionInterval *PowerOut12(engine::ActionInterval *a) {
    return engine::EaseOut::create(a, 1.2f);
}
// Applies the power-in curve to the first half and its mirror image to the second, so half the
// time is half the way.
engine::ActionInterval *PowerInOut12(engine::ActionInterval *a) {
    return engine::EaseInOut::create(a, 1.2f);
}
engine::ActionInterval *PowerInOut13(engine::ActionInterval *a) {
    return engine::EaseInOut::create(a, 1.3f);
}

// Targets are absolute: with a base of (2, 2), a row of 0.3 and 1.4 scales to (0.6, 2.8). A last
// row of 1.0 and 1.0 therefore lands on the base scale. The table's length comes from its type, so
// rows can be added without changing a count.
template <size_t N>
void AddScaleSteps(Steps &steps, const ScaleStep (&table)[N], const Vec2 &base) {
    for (const ScaleStep &step : table) {
        steps.push_back(step.ease(ScaleTo(step.time, step.factor_x * base.x, step.factor_y * base.y)));
    }
}

// The pop-in with squash and stretch, 0.56 s.
const ScaleStep kCuteAppear[] = {
    {0.056f, 0.3f, 1.4f, ElasticIn}, {0.056f, 0.7f, 1.2f, PowerIn12},  {0.112f, 1.2f, 0.7f, PowerOut12},
    {0.084f, 0.9f, 1.1f, PowerIn10}, {0.084f, 1.1f, 0.9f, PowerOut10}, {0.168f, 1.0f, 1.0f, ElasticOut},
};

// The pop-out, 0.4 s.
const ScaleStep kCuteDisappear[] = {
    {0.1f, 1.3f, 0.7f, Plain},
    {0.1f, 0.8f, 1.2f, Plain},
    {0.1f, 0.3f, 1.1f, Plain},
    {0.1f, 0.0f, 0.0f, Plain},
};

// The elastic appear, 0.7 s after the scale is set to 0.
const ScaleStep kBounceShow[] = {
    {0.08f, 0.3f, 1.1f, PowerInOut12},
    {0.08f, 0.8f, 1.1f, PowerIn13},
    {0.14f, 1.1f, 0.6f, PowerInOut13},
    {0.4f, 1.0f, 1.0f, ElasticOut},
};

// The elastic disappear, 0.38 s.
const ScaleStep kBounceDisappear[] = {
    {0.1f, 1.1f, 0.65f, Plain},
    {0.1f, 0.75f, 1.1f, Plain},
    {0.1f, 0.3f, 1.1f, Plain},
    {0.08f, 0.0f, 0.0f, Plain},
};

// The release squash of a touched widget, 0.5 s.
const ScaleStep kTouchEnd[] = {
    {0.05f, 0.7f, 1.3f, ElasticIn},    {0.05f, 0.85f, 1.15f, PowerIn12},   {0.1f, 1.15f, 0.85f, PowerOut12},
    {0.075f, 0.94f, 1.06f, PowerIn10}, {0.075f, 1.06f, 0.94f, PowerOut10}, {0.15f, 1.0f, 1.0f, ElasticOut},
};

// Keeps a target retained for as long as a call action built around it lives.
std::shared_ptr<engine::Ref> Hold(engine::Ref *object) {
    // Copies of the pointer share one reference, which is released when the last of them goes.
    // That happens when the call action is destroyed, even if it was stopped before it ran.
    if (!object) return nullptr;
    object->retain();
    return std::shared_ptr<engine::Ref>(object, [](engine::Ref *held) { held->release(); });
}

}  // namespace

// Name of the node attribute from which restoreWidgetPosition reads the resting place as text.
const char *const ActionCollection::kHomePositionKey = "home_position";

ActionCollection *ActionCollection::s_instance_ = nullptr;

// Made on first use and kept by the reference that creating it gives. There is no lock, so calls
// should come from one thread.
ActionCollection *ActionCollection::SharedActionCollection() {
    if (!s_instance_) {
        s_instance_ = new ActionCollection();
        engine::Log::debug(kGameLogTag, "ActionCollection created");
    }
    return s_instance_;
}

void ActionCollection::PurgeActionCollection() {
    if (!s_instance_) return;
    engine::safeRelease(s_instance_);
    engine::Log::debug(kGameLogTag, "ActionCollection purged");
}

// --- Delayed calls ---

void ActionCollection::DelayTimeFunc(Node *node, float delay, engine::CallFunc *call) {
    // Nothing is stopped here, so several delayed calls can wait on one node side by side. An
    // animation that stops the node's actions cancels those still waiting. A null call leaves just
    // the wait.
    if (!node) return;
    Steps steps{Delay(delay)};
    Add(steps, call);
    RunSequence(node, steps);
}

void ActionCollection::DelayTimeFunc(Node *node, float delay, engine::Ref *target, SEL_CallFunc selector) {
    if (!node) return;
    DelayTimeFunc(node, delay, engine::CallFunc::create(target, selector));
}

// The selector receives the node that runs the action, which is this one.
void ActionCollection::DelayTimeFuncN(Node *node, float delay, engine::Ref *target, SEL_CallFuncN selector) {
    if (!node) return;
    Steps steps{Delay(delay)};
    Add(steps, engine::CallFuncN::create(target, selector));
    RunSequence(node, steps);
}

// The target is retained until the call action goes, but the data pointer is passed on as it is,
// so what it points to must stay valid until the delay has passed. Without a target or selector
// the node just waits.
void ActionCollection::DelayTimeFuncND(Node *node, float delay, engine::Ref *target, SEL_CallFuncND selector,
                                       void *data) {
    if (!node) return;
    Steps steps{Delay(delay)};
    if (target && selector) {
        std::shared_ptr<engine::Ref> held = Hold(target);
        Add(steps, engine::CallFunc::create(
                       [held, selector, node, data]() { (held.get()->*selector)(node, data); }));
    }
    RunSequence(node, steps);
}

// Works like the form with a data pointer, except that the argument is retained together with the
// target.
void ActionCollection::DelayTimeFuncO(Node *node, float delay, engine::Ref *target, SEL_CallFuncO selector,
                                      engine::Ref *object) {
    if (!node) return;
    Steps steps{Delay(delay)};
    if (target && selector) {
        std::shared_ptr<engine::Ref> held = Hold(target);
        // A null object is allowed and reaches the selector as null.
        std::shared_ptr<engine::Ref> argument = Hold(object);
        Add(steps, engine::CallFunc::create(
                       [held, selector, argument]() { (held.get()->*selector)(argument.get()); }));
    }
    RunSequence(node, steps);
}

// Turns a widget's touch off for the wait. Unlike GuardWidget it doesn't look at the earlier
// state, so touch is on once the wait is over.
void ActionCollection::delayExecute(Node *node, float delay, const Callback &function) {
    if (!node) return;
    engine::ui::Widget *widget = dynamic_cast<engine::ui::Widget *>(node);
    Steps steps;
    if (widget) widget->setTouchEnabled(false);
    steps.push_back(Delay(delay));
    // Touch comes back before the function is called, so the function can turn it off again and
    // have that last.
    if (widget) steps.push_back(engine::CallFunc::create([widget]() { widget->setTouchEnabled(true); }));
    steps.push_back(Call(function));
    RunSequence(node, steps);
}

// --- Moves ---

void ActionCollection::SetNodePostion(Node *node, const Vec2 &position) {
    if (!node) return;
    // A move still running would set its own position on the next frame and undo the one given
    // here.
    node->stopAllActions();
    node->setPosition(position);
}

// The node is shown at the start point straight away and waits out the delay there. The back-in
// curve then draws it a little away from the target before it sets off.
void ActionCollection::MoveTo(Node *node, const Vec2 &start, const Vec2 &target, float delay,
                              engine::CallFunc *callback) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    node->setVisible(true);
    node->setPosition(start);
    Steps steps{Delay(delay), BackIn(MoveToPoint(0.5f, target))};
    Add(steps, callback);
    RunSequence(node, steps);
}

// Starts from wherever the node stands when the delay ends, and leaves its visibility as it is.
void ActionCollection::MoveTo2(Node *node, const Vec2 &target, float delay) {
    if (!node) return;
    node->stopAllActions();
    RunSequence(node, {Delay(delay), ExpOut(MoveToPoint(0.5f, target))});
}

// With stop false, actions already running, such as a fade, go on beside the move; another move
// would compete with it for the position. The back-out curve carries the node slightly past the
// target before it settles.
void ActionCollection::MoveTo3(Node *node, const Vec2 &start, const Vec2 &target, float delay, bool stop) {
    if (!node) return;
    if (stop) node->stopAllActions();
    node->setVisible(true);
    node->setPosition(start);
    RunSequence(node, {Delay(delay), BackOut(MoveToPoint(0.5f, target))});
}

// Other actions are left running. The node waits at the start point during the delay, and a delay
// of 0 adds no step.
void ActionCollection::NodeIn(Node *node, const Vec2 &start, const Vec2 &target, float delay) {
    if (!node) return;
    node->setPosition(start);
    Steps steps;
    if (delay != 0.0f) steps.push_back(Delay(delay));
    // Placed again after the wait: something may have moved it meanwhile.
    steps.push_back(engine::Place::create(start));
    steps.push_back(ExpOut(MoveToPoint(0.5f, target)));
    RunSequence(node, steps);
}

// The node stays visible at the target, so the target should lie out of view if the node is meant
// to be gone.
void ActionCollection::NodeOut(Node *node, const Vec2 &target) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(ExpIn(MoveToPoint(0.5f, target)));
}

// Move and scale are both linear and take the same time, so they finish together and the callback
// follows them.
void ActionCollection::MoveToSmooth(Node *node, float time, const Vec2 &start_position,
                                    const Vec2 &start_scale, const Vec2 &target_position,
                                    const Vec2 &target_scale, engine::CallFunc *callback) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    node->setPosition(start_position);
    node->setScale(start_scale.x, start_scale.y);
    Steps steps{
        Together({MoveToPoint(time, target_position), ScaleTo(time, target_scale.x, target_scale.y)})};
    Add(steps, callback);
    RunSequence(node, steps);
}

// The node ends with opacity 0 but its visible flag unchanged, so showing it again means raising
// the opacity, as FadeInNode does.
void ActionCollection::MoveOut(Node *node, const Vec2 &target, engine::CallFunc *callback) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    Steps steps{Together({ExpIn(MoveToPoint(0.5f, target)), engine::FadeOut::create(0.5f)})};
    Add(steps, callback);
    RunSequence(node, steps);
}

// Goes from the present position to the target; the callback waits until the bounces at the end
// are over.
void ActionCollection::PingpongNode(Node *node, const Vec2 &target, float delay, engine::CallFunc *callback) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    Steps steps{Delay(delay), BounceOut(MoveToPoint(0.5f, target))};
    Add(steps, callback);
    RunSequence(node, steps);
}

void ActionCollection::SwapSlot(Node *node_a, Node *node_b, engine::CallFunc *callback) {
    // One missing node counts as none: the other is not touched, and the callback runs at once.
    if (NoNode(node_a && node_b ? node_a : nullptr, callback, __func__, __LINE__)) return;
    node_a->stopAllActions();
    node_b->stopAllActions();
    // Both places are read after the stops and before either node moves, so each gets the other's
    // real place. They are relative to the parent, so a true exchange needs nodes that share one
    // or whose parents line up.
    const Vec2 place_a = node_a->getPosition();
    const Vec2 place_b = node_b->getPosition();
    node_a->runAction(Together({BackInOut(MoveToPoint(0.5f, place_b)), Wobble()}));
    // The callback hangs on the second node alone, so it runs once. It comes after the wobble, 0.9
    // s in, though the move itself is over at 0.5 s.
    Steps steps{Together({BackInOut(MoveToPoint(0.5f, place_a)), Wobble()})};
    Add(steps, callback);
    RunSequence(node_b, steps);
}

// --- Hops, rocking and shaking ---

void ActionCollection::JeteNode(Node *node, bool forever, float delay) {
    // A fixed hop of 25 units, 0.24 s each way.
    if (!node) return;
    Hop(node, 25.0f, 0.24f, forever, delay);
}

void ActionCollection::JeteNode3(Node *node, float height, float time, bool forever, float delay) {
    if (!node) return;
    Hop(node, height, time, forever, delay);
}

// Both scales are absolute, so each pulse returns to the rest scale exactly. In the endless form
// the delay comes before each pulse.
void ActionCollection::JeteNode3Scale(Node *node, float rest_scale, float peak_scale, float time,
                                      bool forever, float delay) {
    if (!node) return;
    node->stopAllActions();
    node->setScale(rest_scale);
    engine::ActionInterval *pulse = Sequence({Delay(delay), ExpIn(engine::ScaleTo::create(time, peak_scale)),
                                              BounceOut(engine::ScaleTo::create(time, rest_scale))});
    node->runAction(forever ? Forever(pulse) : pulse);
}

// Two different hops: the single one goes up, comes down and then calls back, while the endless
// one adds a wobble to the fall and calls back in mid-hop.
void ActionCollection::JeteNode2Angle(Node *node, bool forever, float delay, bool stop,
                                      engine::CallFunc *callback) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    if (stop) node->stopAllActions();
    node->setRotation(0.0f);
    engine::ActionInterval *hop = ExpIn(engine::MoveBy::create(0.5f, Vec2(0.0f, 25.0f)));
    engine::ActionInterval *fall = BounceOut(engine::MoveBy::create(0.5f, Vec2(0.0f, -25.0f)));
    Steps steps{Delay(delay), hop};
    if (!forever) {
        steps.push_back(fall);
        Add(steps, callback);
        RunSequence(node, steps);
        return;
    }
    // Placed before the fall, so in the endless form the callback runs at the top of each hop.
    // With a delay of 0.2 s a round takes 0.2 + 0.5 + 0.9 = 1.6 s, as the wobble outlasts the
    // fall.
    Add(steps, callback);
    steps.push_back(Together({fall, Wobble()}));
    node->runAction(Forever(Sequence(steps)));
}

// The endless form swings between the two angles at full width; the other dies away by one degree
// a swing.
void ActionCollection::RockNode(Node *node, float angle, bool forever, float step_time, bool stop) {
    if (!node) return;
    if (stop) node->stopAllActions();
    node->setRotation(0.0f);
    if (forever) {
        node->runAction(Forever(Sequence({RotateTo(step_time, angle), RotateTo(step_time, -angle)})));
        return;
    }
    Steps steps;
    // An angle of 3 gives 3, -3, 2, -2, 1, -1 and then 0: seven steps, 0.7 s at 0.1 s each. An
    // angle of 2.5 gives swings of 2.5, 1.5 and 0.5, and an angle of 0 or less goes straight to
    // the closing step.
    for (float swing = angle; swing > 0.0f; swing -= 1.0f) {
        steps.push_back(RotateTo(step_time, swing));
        steps.push_back(RotateTo(step_time, -swing));
    }
    steps.push_back(RotateTo(step_time, 0.0f));
    RunSequence(node, steps);
}

// The two quick jumps end 4 units to the right, and the last step puts the node back. The caller
// gives the resting place, because a call that interrupts a shake would otherwise read a position
// in mid-jump.
void ActionCollection::VibrateNode(Node *node, const Vec2 &rest_position) {
    if (!node) return;
    node->stopAllActions();
    RunSequence(node, {engine::JumpBy::create(0.1f, Vec2(4.0f, 0.0f), 6.0f, 2),
                       engine::Place::create(rest_position)});
}

// Runs beside whatever the node is already doing; nothing is stopped.
void ActionCollection::ShakeNode(Node *node, float duration, float strength_x, float strength_y) {
    if (!node) return;
    ShakeAction *shake = ShakeAction::createWithStrength(duration, strength_x, strength_y);
    if (shake) node->runAction(shake);
}

// Counts for which Repeated would answer null are turned away first, so such a call leaves the
// node and its actions untouched. Each unit is a full turn about the vertical axis.
void ActionCollection::NodeRotate3D(Node *node, float time_per_turn, int count) {
    if (!node || (count < 1 && count != -1)) return;
    node->stopAllActions();
    node->setRotation3D(engine::Vec3(0.0f, 0.0f, 0.0f));
    node->runAction(
        Repeated(engine::RotateBy::create(time_per_turn, engine::Vec3(0.0f, -360.0f, 0.0f)), count));
}

// Starts drifts that follow one another until the node's actions are stopped. The area is centred
// on the given point, in the space of the node's parent.
void ActionCollection::NodeFlutter(Node *node, const Vec2 &centre, const engine::Size &area, bool stop) {
    if (!node) return;
    FlutterStep(node, centre, area, stop);
}

void ActionCollection::NodeArrow(Node *node, const Vec2 &offset, float rest_scale, float peak_scale,
                                 bool forever) {
    if (!node) return;
    node->stopAllActions();
    node->setScale(rest_scale);
    // Read once, after the stop. Each nudge ends by jumping back here, so an endless one cannot
    // creep away by the offset.
    const Vec2 home = node->getPosition();
    engine::ActionInterval *nudge = Together(
        {Sequence({engine::MoveBy::create(0.5f, offset), engine::Place::create(home)}),
         Sequence({engine::ScaleTo::create(0.5f, peak_scale), engine::SetScale::create(rest_scale)})});
    node->runAction(forever ? Forever(nudge) : nudge);
}

// --- Pulses, bulges and blinks ---

void ActionCollection::PulseNode(Node *node, float scale_1, float scale_2, float time, bool forever,
                                 bool stop, engine::CallFunc *callback) {
    // Time covers the whole pulse: at 1 s it takes 0.4 s to the first scale and 0.6 s to the
    // second. The callback is part of the repeated unit, so the endless form calls it after each
    // pulse.
    if (NoNode(node, callback, __func__, __LINE__)) return;
    if (stop) node->stopAllActions();
    Steps steps{ExpIn(engine::ScaleTo::create(0.4f * time, scale_1)),
                ExpOut(engine::ScaleTo::create(0.6f * time, scale_2))};
    Add(steps, callback);
    engine::ActionInterval *pulse = Sequence(steps);
    node->runAction(forever ? Forever(pulse) : pulse);
}

// Grows or shrinks from the present scale to the same value on both axes, running a little past it
// before settling.
void ActionCollection::BulgeNode(Node *node, float scale, engine::CallFunc *callback) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    Steps steps{BackOut(ScaleTo(0.5f, scale, scale))};
    Add(steps, callback);
    RunSequence(node, steps);
}

// Sets the starting scale itself, so the result doesn't depend on what an interrupted animation
// left behind.
void ActionCollection::BulgeNode(Node *node, const Vec2 &start_scale, const Vec2 &end_scale,
                                 engine::CallFunc *callback) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    node->setScale(start_scale.x, start_scale.y);
    Steps steps{BackOut(ScaleTo(0.5f, end_scale.x, end_scale.y))};
    Add(steps, callback);
    RunSequence(node, steps);
}

void ActionCollection::BulgeNode(Node *node, float start_scale, float end_scale, engine::CallFunc *callback) {
    BulgeNode(node, Vec2(start_scale, start_scale), Vec2(end_scale, end_scale), callback);
}

void ActionCollection::BulgeNodeReverse(Node *node, float scale_a, float scale_b,
                                        engine::CallFunc *callback) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    node->setScale(scale_a);
    Steps steps{BackIn(ScaleTo(0.55f, scale_a, scale_b))};
    Add(steps, callback);
    RunSequence(node, steps);
}

// The blinks share a fixed 0.5 s, so more of them means faster ones: 5 blinks take 0.1 s each.
void ActionCollection::BlinkNode(Node *node, int times, bool forever) {
    if (!node) return;
    node->stopAllActions();
    engine::ActionInterval *blink = engine::Blink::create(0.5f, times);
    node->runAction(forever ? Forever(blink) : blink);
}

// --- Fades ---

void ActionCollection::FadeInNode(Node *node, bool from_zero, float time, engine::CallFunc *callback,
                                  bool stop) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    if (stop) node->stopAllActions();
    // Opacity alone would not show a node that is hidden.
    node->setVisible(true);
    // Without this the fade starts from the opacity the node has now.
    if (from_zero) node->setOpacity(0);
    Steps steps{engine::FadeIn::create(time)};
    Add(steps, callback);
    RunSequence(node, steps);
}

// Leaves the node at opacity 0 with its visible flag as it was; a caller that wants it hidden can
// do so in the callback.
void ActionCollection::FadeOutNode(Node *node, float time, engine::CallFunc *callback, bool stop) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    if (stop) node->stopAllActions();
    Steps steps{engine::FadeOut::create(time)};
    Add(steps, callback);
    RunSequence(node, steps);
}

// A round is one fade in and one out, so 3 rounds at 0.5 s take 3 s and end at opacity 0. A count
// of -1 goes on until stopped.
void ActionCollection::FadeInOut(Node *node, int count, bool from_zero, float time, bool stop) {
    if (!node) return;
    if (stop) node->stopAllActions();
    if (from_zero) node->setOpacity(0);
    engine::ActionInterval *fades =
        Repeated(Sequence({engine::FadeIn::create(time), engine::FadeOut::create(time)}), count);
    // A count of 0 starts no fade, though the stop and the opacity above have already taken
    // effect.
    if (fades) node->runAction(fades);
}

// Goes to b first and then back to a, so a finished run ends at a: from 255 to 100 and back, twice
// at 0.5 s a fade, takes 2 s and ends at 255.
void ActionCollection::FadeFromTo(Node *node, unsigned char opacity_a, unsigned char opacity_b,
                                  bool set_a_first, int count, float time, bool stop) {
    if (!node) return;
    if (stop) node->stopAllActions();
    if (set_a_first) node->setOpacity(opacity_a);
    engine::ActionInterval *fades = Repeated(
        Sequence({engine::FadeTo::create(time, opacity_b), engine::FadeTo::create(time, opacity_a)}), count);
    if (fades) node->runAction(fades);
}

// --- Appear and disappear ---

void ActionCollection::NodeCuteAppear(Node *node, const Callback &callback, float delay, bool keep_scale,
                                      bool enable_widget) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    node->setVisible(true);
    engine::ui::Widget *widget = dynamic_cast<engine::ui::Widget *>(node);
    if (enable_widget && widget) widget->setEnabled(true);
    // With keep_scale the node must have its resting scale at the time of the call, since what is
    // read here is what the animation ends on. Otherwise it ends at 1.
    const Vec2 scale = keep_scale ? ScaleOf(node) : Vec2(1.0f, 1.0f);
    // Set after the scale is read, as the table would otherwise multiply zeros. The node is
    // visible but has no size during the delay.
    node->setScale(0.0f);
    Steps steps;
    if (delay > 0.0f) steps.push_back(Delay(delay));
    AddScaleSteps(steps, kCuteAppear, scale);
    Add(steps, CallWhenGiven(callback));
    RunSequence(node, steps);
}

void ActionCollection::NodeCuteDisAppear(Node *node, const Callback &callback, float delay, bool keep_scale,
                                         bool disable_widget) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    node->setVisible(true);
    engine::ui::Widget *widget = dynamic_cast<engine::ui::Widget *>(node);
    if (disable_widget && widget) widget->setEnabled(false);
    const Vec2 scale = keep_scale ? ScaleOf(node) : Vec2(1.0f, 1.0f);
    Steps steps;
    if (delay > 0.0f) steps.push_back(Delay(delay));
    AddScaleSteps(steps, kCuteDisappear, scale);
    // The last row leaves the scale at 0. Putting it back lets a later appear with keep_scale read
    // the real value, so a node at 1.5 comes back at 1.5.
    steps.push_back(engine::SetScale::create(scale.x, scale.y));
    steps.push_back(engine::Hide::create());
    if (callback) {
        // The callback comes 0.1 s after the hide, so 0.5 s after the start when there is no
        // delay.
        steps.push_back(Delay(0.1f));
        steps.push_back(Call(callback));
    }
    RunSequence(node, steps);
}

// Setting the scale to 0 is a step of the action, so it takes effect when the action runs and not
// when it is built. The caller can thus place it after a delay or on another node.
engine::ActionInterval *ActionCollection::genBounceShowAction(const Vec2 &scale) {
    Steps steps{engine::SetScale::create(0.0f)};
    AddScaleSteps(steps, kBounceShow, scale);
    return Sequence(steps);
}

// Starts from the given scale whatever the node has then, and ends with the node hidden but back
// at that scale, ready to be shown again.
engine::ActionInterval *ActionCollection::genBounceDisappearAction(const Vec2 &scale) {
    Steps steps{engine::SetScale::create(scale.x, scale.y)};
    AddScaleSteps(steps, kBounceDisappear, scale);
    steps.push_back(engine::SetScale::create(scale.x, scale.y));
    steps.push_back(engine::Hide::create());
    return Sequence(steps);
}

void ActionCollection::NodeElasticAppear(Node *node, const Callback &callback, float delay, bool keep_scale) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    node->setVisible(true);
    const Vec2 scale = keep_scale ? ScaleOf(node) : Vec2(1.0f, 1.0f);
    // The action sets 0 as well, but not until the delay is over; without this line the node would
    // stand at full size while it waits.
    node->setScale(0.0f);
    Steps steps;
    if (delay > 0.0f) steps.push_back(Delay(delay));
    steps.push_back(genBounceShowAction(scale));
    Add(steps, CallWhenGiven(callback));
    RunSequence(node, steps);
}

// The shrink takes 0.38 s and the callback follows 0.1 s after the hide, 0.48 s in all without a
// delay.
void ActionCollection::NodeElasticDisAppear(Node *node, const Callback &callback, float delay,
                                            bool keep_scale) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    node->setVisible(true);
    const Vec2 scale = keep_scale ? ScaleOf(node) : Vec2(1.0f, 1.0f);
    Steps steps;
    if (delay > 0.0f) steps.push_back(Delay(delay));
    steps.push_back(genBounceDisappearAction(scale));
    if (callback) {
        steps.push_back(Delay(0.1f));
        steps.push_back(Call(callback));
    }
    RunSequence(node, steps);
}

// Grows from half the present scale back to that scale, so a node at 1 starts at 0.5. A widget is
// disabled while this runs.
void ActionCollection::NodeAppear(Node *node, const Callback &callback, bool stop) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    if (stop) node->stopAllActions();
    FiniteTimeAction *enable_again = GuardWidget(node);
    node->setVisible(true);
    const Vec2 scale = ScaleOf(node);
    node->setScale(scale.x / 2.0f, scale.y / 2.0f);
    Steps steps{BackOut(ScaleTo(0.3f, scale.x, scale.y)), Call(callback)};
    // Enabling follows the callback, so the callback still finds the widget disabled, and
    // disabling it there does not last.
    Add(steps, enable_again);
    RunSequence(node, steps);
}

void ActionCollection::NodeDisAppear(Node *node, const Callback &callback, bool stop) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    if (stop) node->stopAllActions();
    FiniteTimeAction *enable_again = GuardWidget(node);
    node->setVisible(true);
    const Vec2 scale = ScaleOf(node);
    // The node is hidden before the callback runs, so the callback can treat it as gone from the
    // screen.
    Steps steps{BackIn(ScaleTo(0.3f, scale.x / 2.0f, scale.y / 2.0f)), engine::Hide::create(),
                Call(callback)};
    Add(steps, enable_again);
    RunSequence(node, steps);
}

// Makes one full turn while growing and ends upright at scale 1 on both axes, whatever scale the
// node had before. It does not change the visible flag.
void ActionCollection::RotateScaleIn(Node *node, const Callback &callback) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    node->setRotation(0.0f);
    node->setScale(0.0f);
    Steps steps{Together({engine::RotateBy::create(0.5f, -360.0f), engine::ScaleTo::create(0.5f, 1.0f)})};
    Add(steps, CallWhenGiven(callback));
    RunSequence(node, steps);
}

// Starts from scale 1 and ends at 0 with the node still flagged visible. Its counterpart sets
// rotation and scale itself, so the two can follow each other.
void ActionCollection::RotateScaleOut(Node *node, const Callback &callback) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    node->setRotation(0.0f);
    node->setScale(1.0f);
    Steps steps{Together({engine::RotateBy::create(0.5f, 360.0f), engine::ScaleTo::create(0.5f, 0.0f)})};
    Add(steps, CallWhenGiven(callback));
    RunSequence(node, steps);
}

// --- Squash pulses and touch feedback ---

void ActionCollection::NodeCute(Node *node, engine::CallFunc *callback) {
    // Squashes to fixed values and ends at scale 1, so it suits nodes that rest at that scale; the
    // function-object forms work from the node's own.
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    Steps steps{BackIn(ScaleTo(0.3f, 1.2f, 0.8f)), BackOut(ScaleTo(0.3f, 1.0f, 1.0f))};
    Add(steps, callback);
    RunSequence(node, steps);
}

void ActionCollection::NodeCute(Node *node, const Callback &callback, bool stop) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    if (stop) node->stopAllActions();
    FiniteTimeAction *enable_again = GuardWidget(node);
    const Vec2 scale = ScaleOf(node);
    // The change is added, not multiplied: a node at 0.5 goes to (0.7, 0.3) and back, a far
    // stronger squash than the (1.2, 0.8) of a node at 1.
    Steps steps{BackIn(ScaleTo(0.3f, scale.x + 0.2f, scale.y - 0.2f)),
                BackOut(ScaleTo(0.3f, scale.x, scale.y)), Call(callback)};
    Add(steps, enable_again);
    RunSequence(node, steps);
}

// A widget is disabled during the delay too, and the scale to return to is read now, not when the
// delay ends.
void ActionCollection::NodeCute(Node *node, float delay, const Callback &callback) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    FiniteTimeAction *enable_again = GuardWidget(node);
    const Vec2 scale = ScaleOf(node);
    Steps steps{Delay(delay), BackIn(ScaleTo(0.3f, scale.x + 0.2f, scale.y - 0.2f)),
                BackOut(ScaleTo(0.3f, scale.x, scale.y)), Call(callback)};
    Add(steps, enable_again);
    RunSequence(node, steps);
}

void ActionCollection::NodeCuteLightly(Node *node, const Callback &callback) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    FiniteTimeAction *enable_again = GuardWidget(node);
    // One number serves both axes, so the node should be scaled alike in x and y; it ends that
    // way.
    const float s = node->getScale();
    node->stopAllActions();
    Steps steps{BackIn(ScaleTo(0.3f, s + 0.05f, s - 0.05f)), BackOut(ScaleTo(0.3f, s, s)), Call(callback)};
    Add(steps, enable_again);
    RunSequence(node, steps);
}

void ActionCollection::NodeCuteQuickly(Node *node, const Callback &callback) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    FiniteTimeAction *enable_again = GuardWidget(node);
    const float s = node->getScale();
    node->stopAllActions();
    // Wide, then tall, then back: from 1 it goes to (1.1, 0.9), (0.92, 1.08) and 1 in 0.16 + 0.12
    // + 0.1 = 0.38 s.
    Steps steps{ExpOut(ScaleTo(0.16f, s + 0.1f, s - 0.1f)), ExpOut(ScaleTo(0.12f, s - 0.08f, s + 0.08f)),
                BackOut(ScaleTo(0.1f, s, s)), engine::SetScale::create(s), Call(callback)};
    Add(steps, enable_again);
    RunSequence(node, steps);
}

// The time is split 0.4 to 0.6 and the pause added: a time of 1 and a pause of 0.5 give rounds of
// 1.5 s. The scale is read once, so the rounds do not drift.
void ActionCollection::NodeCuteForever(Node *node, float amount, float time, float pause) {
    if (!node) return;
    node->stopAllActions();
    const Vec2 scale = ScaleOf(node);
    node->runAction(Forever(Sequence({BackIn(ScaleTo(0.4f * time, scale.x + amount, scale.y - amount)),
                                      BounceOut(ScaleTo(0.6f * time, scale.x, scale.y)), Delay(pause)})));
}

// Leaves the node a tenth larger than it was, until NodeTouchEnd or NodeTouchCancel brings it
// back.
void ActionCollection::NodeTouchBegin(Node *node, const Callback &callback) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    const Vec2 scale = ScaleOf(node);
    RunSequence(node, {ExpOut(ScaleTo(0.2f, 1.1f * scale.x, 1.1f * scale.y)), Call(callback)});
}

// The resting scale comes from the caller, because after NodeTouchBegin the node's own scale is
// the enlarged one.
void ActionCollection::NodeTouchEnd(Node *node, const Callback &callback, const Vec2 &base_scale) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    FiniteTimeAction *enable_again = GuardWidget(node);
    node->stopAllActions();
    Steps steps;
    AddScaleSteps(steps, kTouchEnd, base_scale);
    // Sets the exact base scale once the elastic curve has finished.
    steps.push_back(engine::SetScale::create(base_scale.x, base_scale.y));
    // Enabled before the callback here, unlike in the NodeCute forms, so a callback that disables
    // the widget again has the last word.
    Add(steps, enable_again);
    steps.push_back(Call(callback));
    RunSequence(node, steps);
}

// Ends a touch without the squash, going back to the base scale in 0.2 s; the widget is again
// enabled before the callback.
void ActionCollection::NodeTouchCancel(Node *node, const Callback &callback, const Vec2 &base_scale) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    FiniteTimeAction *enable_again = GuardWidget(node);
    node->stopAllActions();
    Steps steps{ExpIn(ScaleTo(0.2f, base_scale.x, base_scale.y)),
                engine::SetScale::create(base_scale.x, base_scale.y)};
    Add(steps, enable_again);
    steps.push_back(Call(callback));
    RunSequence(node, steps);
}

void ActionCollection::ButtonAction(Node *node, SEL_CollectionFunc selector) {
    if (!node) return;
    node->stopAllActions();
    Steps steps{ScaleTo(0.1f, 1.3f, 0.7f), ScaleTo(0.1f, 0.7f, 1.3f), ScaleTo(0.1f, 1.0f, 1.0f)};
    // The selector is a method of this collection, not of the node, so the cast to the general
    // call type goes with this object as the target.
    if (selector) Add(steps, engine::CallFunc::create(this, static_cast<engine::SEL_CallFunc>(selector)));
    RunSequence(node, steps);
}

// --- Menu slides ---

void ActionCollection::MenuIn(Node *node, const Vec2 &start_scale, const Vec2 &start_position,
                              const Vec2 &end_scale, const Vec2 &end_position, engine::CallFunc *callback,
                              float delay) {
    // The node is placed, scaled and shown before the delay, so it waits in its starting state.
    // The slide and the scaling then run together for 0.5 s, and just the scaling overshoots.
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    node->setVisible(true);
    node->setPosition(start_position);
    node->setScale(start_scale.x, start_scale.y);
    Steps steps{Delay(delay), Together({ExpOut(MoveToPoint(0.5f, end_position)),
                                        BackOut(ScaleTo(0.5f, end_scale.x, end_scale.y))})};
    Add(steps, callback);
    RunSequence(node, steps);
}

// The way out uses the in forms of the curves that MenuIn uses in their out forms, over a time the
// caller chooses.
void ActionCollection::MenuOut(Node *node, const Vec2 &start_scale, const Vec2 &start_position,
                               const Vec2 &end_scale, const Vec2 &end_position, engine::CallFunc *callback,
                               float delay, bool hide_at_end, float time) {
    if (NoNode(node, callback, __func__, __LINE__)) return;
    node->stopAllActions();
    node->setPosition(start_position);
    node->setScale(start_scale.x, start_scale.y);
    Steps steps{Delay(delay), Together({ExpIn(MoveToPoint(time, end_position)),
                                        BackIn(ScaleTo(time, end_scale.x, end_scale.y))})};
    // Hidden before the callback, so a callback that shows the node again is not undone.
    if (hide_at_end) steps.push_back(engine::Hide::create());
    Add(steps, callback);
    RunSequence(node, steps);
}

// Takes a function object, and here the move has the back-in curve while the scaling is linear, so
// the node draws back before it leaves.
void ActionCollection::MenuOut2(Node *node, const Vec2 &start_scale, const Vec2 &start_position,
                                const Vec2 &end_scale, const Vec2 &end_position, const Callback &function,
                                float delay, bool hide_at_end) {
    if (NoNode(node, function, __func__, __LINE__)) return;
    node->stopAllActions();
    node->setPosition(start_position);
    node->setScale(start_scale.x, start_scale.y);
    Steps steps{Delay(delay),
                Together({BackIn(MoveToPoint(0.5f, end_position)), ScaleTo(0.5f, end_scale.x, end_scale.y)})};
    if (hide_at_end) steps.push_back(engine::Hide::create());
    Add(steps, CallWhenGiven(function));
    RunSequence(node, steps);
}

// --- Other operations ---

void ActionCollection::addParticleOnNode(const std::string &file, Node *parent, const Vec2 &position,
                                         int z_order) {
    if (!parent) return;
    engine::ParticleSystem *particle = engine::ParticleSystem::create(file);
    // With no particle system to show, the parent is left as it was.
    if (!particle) return;
    parent->addChild(particle, z_order);
    // The system leaves its parent when it has finished, so the caller has nothing to remove; one
    // that emits without end stays.
    particle->setAutoRemoveOnFinish(true);
    particle->setPosition(position);
}

// Shows the direct children; the node's own flag and deeper levels are not changed.
void ActionCollection::showWidgetItem(Node *node) {
    if (!node) return;
    for (Node *child : node->getChildren()) child->setVisible(true);
}

Vec2 ActionCollection::toPoint(const char *text) {
    return Utils::toPoint(text);
}

// Brings the node back to the place stored in its attribute, which must have been set beforehand.
// A time of 0 or less moves it at once, and a negative order keeps the present one.
void ActionCollection::restoreWidgetPosition(Node *node, float time, int z_order) {
    if (!node) return;
    const Vec2 home = toPoint(node->getAttribute(kHomePositionKey).c_str());
    if (time > 0.0f) {
        // Nothing is stopped first, so another move still running on the node would compete with
        // this one.
        node->runAction(MoveToPoint(time, home));
    } else {
        node->setPosition(home);
    }
    if (z_order >= 0) node->setLocalZOrder(z_order);
}
