// The toys of the toy room: the delayed credit of a hit and what cancels it, the held good, the lock
// with its badge and unlock flow, the hit area, the running toys' timelines, the winding of the
// mouse, and the ball's physics world.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameAudioManager.h"
#include "GoodWorldFixture.h"
#include "Implementary/Data/Dynamic/EconomyInfo.h"
#include "Implementary/GameObject/Goods/Ball.h"
#include "Implementary/GameObject/Goods/Phonograph.h"
#include "Implementary/GameObject/Goods/WaterPistol.h"
#include "Implementary/GameObject/Goods/WindUpMouse.h"
#include "Implementary/GameObject/Goods/che.h"
#include "Implementary/GameObject/Goods/chuang.h"
#include "Implementary/GameObject/Mission/NeedsCollection.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/PlatformInterface.h"

namespace {

using goods_test::Centre;
using goods_test::GoodWorld;
using goods_test::SoundFile;

// A running total, so the tests take it before an action and compare differences. One toy credit
// is worth 10.
int Progress() {
    return UserInfo::SharedUserInfo()->GetEconomyList()->bar_progress();
}

// Good(type) uses the same order as kNames, so the casts also pin which class stands behind each
// type number.
TEST_F(GoodWorld, TheCollectionMakesTheSixConcreteGoodsAndForgetsTheHeldOneWithThem) {
    LaunchRoom();
    EXPECT_NE(dynamic_cast<Phonograph *>(Good(0)), nullptr);
    EXPECT_NE(dynamic_cast<Ball *>(Good(1)), nullptr);
    EXPECT_NE(dynamic_cast<WaterPistol *>(Good(2)), nullptr);
    EXPECT_NE(dynamic_cast<WindUpMouse *>(Good(3)), nullptr);
    EXPECT_NE(dynamic_cast<chuang *>(Good(4)), nullptr);
    EXPECT_NE(dynamic_cast<che *>(Good(5)), nullptr);
    for (int type = 0; type < kGoodTypeCount; ++type) {
        EXPECT_EQ(State(Good(type)), GameNegativeObject::kStateActive) << type;
        EXPECT_EQ(Good(type)->lock_node()->getLocalZOrder(), GameGood::kLockZOrder);
    }
    harness_.tap(Centre(kGoodChe));
    EXPECT_EQ(goods()->cur_game_good_, Good(kGoodChe));
    // The held good is looked at only after the clears, since a pointer left in place would refer
    // to a good that the collection no longer has.
    RuntimeInfo::SharedGoodCollection()->GoodsClear();
    goods()->ClearGameGoods();
    EXPECT_EQ(goods()->cur_game_good_, nullptr);
    EXPECT_EQ(goods()->GetCurRandomGoodType(), -1) << "no order before the first step";
}

// Plain goods of each type, hit with no care tool: only the ball, the gun and the mouse credit, 5 s
// after the hit, unless a completed release animation comes first.
TEST_F(GoodWorld, AHitCreditsFiveSecondsLaterForTheBallGunAndMouseUnlessAReleaseAnimationEndsFirst) {
    LaunchRoom();
    // One row of the table below. Times are seconds after the first hit, credits counts payments
    // of 10 points by 5.05 s, and pending_after is what pending_credit reads once the wait is
    // over; it keeps its value after the payment.
    struct Case {
        int type;
        double release_at;  // < 0: never
        bool second_hit;
        int credits;
        int pending_after;
    };
    const Case cases[] = {
        {0, -1, false, 0, 0},
        {4, -1, false, 0, 0},
        {5, -1, false, 0, 0},
        {1, -1, false, 1, 5},
        {1, 1.0, false, 0, 0},
        {1, -1, true, 1, 5},
        {3, 1.0, false, 1, 5},  // no release animation: nothing
                                // cancels
        {2, -1, false, 1, 5},   // the gun is released with its credit
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        RuntimeInfo::SharedEconomyManager()->ResetUserProgressCheckInfo();
        // A separate good with its own armature, so the concrete goods' own hit behaviour stays
        // out of the result. The delayed credit is an action on the lock node, so the lock must
        // hang under an armature in the running screen or its time would not pass.
        GameGood *good = goods_test::PlainGood::Create();
        engine::Armature *armature = engine::Armature::create(goods_test::kNames[c.type]);
        engine::ui::ImageView *lock = engine::ui::ImageView::create();
        armature->addChild(lock);
        screen_->addChild(armature);
        good->InitGood(static_cast<EGameGoodType>(c.type), armature, lock, true);
        good->GoActive();
        harness_.step(2);
        const int before = Progress();
        good->OnHit(nullptr);
        double at = 0;
        // The second hit comes 2 s into the wait. Payment is still expected by 5.05 s and only
        // once, so this hit neither restarts the delay nor doubles the credit.
        if (c.second_hit) {
            harness_.advance(2.0);
            at = 2.0;
            good->OnHit(nullptr);
        }
        // A release at 1.0 s plays the ball's six-frame animation to its end long before 5 s,
        // which drops the credit and leaves 0 pending. The mouse has 0 in that slot, so no
        // animation ends and its credit is still paid.
        if (c.release_at >= 0) {
            harness_.advance(c.release_at - at);
            at = c.release_at;
            good->OnRelease();
        }
        // at holds the time already spent, so every case reaches 4.95 s whatever came before:
        // after a second hit at 2.0 the remaining wait is 2.95 s. The next 0.1 s crosses the
        // five-second mark.
        harness_.advance(4.95 - at);
        EXPECT_EQ(Progress(), before) << "nothing before 5 s";
        harness_.advance(0.1);
        EXPECT_EQ(Progress() - before, 10 * c.credits);
        EXPECT_EQ(good->pending_credit(), c.pending_after);
        // Long enough for the gun's release animation of 0.1 s, which begins with the credit, to
        // end and bring it back to active.
        harness_.advance(0.2);
        if (c.type == kGoodWaterPistol) {
            EXPECT_EQ(State(good), GameNegativeObject::kStateActive) << "released";
        }
        // Cleared while the armature still exists, then the armature is taken off the screen so
        // that the next case starts without it.
        good->Clear();
        armature->removeFromParent();
    }
}

TEST_F(GoodWorld, TouchingAGoodReleasesTheHeldOneOnlyWhenItShows) {
    LaunchRoom();
    // Slot 1 is the release sound, here good5_1.ogg; its start count shows whether the car was
    // released or merely stopped.
    const std::string car_release = SoundFile(kGoodChe, 1);
    // Set directly instead of by a tap, so the car is held without having been touched or started
    // and no sound of its own precedes the check.
    goods()->cur_game_good_ = Good(kGoodChe);
    Good(kGoodChe)->SetVisible(false);
    harness_.tap(Centre(kGoodPhonograph));
    EXPECT_EQ(sounds()->countStarts(car_release), 0u) << "a hidden held good is only stopped";
    EXPECT_EQ(goods()->cur_game_good_, Good(kGoodPhonograph));
    goods()->cur_game_good_ = Good(kGoodChe);
    Good(kGoodChe)->SetVisible(true);
    harness_.tap(Centre(kGoodChuang));
    EXPECT_EQ(sounds()->countStarts(car_release), 1u) << "a shown one is released";

    // Two goods are sent back to ready, then the collection is activated with the gun's type. The
    // bed goes active and the gun stays ready: the argument excludes that type.
    Good(kGoodChuang)->GoReady();
    Good(kGoodWaterPistol)->GoReady();
    harness_.step(2);
    goods()->GoodsGoActive(kGoodWaterPistol);
    harness_.step(2);
    EXPECT_EQ(State(Good(kGoodChuang)), GameNegativeObject::kStateActive);
    EXPECT_EQ(State(Good(kGoodWaterPistol)), GameNegativeObject::kStateReady);
}

// The base constructor has already written an economy table with nothing locked. The flag is set
// afterwards, so the table is written a second time, still ahead of LaunchRoom.
class LockedGoods : public GoodWorld {
protected:
    LockedGoods() {
        locked_ = true;
        WriteEconomy();
    }
};

TEST_F(LockedGoods, ALockedGoodRefusesEveryTouchStartsTheUnlockAndShowsItsBadge) {
    LaunchRoom();
    // video is the host's answer to whether a video can be played. The last two rows differ in
    // that answer alone, which shows that the gun's badge depends on it.
    struct Badge {
        int type;
        bool video;
        std::string picture;
    };
    const Badge badges[] = {{kGoodBall, true, "lock_coin.png"},
                            {kGoodWindUpMouse, true, "lock_game.png"},
                            {kGoodWaterPistol, true, "lock_video.png"},
                            {kGoodWaterPistol, false, "lock_off.png"}};
    for (const Badge &b : badges) {
        SCOPED_TRACE(b.picture);
        // The order matters: the host's answer is set, the platform interface asks for it, and
        // only then is the badge chosen again.
        harness_.host().setAnswer("canPlayVideo", "()Z", engine::HostValue::ofBool(b.video));
        PlatformInterface::SharedPlatformInterface()->CanPlayVideo();
        Good(b.type)->SetLockInfo();
        auto *badge = static_cast<engine::ui::ImageView *>(Good(b.type)->lock_node());
        EXPECT_TRUE(badge->isVisible());
        // The picture is searched for within the path, so the folder it was loaded from makes no
        // difference.
        EXPECT_NE(badge->getRenderFile().file.find(b.picture), std::string::npos)
            << badge->getRenderFile().file;
    }
    // Entry 62 is 60 + 2, the gun's.
    EXPECT_FALSE(UserInfo::SharedUserInfo()
                     ->GetEconomyList()
                     ->GetEconomyInfo(static_cast<EGameEconomyId>(62))
                     ->video());
    EXPECT_FALSE(Good(kGoodPhonograph)->lock_node()->isVisible());

    // The handlers are called directly on a plain good of the ball's type, which shows the refusal
    // in the shared base without the Ball's own dragging. No touch begins first: move, end and
    // cancel must each return false by themselves.
    GameGood *plain = goods_test::PlainGood::Create();
    engine::Armature *armature = engine::Armature::create(goods_test::kNames[kGoodBall]);
    engine::ui::ImageView *lock = engine::ui::ImageView::create();
    armature->addChild(lock);
    screen_->addChild(armature);
    plain->InitGood(kGoodBall, armature, lock, true);
    plain->SetLockInfo();
    EXPECT_FALSE(plain->UserTouchMove(0, engine::Vec2::ZERO));
    EXPECT_FALSE(plain->UserTouchEnd(0, engine::Vec2::ZERO));
    EXPECT_FALSE(plain->UserTouchCancelled(0, engine::Vec2::ZERO));
    plain->Clear();

    GameGood *ball = Good(kGoodBall);
    const engine::Vec2 at = Centre(kGoodBall);
    // The ball costs 20 coins, so 100 covers the price and the message box can offer the purchase.
    economy()->EconomyProduce(100);
    harness_.touchDown(at);
    // A drag of 50 px to the right, from (250, 450) to (300, 450). On an unlocked ball this could
    // throw or pull it; here there must be no joint and no change of state, only the offer.
    harness_.touchMove(at + engine::Vec2(50, 0));
    harness_.touchUp(at + engine::Vec2(50, 0));
    EXPECT_EQ(static_cast<Ball *>(ball)->mouse_joint(), nullptr);
    EXPECT_EQ(State(ball), GameNegativeObject::kStateActive) << "no throw";
    ASSERT_TRUE(msg_box_->is_show_btn_unlock_coin()) << "the coin offer";
    // Each step waits on the one before: the purchase opens the unlock panel, closing the panel
    // ends the flow, and only then is the badge expected to be gone.
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_unlock_coin"));
    ASSERT_TRUE(CloseUnlockPanel(harness_)) << "the ball's icon is celebrated";
    EXPECT_FALSE(ball->lock_node()->isVisible());
}

TEST_F(GoodWorld, TheHitAreaIsTheTriggerRectangleScaledFromTheAnchor) {
    // Written before LaunchRoom, so the goods read this rectangle instead of the full picture.
    WriteGoods("{10,20,30,40}");
    LaunchRoom();
    GameGood *good = GameGood::Create();
    engine::Armature *armature = engine::Armature::create(goods_test::kNames[0]);
    armature->setScale(2.0f);
    armature->setPosition(engine::Vec2(100, 200));
    screen_->addChild(armature);
    // The lock may be null: a good can be set up without a badge.
    good->InitGood(kGoodPhonograph, armature, nullptr, true);
    // The armature's anchor is its origin, so scale 2 at (100, 200) turns {10,20,30,40} into x =
    // 100 + 2 * 10 = 120, y = 200 + 2 * 20 = 240, width 60 and height 80.
    const engine::Rect area = good->GetObjAreaInWorld();
    EXPECT_EQ(area.origin, engine::Vec2(120, 240));
    EXPECT_EQ(area.size, engine::Size(60, 80));
    good->Clear();
}

TEST_F(GoodWorld, TheCarRunsNineSecondsForOneCreditAndATouchWhileItRunsStopsIt) {
    LaunchRoom();
    GameGood *car = Good(kGoodChe);
    const int before = Progress();
    harness_.tap(Centre(kGoodChe));
    EXPECT_EQ(Count("GameRole::PlayRoleAni 6"), 1u) << "the hit at once";
    // Eight frames outlast the six of the touch animation, after which the car runs.
    harness_.step(8);
    EXPECT_EQ(State(car), GameNegativeObject::kStateOnTrigger) << "running after its touch animation";
    // While it runs, the car's node stands far above the 960 px view instead of at its home (340,
    // 600).
    EXPECT_EQ(car->GetWorldPos(), engine::Vec2(140, 2000));
    // Whatever the start itself paid is taken out here, so the later checks see the timed credit
    // alone.
    const int credited = Progress() - before;
    // The two waits stand on either side of nine seconds: nothing new before, exactly 10 points
    // after.
    harness_.advance(8.8);
    EXPECT_EQ(Progress() - before, credited);
    harness_.advance(0.3);
    EXPECT_EQ(Progress() - before, credited + 10) << "one credit at 9 s";
    // Leaves time for the six-frame release animation, which has to end before the car is active
    // and home again.
    harness_.step(12);
    EXPECT_EQ(State(car), GameNegativeObject::kStateActive);
    EXPECT_EQ(car->GetWorldPos(), goods_test::kPlaces[kGoodChe]);

    // Again, touched while it runs: no credit.
    RuntimeInfo::SharedEconomyManager()->ResetUserProgressCheckInfo();
    harness_.tap(Centre(kGoodChe));
    harness_.step(8);
    ASSERT_EQ(State(car), GameNegativeObject::kStateOnTrigger);
    // Taken once the car is running, so points from the start do not count against the check at
    // the end.
    const int running = Progress();
    harness_.advance(4.0);
    // The centre of the running car: (140, 2000) + (50, 50). A tap at its home would miss it.
    harness_.tap(engine::Vec2(190, 2050));
    // Together with the 4 s before the tap this makes 10 s, past the moment when an undisturbed
    // run would have paid.
    harness_.advance(6.0);
    EXPECT_EQ(Progress(), running);
    EXPECT_EQ(car->GetWorldPos(), goods_test::kPlaces[kGoodChe]);
}

TEST_F(GoodWorld, TheMusicPlayerSilencesTheMusicUntilItsRelease) {
    LaunchRoom();
    // The music has to be playing first, otherwise there would be no stop to record.
    GameAudioManager::SharedGameAudioManager()->PlayMusic(kAudioGameMusic);
    harness_.tap(Centre(kGoodPhonograph));
    harness_.step(8);
    EXPECT_EQ(State(Good(kGoodPhonograph)), GameNegativeObject::kStateOnTrigger);
    EXPECT_TRUE(sounds()->playingIds().size() >= 1u);
    // All calls since the launch are searched for a stop of the music file, because the player's
    // own sounds are recorded in the same list.
    bool music_stopped = false;
    for (const engine::AudioCall &call : sounds()->calls())
        music_stopped |=
            call.kind == engine::AudioCall::Kind::Stop && call.file.find("bgm_game") != std::string::npos;
    EXPECT_TRUE(music_stopped);
    EXPECT_EQ(pet_->cur_role_ani(), 1) << "the pet dances";
    // Drops the start of the music from the beginning of the test, so the one start counted below
    // is its return.
    sounds()->clear();
    // The running player has left its home, whose centre is (70, 150); this point lies on it where
    // it stands now.
    harness_.tap(engine::Vec2(190, 850));
    EXPECT_EQ(sounds()->countStarts("sound/android/bgm_game.ogg"), 1u) << "the music back at the release";
}

TEST_F(GoodWorld, WindingTheMouseCountsQuadrantsInTurn) {
    LaunchRoom();
    WindUpMouse *mouse = static_cast<WindUpMouse *>(Good(kGoodWindUpMouse));
    harness_.tap(Centre(kGoodWindUpMouse));
    harness_.step(2);
    ASSERT_EQ(State(mouse), GameNegativeObject::kStateOnTrigger);
    // The panel has popped in.
    harness_.advance(1.0);
    const engine::Vec2 c = kWindCentre;
    // Entry 0 is a filler so that the index equals the quadrant number. With y pointing up, the
    // quadrants run clockwise from the upper right: 1 upper right, 2 lower right, 3 lower left, 4
    // upper left.
    const engine::Vec2 quads[5] = {{},
                                   c + engine::Vec2(100, 100),
                                   c + engine::Vec2(100, -100),
                                   c + engine::Vec2(-100, -100),
                                   c + engine::Vec2(-100, 100)};
    // 1 -> 2 -> 3 -> 4 -> 1 -> 2 -> 3 -> 4 -> 1: eight steps; the hit comes at the next move.
    harness_.touchDown(quads[1]);
    // The index (i + 1) % 4 + 1 gives 2, 3, 4, 1 for i = 0 to 3 and the same again for 4 to 7. The
    // touch down in quadrant 1 only sets the start and counts no step.
    for (int i = 0; i < 8; ++i) harness_.touchMove(quads[(i + 1) % 4 + 1]);
    EXPECT_EQ(mouse->wind_steps(), 8);
    EXPECT_NE(State(mouse), GameNegativeObject::kStateOnHit);
    // The eighth step fills the count without a hit; it takes this ninth move to turn the full
    // count into one.
    harness_.touchMove(quads[2]);
    harness_.touchUp(quads[2]);
    harness_.step();
    EXPECT_EQ(State(mouse), GameNegativeObject::kStateOnHit);
    EXPECT_FALSE(mouse->node()->isVisible());
    harness_.advance(5.1);
    EXPECT_EQ(mouse->GetWorldPos(), goods_test::kPlaces[kGoodWindUpMouse]) << "home 5 s later";

    // Gives the mouse time to become active again before the second winding. The new start must
    // begin from 0 steps, not from the 8 of the first.
    harness_.step(10);
    harness_.tap(Centre(kGoodWindUpMouse));
    harness_.step(2);
    ASSERT_EQ(State(mouse), GameNegativeObject::kStateOnTrigger);
    EXPECT_EQ(mouse->wind_steps(), 0);
    harness_.advance(1.0);
    struct Case {
        std::vector<int> path;
        int steps;
    };
    // The first number is where the finger goes down. 1 to 3 skips a quadrant and 2 to 1 runs
    // backwards, so neither counts; 4 to 1 is the wrap and does. The paths add up to 4 steps,
    // below the 8 that lead to a hit, so the mouse stays in its winding state throughout.
    const Case cases[] = {{{1, 3}, 0}, {{2, 1}, 0}, {{1, 2, 3}, 2}, {{4, 1, 2}, 2}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.path.size());
        // Steps carry over from one path to the next, so each case is measured against the count
        // before it.
        const int before = mouse->wind_steps();
        harness_.touchDown(quads[k.path[0]]);
        for (size_t i = 1; i < k.path.size(); ++i) harness_.touchMove(quads[k.path[i]]);
        harness_.touchUp(quads[k.path.back()]);
        EXPECT_EQ(mouse->wind_steps() - before, k.steps);
        EXPECT_EQ(mouse->cur_quad(), 0) << "lifting forgets the quadrant, not the steps";
    }
    // 7 is no quadrant number, so finding it unchanged shows that GetQuad leaves its argument
    // alone for a point on either centre line.
    int quad = 7;
    mouse->GetQuad(quad, c + engine::Vec2(0, 50));
    mouse->GetQuad(quad, c + engine::Vec2(50, 0));
    EXPECT_EQ(quad, 7) << "the centre lines give no quadrant";
}

