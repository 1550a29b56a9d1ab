/*
 * Each class here is a decorator in which only the curve varies: ActionEase holds the inner action
 * and takes the start, stop and update calls, and a concrete class adds ease() with its own
 * create, clone and reverse. EaseRateAction and EaseElastic sit between the two and hold the one
 * parameter their curves share. ease() is const and sees nothing but the progress, so a curve
 * depends on t and its parameter, not on earlier frames. A new curve therefore needs no timing
 * code of its own.
 */
#pragma once
// Easing wrappers: an ActionEase runs an inner interval action over the same duration and bends its
// progress through a curve (the usual published ones). Every curve maps 0 to 0 and 1 to 1 exactly,
// so an eased action still ends on its target value. Back and elastic curves leave 0..1 on the way.
#include <memory>
#include <string>

#include "engine/actions/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    // Not virtual: the bases that add a rate or a period declare their own version with a second
    // argument.
    bool initWithAction(ActionInterval *action);
    void startWithTarget(Node *target) override;
    void stop() override;
    // inner->update(ease(t)).
    void update(float t) override;
    // Lends the pointer without a retain; a caller that keeps it longer than the wrapper must
    // retain it.
    ActionInterval *getInnerAction() const { return inner_; }

    // The curve: progress in, eased progress out.
    virtual float ease(float t) const = 0;

    // A curve by the name data files give it ("in", "out", "inOut", and "sine", "quad", "expo",
    // "back", "bounce", "elastic" with an "In", "Out" or "InOut" suffix), held by the pointer; null
    // for an unknown name.
    static std::shared_ptr<ActionEase> createByName(const std::string &name);

protected:
    // Null until an init method has accepted an action, so ease() must not depend on it.
    ActionInterval *inner_ = nullptr;
};

// Power curves with a rate.
class EaseRateAction : public ActionEase {
public:
    // Hides the one-argument initWithAction of ActionEase, so a rate curve cannot be set up by
    // accident without its rate.
    bool initWithAction(ActionInterval *action, float rate);
    float getRate() const { return rate_; }
    // Stored as given. EaseOut uses 1 / rate as its exponent, so the rate must not be 0.
    void setRate(float rate) { rate_ = rate; }

protected:
    // With the default of 2, EaseIn is t squared: half time gives 0.25.
    float rate_ = 2.0f;
};

// t^rate.
class EaseIn : public EaseRateAction {
public:
    static EaseIn *create(ActionInterval *action, float rate);
    float ease(float t) const override;
    EaseIn *clone() const override;
    // EaseIn of the reversed action with 1 / rate.
    EaseIn *reverse() const override;
};

// t^(1/rate).
class EaseOut : public EaseRateAction {
public:
    // A rate of 2 takes the square root, so 0.25 becomes 0.5. An EaseIn of rate 0.5 draws the same
    // curve.
    static EaseOut *create(ActionInterval *action, float rate);
    float ease(float t) const override;
    EaseOut *clone() const override;
    EaseOut *reverse() const override;
};

// Joins both directions in one curve, so its reverse can stay in the same class.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut *create(ActionInterval *action, float rate);
    float ease(float t) const override;
    EaseInOut *clone() const override;
    EaseInOut *reverse() const override;
};

// reverse() returns the wide ActionEase type, which leaves room for a different curve class; the
// InOut curves promise their own type instead.
class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn *create(ActionInterval *action);
    // The usual 2^(10(t - 1)) is 1/1024 at 0, not 0, so meeting the exact end points needs the
    // ends handled apart from the formula.
    float ease(float t) const override;
    EaseExponentialIn *clone() const override;
    ActionEase *reverse() const override;
};

class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut *create(ActionInterval *action);
    float ease(float t) const override;
    EaseExponentialOut *clone() const override;
    ActionEase *reverse() const override;
};

class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut *create(ActionInterval *action);
    float ease(float t) const override;
    EaseExponentialInOut *clone() const override;
    EaseExponentialInOut *reverse() const override;
};

