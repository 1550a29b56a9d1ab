// Easing: end points exact, a few mid values of the published curves, and eased chains.
#include <cmath>
#include <functional>

#include "ActionTestSupport.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;
using actiontest::ProgressProbe;

namespace {

// Wraps a probe or a real move in an ease and checks the progress that comes out at the inner end.
// The table and period tests drive the ease by hand with startWithTarget and update, then read the
// probe's last. The other two let the node run the action frame by frame and look at its position.
// A further curve takes one more row in kCurves, with expected worked out from its formula.
class ActionEaseTest : public actiontest::ActionTest {};

// t is the raw progress fed to the ease, expected the value that should reach the wrapped action.
// It may leave 0..1, as the back and elastic rows show.
struct CurveCase {
    const char *name;
    // A factory rather than a ready action: the table is built before a fixture has set up the
    // engine, and the test wants a new probe per row.
    std::function<ActionEase *(ActionInterval *)> make;
    float t;
    float expected;
};

// EaseIn raises t to the rate (0.5^2 = 0.25), EaseOut to its inverse (0.25^(1/2) = 0.5). EaseInOut
// has a row per half: 0.5 * (2 * 0.25)^2 = 0.125, mirrored at 0.75 as 1 - 0.125 = 0.875.
const CurveCase kCurves[] = {
    {"EaseIn 2", [](ActionInterval *a) { return EaseIn::create(a, 2.0f); }, 0.5f, 0.25f},
    {"EaseIn 1.3", [](ActionInterval *a) { return EaseIn::create(a, 1.3f); }, 0.5f, 0.406126f},
    {"EaseOut 2", [](ActionInterval *a) { return EaseOut::create(a, 2.0f); }, 0.25f, 0.5f},
    {"EaseInOut 2 first half", [](ActionInterval *a) { return EaseInOut::create(a, 2.0f); }, 0.25f, 0.125f},
    {"EaseInOut 2 second half", [](ActionInterval *a) { return EaseInOut::create(a, 2.0f); }, 0.75f, 0.875f},
    {"EaseExponentialIn", [](ActionInterval *a) { return EaseExponentialIn::create(a); }, 0.5f, 0.03125f},
    {"EaseExponentialOut", [](ActionInterval *a) { return EaseExponentialOut::create(a); }, 0.5f, 0.96875f},
    {"EaseExponentialInOut", [](ActionInterval *a) { return EaseExponentialInOut::create(a); }, 0.25f,
     0.015625f},
    {"EaseSineIn", [](ActionInterval *a) { return EaseSineIn::create(a); }, 0.5f, 0.292893f},
    {"EaseSineOut", [](ActionInterval *a) { return EaseSineOut::create(a); }, 0.5f, 0.707107f},
    {"EaseSineInOut", [](ActionInterval *a) { return EaseSineInOut::create(a); }, 0.25f, 0.146447f},
    {"EaseBackIn", [](ActionInterval *a) { return EaseBackIn::create(a); }, 0.5f, -0.0876975f},
    {"EaseBackOut", [](ActionInterval *a) { return EaseBackOut::create(a); }, 0.5f, 1.0876975f},
    {"EaseBackInOut", [](ActionInterval *a) { return EaseBackInOut::create(a); }, 0.25f, -0.0996818f},
    {"EaseBounceIn", [](ActionInterval *a) { return EaseBounceIn::create(a); }, 0.5f, 0.234375f},
    {"EaseBounceOut", [](ActionInterval *a) { return EaseBounceOut::create(a); }, 0.5f, 0.765625f},
    {"EaseBounceInOut", [](ActionInterval *a) { return EaseBounceInOut::create(a); }, 0.25f, 0.1171875f},
    {"EaseElasticIn", [](ActionInterval *a) { return EaseElasticIn::create(a); }, 0.5f, -0.015625f},
    {"EaseElasticOut", [](ActionInterval *a) { return EaseElasticOut::create(a); }, 0.5f, 1.015625f},
    {"EaseElasticInOut", [](ActionInterval *a) { return EaseElasticInOut::create(a); }, 0.25f, -0.0078125f},
    {"EaseQuadraticActionIn", [](ActionInterval *a) { return EaseQuadraticActionIn::create(a); }, 0.5f,
     0.25f},
    {"EaseQuadraticActionOut", [](ActionInterval *a) { return EaseQuadraticActionOut::create(a); }, 0.5f,
     0.75f},
    {"EaseQuadraticActionInOut", [](ActionInterval *a) { return EaseQuadraticActionInOut::create(a); }, 0.75f,
     0.875f},
};

TEST_F(ActionEaseTest, CurvesFixTheirEndsAndFollowThePublishedFormulas) {
    for (const CurveCase &c : kCurves) {
        SCOPED_TRACE(c.name);
        ProgressProbe *probe = ProgressProbe::create(1.0f);
        ActionEase *ease = c.make(probe);
        // ASSERT leaves the whole test function, so rows after a null ease go unchecked; the next
        // lines dereference it.
        ASSERT_NE(ease, nullptr);
        EXPECT_EQ(ease->getDuration(), 1.0f);
        ease->startWithTarget(node_);
        ease->update(0.0f);
        // The probe's last starts at -1, so a 0 here proves that the ease passed the update on.
        // Both ends are compared without tolerance.
        EXPECT_EQ(probe->last, 0.0f);
        ease->update(c.t);
        EXPECT_NEAR(probe->last, c.expected, 1e-5f);
        ease->update(1.0f);
        EXPECT_EQ(probe->last, 1.0f);
        ease->stop();
    }
}

TEST_F(ActionEaseTest, EasedActionRunsOverTheInnerDurationAndEndsOnTarget) {
    // 0.85 s is 51 frames. At frame 25 progress is about 0.49 and the curve gives 1 - 2^-4.9, so x
    // is near 96.7. Frame 50 still runs, frame 51 ends it.
    node_->runAction(EaseExponentialOut::create(MoveBy::create(0.85f, Vec2(100, 0))));
    step(25);  // just past half-way: exponential-out has covered almost everything
    EXPECT_GT(node_->getPositionX(), 95.0f);
    step(25);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(node_->getPositionX(), 100.0f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionEaseTest, EasedSequenceRunsEveryStepIncludingItsCallbacks) {
    int calls = 0;
    node_->runAction(EaseSineInOut::create(
        Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), CallFunc::create([&] { ++calls; }),
                          MoveBy::create(0.5f, Vec2(0, 10))})));
    step(30);
    // Sine-in-out is symmetric, so half the time is half the chain: the first move just ended.
    EXPECT_NEAR(node_->getPositionX(), 10.0f, 1e-3f);
    step(30);
    // The callback lies right on the half-time border, where rounding of the eased progress could
    // decide its frame, so calls is read after the end.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 10));
}

TEST_F(ActionEaseTest, ElasticPeriodShapesTheCurve) {
    ProgressProbe *probe = ProgressProbe::create(1.0f);
    EaseElasticOut *ease = EaseElasticOut::create(probe, 0.4f);
    EXPECT_EQ(ease->getPeriod(), 0.4f);
    ease->startWithTarget(node_);
    ease->update(0.5f);
    // The shift is a quarter of the period, 0.1, so the sine argument is 2 pi and expected is 1.
    // The EaseElasticOut row in kCurves has 1.015625 at the same t, so an ignored period would
    // fail here.
    const double expected = std::pow(2.0, -5.0) * std::sin((0.5 - 0.1) * 2.0 * M_PI / 0.4) + 1.0;
    EXPECT_NEAR(probe->last, expected, 1e-5);
}

}  // namespace
