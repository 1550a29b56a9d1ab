// The slot actions and the slot tweens built on them: a slot's bone or alpha runs to its end point
// over the frames, the rotations turn the short way, moves stack, fades start from the truncated
// alpha, and a null slot is reported and changes nothing.
#include <functional>
#include <string>
#include <vector>

#include "AnimToolsFixture.h"
#include "Implementary/Screen/SpineTools.h"
#include "Shared/Tools/SlotFadeIn.h"
#include "Shared/Tools/SlotFadeOut.h"
#include "Shared/Tools/SlotFadeTo.h"
#include "Shared/Tools/SlotMoveBy.h"
#include "Shared/Tools/SlotMoveTo.h"
#include "Shared/Tools/SlotRatateBy.h"
#include "Shared/Tools/SlotRatateTo.h"
#include "Shared/Tools/SlotScaleTo.h"
#include "Shared/Tools/SpineCache.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonBone.h"
#include "engine/anim/SkeletonSlot.h"

namespace animtools_test {
namespace {

using Strings = std::vector<std::string>;
using Values = std::vector<float>;

class SlotActionsTest : public AnimToolsTest {
protected:
    // If the skeleton does not load, all three pointers stay null instead of being followed. The
    // slots belong to pet_, which the scene keeps alive, so they are plain pointers that nothing
    // here releases.
    SlotActionsTest() {
        pet_ = SpineCache::SharedSpineCache()->AddSpineAni("spine/pet.json", "spine/pet.atlas");
        if (pet_) scene_->addChild(pet_);
        hat_ = pet_ ? pet_->findSlot("skin_maozi") : nullptr;
        shadow_ = pet_ ? pet_->findSlot("shadow") : nullptr;
    }

    static SpineTools *tools() { return SpineTools::SharedSpineTools(); }

    // The order is fixed: x, y, rotation, scale x, scale y, alpha. Expected values are written in
    // that order, and the tween test picks indices 3 to 5 for scale and alpha.
    static Values Pose(const engine::SkeletonSlot *slot) {
        const engine::SkeletonBone *bone = slot->getBone();
        return {bone->x, bone->y, bone->rotation, bone->scale_x, bone->scale_y, slot->color.a};
    }
    // The size check is an ASSERT so that the loop cannot index past the shorter list. It leaves
    // only this helper, and the calling test goes on.
    static void ExpectNear(const Values &actual, const Values &expected, const std::string &what) {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " [" << i << "]";
    }

