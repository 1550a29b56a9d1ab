// Movement timing, events, seeking, pausing and callbacks that reshape the playback.
#include "ArmatureFixture.h"

using armature_test::ArmatureTest;
using engine::Armature;
using engine::ArmatureAnimation;
using Strings = std::vector<std::string>;

// At 60 fps and 60 steps a second one step is one frame, so an event keyed at frame 10 is stamped
// 10, and the 24 frames are over at step 24.
TEST_F(ArmatureTest, NonLoopingMovementReportsStartEventsAndCompleteAtItsFrames) {
    Armature *pet = addPet();
    ASSERT_NE(pet, nullptr);
    ArmatureAnimation *animation = pet->getAnimation();
    ASSERT_TRUE(animation->play("hit"));
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_EQ(animation->getCurrentFrameIndex(), 0);
    EXPECT_TRUE(events_.empty()) << "START comes with the next update, not from inside play";

    step(5);
    EXPECT_EQ(animation->getCurrentFrameIndex(), 5);
    // Makes 30 steps in all, six more than the movement has, to show that nothing is reported
    // after COMPLETE.
    step(25);
    EXPECT_EQ(events_, (Strings{"1 START hit", "10 hit1@body 10/10", "11 hit2@- 11/11", "24 COMPLETE hit"}));
    EXPECT_TRUE(animation->isComplete());
    EXPECT_FALSE(animation->isPlaying());
    // Playback rests on the last frame, 24 - 1 = 23, and the movement stays the current one; only
    // its raw duration reads 24.
    EXPECT_EQ(animation->getCurrentFrameIndex(), 23);
    EXPECT_EQ(animation->getCurrentMovementID(), "hit");
    EXPECT_EQ(animation->getRawDuration(), 24);
}

// On the first step playback has already moved to frame 1, so the event at frame 0 reads 0/1. When
// a pass ends, playback lands on 0 exactly and the same event reads 0/0, after LOOP_COMPLETE.
TEST_F(ArmatureTest, LoopingMovementReportsEachPassAndLoopCompleteAtEachEnd) {
    Armature *pet = addPet();
    ASSERT_NE(pet, nullptr);
    ASSERT_TRUE(pet->getAnimation()->play("idle"));
    // Two passes of 30 and one step more, which leaves the index at 1.
    step(61);
    EXPECT_EQ(events_, (Strings{"1 START idle", "1 step@body 0/1", "15 blink@head 15/15", "30 LOOP_COMPLETE idle",
                                "30 step@body 0/0", "45 blink@head 15/15", "60 LOOP_COMPLETE idle",
                                "60 step@body 0/0"}));
    EXPECT_TRUE(pet->getAnimation()->isPlaying());
    EXPECT_FALSE(pet->getAnimation()->isComplete());
    EXPECT_EQ(pet->getAnimation()->getCurrentFrameIndex(), 1);
}

TEST_F(ArmatureTest, LoopArgumentOverridesTheMovementsOwnSetting) {
    Armature *pet = addPet();
    ASSERT_NE(pet, nullptr);
    // "hit" does not loop by its own setting; the last argument, 1, makes it loop, and each end
    // then reports LOOP_COMPLETE in place of COMPLETE.
    ASSERT_TRUE(pet->getAnimation()->play("hit", -1, 1));
    // One pass of 24 and ten steps of the next, just enough to see hit1 again at step 34.
    step(34);
    EXPECT_EQ(events_, (Strings{"1 START hit", "10 hit1@body 10/10", "11 hit2@- 11/11", "24 LOOP_COMPLETE hit",
                                "34 hit1@body 10/10"}));

    events_.clear();
    frame_ = 0;
    // The opposite case: 0 makes the looping "idle" play once, so it completes at step 30.
    ASSERT_TRUE(pet->getAnimation()->play("idle", -1, 0));
    step(31);
    EXPECT_EQ(events_.back(), "30 COMPLETE idle");
    EXPECT_TRUE(pet->getAnimation()->isComplete());
}

