// The canned animations that repeat, draw random numbers or work on more than one node: forever
// hops and pulses, drifting, shaking, 3-D turns, swaps; and the small helpers around widgets.
#include <string>
#include <vector>

#include "CannedActionSupport.h"
#include "Shared/Tools/ShakeAction.h"
#include "Shared/Tools/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Random.h"
#include "engine/scene/ParticleSystem.h"

using engine::Node;
using engine::Vec2;

namespace canned {
namespace {

class LoopsAndShakesTest : public CannedActionTest {
protected:
    // The random source is static and outlives the test, so it is reset here; otherwise the
    // scripted draws would carry over into whichever test runs next.
    ~LoopsAndShakesTest() override { engine::Random::setRand48Source(nullptr); }

    // The 48-bit generator hands out these draws in turn, then repeats the last.
    void ScriptDraws(std::vector<long> draws) {
        // The index lives behind a shared pointer because the lambda's own captures are const and
        // the lambda may be copied: every copy then advances the same sequence. The draws are
        // captured by value, as the parameter is gone when they are used.
        auto next = std::make_shared<size_t>(0);
        engine::Random::setRand48Source([draws, next]() {
            // With draws {2, 130} the third and later calls give 130 again. The list must hold at
            // least one value, since size() - 1 wraps round on an empty one.
            const long value = draws[std::min(*next, draws.size() - 1)];
            ++*next;
            return value;
        });
    }
};

TEST_F(LoopsAndShakesTest, AForeverHopCallsBackAtTheTopOfEveryHop) {
    std::vector<int> calls;
    node_->setPosition(0, 0);
    actions()->JeteNode2Angle(node_, true, 0.1f, true, engine::CallFunc::create(NoteFrame(calls)));
    // Each round: 0.1 s wait, 0.5 s up, then the 0.5 s fall under a 0.9 s wobble.
    Step(FrameOf(0.6));
    EXPECT_NEAR(node_->getPositionY(), 25.0f, 1e-3f);
    Step(FrameOf(0.9));
    EXPECT_NEAR(node_->getPositionY(), 0.0f, 1e-3f);
    EXPECT_NEAR(node_->getRotation(), 0.0f, 1e-3f);
    // Two more rounds of 0.1 + 0.5 + 0.9 = 1.5 s each. The top comes 0.6 s into a round, hence
    // calls at 0.6, 2.1 and 3.6 s.
    Step(FrameOf(1.5) * 2);
    EXPECT_EQ(calls, std::vector<int>({FrameOf(0.6), FrameOf(2.1), FrameOf(3.6)}));
    // The whole endless hop counts as one running action on the node, however many rounds have
    // passed.
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
}

TEST_F(LoopsAndShakesTest, AForeverPulseRunsItsCallbackOncePerCycle) {
    std::vector<int> calls;
    // A cycle lasts 0.5 s, which is 30 frames, so two seconds hold four callbacks.
    actions()->PulseNode(node_, 1.2f, 0.9f, 0.5f, true, true, engine::CallFunc::create(NoteFrame(calls)));
    Step(FrameOf(2.0));
    EXPECT_EQ(calls, std::vector<int>({30, 60, 90, 120}));
}

TEST_F(LoopsAndShakesTest, ForeverRockingAndSquashingKeepGoingBetweenTheirBounds) {
    actions()->RockNode(node_, 5.0f, true, 0.25f, true);
    Node *squash = AddNode();
    actions()->NodeCuteForever(squash, 0.1f, 1.0f, 0.5f);
    // Both bounds start at the rest angle, so a node that rocked to one side only would leave the
    // other bound at 0 and fail.
    float lowest = 0.0f;
    float highest = 0.0f;
    for (int i = 0; i < 600; ++i) {
        Step();
        lowest = std::min(lowest, node_->getRotation());
        highest = std::max(highest, node_->getRotation());
    }
    EXPECT_NEAR(lowest, -5.0f, 1e-3f);
    EXPECT_NEAR(highest, 5.0f, 1e-3f);
    // A round of the squash is 0.4 + 0.6 + 0.5 s: after 10 s it rests, 0.9 s later the next round peaks.
    EXPECT_NEAR(squash->getScaleX(), 1.0f, 1e-4f);
    // Ten seconds are six rounds of 1.5 s plus 1.0 s, which is where the 0.5 s rest begins. The
    // 0.9 s cover that rest and the first 0.4 s of the next round, at whose end the node is 0.1
    // wider and 0.1 flatter.
    Step(FrameOf(0.9));
    EXPECT_NEAR(squash->getScaleX(), 1.1f, 1e-4f);
    EXPECT_NEAR(squash->getScaleY(), 0.9f, 1e-4f);
}

TEST_F(LoopsAndShakesTest, FlutterDriftsToRandomPointsAlternatingBetweenTheHalves) {
    // Draws per drift: time, x, y.
    ScriptDraws({2, 130, 41, 0, 7, 3});
    node_->setPosition(100, 100);
    const Vec2 centre(100, 100);
    // The area is centred on the given point: x runs from 0 to 200 and y from 60 to 140, with the
    // halves meeting at y = 100.
    actions()->NodeFlutter(node_, centre, engine::Size(200, 80), true);
    // 5 s to x = 0 + 130 % 200, y = 100 + 41 % 40 (upper half: the node started at the centre).
    Step(FrameOf(2.5));
    // Halfway through the drift only the direction is checked; the exact point is checked once the
    // 5 s are over.
    EXPECT_GT(node_->getPositionY(), 100.0f);
    Step(FrameOf(5.0) - FrameOf(2.5));
    EXPECT_NEAR(node_->getPositionX(), 130.0f, 1e-3f);
    EXPECT_NEAR(node_->getPositionY(), 101.0f, 1e-3f);
    // Then 3 s to x = 7, y = 60 + 3 (lower half), eased both ways.
    Step(FrameOf(1.5));
    // An easing that is symmetric at both ends has covered half the way at half the time: 130 -
    // 61.5 = 68.5.
    EXPECT_NEAR(node_->getPositionX(), 130.0f + (7.0f - 130.0f) * 0.5f, 1e-2f);
    Step(FrameOf(1.5));
    EXPECT_NEAR(node_->getPositionX(), 7.0f, 1e-3f);
    EXPECT_NEAR(node_->getPositionY(), 63.0f, 1e-3f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
}

TEST_F(LoopsAndShakesTest, FlutterInAnAreaTooSmallToDrawFromStaysAtItsEdge) {
    ScriptDraws({0, 999});
    node_->setPosition(50, 10);
    // Width 0.5 and half the height, also 0.5, both come to 0 as whole numbers, so there is no
    // range to take a remainder from. The target is then the corner itself: x = 50 - 0.25, and y =
    // 50, the bottom of the upper half, since the node starts below the centre.
    actions()->NodeFlutter(node_, Vec2(50, 50), engine::Size(0.5f, 1.0f), true);
    Step(FrameOf(3.0));
    EXPECT_NEAR(node_->getPositionX(), 49.75f, 1e-3f);
    EXPECT_NEAR(node_->getPositionY(), 50.0f, 1e-3f);
}

TEST_F(LoopsAndShakesTest, AShakeGrowsWithItsProgressAndEndsWhereItStarted) {
    // Draws of 0 are the far negative end of [0, 1): each axis at -strength x progress.
    ScriptDraws({0});
    node_->setPosition(40, 40);
    actions()->ShakeNode(node_, 0.5f, 10.0f, 4.0f);
    // Half of the 30 frames, so half the strength: x = 40 - 5 = 35 and y = 40 - 2 = 38.
    Step(15);
    EXPECT_NEAR(node_->getPositionX(), 40.0f - 10.0f * 0.5f, 1e-3f);
    EXPECT_NEAR(node_->getPositionY(), 40.0f - 4.0f * 0.5f, 1e-3f);
    Step(15);
    // The offset is largest just before the end, so the node is only back in place because the
    // action restores the start position as it finishes.
    EXPECT_EQ(node_->getPosition(), Vec2(40, 40));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);

    // One strength for both axes; the upper end of the draws pushes the other way.
    ScriptDraws({(1L << 31) - 1});
    ShakeAction *shake = ShakeAction::create(1.0f, 6.0f);
    ASSERT_NE(shake, nullptr);
    // The copy is run instead of the original, so this also checks that clone() carries over the
    // duration and the strength.
    node_->runAction(shake->clone());
    Step(30);
    EXPECT_NEAR(node_->getPositionX(), 43.0f, 1e-3f);
    EXPECT_NEAR(node_->getPositionY(), 43.0f, 1e-3f);
}

TEST_F(LoopsAndShakesTest, A3dTurnRunsItsCountOrForeverAndOtherCountsDoNothing) {
    actions()->NodeRotate3D(node_, 0.5f, 2);
    Step(FrameOf(0.25));
    EXPECT_NEAR(node_->getRotation3D().y, -180.0f, 1e-3f);
    // Now 1.25 s in. Two turns of -360 degrees take 1.0 s, so the node has stopped at -720 and the
    // action is gone.
    Step(FrameOf(1.0));
    EXPECT_NEAR(node_->getRotation3D().y, -720.0f, 1e-3f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);

    actions()->NodeRotate3D(node_, 0.5f, -1);
    // A new turn puts the angle left by the last one back to 0 at once, before any frame.
    EXPECT_EQ(node_->getRotation3D().y, 0.0f);
    Step(FrameOf(5.0));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    for (int count : {0, -2}) {
        actions()->NodeRotate3D(node_, 0.5f, count);
        // The one action is the endless turn from above: a count of 0 or -2 neither adds another
        // nor stops it.
        EXPECT_EQ(node_->getNumberOfRunningActions(), 1u) << count;
    }
}

TEST_F(LoopsAndShakesTest, SwappedNodesTradePlacesAndTheCallbackFollowsTheSecondWobble) {
    Node *other = AddNode();
    node_->setPosition(0, 0);
    other->setPosition(100, 20);
    std::vector<int> calls;
    actions()->SwapSlot(node_, other, engine::CallFunc::create(NoteFrame(calls)));
    Step(FrameOf(0.5));
    EXPECT_EQ(node_->getPosition(), Vec2(100, 20));
    EXPECT_EQ(other->getPosition(), Vec2(0, 0));
    // The places are already traded at 0.5 s, but this node is still wobbling; the callback has to
    // wait for that to end at 0.9 s.
    EXPECT_NE(other->getRotation(), 0.0f);
    Step(FrameOf(0.9) - FrameOf(0.5) + 2);
    EXPECT_EQ(calls, std::vector<int>({FrameOf(0.9)}));
    EXPECT_NEAR(node_->getRotation(), 0.0f, 1e-4f);
    EXPECT_NEAR(other->getRotation(), 0.0f, 1e-4f);
}

TEST_F(LoopsAndShakesTest, NodeInStartsFromTheStartEvenWhenMovedDuringTheWait) {
    actions()->NodeIn(node_, Vec2(-50, 0), Vec2(50, 0), 0.2f);
    EXPECT_EQ(node_->getPosition(), Vec2(-50, 0));
    Step(6);
    // Six frames fall inside the 0.2 s wait, which is twelve. A move relative to the position
    // found afterwards would end at (600, 500) and not at the given end.
    node_->setPosition(500, 500);
    Step(FrameOf(0.7) - 6);
    EXPECT_EQ(node_->getPosition(), Vec2(50, 0));
}

TEST_F(LoopsAndShakesTest, VibrateAndBlinkEndOnTheirRestState) {
    node_->setPosition(10, 10);
    actions()->VibrateNode(node_, Vec2(3, 3));
    Step(3);
    EXPECT_NE(node_->getPositionY(), 3.0f);
    Step(4);
    // The node rests at the point passed in, not at (10, 10) where it stood before the shake.
    EXPECT_EQ(node_->getPosition(), Vec2(3, 3));

    actions()->BlinkNode(node_, 3, false);
    Step(FrameOf(0.5) + 1);
    EXPECT_TRUE(node_->isVisible());
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    actions()->BlinkNode(node_, 3, true);
    // Four times the length of the finite blink, so an action still running here is the endless
    // one.
    Step(FrameOf(2.0));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
}

TEST_F(LoopsAndShakesTest, PointsStoredAsTextReadBackAsWritten) {
    const struct {
        const char *text;
        Vec2 point;
    } cases[] = {
        {nullptr, {0, 0}},    {"{12.5,-3}", {12.5f, -3}}, {"{7}", {7, 0}}, {"7,3", {0, 0}},
        {"{ 1 , 2}", {1, 0}}, {"{1, 2}", {1, 2}},         {"", {0, 0}},    {"{x,4}", {0, 0}},
    };
    // The braces are required, and a missing or unreadable y gives 0. Blanks before a number are
    // skipped, but one before the comma ends the reading: "{ 1 , 2}" gives (1, 0) while "{1, 2}"
    // gives (1, 2).
    for (const auto &c : cases) {
        // A std::string cannot be built from a null pointer, so the null case is traced under a
        // name.
        SCOPED_TRACE(c.text ? c.text : "null");
        EXPECT_EQ(ActionCollection::toPoint(c.text), c.point);
    }
    EXPECT_EQ(Utils::pointToString(Vec2(1.5f, 2)), "{1.500000,2.000000}");
    // Both values are exact as floats and within six decimals, so the round trip can be compared
    // for equality.
    EXPECT_EQ(Utils::toPoint(Utils::pointToString(Vec2(-320.25f, 1e6f))), Vec2(-320.25f, 1e6f));
}

TEST_F(LoopsAndShakesTest, AWidgetGoesBackToItsStoredHomePosition) {
    node_->setAttribute(ActionCollection::kHomePositionKey, Utils::pointToString(Vec2(120, 80)));
    node_->setPosition(0, 0);
    node_->setLocalZOrder(4);
    // With a duration of 0 the node is home before any frame runs, and the order of -1 leaves its
    // z order at 4.
    actions()->restoreWidgetPosition(node_, 0.0f, -1);
    EXPECT_EQ(node_->getPosition(), Vec2(120, 80));
    EXPECT_EQ(node_->getLocalZOrder(), 4);

    node_->setPosition(0, 0);
    // An order of 0 is a real value and is applied at once, while the move takes 30 frames at even
    // speed: x = 60 of 120 after 15.
    actions()->restoreWidgetPosition(node_, 0.5f, 0);
    EXPECT_EQ(node_->getLocalZOrder(), 0);
    Step(15);
    EXPECT_NEAR(node_->getPositionX(), 60.0f, 1e-3f);
    Step(15);
    EXPECT_EQ(node_->getPosition(), Vec2(120, 80));
}

TEST_F(LoopsAndShakesTest, ShowWidgetItemShowsTheDirectChildrenOnly) {
    Node *child = Node::create();
    Node *grandchild = Node::create();
    child->setVisible(false);
    grandchild->setVisible(false);
    child->addChild(grandchild);
    node_->addChild(child);
    node_->setVisible(false);
    // The node itself stays hidden too: only the flags one level below it change.
    actions()->showWidgetItem(node_);
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(grandchild->isVisible());
    EXPECT_FALSE(node_->isVisible());
}

TEST_F(LoopsAndShakesTest, AParticleAddedOnANodeRemovesItselfWhenDone) {
    harness_.writeResource("particles/star.json",
                           R"({"format": "particle", "duration": 0.5, "maxParticles": 10, "life": 0.25})");
    actions()->addParticleOnNode("particles/star.json", node_, Vec2(12, 34), 7);
    ASSERT_EQ(node_->getChildrenCount(), 1u);
    auto *particle = dynamic_cast<engine::ParticleSystem *>(node_->getChildren()[0]);
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getPosition(), Vec2(12, 34));
    EXPECT_EQ(particle->getLocalZOrder(), 7);
    EXPECT_TRUE(particle->isAutoRemoveOnFinish());
    // Emission lasts 0.5 s and the last particle lives 0.25 s longer, so the system is done after
    // 0.75 s; the two extra frames leave room for its removal.
    Step(FrameOf(0.75) + 2);
    EXPECT_EQ(node_->getChildrenCount(), 0u);

    // A particle file that does not exist must add no child, not even an empty one.
    actions()->addParticleOnNode("particles/missing.json", node_, Vec2(), 0);
    EXPECT_EQ(node_->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace canned
