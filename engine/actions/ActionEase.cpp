/*
 * Wraps an interval action and bends its progress along a curve. The ease takes the inner action's
 * duration and is stepped in its place: ActionInterval::step turns elapsed time into progress,
 * ActionEase::update passes that through the subclass's ease(), and the result goes to the inner
 * action's update. The inner action is started, updated and stopped from here but not stepped. An
 * ease must be initialised with an action before it is started, which the create functions see to.
 * clone and reverse wrap a clone or reverse of the inner action, and createByName picks a curve by
 * its name.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Angle.h"

namespace engine {

namespace {

// Sets how far the back curves swing past their ends. With this value EaseBackIn dips to about
// -0.1 near t = 0.42 before it climbs to 1.
const double kBackOvershoot = 1.70158;

double bounceOut(double t) {
    if (t < 1.0 / 2.75) return 7.5625 * t * t;
    if (t < 2.0 / 2.75) {
        // Time is measured from the arc's lowest point from here on. For t = 0.5 that is -0.125 /
        // 2.75, which gives 0.015625 + 0.75 = 0.765625.
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double bounceIn(double t) {
    return 1.0 - bounceOut(1.0 - t);
}

// A sine wave whose height grows from 2^-10 to 1. The quarter-period shift puts the sine at -1
// when t = 1, so the curve arrives at 1. The ends are answered directly because the formula leaves
// a small remainder at t = 0. The period must not be 0, as it is a divisor.
double elasticIn(double t, double period) {
    if (t <= 0.0 || t >= 1.0) return t;
    const double shift = period / 4.0;
    t -= 1.0;
    return -std::pow(2.0, 10.0 * t) * std::sin((t - shift) * 2.0 * kPi / period);
}

// The wave starts at full height and dies away around 1. At t = 0 the shifted sine is -1, so the
// sum starts at 0; at t = 1 a remainder of up to 2^-10 would be left, hence the early return.
double elasticOut(double t, double period) {
    if (t <= 0.0 || t >= 1.0) return t;
    const double shift = period / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - shift) * 2.0 * kPi / period) + 1.0;
}

}  // namespace

// --- ActionEase ---

ActionEase::~ActionEase() {
    // Gives back the reference taken in initWithAction.
    safeRelease(inner_);
}

// Refusing null here is what makes every create answer null for a null action, and so clone and
// reverse too when the inner action has no copy or no reverse. The duration is copied once:
// changing the inner action's duration later does not change the ease's.
bool ActionEase::initWithAction(ActionInterval *action) {
    if (!action) return false;
    initWithDuration(action->getDuration());
    setRetained(inner_, action);
    return true;
}

void ActionEase::startWithTarget(Node *target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
    // Must follow the inner action's startWithTarget, which clears the parent link. Without the
    // link, isDetached on the inner action could not see that the ease was taken off its target.
    adoptChild(this, inner_);
}

void ActionEase::stop() {
    // The inner action may have lost its target already, by its own stop or by setTarget(nullptr);
    // it is then not stopped again.
    if (inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

// The value passed on can lie outside [0, 1] with the back and elastic curves, so the inner action
// has to cope with that: EaseBackIn at t = 0.5 hands it about -0.088.
void ActionEase::update(float t) {
    // The ends are fixed points of every curve; taking them as they are keeps the end value exact.
    inner_->update((t == 0.0f || t == 1.0f) ? t : ease(t));
}

bool EaseRateAction::initWithAction(ActionInterval *action, float rate) {
    if (!ActionEase::initWithAction(action)) return false;
    rate_ = rate;
    return true;
}

// A period of 0, below 0 or NaN becomes 0.3, since the elastic curves divide by it.
bool EaseElastic::initWithAction(ActionInterval *action, float period) {
    if (!ActionEase::initWithAction(action)) return false;
    period_ = period > 0.0f ? period : 0.3f;
    return true;
}

// Rate curves.

EaseIn *EaseIn::create(ActionInterval *action, float rate) {
    // The pattern of every create below: init runs first, then autoreleaseOrNull either pools the
    // ease or releases it and answers null. A caller that wants to keep the result must retain it.
    EaseIn *ease = new EaseIn();
    return autoreleaseOrNull(ease, ease->initWithAction(action, rate));
}

// t to the power of the rate: rate 2 turns 0.5 into 0.25, a slow start, while rate 1 leaves time
// as it is.
float EaseIn::ease(float t) const {
    return static_cast<float>(std::pow(double(t), double(rate_)));
}

// The inner action is cloned too, so the copy can run on another target without sharing state with
// this one.
EaseIn *EaseIn::clone() const {
    return create(inner_->clone(), rate_);
}

// The class stays the same and the rate is inverted: rate 2 becomes 0.5, so a curve that started
// slowly now starts fast.
EaseIn *EaseIn::reverse() const {
    return create(inner_->reverse(), 1.0f / rate_);
}

EaseOut *EaseOut::create(ActionInterval *action, float rate) {
    EaseOut *ease = new EaseOut();
    return autoreleaseOrNull(ease, ease->initWithAction(action, rate));
}

// The root where EaseIn takes the power: rate 2 turns 0.25 into 0.5.
float EaseOut::ease(float t) const {
    return static_cast<float>(std::pow(double(t), 1.0 / rate_));
}

EaseOut *EaseOut::clone() const {
    return create(inner_->clone(), rate_);
}

EaseOut *EaseOut::reverse() const {
    return create(inner_->reverse(), 1.0f / rate_);
}

EaseInOut *EaseInOut::create(ActionInterval *action, float rate) {
    EaseInOut *ease = new EaseInOut();
    return autoreleaseOrNull(ease, ease->initWithAction(action, rate));
}

float EaseInOut::ease(float t) const {
    double x = 2.0 * t;
    if (x < 1.0) return static_cast<float>(0.5 * std::pow(x, double(rate_)));
    return static_cast<float>(1.0 - 0.5 * std::pow(2.0 - x, double(rate_)));
}

EaseInOut *EaseInOut::clone() const {
    return create(inner_->clone(), rate_);
}

// The rate is kept, not inverted as in EaseIn: this curve is symmetric about its middle, so the
// same one serves in both directions.
EaseInOut *EaseInOut::reverse() const {
    return create(inner_->reverse(), rate_);
}

// Exponential curves.

EaseExponentialIn *EaseExponentialIn::create(ActionInterval *action) {
    EaseExponentialIn *ease = new EaseExponentialIn();
    return autoreleaseOrNull(ease, ease->initWithAction(action));
}

// At t = 0 the power would give 2^-10, about 0.001, so 0 is answered directly. Halfway the value
// is still only 2^-5 = 0.03125.
float EaseExponentialIn::ease(float t) const {
    return t == 0.0f ? 0.0f : static_cast<float>(std::pow(2.0, 10.0 * (t - 1.0)));
}

EaseExponentialIn *EaseExponentialIn::clone() const {
    return create(inner_->clone());
}

// The Out curve is this one run backwards, 1 - ease(1 - t), so the pair swap on reverse. The
// result is another class, hence the ActionEase return type; the sine, back, bounce, elastic and
// quadratic pairs work the same way.
ActionEase *EaseExponentialIn::reverse() const {
    return EaseExponentialOut::create(inner_->reverse());
}

EaseExponentialOut *EaseExponentialOut::create(ActionInterval *action) {
    EaseExponentialOut *ease = new EaseExponentialOut();
    return autoreleaseOrNull(ease, ease->initWithAction(action));
}

// Here the end at t = 1 is the inexact one: the formula would stop at 1 - 2^-10, about 0.999.
float EaseExponentialOut::ease(float t) const {
    return t == 1.0f ? 1.0f : static_cast<float>(1.0 - std::pow(2.0, -10.0 * t));
}

EaseExponentialOut *EaseExponentialOut::clone() const {
    return create(inner_->clone());
}

ActionEase *EaseExponentialOut::reverse() const {
    return EaseExponentialIn::create(inner_->reverse());
}

EaseExponentialInOut *EaseExponentialInOut::create(ActionInterval *action) {
    EaseExponentialInOut *ease = new EaseExponentialInOut();
    return autoreleaseOrNull(ease, ease->initWithAction(action));
}

// Both ends need the exact answer, as each half falls short by 2^-11 there. At t = 0.5, x is 1 and
// the second half gives 0.5 * (2 - 1) = 0.5, where the first half leads.
float EaseExponentialInOut::ease(float t) const {
    if (t == 0.0f || t == 1.0f) return t;
    double x = 2.0 * t;
    if (x < 1.0) return static_cast<float>(0.5 * std::pow(2.0, 10.0 * (x - 1.0)));
    return static_cast<float>(0.5 * (2.0 - std::pow(2.0, -10.0 * (x - 1.0))));
}

EaseExponentialInOut *EaseExponentialInOut::clone() const {
    return create(inner_->clone());
}

EaseExponentialInOut *EaseExponentialInOut::reverse() const {
    return create(inner_->reverse());
}

// Sine curves.

EaseSineIn *EaseSineIn::create(ActionInterval *action) {
    EaseSineIn *ease = new EaseSineIn();
    return autoreleaseOrNull(ease, ease->initWithAction(action));
}

// A quarter of a cosine wave: t = 0.5 gives 1 - 0.707 = 0.293.
float EaseSineIn::ease(float t) const {
    return static_cast<float>(1.0 - std::cos(t * kPi / 2.0));
}

EaseSineIn *EaseSineIn::clone() const {
    return create(inner_->clone());
}

ActionEase *EaseSineIn::reverse() const {
    return EaseSineOut::create(inner_->reverse());
}

EaseSineOut *EaseSineOut::create(ActionInterval *action) {
    EaseSineOut *ease = new EaseSineOut();
    return autoreleaseOrNull(ease, ease->initWithAction(action));
}

// A quarter of a sine wave: t = 0.5 gives 0.707, the mirror of EaseSineIn's 0.293.
float EaseSineOut::ease(float t) const {
    return static_cast<float>(std::sin(t * kPi / 2.0));
}

EaseSineOut *EaseSineOut::clone() const {
    return create(inner_->clone());
}

ActionEase *EaseSineOut::reverse() const {
    return EaseSineIn::create(inner_->reverse());
}

EaseSineInOut *EaseSineInOut::create(ActionInterval *action) {
    EaseSineInOut *ease = new EaseSineInOut();
    return autoreleaseOrNull(ease, ease->initWithAction(action));
}

// Half a cosine wave scaled from [1, -1] to [0, 1], flat at both ends: t = 0.25 gives about 0.146.
float EaseSineInOut::ease(float t) const {
    return static_cast<float>(-0.5 * (std::cos(kPi * t) - 1.0));
}

EaseSineInOut *EaseSineInOut::clone() const {
    return create(inner_->clone());
}

EaseSineInOut *EaseSineInOut::reverse() const {
    return create(inner_->reverse());
}

// Back curves.

EaseBackIn *EaseBackIn::create(ActionInterval *action) {
    EaseBackIn *ease = new EaseBackIn();
    return autoreleaseOrNull(ease, ease->initWithAction(action));
}

// Negative while x is below s / (s + 1), about 0.63, so the inner action first moves backwards
// from its start.
float EaseBackIn::ease(float t) const {
    const double s = kBackOvershoot;
    const double x = t;
    return static_cast<float>(x * x * ((s + 1.0) * x - s));
}

EaseBackIn *EaseBackIn::clone() const {
    return create(inner_->clone());
}

ActionEase *EaseBackIn::reverse() const {
    return EaseBackOut::create(inner_->reverse());
}

EaseBackOut *EaseBackOut::create(ActionInterval *action) {
    EaseBackOut *ease = new EaseBackOut();
    return autoreleaseOrNull(ease, ease->initWithAction(action));
}

// x runs from -1 to 0, which mirrors EaseBackIn: the value passes 1 and settles back, for example
// about 1.088 at t = 0.5.
float EaseBackOut::ease(float t) const {
    const double s = kBackOvershoot;
    const double x = t - 1.0;
    return static_cast<float>(x * x * ((s + 1.0) * x + s) + 1.0);
}

EaseBackOut *EaseBackOut::clone() const {
    return create(inner_->clone());
}

ActionEase *EaseBackOut::reverse() const {
    return EaseBackIn::create(inner_->reverse());
}

EaseBackInOut *EaseBackInOut::create(ActionInterval *action) {
    EaseBackInOut *ease = new EaseBackInOut();
    return autoreleaseOrNull(ease, ease->initWithAction(action));
}

float EaseBackInOut::ease(float t) const {
    // Each half is drawn at half height, which would halve the swing as well. The factor raises s
    // to about 2.59, which keeps the swing near 0.1 beyond either end.
    const double s = kBackOvershoot * 1.525;
    double x = 2.0 * t;
    if (x < 1.0) return static_cast<float>(0.5 * (x * x * ((s + 1.0) * x - s)));
    // Moves the second half's x from [1, 2] to [-1, 0], the range the mirrored formula expects.
    x -= 2.0;
    return static_cast<float>(0.5 * (x * x * ((s + 1.0) * x + s) + 2.0));
}

EaseBackInOut *EaseBackInOut::clone() const {
    return create(inner_->clone());
}

EaseBackInOut *EaseBackInOut::reverse() const {
    return create(inner_->reverse());
}

// Bounce curves.

EaseBounceIn *EaseBounceIn::create(ActionInterval *action) {
    EaseBounceIn *ease = new EaseBounceIn();
    return autoreleaseOrNull(ease, ease->initWithAction(action));
}

float EaseBounceIn::ease(float t) const {
    return static_cast<float>(bounceIn(t));
}

EaseBounceIn *EaseBounceIn::clone() const {
    return create(inner_->clone());
}

ActionEase *EaseBounceIn::reverse() const {
    return EaseBounceOut::create(inner_->reverse());
}

EaseBounceOut *EaseBounceOut::create(ActionInterval *action) {
    EaseBounceOut *ease = new EaseBounceOut();
    return autoreleaseOrNull(ease, ease->initWithAction(action));
}

float EaseBounceOut::ease(float t) const {
    return static_cast<float>(bounceOut(t));
}

EaseBounceOut *EaseBounceOut::clone() const {
    return create(inner_->clone());
}

ActionEase *EaseBounceOut::reverse() const {
    return EaseBounceIn::create(inner_->reverse());
}

EaseBounceInOut *EaseBounceInOut::create(ActionInterval *action) {
    EaseBounceInOut *ease = new EaseBounceInOut();
    return autoreleaseOrNull(ease, ease->initWithAction(action));
}

// Each half of the time plays a whole bounce at half height: t = 0.25 gives 0.5 * 0.234375, about
// 0.117, and t = 0.75 gives 0.5 * 0.765625 + 0.5, about 0.883.
float EaseBounceInOut::ease(float t) const {
    if (t < 0.5f) return static_cast<float>(0.5 * bounceIn(2.0 * t));
    return static_cast<float>(0.5 * bounceOut(2.0 * t - 1.0) + 0.5);
}

EaseBounceInOut *EaseBounceInOut::clone() const {
    return create(inner_->clone());
}

EaseBounceInOut *EaseBounceInOut::reverse() const {
    return create(inner_->reverse());
}

// Elastic curves.

EaseElasticIn *EaseElasticIn::create(ActionInterval *action, float period) {
    EaseElasticIn *ease = new EaseElasticIn();
    return autoreleaseOrNull(ease, ease->initWithAction(action, period));
}

float EaseElasticIn::ease(float t) const {
    return static_cast<float>(elasticIn(t, period_));
}

EaseElasticIn *EaseElasticIn::clone() const {
    return create(inner_->clone(), period_);
}

// The period goes along, so the reversed wave swings at the same pace.
ActionEase *EaseElasticIn::reverse() const {
    return EaseElasticOut::create(inner_->reverse(), period_);
}

EaseElasticOut *EaseElasticOut::create(ActionInterval *action, float period) {
    EaseElasticOut *ease = new EaseElasticOut();
    return autoreleaseOrNull(ease, ease->initWithAction(action, period));
}

float EaseElasticOut::ease(float t) const {
    return static_cast<float>(elasticOut(t, period_));
}

EaseElasticOut *EaseElasticOut::clone() const {
    return create(inner_->clone(), period_);
}

ActionEase *EaseElasticOut::reverse() const {
    return EaseElasticIn::create(inner_->reverse(), period_);
}

EaseElasticInOut *EaseElasticInOut::create(ActionInterval *action, float period) {
    EaseElasticInOut *ease = new EaseElasticInOut();
    return autoreleaseOrNull(ease, ease->initWithAction(action, period));
}

// The wave grows over the first half and dies away over the second. At t = 0.5, x is 0 and the
// sine is -1, so both formulas give 0.5 and the join has no jump.
float EaseElasticInOut::ease(float t) const {
    if (t <= 0.0f || t >= 1.0f) return t;
    const double period = period_;
    const double shift = period / 4.0;
    const double x = 2.0 * t - 1.0;
    const double wave = std::sin((x - shift) * 2.0 * kPi / period);
    if (x < 0.0) return static_cast<float>(-0.5 * std::pow(2.0, 10.0 * x) * wave);
    return static_cast<float>(std::pow(2.0, -10.0 * x) * wave * 0.5 + 1.0);
}

EaseElasticInOut *EaseElasticInOut::clone() const {
    return create(inner_->clone(), period_);
}

EaseElasticInOut *EaseElasticInOut::reverse() const {
    return create(inner_->reverse(), period_);
}

// Quadratic curves.

EaseQuadraticActionIn *EaseQuadraticActionIn::create(ActionInterval *action) {
    EaseQuadraticActionIn *ease = new EaseQuadraticActionIn();
    return autoreleaseOrNull(ease, ease->initWithAction(action));
}

float EaseQuadraticActionIn::ease(float t) const {
    return t * t;
}

EaseQuadraticActionIn *EaseQuadraticActionIn::clone() const {
    return create(inner_->clone());
}

ActionEase *EaseQuadraticActionIn::reverse() const {
    return EaseQuadraticActionOut::create(inner_->reverse());
}

EaseQuadraticActionOut *EaseQuadraticActionOut::create(ActionInterval *action) {
    EaseQuadraticActionOut *ease = new EaseQuadraticActionOut();
    return autoreleaseOrNull(ease, ease->initWithAction(action));
}

// Same as 1 - (1 - t)^2: t = 0.5 gives 0.75, where EaseQuadraticActionIn gives 0.25.
float EaseQuadraticActionOut::ease(float t) const {
    return -t * (t - 2.0f);
}

EaseQuadraticActionOut *EaseQuadraticActionOut::clone() const {
    return create(inner_->clone());
}

ActionEase *EaseQuadraticActionOut::reverse() const {
    return EaseQuadraticActionIn::create(inner_->reverse());
}

EaseQuadraticActionInOut *EaseQuadraticActionInOut::create(ActionInterval *action) {
    EaseQuadraticActionInOut *ease = new EaseQuadraticActionInOut();
    return autoreleaseOrNull(ease, ease->initWithAction(action));
}

// Two parabolas that meet at 0.5: t = 0.25 gives 0.125, and t = 0.75 makes x 0.5 after the shift
// and gives 0.875.
float EaseQuadraticActionInOut::ease(float t) const {
    float x = 2.0f * t;
    if (x < 1.0f) return 0.5f * x * x;
    x -= 1.0f;
    return -0.5f * (x * (x - 2.0f) - 1.0f);
}

EaseQuadraticActionInOut *EaseQuadraticActionInOut::clone() const {
    return create(inner_->clone());
}

EaseQuadraticActionInOut *EaseQuadraticActionInOut::reverse() const {
    return create(inner_->reverse());
}

// Names must match exactly, case included; an unknown one gives an empty pointer.
std::shared_ptr<ActionEase> ActionEase::createByName(const std::string &name) {
    // Built on the first call and kept. The lambdas spell out their return type so that the
    // different create results fit one function type.
    static const std::map<std::string, std::function<ActionEase *(ActionInterval *)>> kEases = {
        {"in", [](ActionInterval *a) -> ActionEase * { return EaseIn::create(a, 2.0f); }},
        {"out", [](ActionInterval *a) -> ActionEase * { return EaseOut::create(a, 2.0f); }},
        {"inOut", [](ActionInterval *a) -> ActionEase * { return EaseInOut::create(a, 2.0f); }},
        {"sineIn", [](ActionInterval *a) -> ActionEase * { return EaseSineIn::create(a); }},
        {"sineOut", [](ActionInterval *a) -> ActionEase * { return EaseSineOut::create(a); }},
        {"sineInOut", [](ActionInterval *a) -> ActionEase * { return EaseSineInOut::create(a); }},
        {"quadIn", [](ActionInterval *a) -> ActionEase * { return EaseQuadraticActionIn::create(a); }},
        {"quadOut", [](ActionInterval *a) -> ActionEase * { return EaseQuadraticActionOut::create(a); }},
        {"quadInOut", [](ActionInterval *a) -> ActionEase * { return EaseQuadraticActionInOut::create(a); }},
        {"expoIn", [](ActionInterval *a) -> ActionEase * { return EaseExponentialIn::create(a); }},
        {"expoOut", [](ActionInterval *a) -> ActionEase * { return EaseExponentialOut::create(a); }},
        {"expoInOut", [](ActionInterval *a) -> ActionEase * { return EaseExponentialInOut::create(a); }},
        {"backIn", [](ActionInterval *a) -> ActionEase * { return EaseBackIn::create(a); }},
        {"backOut", [](ActionInterval *a) -> ActionEase * { return EaseBackOut::create(a); }},
        {"backInOut", [](ActionInterval *a) -> ActionEase * { return EaseBackInOut::create(a); }},
        {"bounceIn", [](ActionInterval *a) -> ActionEase * { return EaseBounceIn::create(a); }},
        {"bounceOut", [](ActionInterval *a) -> ActionEase * { return EaseBounceOut::create(a); }},
        {"bounceInOut", [](ActionInterval *a) -> ActionEase * { return EaseBounceInOut::create(a); }},
        {"elasticIn", [](ActionInterval *a) -> ActionEase * { return EaseElasticIn::create(a); }},
        {"elasticOut", [](ActionInterval *a) -> ActionEase * { return EaseElasticOut::create(a); }},
        {"elasticInOut", [](ActionInterval *a) -> ActionEase * { return EaseElasticInOut::create(a); }},
    };
    auto found = kEases.find(name);
    if (found == kEases.end()) return nullptr;
    // An ease cannot be made without an inner action, so a one-second delay fills the place and
    // gives the ease a duration of 1.
    ActionEase *ease = found->second(DelayTime::create(1.0f));
    if (!ease) return nullptr;
    // create left the ease to the autorelease pool, so the shared pointer needs a reference of its
    // own to outlast the pool's. Its deleter releases that reference instead of deleting, since
    // others may still hold the ease.
    ease->retain();
    return std::shared_ptr<ActionEase>(ease, [](ActionEase *e) { e->release(); });
}

}  // namespace engine
