// Armatures and particles through the animation tools: placement, visibility, events at their
// frames, seeking, the queries, bone skins and particles by table id.
#include <string>
#include <vector>

#include "AnimToolsFixture.h"
#include "Implementary/Screen/AnimationTools.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/Bone.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

namespace animtools_test {
namespace {

using Strings = std::vector<std::string>;
// Indexed by the integer value of engine::MovementEventType, so the order of the names must stay
// that of the enum.
const char *kMovement[] = {"START", "COMPLETE", "LOOP_COMPLETE"};

class AnimationToolsTest : public AnimToolsTest {
protected:
    // An anchor of (0.5, 0.5) on a 200 x 100 node lies at (100, 50), and z-order 7 differs from a
    // node's default of 0. An armature that failed to take over either value would therefore show
    // up in the placement test.
    AnimationToolsTest() {
        parent_ = engine::Node::create();
        parent_->setContentSize(engine::Size(200, 100));
        parent_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        parent_->setLocalZOrder(7);
        scene_->addChild(parent_);
    }

    static AnimationTools *tools() { return AnimationTools::SharedAnimationTools(); }

    // A tool armature (row 1) under the parent, its movement and frame events recorded.
    engine::Armature *AddTool() {
        engine::Armature *tool = tools()->AddAnimation(1, parent_, engine::Vec2(30, 40));
        // EXPECT with an explicit null return, because gtest's ASSERT macros return without a
        // value and do not compile in a function that returns a pointer.
        EXPECT_NE(tool, nullptr);
        if (!tool) return nullptr;
        // Movement events and the frame events below go into the same events_ list, each with its
        // frame in front ("10 hit1"), so one comparison checks the names, the frames and the order
        // of both kinds.
        tool->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature *, engine::MovementEventType type, const std::string &id) {
                Note(std::string(kMovement[static_cast<int>(type)]) + " " + id);
            });
        tool->getAnimation()->setFrameEventCallFunc(
            [this](engine::Bone *, const std::string &name, int, int) { Note(name); });
        return tool;
    }

    engine::Node *parent_ = nullptr;
};

TEST_F(AnimationToolsTest,
       NewArmatureSitsAtTheParentsAnchorForZeroAndElsewhereAsGivenHiddenAtTheParentsZOrder) {
    struct Case {
        engine::Vec2 given;
        engine::Vec2 placed;
    };
    // (0, 0) stands for the parent's anchor: 200 x 0.5 and 100 x 0.5 give (100, 50). The second
    // case shows that both coordinates have to be zero for that, since (0, 1) is taken literally.
    const Case cases[] = {{{0, 0}, {100, 50}}, {{0, 1}, {0, 1}}, {{30, 40}, {30, 40}}};
    for (const Case &c : cases) {
        engine::Armature *tool = tools()->AddAnimation(2, parent_, c.given);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->getPosition(), c.placed) << c.given.x << ", " << c.given.y;
        EXPECT_EQ(tool->getParent(), parent_);
        EXPECT_EQ(tool->getLocalZOrder(), 7);
        EXPECT_EQ(tool->getTag(), 2) << "the id is the tag";
        EXPECT_FALSE(tool->isVisible());
    }
    // The overload that takes a file and an armature name has no table row behind it, so the tag
    // is the number the caller passes.
    engine::Armature *by_file = tools()->AddAnimation("ani/tool.json", "tool", parent_, 99, engine::Vec2());
    ASSERT_NE(by_file, nullptr);
    EXPECT_EQ(by_file->getTag(), 99);
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(AnimationToolsTest, PlayingShowsTheArmatureAndStoppingLeavesItShown) {
    engine::Armature *tool = AddTool();
    ASSERT_NE(tool, nullptr);
    // Frames have to pass before the check, otherwise an armature that started by itself would not
    // yet have sent an event.
    Step(5);
    EXPECT_FALSE(tool->isVisible());
    EXPECT_TRUE(events_.empty()) << "a created armature plays nothing";
    ASSERT_TRUE(tools()->PlayAnimation(tool, 1));
    EXPECT_TRUE(tool->isVisible());
    tools()->StopAnimation(tool);
    EXPECT_TRUE(tool->isVisible());
    // Stopping leaves no current movement at all. That differs from a movement that has run out,
    // which remains the current one.
    EXPECT_FALSE(tools()->IsCurrentAnimation(tool, 1));
}