// At speed 2 a step covers two frames: step 5 reaches 10, and step 6 goes from 10 to 12, so hit2,
// keyed at 11, is reported as 11/12. At speed 0.5 frame 11 is reached at step 22 and the end at
// 48.
TEST_F(ArmatureTest, SpeedScaleMovesEventsAndCompletion) {
    struct Case {
        float speed;
        Strings expected;
    };
    const Case cases[] = {
        {1.0f, {"1 START hit", "10 hit1@body 10/10", "11 hit2@- 11/11", "24 COMPLETE hit"}},
        {2.0f, {"1 START hit", "5 hit1@body 10/10", "6 hit2@- 11/12", "12 COMPLETE hit"}},
        {0.5f, {"1 START hit", "20 hit1@body 10/10", "22 hit2@- 11/11", "48 COMPLETE hit"}},
    };
    Armature *pet = addPet();
    ASSERT_NE(pet, nullptr);
    for (const Case &c : cases) {
        events_.clear();
        frame_ = 0;
        pet->getAnimation()->setSpeedScale(c.speed);
        ASSERT_TRUE(pet->getAnimation()->play("hit"));
        // Longer than the slowest case needs, 48 steps, so a late or repeated event would show up
        // in the list.
        step(60);
        EXPECT_EQ(events_, c.expected) << "speed " << c.speed;
    }
    // A negative speed is refused with one error and leaves the 0.5 of the last case in force.
    pet->getAnimation()->setSpeedScale(-1.0f);
    EXPECT_EQ(pet->getAnimation()->getSpeedScale(), 0.5f);
    EXPECT_EQ(errorCount(), 1u);
}

TEST_F(ArmatureTest, OneBigStepReportsEveryPassedEventOnceInOrder) {
    Armature *pet = addPet();
    ASSERT_NE(pet, nullptr);
    ASSERT_TRUE(pet->getAnimation()->play("hit"));
    // One second is 60 frames, far past the end of "hit". Both events and COMPLETE come in this
    // one step, in frame order, with the reached frame held at 23.
    bigStep(1.0f);
    EXPECT_EQ(events_, (Strings{"1 START hit", "1 hit1@body 10/23", "1 hit2@- 11/23", "1 COMPLETE hit"}));

    events_.clear();
    ASSERT_TRUE(pet->getAnimation()->play("idle"));
    step();
    bigStep(1.0f);  // from frame 1 on by 60 frames: two loop ends
    // From frame 1, 60 more frames make 61: ends at 30 and 60, then frame 1 of a third pass.
    // Events of a pass that runs out read 29 as the reached frame, those of the last pass read 1.
    EXPECT_EQ(events_, (Strings{"2 START idle", "2 step@body 0/1", "3 blink@head 15/29", "3 LOOP_COMPLETE idle",
                                "3 step@body 0/29", "3 blink@head 15/29", "3 LOOP_COMPLETE idle",
                                "3 step@body 0/1"}));
    EXPECT_EQ(pet->getAnimation()->getCurrentFrameIndex(), 1);
}

TEST_F(ArmatureTest, PlayByIndexAndMissingMovementsAreLoggedFailures) {
    Armature *pet = addPet();
    ASSERT_NE(pet, nullptr);
    ArmatureAnimation *animation = pet->getAnimation();
    EXPECT_EQ(animation->getMovementCount(), 3);
    // The index follows the order in the file: 0 is "idle", 1 "hit", 2 "jump".
    ASSERT_TRUE(animation->playWithIndex(2));
    EXPECT_EQ(animation->getCurrentMovementID(), "jump");
    EXPECT_EQ(animation->getRawDuration(), 12);
    EXPECT_FALSE(animation->isLooping());
    EXPECT_EQ(animation->getMovementDuration("idle"), 30);
    EXPECT_TRUE(animation->hasMovement("hit"));
    // Names are matched with their case. Asking with hasMovement logs nothing, unlike a failed
    // play.
    EXPECT_FALSE(animation->hasMovement("Hit"));
    EXPECT_EQ(errorCount(), 0u);

    EXPECT_FALSE(animation->playWithIndex(3));
    EXPECT_FALSE(animation->playWithIndex(-1));
    EXPECT_FALSE(animation->play("Hit"));
    // An unknown name has a duration of 0, and it is the fourth logged failure after the two bad
    // indices and "Hit".
    EXPECT_EQ(animation->getMovementDuration("nope"), 0);
    EXPECT_EQ(errorCount(), 4u);
    EXPECT_EQ(animation->getCurrentMovementID(), "jump");
    // The failed calls must leave "jump" as it was, so it still starts on the first step and ends
    // on the twelfth.
    step(12);
    EXPECT_EQ(events_, (Strings{"1 START jump", "12 COMPLETE jump"}));
}