class BallTest : public GoodWorld {
protected:
    Ball *ball() { return static_cast<Ball *>(Good(kGoodBall)); }
    // 0 when there is no physics world, as before the first throw or after a Clear.
    int Bodies() { return ball()->world() ? ball()->world()->GetBodyCount() : 0; }
};

TEST_F(BallTest, AThrowFallsBouncesAndSettlesOnTheFloorWithItsHitSound) {
    LaunchRoom();
    harness_.tap(Centre(kGoodBall));
    ASSERT_NE(ball()->world(), nullptr);
    EXPECT_EQ(Bodies(), 6);
    EXPECT_TRUE(ball()->return_button()->isVisible());
    EXPECT_FLOAT_EQ(ball()->return_button()->getScale(), Ball::kReturnButtonScale);
    EXPECT_EQ(ball()->return_button()->getPosition(), goods_test::kPlaces[kGoodBall]);
    // Ample time for the ball to come to rest, since the next check wants its final height.
    harness_.advance(10.0);
    // Physics lengths are pixels divided by 32. The floor edge at 240 px plus the ball's radius of
    // 50 px is 290 px, and 290 / 32 = 9.0625.
    EXPECT_NEAR(ball()->ball_body()->GetPosition().y, 9.0625f, 0.02f);
    // The body's angle is in radians and counter-clockwise, the node's rotation in degrees and
    // clockwise, hence the factor 57.29578 and the minus sign.
    EXPECT_NEAR(ball()->node()->getRotation(), -(ball()->ball_body()->GetAngle() * 57.29578f), 1e-3);
    // A lower bound, because the number of bounces loud enough for a sound is not what is tested.
    EXPECT_GE(sounds()->countStarts(SoundFile(kGoodBall, 3)), 2u) << "the throw's hit, then the floor";

    // The return button parks the ball and stops the world.
    auto *button = ball()->return_button();
    // Taps the button's own anchor point converted to world space, so the test does not depend on
    // where the button is placed.
    harness_.tap(button->convertToWorldSpaceAR(engine::Vec2::ZERO));
    harness_.step(10);
    EXPECT_EQ(State(ball()), GameNegativeObject::kStateActive);
    // The body is disabled, not destroyed, and the tick is unscheduled, so the world stands still
    // until the next throw.
    EXPECT_FALSE(ball()->ball_body()->IsEnabled());
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled("Ball::Tick", ball()));
    EXPECT_FALSE(button->isVisible());

    // A second throw reuses the world.
    harness_.tap(Centre(kGoodBall));
    // Still six bodies: a second set built on top of the first would raise the count.
    EXPECT_EQ(Bodies(), 6);
    EXPECT_TRUE(ball()->ball_body()->IsEnabled());
}

