// Animations played by table id and their movement and frame events routed back to the object.
#include <string>
#include <vector>

#include "GameObjectFixture.h"
#include "Implementary/GameObject/GameAniEventObject.h"
#include "Implementary/Screen/AnimationTools.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/ArmatureAnimation.h"

using namespace gameobject_test;
using engine::MovementEventType;
using engine::Vec2;

namespace {

// Both kinds of handler append to seen_, so one list shows movement and frame events in the order
// they arrived. The tests play by table id, step frames and compare what Take returns.
class AnimationEventsTest : public GameObjectTest {
protected:
    AnimationEventsTest() {
        armature_ = AddArmature("tool", Vec2(200, 200));
        object_ = Keep(GameAniEventObject::Create());
        object_->InitAniEventObj(armature_, true);
    }

    // The handler keeps a raw pointer to the fixture. A type other than START and COMPLETE is
    // written as " loop".
    AniEventMovementHandler Movement(const std::string &name) {
        return [this, name](MovementEventType type) {
            seen_.push_back(name + (type == MovementEventType::START      ? " start"
                                    : type == MovementEventType::COMPLETE ? " complete"
                                                                          : " loop"));
        };
    }

    AniEventFrameHandler Frames() {
        return [this](const std::string &event) { seen_.push_back("frame " + event); };
    }

    // The swap empties seen_, so the next call returns just the lines added after this one.
    std::vector<std::string> Take() {
        std::vector<std::string> seen;
        seen.swap(seen_);
        return seen;
    }

    int CurrentFrame() const { return armature_->getAnimation()->getCurrentFrameIndex(); }