TEST_F(ArmatureTest, GotoAndPauseHoldsTheFrameUntilResumed) {
    Armature *pet = addPet();
    ASSERT_NE(pet, nullptr);
    ArmatureAnimation *animation = pet->getAnimation();
    ASSERT_TRUE(animation->play("hit"));
    step(3);
    // Jumping from frame 3 to 23 passes hit1 and hit2 without reporting them; only frames that are
    // played through bring events.
    ASSERT_TRUE(animation->gotoAndPause(23));  // the last frame
    step(10);
    EXPECT_EQ(animation->getCurrentFrameIndex(), 23);
    EXPECT_TRUE(animation->isPaused());
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(events_, (Strings{"1 START hit"}));
    animation->resume();
    // Three steps before the seek and ten while held make this step 14; it moves from 23 to 24,
    // which is the end.
    step();
    EXPECT_EQ(events_.back(), "14 COMPLETE hit");

    // From a held frame, its own events come when playing goes on.
    events_.clear();
    // Seeking also takes back the completed state, so a finished movement can be played again from
    // a chosen frame.
    ASSERT_TRUE(animation->gotoAndPause(10));
    EXPECT_FALSE(animation->isComplete());
    step(2);
    EXPECT_TRUE(events_.empty());
    animation->resume();
    // This step goes from 10 to 11 and reports both ends: hit1 was not reported by the seek and
    // comes now as 10/11.
    step();
    EXPECT_EQ(events_, (Strings{"17 hit1@body 10/11", "17 hit2@- 11/11"}));

    EXPECT_TRUE(animation->gotoAndPlay(99));  // clamped to the last frame, logged
    // The call still counts as a success, though the clamping is logged as an error.
    EXPECT_EQ(animation->getCurrentFrameIndex(), 23);
    EXPECT_EQ(errorCount(), 1u);
}

// Playback can be held in several ways, and each must keep the frame: the animation's own pause,
// the node's pause and leaving the scene. Only stop gives the movement up.
TEST_F(ArmatureTest, PauseStopAndTheNodesOwnPauseHoldPlayback) {
    Armature *pet = addPet();
    ASSERT_NE(pet, nullptr);
    ArmatureAnimation *animation = pet->getAnimation();
    ASSERT_TRUE(animation->play("idle"));
    step(4);
    animation->pause();
    step(5);
    EXPECT_EQ(animation->getCurrentFrameIndex(), 4);
    animation->resume();
    step();
    EXPECT_EQ(animation->getCurrentFrameIndex(), 5);

    pet->pause();  // the node-list pause
    step(5);
    EXPECT_EQ(animation->getCurrentFrameIndex(), 5);
    EXPECT_TRUE(animation->isPlaying()) << "the animation itself is not paused";
    pet->resume();
    step();
    EXPECT_EQ(animation->getCurrentFrameIndex(), 6);

    // Off the scene nothing advances; back on it, playback goes on (its schedule comes back too).
    pet->retain();
    // The removal gives up the scene's reference; the retain before it keeps the armature alive
    // for the steps off the scene.
    pet->removeFromParent();
    step(5);
    EXPECT_EQ(animation->getCurrentFrameIndex(), 6);
    scene_->addChild(pet);
    // Released only after addChild, when the scene holds a reference again.
    pet->release();
    step();
    EXPECT_EQ(animation->getCurrentFrameIndex(), 7);

    animation->stop();
    // More than a full pass of 30, so a movement that was not really stopped would report a loop
    // end.
    step(40);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->getCurrentMovementID(), "");
    // After stop there is no current movement to seek in, so this fails.
    EXPECT_FALSE(animation->gotoAndPlay(3));
    EXPECT_EQ(events_, (Strings{"1 START idle", "1 step@body 0/1"}));
}