TEST_F(AnimationToolsTest, MovementAndFrameEventsArriveAtTheirFrames) {
    engine::Armature *tool = AddTool();
    ASSERT_TRUE(tools()->PlayAnimation(tool, 2));
    Step(30);
    // START is sent on the first frame after the call, not during it. The movement is 24 frames
    // long, and the six extra steps show that nothing is sent again after COMPLETE.
    EXPECT_EQ(events_, (Strings{"1 START hit", "10 hit1", "20 hit2", "24 COMPLETE hit"}));

    events_.clear();
    ASSERT_TRUE(tools()->PlayAnimation(tool, "idle"));
    Step(60);
    // Clearing events_ does not reset the frame counter, which stands at 30 here. The idle pass is
    // 30 frames long with its blink 15 frames in, hence 45 and 60, then 75 and 90 for the second
    // pass.
    EXPECT_EQ(events_, (Strings{"31 START idle", "45 blink", "60 LOOP_COMPLETE idle", "75 blink",
                                "90 LOOP_COMPLETE idle"}));
}

TEST_F(AnimationToolsTest, AddAndPlayStartsTheRowsMovementAtOnce) {
    engine::Armature *tool = tools()->AddAnimationAndPlay(2, parent_, engine::Vec2());
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_TRUE(tools()->IsAnimationPlay(tool, 2));
    // Armature durations are counted in frames, which is why the same 24 can be handed to Step
    // below to reach the exact end.
    EXPECT_EQ(tools()->GetAnimationDuration(tool, 2), 24);
    Step(24);
    EXPECT_FALSE(tools()->IsAnimationPlay(tool)) << "a movement played once is over after its frames";
    EXPECT_TRUE(tools()->IsCurrentAnimation(tool, 2));
}

TEST_F(AnimationToolsTest, SeekingPlaysOnFromTheFrameOrHoldsThere) {
    engine::Armature *tool = AddTool();
    // From frame 15 of 24 the event at 20 is 5 frames away and the end 24 - 15 = 9 frames away.
    // START is still sent, although the movement begins in its middle.
    ASSERT_TRUE(tools()->GoToPlayAnimation(tool, 2, 15));
    Step(10);
    EXPECT_EQ(events_, (Strings{"1 START hit", "5 hit2", "9 COMPLETE hit"})) << "hit1 lies before frame 15";

    events_.clear();
    ASSERT_TRUE(tools()->GoToLastFramePlayAnimation(tool, 2));
    // Frame indices count from 0, so the last of 24 frames is 23. A single step from there sends
    // START and COMPLETE together, on frame 11 because the counter stood at 10.
    EXPECT_EQ(tools()->GetAnimationCurrentIndex(tool), 23);
    Step(1);
    EXPECT_EQ(events_, (Strings{"11 START hit", "11 COMPLETE hit"}));

    events_.clear();
    // Seeking to a pause makes the movement current and holds it at the given index; the 30 steps
    // must not move it from 12.
    ASSERT_TRUE(tools()->GoToPauseAnimation(tool, 1, 12));
    Step(30);
    EXPECT_EQ(tools()->GetAnimationCurrentIndex(tool), 12);
    EXPECT_TRUE(tools()->IsCurrentAnimationPause(tool, 1));
    EXPECT_TRUE(tools()->IsAnimationPause(tool));
    EXPECT_FALSE(tools()->IsAnimationPlay(tool, 1)) << "the current movement, but paused";
    tools()->ResumeAnimation(tool);
    EXPECT_TRUE(tools()->IsAnimationPlay(tool, 1));
    EXPECT_FALSE(tools()->IsCurrentAnimationPause(tool, 1));
}