TEST_F(BallTest, TheFingerDragsTheBallThroughAJointThatGoesWithTheFingerOrWithClear) {
    LaunchRoom();
    harness_.tap(Centre(kGoodBall));
    harness_.step(30);
    // Read from the ball after 30 frames of flight; its home centre would no longer hit it.
    const engine::Vec2 at = ball()->GetWorldPosAR();
    harness_.touchDown(at);
    ASSERT_NE(ball()->mouse_joint(), nullptr);
    harness_.touchMove(engine::Vec2(320, 640));
    // The same scale of 32 px per unit: 320 / 32 = 10 and 640 / 32 = 20.
    EXPECT_FLOAT_EQ(ball()->mouse_joint()->GetTarget().x, 10.0f);
    EXPECT_FLOAT_EQ(ball()->mouse_joint()->GetTarget().y, 20.0f);
    harness_.touchUp(engine::Vec2(320, 640));
    EXPECT_EQ(ball()->mouse_joint(), nullptr);

    harness_.step(10);
    // The ball has moved on since the finger let go, so its place is read afresh.
    harness_.touchDown(ball()->GetWorldPosAR());
    ASSERT_NE(ball()->mouse_joint(), nullptr);
    // Clears the ball in the middle of a drag. Destroying the world frees its joints as well, so
    // the touch up that follows must find no joint left to destroy.
    ball()->Clear();
    EXPECT_EQ(ball()->world(), nullptr);
    harness_.touchUp(engine::Vec2(320, 640));
    harness_.step(2);
}