// The usual sine start, 1 - cos(t * pi / 2), is gentle: half time gives about 0.293.
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn *create(ActionInterval *action);
    float ease(float t) const override;
    EaseSineIn *clone() const override;
    ActionEase *reverse() const override;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut *create(ActionInterval *action);
    float ease(float t) const override;
    EaseSineOut *clone() const override;
    ActionEase *reverse() const override;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut *create(ActionInterval *action);
    float ease(float t) const override;
    EaseSineInOut *clone() const override;
    EaseSineInOut *reverse() const override;
};

// Back curves overshoot by the usual 1.70158.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn *create(ActionInterval *action);
    float ease(float t) const override;
    EaseBackIn *clone() const override;
    ActionEase *reverse() const override;
};

// Runs past 1 before it settles. An inner Sequence, Spawn or Repeat takes progress of 1 or more as
// its end, so it completes at the first overshoot.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut *create(ActionInterval *action);
    float ease(float t) const override;
    EaseBackOut *clone() const override;
    ActionEase *reverse() const override;
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut *create(ActionInterval *action);
    float ease(float t) const override;
    EaseBackInOut *clone() const override;
    EaseBackInOut *reverse() const override;
};

// Bounce progress stays in 0..1 but runs backwards at times. An inner Sequence follows that only
// within its current child, as it does not return to finished ones.
class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn *create(ActionInterval *action);
    float ease(float t) const override;
    EaseBounceIn *clone() const override;
    ActionEase *reverse() const override;
};

class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut *create(ActionInterval *action);
    float ease(float t) const override;
    EaseBounceOut *clone() const override;
    ActionEase *reverse() const override;
};

class EaseBounceInOut : public ActionEase {
public:
    static EaseBounceInOut *create(ActionInterval *action);
    float ease(float t) const override;
    EaseBounceInOut *clone() const override;
    EaseBounceInOut *reverse() const override;
};

// Elastic curves with a period (0.3 by default).
class EaseElastic : public ActionEase {
public:
    bool initWithAction(ActionInterval *action, float period);
    float getPeriod() const { return period_; }
    // The usual elastic formula divides by the period, so it must not be 0; a shorter period packs
    // in more swings.
    void setPeriod(float period) { period_ = period; }

protected:
    float period_ = 0.3f;
};

class EaseElasticIn : public EaseElastic {
public:
    // The default 0.3 is repeated in the three elastic create() functions and in period_, so
    // change them together.
    static EaseElasticIn *create(ActionInterval *action, float period = 0.3f);
    float ease(float t) const override;
    EaseElasticIn *clone() const override;
    ActionEase *reverse() const override;
};

class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut *create(ActionInterval *action, float period = 0.3f);
    float ease(float t) const override;
    EaseElasticOut *clone() const override;
    ActionEase *reverse() const override;
};

class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut *create(ActionInterval *action, float period = 0.3f);
    float ease(float t) const override;
    EaseElasticInOut *clone() const override;
    EaseElasticInOut *reverse() const override;
};

// The same curve as EaseIn with rate 2, without a rate to store.
class EaseQuadraticActionIn : public ActionEase {
public:
    static EaseQuadraticActionIn *create(ActionInterval *action);
    float ease(float t) const override;
    EaseQuadraticActionIn *clone() const override;
    ActionEase *reverse() const override;
};

class EaseQuadraticActionOut : public ActionEase {
public:
    static EaseQuadraticActionOut *create(ActionInterval *action);
    float ease(float t) const override;
    EaseQuadraticActionOut *clone() const override;
    ActionEase *reverse() const override;
};

class EaseQuadraticActionInOut : public ActionEase {
public:
    static EaseQuadraticActionInOut *create(ActionInterval *action);
    float ease(float t) const override;
    EaseQuadraticActionInOut *clone() const override;
    EaseQuadraticActionInOut *reverse() const override;
};

}  // namespace engine