    engine::Armature *armature_ = nullptr;
    GameAniEventObject *object_ = nullptr;
    std::vector<std::string> seen_;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(AnimationEventsTest, StoredMovementHandlerHearsOnlyItsOwnMovement) {
    // Hidden first, so the visibility check below proves that the play call itself shows the
    // armature.
    armature_->setVisible(false);
    EXPECT_TRUE(object_->PlayMovementEventAni(kAniTouch, Movement("touch")));
    EXPECT_TRUE(armature_->isVisible());
    // "touch" has 6 frames, so 8 steps carry it past its end.
    Step(8);
    EXPECT_EQ(Take(), (Lines{"touch start", "touch complete"}));
    // An empty handler keeps the stored one, which does not hear another movement.
    EXPECT_TRUE(object_->PlayMovementEventAni(kAniRelease, AniEventMovementHandler()));
    Step(8);
    EXPECT_TRUE(Take().empty());
    // No handler is passed here; the lines come from the one stored for "touch" at the start of
    // the test.
    EXPECT_TRUE(object_->PlayAni(kAniTouch));
    Step(8);
    EXPECT_EQ(Take(), (Lines{"touch start", "touch complete"}));
}

TEST_F(AnimationEventsTest, FrameEventsReachTheStoredHandlerAndAFailedPlayLeavesNoCallbacks) {
    EXPECT_TRUE(object_->PlayFrameEventAni(kAniHit, Frames()));
    // The key is the movement's name, not its table id. "hit start" is heard although this comes
    // after the play call, so the start is reported later than that call.
    object_->SetEventMovementInfo("hit", Movement("hit"));
    Step(14);
    EXPECT_EQ(Take(), (Lines{"hit start", "frame hit", "hit complete"}));

    // Id 20 has a table row, but its movement "nope" is not in the armature, so the play fails on
    // the movement and not on the id.
    EXPECT_FALSE(object_->PlayAni(kAniMissingMovement));
    // Played behind the object's back, the movement reports to nobody.
    ASSERT_TRUE(AnimationTools::SharedAnimationTools()->PlayAnimation(armature_, kAniHit));
    // Fourteen steps pass both the event at frame 4 and the end of the 12-frame movement, so an
    // empty list means the callbacks are detached, not that the events are still to come.
    Step(14);
    EXPECT_TRUE(Take().empty());
}

TEST_F(AnimationEventsTest, PausedMovementResumesWithItsFrameEvents) {
    // Nothing has been paused yet, so there is nothing to resume.
    EXPECT_FALSE(object_->ResumeAni(kAniHit));
    EXPECT_TRUE(object_->PlayFrameEventAni(kAniHit, Frames()));
    // Two frames stop short of the event at frame 4.
    Step(2);
    object_->PauseAni();
    EXPECT_TRUE(object_->IsPauseAni(kAniHit));
    EXPECT_FALSE(object_->IsPlayAni(kAniHit));
    // Unpaused, these ten frames would run past frame 4, so silence shows that the pause holds.
    Step(10);
    EXPECT_TRUE(Take().empty());
    // The empty handler leaves the stored one in place, and the movement goes on to the event it
    // had not reached.
    EXPECT_TRUE(object_->ResumeFrameEventAni(kAniHit, AniEventFrameHandler()));
    Step(10);
    EXPECT_EQ(Take(), (Lines{"frame hit"}));
}

TEST_F(AnimationEventsTest, PlayingOneMovementAfterAnotherEndsOnTheSecond) {
    EXPECT_TRUE(object_->PlayAni(kAniTouch, kAniLong));
    // Right after the call the first id is the current one; the second waits its turn.
    EXPECT_TRUE(object_->IsCurrentAni(kAniTouch));
    EXPECT_FALSE(object_->PlayAni(kAniTouch, kAniMissingMovement));
    // Played once, the 6-frame movement leaves the armature hidden when it ends.
    EXPECT_TRUE(object_->PlayAniOnce(kAniTouch));
    Step(8);
    EXPECT_FALSE(armature_->isVisible());
}

TEST_F(AnimationEventsTest, ReversePlayStartsAtTheMirroredFrame) {
    struct Case {
        int forward_frames;  // frames of "long" played first
        int reverse_id;
        int n;
    };
    const Case cases[] = {{8, kAniLong, 3}, {8, kAniLong, 1}, {8, kAniLong, 0}, {17, kAniTouch, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward_frames << " " << c.reverse_id << " " << c.n);
        ASSERT_TRUE(object_->PlayAni(kAniLong));
        Step(c.forward_frames);
        const int f = CurrentFrame();
        // The lengths of "long" and "touch" in the fixture's armature file.
        const int duration = c.reverse_id == kAniLong ? 20 : 6;
        const int n = c.n < 1 ? 1 : c.n;
        // Integer division drops the remainder. With f at 8 on the 20-frame "long", n = 3 gives 19
        // - 3 * 2 = 13 and n = 1 gives 19 - 8 = 11. With f at 17 on the 6-frame "touch" the result
        // is 5 - 17 = -12, which is clamped to 0.
        int expected = duration - 1 - n * (f / n);
        if (expected < 0) expected = 0;
        EXPECT_TRUE(object_->PlayReverseAni(c.reverse_id, c.n));
        EXPECT_EQ(CurrentFrame(), expected);
    }
    // Id 99 has no table row; the play is refused and logged once.
    EXPECT_FALSE(object_->PlayReverseAni(99, 1));
    EXPECT_EQ(GameLines("GameAniObject function:PlayReverseAni").size(), 1u);
}

TEST_F(AnimationEventsTest, StopAllStopsTheNodeAndItsAnimation) {
    // "idle" loops, so it would still be playing without the stop.
    EXPECT_TRUE(object_->PlayAni(kAniIdle));
    armature_->runAction(engine::MoveBy::create(1.0f, Vec2(10, 0)));
    object_->StopAll();
    EXPECT_FALSE(object_->IsPlayAni());
    EXPECT_EQ(armature_->getNumberOfRunningActions(), 0u);
    // Bones: a sprite display answers, a missing bone is logged.
    EXPECT_NE(object_->GetBone("tip"), nullptr);
    // This bone exists, but its one display has the type "none", so there is no sprite to return.
    EXPECT_EQ(object_->GetBone("empty"), nullptr);
    EXPECT_EQ(object_->GetBone("nope"), nullptr);
    EXPECT_EQ(GameLines("GameAniObject function:GetBone").size(), 1u);
    EXPECT_EQ(object_->GetBoneArea("tip").size.width, 20.0f);
    // The tip's centre is 40 to the right of the armature's at (200, 200), so its 20 x 20 area
    // starts at (240 - 10, 200 - 10).
    EXPECT_EQ(object_->GetBoneAreaInWorld("tip").origin, Vec2(230, 190));
}
