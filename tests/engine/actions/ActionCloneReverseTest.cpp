// Clones run on their own; reverses undo what they reverse; actions without a reverse answer null.
#include <functional>
#include <iterator>

#include "ActionTestSupport.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

namespace {

// Adds nothing of its own: `node_`, addNode() and step() come from the shared base, and step(60)
// plays one second.
class ActionCloneReverseTest : public actiontest::ActionTest {};

TEST_F(ActionCloneReverseTest, CloneRunsIndependentlyOfItsOriginal) {
    Sequence *original = Sequence::create({MoveBy::create(0.5f, Vec2(30, 0)), ScaleTo::create(0.5f, 2.0f)});
    original->setTag(5);
    Sequence *copy = original->clone();
    ASSERT_NE(copy, nullptr);
    // The copy is not run until 30 frames later, so the test holds a reference of its own to keep
    // it alive until then, and gives it back at the end.
    copy->retain();
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->getDuration(), 1.0f);
    // The tag 5 set on the original is not carried over to the clone.
    EXPECT_EQ(copy->getTag(), Action::INVALID_TAG);
    Node *other = addNode();
    other->setPosition(100, 0);
    node_->runAction(original);
    // The original is half a second ahead when the copy starts, so state shared between them would
    // disturb one of the two. The copy moves its own node from 100 to 130.
    step(30);
    other->runAction(copy);
    step(60);
    EXPECT_EQ(node_->getPosition(), Vec2(30, 0));
    EXPECT_EQ(other->getPosition(), Vec2(130, 0));
    EXPECT_EQ(other->getScaleX(), 2.0f);
    copy->release();
}

// The node starts away from the defaults, at (10, 10) and scale 2, so a reverse that merely reset
// it to zero or one would be noticed.
TEST_F(ActionCloneReverseTest, ReversedChainBringsTheNodeBack) {
    node_->setPosition(10, 10);
    node_->setScale(2.0f);
    Sequence *there =
        Sequence::create({MoveBy::create(0.25f, Vec2(30, -20)), JumpBy::create(0.25f, Vec2(5, 0), 20, 2),
                          ScaleBy::create(0.25f, 4.0f, 0.5f), RotateBy::create(0.25f, 30.0f),
                          EaseBackOut::create(MoveBy::create(0.25f, Vec2(0, 7))),
                          Repeat::create(MoveBy::create(0.1f, Vec2(1, 1)), 3), DelayTime::create(0.1f)});
    Sequence *back = there->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getDuration(), there->getDuration());
    node_->runAction(Sequence::createWithTwoActions(there, back));
    // One way takes 5 × 0.25 + 3 × 0.1 + 0.1 = 1.65 s. Both ways are 3.3 s or 198 frames, so 200
    // is just enough for the action to finish and be removed.
    step(200);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(node_->getPositionX(), 10.0f, 1e-4f);
    EXPECT_NEAR(node_->getPositionY(), 10.0f, 1e-4f);
    EXPECT_NEAR(node_->getScaleX(), 2.0f, 1e-5f);
    EXPECT_NEAR(node_->getScaleY(), 2.0f, 1e-5f);
    EXPECT_NEAR(node_->getRotation(), 0.0f, 1e-4f);
}

TEST_F(ActionCloneReverseTest, ReversedSpawnKeepsItsShorterActionsAtTheEnd) {
    // Going out, the short move fills the first half second and then rests. Played backwards the
    // rest comes first, so x and y return at different times.
    Spawn *spawn = Spawn::create({MoveBy::create(1.0f, Vec2(60, 0)), MoveBy::create(0.5f, Vec2(0, 30))});
    node_->runAction(Sequence::createWithTwoActions(spawn, spawn->reverse()));
    step(60);
    // The reversed spawn has already had the frame's leftover (a few nanoseconds).
    EXPECT_NEAR(node_->getPositionX(), 60.0f, 1e-3f);
    EXPECT_NEAR(node_->getPositionY(), 30.0f, 1e-3f);
    step(30);
    // The short move comes back only in the second half of the reversed spawn.
    EXPECT_NEAR(node_->getPositionX(), 30.0f, 1e-3f);
    EXPECT_NEAR(node_->getPositionY(), 30.0f, 1e-3f);
    // The last half second takes x from 30 to 0 and y from 30 to 0 together, both ending with the
    // spawn.
    step(30);
    EXPECT_NEAR(node_->getPositionX(), 0.0f, 1e-3f);
    EXPECT_NEAR(node_->getPositionY(), 0.0f, 1e-3f);
}

TEST_F(ActionCloneReverseTest, ReversesPairUpAndAbsoluteActionsHaveNone) {
    // A dynamic_cast of null is null, so each of these checks covers both that a reverse exists
    // and that it has the right type.
    EXPECT_NE(dynamic_cast<FadeOut *>(FadeIn::create(1.0f)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<FadeIn *>(FadeOut::create(1.0f)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Hide *>(Show::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Show *>(Hide::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<EaseExponentialOut *>(EaseExponentialIn::create(DelayTime::create(1))->reverse()),
              nullptr);
    EXPECT_NE(dynamic_cast<EaseBackIn *>(EaseBackOut::create(DelayTime::create(1))->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<EaseBounceOut *>(EaseBounceIn::create(DelayTime::create(1))->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<EaseElasticIn *>(EaseElasticOut::create(DelayTime::create(1))->reverse()),
              nullptr);
    // The reverse of a rate-based ease has the inverse rate: 1 / 2.0 = 0.5.
    EXPECT_EQ(EaseIn::create(DelayTime::create(1), 2.0f)->reverse()->getRate(), 0.5f);
    EXPECT_EQ(Blink::create(1.0f, 3)->reverse()->getDuration(), 1.0f);

    // Functions rather than ready-made actions, so each action is created only when its case runs.
    // Scaling by 0 is listed although it is relative, because no factor brings a size back from
    // zero.
    const std::function<FiniteTimeAction *()> absolute[] = {
        [] { return MoveTo::create(1, Vec2(1, 1)); },
        [] { return ScaleTo::create(1, 2); },
        [] { return RotateTo::create(1, 90); },
        [] { return FadeTo::create(1, 10); },
        [] { return TintTo::create(1, Color3B::BLACK); },
        [] { return JumpTo::create(1, Vec2(1, 1), 5, 1); },
        [] { return Place::create(Vec2(1, 1)); },
        [] { return RemoveSelf::create(); },
        [] { return SetScale::create(2); },
        [] { return ScaleBy::create(1, 0.0f); },
        [] {
            // One part without a reverse is enough: the delay could be reversed, but the sequence
            // as a whole answers null instead of a shortened chain.
            return Sequence::create({DelayTime::create(1), MoveTo::create(1, Vec2(1, 1))});
        },
        [] {
            return Spawn::create({DelayTime::create(1), FadeTo::create(1, 10)});
        },
        [] { return Repeat::create(MoveTo::create(1, Vec2(1, 1)), 2); },
        [] { return EaseSineOut::create(MoveTo::create(1, Vec2(1, 1))); },
    };
    for (size_t i = 0; i < std::size(absolute); ++i) {
        // Called through the base pointer, so it is the virtual reverse() that has to answer null.
        // The index tells which case failed, as the functions have no names.
        EXPECT_EQ(absolute[i]()->reverse(), nullptr) << "case " << i;
    }
}

}  // namespace