    // The head's set-up pose: at (0, 50), turned 0, scaled (2, 0.5); the shadow's alpha is 128 / 255.
    engine::SkeletonAnimation *pet_ = nullptr;
    engine::SkeletonSlot *hat_ = nullptr;
    engine::SkeletonSlot *shadow_ = nullptr;
};

TEST_F(SlotActionsTest, EachSlotActionRunsItsSlotToTheEndPointAndItsCloneDoesTheSame) {
    ASSERT_NE(hat_, nullptr);
    const float a = 128 / 255.0f;
    struct Case {
        const char *name;
        // A factory rather than a finished action, because an action is bound to its slot when it
        // is created and the slot is chosen in the loop.
        std::function<engine::ActionInterval *(engine::SkeletonSlot *)> make;
        // Fades run on the shadow because its alpha starts between the ends. Fading in from 128
        // passes (128 + 255) / 2 = 191.5 half way, and fading out passes 64; the hat, at full
        // alpha, would show no change when fading in.
        bool on_shadow;
        Values half;  // x, y, rotation, scale x, scale y, alpha after 0.5 s of 1 s
        Values end;
    };
    // The hat starts at (0, 50) with scale (2, 0.5). Moving to (20, 10) is thus at (10, 30) half
    // way, while moving by (20, 10) is at (10, 55) and ends at (20, 60).
    const Case cases[] = {
        {"scale to",
         [](engine::SkeletonSlot *s) { return SlotScaleTo::Create(s, 1, 1, 3); },
         false,
         {0, 50, 0, 1.5f, 1.75f, 1},
         {0, 50, 0, 1, 3, 1}},
        {"move to",
         [](engine::SkeletonSlot *s) { return SlotMoveTo::Create(s, 1, engine::Vec2(20, 10)); },
         false,
         {10, 30, 0, 2, 0.5f, 1},
         {20, 10, 0, 2, 0.5f, 1}},
        {"move by",
         [](engine::SkeletonSlot *s) { return SlotMoveBy::Create(s, 1, engine::Vec2(20, 10)); },
         false,
         {10, 55, 0, 2, 0.5f, 1},
         {20, 60, 0, 2, 0.5f, 1}},
        {"turn to",
         [](engine::SkeletonSlot *s) { return SlotRatateTo::Create(s, 1, 90); },
         false,
         {0, 50, 45, 2, 0.5f, 1},
         {0, 50, 90, 2, 0.5f, 1}},
        {"turn by",
         [](engine::SkeletonSlot *s) { return SlotRatateBy::Create(s, 1, -90); },
         false,
         {0, 50, -45, 2, 0.5f, 1},
         {0, 50, -90, 2, 0.5f, 1}},
        {"fade to",
         [](engine::SkeletonSlot *s) { return SlotFadeTo::Create(s, 1, 0); },
         true,
         {0, 0, 0, 1, 1, 64 / 255.0f},
         {0, 0, 0, 1, 1, 0}},
        {"fade in",
         [](engine::SkeletonSlot *s) { return SlotFadeIn::Create(s, 1); },
         true,
         {0, 0, 0, 1, 1, 191.5f / 255.0f},
         {0, 0, 0, 1, 1, 1}},
        {"fade out",
         [](engine::SkeletonSlot *s) { return SlotFadeOut::Create(s, 1); },
         true,
         {0, 0, 0, 1, 1, 64 / 255.0f},
         {0, 0, 0, 1, 1, 0}},
    };
    for (const Case &c : cases) {
        engine::SkeletonSlot *slot = c.on_shadow ? shadow_ : hat_;
        engine::ActionInterval *action = c.make(slot);
        ASSERT_NE(action, nullptr) << c.name;
        // Kept past the frames' pool drains, so the clone is made from the action that ran.
        action->retain();
        // The second pass clones an action that has already finished. The clone has to start
        // afresh with the same slot and goal, and carry over nothing of the elapsed time.
        for (int pass = 0; pass < 2; ++pass) {
            const std::string what = std::string(c.name) + (pass == 0 ? "" : " (clone)");
            // Puts the slot back to its start, since the first pass left it at the end point and a
            // relative move or turn would otherwise go on from there.
            pet_->setToSetupPose();
            EXPECT_FLOAT_EQ(slot->color.a, c.on_shadow ? a : 1.0f);
            pet_->runAction(pass == 0 ? action : action->clone());
            // The frames advance 1/60 s each, so 30 of them are half of the one-second action.
            Step(30);
            ExpectNear(Pose(slot), c.half, what + " half way");
            Step(30);
            // Compared exactly, unlike the half-way pose: an action has to land on its end point
            // without a rounding remainder.
            EXPECT_EQ(Pose(slot), c.end) << what;
        }
        // Gives back the reference taken by the retain above, once the clone no longer needs its
        // source.
        action->release();
    }
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(SlotActionsTest, TurningToAnAngleTakesTheShortWay) {
    struct Case {
        float from, to, half, end;
    };
    // From 350 to 10 the difference of -340 becomes +20, so the bone ends at 370 and not at 10:
    // the end is the start plus the short turn. From 750 the start is first brought down to 30,
    // then turns 60 to 90. From 10 to 350 it turns back by 20 and ends at -10.
    const Case cases[] = {{350, 10, 360, 370}, {-170, 170, -180, -190}, {750, 90, 60, 90}, {10, 350, 0, -10}};
    for (const Case &c : cases) {
        hat_->getBone()->rotation = c.from;
        pet_->runAction(SlotRatateTo::Create(hat_, 1, c.to));
        Step(30);
        EXPECT_NEAR(hat_->getBone()->rotation, c.half, 1e-3f) << c.from << " to " << c.to;
        // Finishes the one-second turn, so no action of this case still turns the bone when the
        // next one sets its own start.
        Step(30);
        EXPECT_EQ(hat_->getBone()->rotation, c.end) << c.from << " to " << c.to;
    }
}

TEST_F(SlotActionsTest, MovesOnOneSlotAddUp) {
    // All three run at once on the same bone. They can add up only if each applies its change
    // since its last frame instead of writing an absolute position. From (0, 50) the move-to
    // contributes (0, 40), the others (20, 0) and (0, 10), which makes (20, 100).
    pet_->runAction(SlotMoveBy::Create(hat_, 1, engine::Vec2(20, 0)));
    pet_->runAction(SlotMoveBy::Create(hat_, 0.5f, engine::Vec2(0, 10)));
    pet_->runAction(SlotMoveTo::Create(hat_, 1, engine::Vec2(0, 90)));
    Step(60);
    // The move-to brings the bone to (0, 90) plus what the two moves added on the way.
    EXPECT_EQ(tools()->GetSlotPos(hat_), engine::Vec2(20, 100));
}

TEST_F(SlotActionsTest, FadeStartsFromTheAlphaTruncatedToAWholeOpacity) {
    shadow_->color.a = 0.5f;
    // The goal equals the truncated start, so the alpha must stay at exactly 127 / 255. A start at
    // 127.5 would still be near 127.49 after the first of 60 frames.
    pet_->runAction(SlotFadeTo::Create(shadow_, 1, 127));
    Step();
    EXPECT_EQ(shadow_->color.a, 127 / 255.0f) << "0.5 x 255 starts at 127, not 127.5";
}

TEST_F(SlotActionsTest, ReversedActionsTakeTheSlotBack) {
    // The three pairs can run side by side because each touches its own part of the pose:
    // position, rotation or alpha.
    engine::ActionInterval *move = SlotMoveBy::Create(hat_, 0.5f, engine::Vec2(20, 10));
    engine::ActionInterval *turn = SlotRatateBy::Create(hat_, 0.5f, 30);
    engine::FadeTo *fade = SlotFadeOut::Create(hat_, 0.5f);
    pet_->runAction(engine::Sequence::create({move, move->reverse()}));
    pet_->runAction(engine::Sequence::create({turn, turn->reverse()}));
    pet_->runAction(engine::Sequence::create({fade, fade->reverse()}));
    // Ends the first half of each sequence at 0.5 s; the next 30 frames run the reversed halves
    // back to the set-up pose.
    Step(30);
    ExpectNear(Pose(hat_), Values{20, 60, 30, 2, 0.5f, 0}, "there");
    Step(30);
    EXPECT_EQ(Pose(hat_), (Values{0, 50, 0, 2, 0.5f, 1}));
}

TEST_F(SlotActionsTest, ANullSlotIsReportedWhenMadeAndWhenStartedAndChangesNothing) {
    const Values before = Pose(hat_);
    // Creating an action for a null slot still returns an action. The report is logged but does
    // not replace the result with null, so code that chains actions keeps working.
    std::vector<engine::Action *> actions = {SlotScaleTo::Create(nullptr, 0.1f, 2, 2),
                                             SlotMoveTo::Create(nullptr, 0.1f, engine::Vec2(1, 1)),
                                             SlotMoveBy::Create(nullptr, 0.1f, engine::Vec2(1, 1)),
                                             SlotRatateTo::Create(nullptr, 0.1f, 5),
                                             SlotRatateBy::Create(nullptr, 0.1f, 5),
                                             SlotFadeTo::Create(nullptr, 0.1f, 9),
                                             SlotFadeIn::Create(nullptr, 0.1f),
                                             SlotFadeOut::Create(nullptr, 0.1f)};
    // Counted before anything runs: eight reports from creation. Starting the same eight actions
    // adds eight more, which makes the 16 below.
    EXPECT_EQ(GameLines("Classes/Shared/Tools/SpineAction function:").size(), 8u);
    for (engine::Action *action : actions) {
        ASSERT_NE(action, nullptr);
        pet_->runAction(action);
    }
    // Ten frames outlast the 0.1 s actions, which need six, so each has finished and none may be
    // left running on the node.
    Step(10);
    EXPECT_EQ(GameLines("Classes/Shared/Tools/SpineAction function:").size(), 16u);
    EXPECT_EQ(Pose(hat_), before);
    EXPECT_EQ(pet_->getNumberOfRunningActions(), 0u);
}

TEST_F(SlotActionsTest, SlotTweensEndOnTheirEndPointsAndCallBackThenStoppingOtherActionsWhenTheySaySo) {
    using Tween = std::function<void(engine::SkeletonAnimation *, const SpineTools::Callback &)>;
    struct Case {
        const char *name;
        Tween run;
        // True when the tween stops the actions already running on the node before it starts its
        // own. The action that would note "other" on frame 6 then never does.
        bool stops;
        // The frame on which the callback arrives, counted from the call at 60 frames a second.
        // The pop takes 34 frames, so a delay of 0.5 s moves it to 64.
        int done_frame;
        Values end;  // scale x, scale y, alpha
    };
    SpineTools *t = tools();
    const std::string hat = "skin_maozi";
    // Scale in ends at (1, 1) whatever the slot's own scale is. The pop and the shrink take a flag
    // for that: with true the pop ends at the slot's own (2, 0.5), with false at (1, 1).
    const Case cases[] = {
        {"fade in", [&](auto *n, auto &cb) { t->SlotFadeIn(n, hat, 0.5f, cb); }, true, 30, {2, 0.5f, 1}},
        {"fade out", [&](auto *n, auto &cb) { t->SlotFadeOut(n, hat, 0.5f, cb); }, false, 30, {2, 0.5f, 0}},
        {"scale in", [&](auto *n, auto &cb) { t->SlotScaleIn(n, hat, 0.5f, cb); }, false, 30, {1, 1, 1}},
        {"scale out", [&](auto *n, auto &cb) { t->SlotScaleOut(n, hat, 0.5f, cb); }, true, 30, {0, 0, 1}},
        {"fade scale in",
         [&](auto *n, auto &cb) { t->SlotFadeScaleIn(n, hat, 0.5f, cb); },
         true,
         30,
         {1, 1, 1}},
        {"fade scale out",
         [&](auto *n, auto &cb) { t->SlotFadeScaleOut(n, hat, 0.5f, cb); },
         true,
         30,
         {0, 0, 0}},
        {"pop in, own scale",
         [&](auto *n, auto &cb) { t->SlotAppearAction(n, hat, cb, 0, true); },
         true,
         34,
         {2, 0.5f, 1}},
        {"pop in after 0.5 s",
         [&](auto *n, auto &cb) { t->SlotAppearAction(n, hat, cb, 0.5f, false); },
         true,
         64,
         {1, 1, 1}},
        {"shrink",
         [&](auto *n, auto &cb) { t->SlotDisappearAction(n, hat, cb, 0, true); },
         false,
         30,
         {0, 0, 1}},
    };
    for (const Case &c : cases) {
        pet_->setToSetupPose();
        // Hidden on purpose before each tween, as the tween itself has to show the node.
        pet_->setVisible(false);
        events_.clear();
        frame_ = 0;
        // Must be started before the tween, since a tween can stop only what is already running.
        pet_->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.1f), engine::CallFunc::create([this]() { Note("other"); })}));
        c.run(pet_, [this]() { Note("done"); });
        EXPECT_TRUE(pet_->isVisible()) << c.name;
        // Stops one frame short of the end to prove that the callback does not come early; by then
        // only "other" may have been noted.
        Step(c.done_frame - 1);
        EXPECT_EQ(events_.size(), c.stops ? 0u : 1u) << c.name;
        Step();
        const Values pose = Pose(hat_);
        EXPECT_EQ((Values{pose[3], pose[4], pose[5]}), c.end) << c.name;
        Strings expected = {std::to_string(c.done_frame) + " done"};
        // Frame 6 comes before the earliest end at frame 30, so "other" belongs in front of
        // "done".
        if (!c.stops) expected.insert(expected.begin(), "6 other");
        EXPECT_EQ(events_, expected) << c.name;
    }
}