TEST_F(AnimationToolsTest, IdZeroIsNoAnimationWithoutLookingAtTheArmature) {
    // The null armature makes the shortcut visible: if id 0 were not answered first, the null
    // would be looked at and could be logged as a failed check.
    EXPECT_FALSE(tools()->IsCurrentAnimation(nullptr, 0));
    EXPECT_FALSE(tools()->IsCurrentAnimationPause(nullptr, 0));
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(AnimationToolsTest, MissingArmatureRowOrMovementIsALoggedFailureThatChangesNothing) {
    engine::Armature *tool = AddTool();
    ASSERT_TRUE(tools()->PlayAnimation(tool, 1));
    struct Case {
        const char *what;
        bool answer;
    };
    // The calls run here, in the order written, while the array is filled; the loop below only
    // looks at the stored answers. Row 3 is in the table but names a movement this armature lacks,
    // whereas row 77 is not in the table.
    const Case cases[] = {
        {"null armature play", tools()->PlayAnimation(nullptr, 1)},
        {"null armature query", tools()->IsAnimationPlay(nullptr)},
        {"row without table entry", tools()->PlayAnimation(tool, 77)},
        {"movement the armature lacks", tools()->PlayAnimation(tool, 3)},
        {"seek to a missing movement", tools()->GoToPauseAnimation(tool, 3, 1)},
        {"query by a missing row", tools()->IsAnimationPlay(tool, 77)},
    };
    for (const Case &c : cases) EXPECT_FALSE(c.answer) << c.what;
    // Read before the calls further down, so the count belongs to the six cases alone, one logged
    // failure for each.
    EXPECT_EQ(FailedChecks(), 6u);
    EXPECT_TRUE(tools()->IsAnimationPlay(tool, 1)) << "the playing movement goes on";
    EXPECT_EQ(tools()->GetAnimationDuration(tool, 3), 0);
    EXPECT_EQ(tools()->GetAnimationCurrentIndex(nullptr), 0);
    EXPECT_EQ(tools()->AddAnimation(77, parent_, engine::Vec2()), nullptr);
    EXPECT_EQ(tools()->AddAnimationAndPlay(77, parent_, engine::Vec2()), nullptr);
    EXPECT_EQ(tools()->AddAnimation("ani/tool.json", "nobody", parent_, 0, engine::Vec2()), nullptr);
    EXPECT_EQ(tools()->AddAnimation(1, nullptr, engine::Vec2()), nullptr);
    // None of the failed additions above may leave a half-made node under the parent.
    EXPECT_EQ(parent_->getChildrenCount(), 1u) << "only the armature made first";
}

TEST_F(AnimationToolsTest, BoneSkinBecomesTheShownDisplayAndTheFirstDisplayGoes) {
    engine::Armature *tool = AddTool();
    engine::Sprite *skin = engine::Sprite::create("dress/hat.png");
    ASSERT_NE(skin, nullptr);
    tools()->ChangeBoneSkin(tool, "body", skin);
    engine::Bone *body = tool->getBone("body");
    EXPECT_EQ(body->getDisplayCount(), 1) << "a bone with one display ends with the sprite alone";
    // The sprite handed in becomes the display node itself. A widget, as used for the hand,
    // instead gives its frame to a newly made sprite and keeps its own renderer.
    EXPECT_EQ(body->getDisplayRenderNode(), skin);

    // The hand's second display (the empty one) gives way to the sprite, and the first one goes.
    engine::ui::ImageView *image = engine::ui::ImageView::create("dress/hat.png");
    tools()->ChangeBoneSkin(tool, "hand", image);
    engine::Bone *hand = tool->getBone("hand");
    ASSERT_EQ(hand->getDisplayCount(), 1);
    auto *shown = dynamic_cast<engine::Sprite *>(hand->getDisplayRenderNode());
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, image->getImageRenderer()->getSprite()) << "a new sprite of the widget's frame";
    EXPECT_EQ(shown->getTexture(), image->getImageRenderer()->getSprite()->getTexture());

    tools()->ChangeBoneSkin(tool, "tail", engine::Sprite::create("dress/hat.png"));
    // The single failure comes from the unknown bone "tail"; the two skin changes before it logged
    // none.
    EXPECT_EQ(FailedChecks(), 1u);
}

TEST_F(AnimationToolsTest, ParticlesAreNamedAfterTheirRowAndReplaceOnlyWhenAsked) {
    // Counts by name, since the tools name a particle after its table row and replacing works on
    // that name.
    auto count = [this]() {
        size_t n = 0;
        for (engine::Node *child : parent_->getChildren()) n += child->getName() == "Particle_star" ? 1 : 0;
        return n;
    };
    engine::ParticleSystem *first = tools()->AddParticle(1, parent_, engine::Vec2(5, 6), true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPosition(), engine::Vec2(5, 6));
    // Looks for the path within the stored file name, so a directory in front of it does not
    // matter.
    EXPECT_NE(first->getFile().find("particles/star.json"), std::string::npos);
    ASSERT_NE(tools()->AddParticle(1, parent_, engine::Vec2(), true), nullptr);
    EXPECT_EQ(count(), 1u);
    // Without the replace flag a second particle of the same name is added beside the first. The
    // removal below then takes away just one of the two.
    ASSERT_NE(tools()->AddParticle(1, parent_, engine::Vec2(), false), nullptr);
    EXPECT_EQ(count(), 2u);

    const Particle *row = tools()->RemoveParticle(1, parent_);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name(), "Particle_star");
    EXPECT_EQ(count(), 1u);

    EXPECT_EQ(tools()->AddParticle(9, parent_, engine::Vec2(), true), nullptr);
    EXPECT_EQ(tools()->AddParticle(2, parent_, engine::Vec2(), true), nullptr) << "its file is not there";
    EXPECT_EQ(parent_->getChildrenCount(), 1u);
    // One failure for the row that is not in the table and one for the row whose file cannot be
    // found.
    EXPECT_EQ(FailedChecks(), 2u);
}

}  // namespace
}  // namespace animtools_test