// play succeeds here, but START and the frames come from updates, and an armature outside the
// running scene gets none.
TEST_F(ArmatureTest, ArmatureOffTheSceneNeverStarts) {
    ASSERT_TRUE(load());
    Armature *loose = Armature::create("pet");
    ASSERT_NE(loose, nullptr);
    // No scene holds this armature, so the test keeps its own reference through the 30 steps and
    // gives it back at the end.
    loose->retain();
    record(loose);
    ASSERT_TRUE(loose->getAnimation()->play("hit"));
    step(30);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(loose->getAnimation()->getCurrentFrameIndex(), 0);
    loose->release();
}

TEST_F(ArmatureTest, CallbacksMayPlayAnotherMovementAndReplaceThemselves) {
    Armature *pet = addPet();
    ASSERT_NE(pet, nullptr);
    ArmatureAnimation *animation = pet->getAnimation();
    // Replaces only the movement callback of the recorder; the frame events still come from the
    // one set in record.
    animation->setMovementEventCallFunc([&](Armature *armature, engine::MovementEventType type,
                                            const std::string &id) {
        events_.push_back(std::to_string(frame_) + " " + armature_test::kMovementNames[static_cast<int>(type)] +
                          " " + id);
        if (type == engine::MovementEventType::COMPLETE) {
            // Clears the callback from inside its own call, so the engine must not use the stored
            // function again after this. It also keeps "jump" out of the list.
            armature->getAnimation()->setMovementEventCallFunc(nullptr);
            armature->getAnimation()->play("jump");
        }
    });
    ASSERT_TRUE(animation->play("hit"));
    // 24 steps for "hit" and 12 for "jump" end at step 36, leaving four to spare.
    step(40);
    EXPECT_EQ(events_, (Strings{"1 START hit", "10 hit1@body 10/10", "11 hit2@- 11/11", "24 COMPLETE hit"}));
    EXPECT_EQ(animation->getCurrentMovementID(), "jump");
    EXPECT_TRUE(animation->isComplete()) << "jump ran its 12 frames from update 25 on";
    EXPECT_EQ(animation->getCurrentFrameIndex(), 11);
}

TEST_F(ArmatureTest, FrameCallbackMayStopTheMovementOrRemoveItsArmature) {
    Armature *pet = addPet();
    ASSERT_NE(pet, nullptr);
    pet->getAnimation()->setFrameEventCallFunc([&](engine::Bone *, const std::string &name, int, int) {
        events_.push_back(name);
        // hit2 and COMPLETE are due in the same big step; stopping here must drop them both.
        pet->getAnimation()->stop();
    });
    ASSERT_TRUE(pet->getAnimation()->play("hit"));
    bigStep(1.0f);
    EXPECT_EQ(events_, (Strings{"1 START hit", "hit1"})) << "what was left of the step is not reported";

    // The scene holds the last reference; the armature goes while its own update runs.
    events_.clear();
    pet->getAnimation()->setFrameEventCallFunc([&](engine::Bone *bone, const std::string &name, int, int) {
        events_.push_back(name);
        // This may destroy the armature and its animation while the update is still reporting
        // events. The update must notice it before going on, and the test must not use pet
        // afterwards.
        bone->getArmature()->removeFromParent();
    });
    ASSERT_TRUE(pet->getAnimation()->play("hit"));
    bigStep(1.0f);
    EXPECT_EQ(events_, (Strings{"2 START hit", "hit1"}));
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    // Runs on without the armature, to show that no update is still scheduled for it.
    step(3);
}