TEST_F(SlotActionsTest, TweensStartFromNothingAndShrinkAroundTheSlotsOwnScale) {
    tools()->SlotFadeScaleIn(pet_, "skin_maozi", 0.5f, nullptr);
    // Checked before any step: the call itself sets scale and alpha to 0, so the slot is not drawn
    // at full size for a frame before the tween takes hold.
    EXPECT_EQ(Pose(hat_), (Values{0, 50, 0, 0, 0, 0}));
    Step(30);

    pet_->setToSetupPose();
    tools()->SlotDisappearAction(pet_, "skin_maozi", nullptr, 0, true);
    // Six frames are 0.1 s, the peak of the squash: 1.3 times the width and 0.7 times the height.
    // With the slot's own scale of (2, 0.5) that is 2.6 and 0.35.
    Step(6);
    EXPECT_NEAR(hat_->getBone()->scale_x, 1.3f * 2, 1e-3f);
    EXPECT_NEAR(hat_->getBone()->scale_y, 0.7f * 0.5f, 1e-3f);
    EXPECT_EQ(pet_->getNumberOfRunningActions(), 1u) << "no callback, no trailing pause: ends at 0.4 s";
    // 6 + 18 = 24 frames are the 0.4 s of the shrink itself. With a callback the same tween lasts
    // 30 frames, the rest being the pause before the call.
    Step(18);
    EXPECT_EQ(pet_->getNumberOfRunningActions(), 0u);

    // An unknown slot is logged once and starts no action on the node.
    tools()->SlotFadeIn(pet_, "tail", 0.5f, nullptr);
    EXPECT_EQ(pet_->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(FailedChecks(), 1u);
}

}  // namespace
}  // namespace animtools_test