TEST_F(BallTest, TheSameThrowGivesTheSamePlacesEveryRun) {
    LaunchRoom();
    harness_.tap(Centre(kGoodBall));
    // The comparison depends on both throws being stepped the same number of frames from the same
    // state, 120 each.
    harness_.step(120);
    const engine::Vec2 first = ball()->node()->getPosition();
    // A fresh world from the same home: the same frames give the same place, bit for bit.
    ball()->OnRelease();
    harness_.step(10);
    // Clear drops the old world, and InitView binds new goods to the retained menu. The next throw
    // therefore builds its world from nothing instead of reusing one with leftover velocities.
    ball()->Clear();
    tool_menu_->InitView(menu_root_);
    goods()->GoodsGoActive(static_cast<EGameGoodType>(-1));
    harness_.step(2);
    harness_.tap(Centre(kGoodBall));
    harness_.step(120);
    // Compared for equality, with no tolerance.
    EXPECT_EQ(ball()->node()->getPosition(), first);
}

}  // namespace

namespace {

// The need column of the credit: with the pet's current need the good's own mission, the hit meets
// it: the need's points come, and none of the crediting goods starts its delayed credit.
TEST_F(GoodWorld, AHitThatMeetsThePetsNeedStartsNoDelayedCredit) {
    // Every good serves mission 1, the only need there is.
    WriteGoods("", 1);
    // The goods' MissionID 1 refers to this row's ClassID. Both need tables are written before the
    // launch, and with a single row there is only one need that can be drawn.
    files_.Write(FixtureFiles::TableFile(21), R"([{"ClassID": 1, "ProcessId": 1, "Parm": "{1,-1,-1,1}",
        "CoolDown": 60, "RandomId": 5, "EconomyId": 0, "ResId": 0}])");
    files_.Write(FixtureFiles::TableFile(20), R"([
        {"ClassID": 1, "Group": 1, "WeightMin": 1, "WeightMax": 100, "WeightConsume": 0, "WeightDefault": 50}])");
    LaunchRoom();
    for (int type : {kGoodBall, kGoodWaterPistol, kGoodWindUpMouse}) {
        SCOPED_TRACE(type);
        NeedsCollection *needs = RuntimeInfo::SharedNeedsCollection();
        // Each good needs a need that is currently open, so one is started per turn and ended at
        // the bottom of the loop. cur_need is 0 for the only row.
        ASSERT_TRUE(needs->NeedStart());
        ASSERT_EQ(needs->cur_need(), 0);
        GameGood *good = goods_test::PlainGood::Create();
        engine::Armature *armature = engine::Armature::create(goods_test::kNames[type]);
        engine::ui::ImageView *lock = engine::ui::ImageView::create();
        armature->addChild(lock);
        screen_->addChild(armature);
        good->InitGood(static_cast<EGameGoodType>(type), armature, lock, true);
        good->GoActive();
        harness_.step(2);
        const int before = Progress();
        good->OnHit(nullptr);
        // Two signs that nothing was started: no pending value on the good, and no action with the
        // credit's tag on the lock that would carry it.
        EXPECT_EQ(good->pending_credit(), 0);
        EXPECT_EQ(lock->getActionByTag(GameGood::kCreditActionTag), nullptr);
        // Goes past the five seconds of the delayed credit. Had one been started as well, the
        // difference below would be 10 points too high.
        harness_.advance(5.5);
        EXPECT_EQ(Progress() - before, EconomyManager::kMissionPoints) << "the need's points, not the toy's";
        needs->NeedEnd();
        good->Clear();
        armature->removeFromParent();
    }
}

}  // namespace
