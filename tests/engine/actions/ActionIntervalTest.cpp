// Interval actions: exact end values, interpolation, stacking of moves, the short turn of RotateTo,
// blinking, jumping, and interval actions of our own built on the base.
#include <cmath>
#include <functional>
#include <iterator>

#include "ActionTestSupport.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

namespace {

// Runs interval actions on nodes for a counted number of 1/60 s frames and compares the node's
// state half-way and at the end. Half-way values get a small tolerance, while most end values are
// compared exactly. Table tests give each case its own node, so that cases cannot disturb each
// other. Jitter and HalfMoveBy stand for subclasses outside the engine: they depend on the base's
// start, stop, clone and protected state, so a change to those shows up here.
class ActionIntervalTest : public actiontest::ActionTest {};

TEST_F(ActionIntervalTest, ActionsEndExactlyOnTheirTargetValues) {
    struct Case {
        const char *name;
        std::function<Action *()> make;
        std::function<void(Node *)> check;
    };
    // The start values and goals are deliberately not round, so a last step that adds up fractions
    // instead of landing on the goal would miss EXPECT_EQ. The relative moves expect the start
    // (10.1, 3.3) plus their delta, computed in the same float arithmetic.
    const Case cases[] = {
        {"MoveTo", [] { return MoveTo::create(0.7f, Vec2(123.45f, -67.89f)); },
         [](Node *n) { EXPECT_EQ(n->getPosition(), Vec2(123.45f, -67.89f)); }},
        {"eased MoveTo", [] { return EaseElasticOut::create(MoveTo::create(0.5f, Vec2(0.3f, 999.7f))); },
         [](Node *n) { EXPECT_EQ(n->getPosition(), Vec2(0.3f, 999.7f)); }},
        {"MoveBy", [] { return MoveBy::create(0.85f, Vec2(0.1f, -0.7f)); },
         [](Node *n) { EXPECT_EQ(n->getPosition(), Vec2(10.1f, 3.3f) + Vec2(0.1f, -0.7f)); }},
        {"ScaleTo", [] { return ScaleTo::create(0.35f, 0.2f); },
         [](Node *n) {
             EXPECT_EQ(n->getScaleX(), 0.2f);
             EXPECT_EQ(n->getScaleY(), 0.2f);
         }},
        {"ScaleTo x y", [] { return EaseBackOut::create(ScaleTo::create(0.5f, 0.3f, 1.4f)); },
         [](Node *n) {
             EXPECT_EQ(n->getScaleX(), 0.3f);
             EXPECT_EQ(n->getScaleY(), 1.4f);
         }},
        {"RotateTo", [] { return RotateTo::create(0.85f, 33.3f); },
         [](Node *n) { EXPECT_EQ(n->getRotation(), 33.3f); }},
        {"FadeTo", [] { return FadeTo::create(0.56f, 77); }, [](Node *n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"TintTo", [] { return TintTo::create(0.3f, 120, 121, 122); },
         [](Node *n) { EXPECT_EQ(n->getColor(), Color3B(120, 121, 122)); }},
        {"JumpTo", [] { return JumpTo::create(1.0f, Vec2(200.7f, 13.1f), 200.0f, 1); },
         [](Node *n) { EXPECT_EQ(n->getPosition(), Vec2(200.7f, 13.1f)); }},
        {"JumpBy", [] { return JumpBy::create(0.1f, Vec2(4, 0), 6.0f, 2); },
         [](Node *n) { EXPECT_EQ(n->getPosition(), Vec2(10.1f, 3.3f) + Vec2(4, 0)); }},
    };
    for (const Case &c : cases) {
        Node *node = addNode();
        node->setPosition(10.1f, 3.3f);
        node->setScale(1.3f);
        // More than a full turn, so RotateTo has to reduce it to 10.7 first; from there 33.3 is
        // 22.6 degrees away and is reached without a further turn.
        node->setRotation(370.7f);
        node->setOpacity(200);
        node->runAction(c.make());
        // The longest case lasts 1 s, which is 60 frames; one more leaves room for its removal.
        step(61);
        SCOPED_TRACE(c.name);
        c.check(node);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionIntervalTest, MovesAddUpWithOtherMovementOfTheirNode) {
    node_->setPosition(100, 100);
    // From (100, 100) the MoveTo has a delta of (0, 60), so the two moves work on different axes
    // and at frame 30 have given 30 each.
    node_->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    node_->runAction(MoveTo::create(1.0f, Vec2(100, 160)));
    step(30);
    EXPECT_NEAR(node_->getPositionX(), 130.0f, 1e-3f);
    EXPECT_NEAR(node_->getPositionY(), 130.0f, 1e-3f);
    // Someone else moves the node half-way: both moves carry the shift to their ends.
    node_->setPosition(node_->getPosition() + Vec2(-5, 7));
    // The node now stands at (125, 137) and the second half adds 30 on each axis, giving (155,
    // 167). The MoveTo thus ends 7 above its named goal instead of undoing the shift.
    step(30);
    EXPECT_NEAR(node_->getPositionX(), 155.0f, 1e-3f);
    EXPECT_NEAR(node_->getPositionY(), 167.0f, 1e-3f);
}

TEST_F(ActionIntervalTest, RotateToTurnsTheShortWayFromTheReducedStart) {
    struct Case {
        float from, to, half, end;
    };
    // The start loses its full turns but keeps its sign, then a difference beyond 180 is changed
    // by 360. 725 becomes 5, and -30 is 35 back, so half is -12.5. From 350 to 10 is -340, turned
    // into +20, so it ends at 370. Starting at -350, 90 is 440 away, cut to 80, which ends at
    // -270. A difference of exactly 180 stays positive, and 720 from 0 gives no turn at all.
    const Case cases[] = {
        {0, 90, 45, 90},        {350, 10, 360, 370}, {10, 350, 0, -10}, {370, 90, 50, 90},
        {-350, 90, -310, -270}, {0, 720, 0, 0},      {0, 180, 90, 180}, {725, -30, -12.5f, -30},
    };
    for (const Case &c : cases) {
        Node *node = addNode();
        node->setRotation(c.from);
        node->runAction(RotateTo::create(1.0f, c.to));
        step(30);
        EXPECT_NEAR(node->getRotation(), c.half, 1e-3f) << c.from << " -> " << c.to;
        step(30);
        EXPECT_EQ(node->getRotation(), c.end) << c.from << " -> " << c.to;
    }
}

TEST_F(ActionIntervalTest, ValuesInterpolateAsTheirNamesSay) {
    node_->setOpacity(0);
    node_->setColor(Color3B(0, 100, 200));
    node_->setScale(2.0f);
    // ScaleBy multiplies: 2 goes to 6 in x and to 1 in y, so half-way gives 4 and 1.5. Opacity and
    // colour are whole numbers, hence a tolerance of 1 (255 / 2 is 127.5). Green starts at its
    // goal and must not move.
    node_->runAction(Spawn::create({FadeIn::create(1.0f), TintTo::create(1.0f, 200, 100, 0),
                                    ScaleBy::create(1.0f, 3.0f, 0.5f), RotateBy::create(1.0f, 90.0f),
                                    JumpBy::create(1.0f, Vec2(100, 0), 50.0f, 1)}));
    step(30);
    EXPECT_NEAR(node_->getOpacity(), 127, 1);
    EXPECT_NEAR(node_->getColor().r, 100, 1);
    EXPECT_EQ(node_->getColor().g, 100);
    EXPECT_NEAR(node_->getColor().b, 100, 1);
    EXPECT_NEAR(node_->getScaleX(), 4.0f, 1e-4f);
    EXPECT_NEAR(node_->getScaleY(), 1.5f, 1e-4f);
    EXPECT_NEAR(node_->getRotation(), 45.0f, 1e-3f);
    // Top of the hop.
    EXPECT_NEAR(node_->getPositionX(), 50.0f, 1e-3f);
    // The hop follows 4 * height * t * (1 - t), which at t = 0.5 is the full 50; the delta itself
    // has no y part.
    EXPECT_NEAR(node_->getPositionY(), 50.0f, 1e-3f);
    step(30);
    EXPECT_EQ(node_->getOpacity(), 255);
    EXPECT_EQ(node_->getScaleX(), 6.0f);
    EXPECT_EQ(node_->getScaleY(), 1.0f);
    EXPECT_EQ(node_->getRotation(), 90.0f);
    EXPECT_EQ(node_->getPosition(), Vec2(100, 0));

    node_->runAction(FadeOut::create(0.5f));
    step(30);
    EXPECT_EQ(node_->getOpacity(), 0);
}

TEST_F(ActionIntervalTest, RotateByTurnsInThreeDimensions) {
    node_->runAction(RotateBy::create(1.0f, Vec3(0, 180, 45)));
    step(30);
    EXPECT_NEAR(node_->getRotation3D().y, 90.0f, 1e-3f);
    step(30);
    // The x axis has no turn of its own and must stay exactly 0.
    EXPECT_EQ(node_->getRotation3D(), Vec3(0, 180, 45));
}

TEST_F(ActionIntervalTest, BlinkTogglesAndRestoresTheOriginalVisibility) {
    struct Case {
        bool visible;
    };
    // Both start states are needed: an action that simply showed the node at its end would pass
    // with the visible one alone.
    for (const Case c : {Case{true}, Case{false}}) {
        Node *node = addNode();
        node->setVisible(c.visible);
        int changes = 0;
        bool last = c.visible;
        node->runAction(Blink::create(0.5f, 3));
        for (int f = 0; f < 30; ++f) {
            step();
            if (node->isVisible() != last) ++changes;
            last = node->isVisible();
        }
        // Three blinks are six half-phases with five borders between them. The bound leaves open
        // whether the start or the end adds another change.
        EXPECT_GE(changes, 5);
        EXPECT_EQ(node->isVisible(), c.visible);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// A jitter of our own, built like the game's: it overrides start, stop and update and reads the base.
class Jitter : public ActionInterval {
public:
    // A failed init gives back the reference from new at once; on success autorelease takes it
    // over, so a caller who keeps the action must retain it.
    static Jitter *create(float duration, float strength) {
        auto *action = new Jitter();
        if (!action->initWithDuration(duration)) {
            action->release();
            return nullptr;
        }
        action->strength_ = strength;
        action->autorelease();
        return action;
    }
    // The centre can be read only now, since create does not know the node. The base start comes
    // first because update and stop rely on target_.
    void startWithTarget(Node *target) override {
        ActionInterval::startWithTarget(target);
        centre_ = target->getPosition();
    }
    // Places the node from centre_ and t alone, so steps do not add up. Strength 8 at t = 0.5
    // shifts x by 4, from 50 to 54.
    void update(float t) override {
        ++updates;
        last_elapsed = getElapsed();
        target_->setPosition(centre_ + Vec2(strength_ * t, -strength_ * t));
    }
    // Puts the node back while target_ is still in use, then lets the base end the run.
    void stop() override {
        target_->setPosition(centre_);
        ActionInterval::stop();
    }
    int updates = 0;
    double last_elapsed = 0.0;

private:
    Vec2 centre_;
    float strength_ = 0.0f;
};

// A move of our own that reads the base's start, previous position and delta.
class HalfMoveBy : public MoveBy {
public:
    static HalfMoveBy *create(float duration, const Vec2 &delta) {
        auto *action = new HalfMoveBy();
        action->initWithDuration(duration, delta);
        action->autorelease();
        return action;
    }
    // Computes from the start, so it overwrites movement from elsewhere, unlike the engine's
    // moves. previous_position_ is stored to keep the base's record in line with where the node
    // really is.
    void update(float t) override {
        const Vec2 position = start_position_ + position_delta_ * (t * 0.5f);
        target_->setPosition(position);
        previous_position_ = position;
    }
    // Copies the duration and the full delta, not the state of a run; halving happens in update,
    // so a clone is not halved twice.
    HalfMoveBy *clone() const override { return create(duration_, position_delta_); }
};

TEST_F(ActionIntervalTest, OwnIntervalActionsOverrideTheBaseAndReadItsState) {
    Jitter *jitter = Jitter::create(0.5f, 8.0f);
    // The counters and clone are read after the run has ended, when the node no longer holds the
    // action.
    jitter->retain();
    node_->setPosition(50, 50);
    node_->runAction(jitter);
    step(15);
    EXPECT_EQ(jitter->updates, 15);
    EXPECT_NEAR(jitter->last_elapsed, 0.25, 1e-6);
    EXPECT_NEAR(node_->getPositionX(), 54.0f, 1e-3f);
    step(15);
    // The last update puts the node at (58, 42); being back at (50, 50) proves that stop ran.
    EXPECT_EQ(node_->getPosition(), Vec2(50, 50));
    // Not copyable: it does not override clone.
    EXPECT_EQ(jitter->clone(), nullptr);
    jitter->release();

    Node *other = addNode();
    // Half of 40 leaves the node at x = 20, and the second move has to start from there, not from
    // the full delta.
    other->runAction(
        Sequence::create({HalfMoveBy::create(0.5f, Vec2(40, 0)), MoveBy::create(0.5f, Vec2(0, 10))}));
    step(60);
    EXPECT_EQ(other->getPosition(), Vec2(20, 10));
}

TEST_F(ActionIntervalTest, BadArgumentsGiveNull) {
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction *>{}), nullptr);
    // One null in the list refuses the whole sequence instead of being skipped.
    EXPECT_EQ(Sequence::create({DelayTime::create(1.0f), nullptr}), nullptr);
    EXPECT_EQ(Spawn::createWithTwoActions(nullptr, DelayTime::create(1.0f)), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseSineOut::create(nullptr), nullptr);
    EXPECT_EQ(Blink::create(1.0f, 0), nullptr);
    // A negative duration is no duration: the action ends in its first step.
    DelayTime *negative = DelayTime::create(-1.0f);
    ASSERT_NE(negative, nullptr);
    node_->runAction(negative);
    step();
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

}  // namespace
