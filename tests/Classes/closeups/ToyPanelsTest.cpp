// The wind-up mouse's panel and the water gun's: opening once, the winding sound, the gun's glide in
// during the pop-up moment, and squirts that hit or miss the pet.
#include "Implementary/GameObject/Goods/GameGood.h"
#include "Implementary/GameObject/Goods/GoodCollection.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Shared/Tools/Fsm.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonAttachment.h"
#include "engine/anim/SkeletonBounds.h"
#include "tests/Classes/closeups/ToolMenuFixture.h"

// The accessors search the menu's tree afresh on each call and hold no pointers. A panel that is
// not a widget comes back as null.
class ToyPanelsTest : public ToolMenuFixture {
protected:
    engine::ui::Widget *GunPanel() const { return Widget("Panel_shuiqiang"); }
    engine::Node *Gun() const { return Find("Panel_shuiqiang/Node_shuiqiang"); }
    engine::Node *Aim() const { return Find("Panel_shuiqiang/Image_point"); }
    GameGood *WaterGun() const { return RuntimeInfo::SharedGoodCollection()->game_good(kGoodWaterPistol); }
};

TEST_F(ToyPanelsTest, MousePanelOpensOnceAndWindsWithOneSound) {
    // A draw of 0 brings on the pop-up moment, which the default 99 would not; the host calls
    // checked below depend on it.
    Draws({0});
    menu_->EnterLaoShu();
    // Entering an open panel must do nothing, so the sound and the host's begin call both stay at
    // one.
    menu_->EnterLaoShu();
    EXPECT_EQ(Sounds(2), 1u);
    EXPECT_EQ(HostCalls("showSuccessAdBegin"), 1u);
    harness_.advance(1.0);
    EXPECT_EQ(HostCalls("showSuccessAdEnd"), 1u);

    for (int move = 0; move < 3; ++move) {
        menu_->GoLaoShuTips();
        harness_.step();
    }
    EXPECT_EQ(Sounds(305), 1u) << "not again while the winding plays";
    // Stopping the tips lets the next call sound at once, which takes the total from 1 to 2.
    menu_->StopLaoShuTips();
    menu_->GoLaoShuTips();
    EXPECT_EQ(Sounds(305), 2u);

    int closed = 0;
    menu_->ExitLaoShu([&closed]() { ++closed; });
    harness_.advance(1.0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Find("Panel_laoshu")->isVisible());
    // The panel is already closed, so the callback is dropped rather than run at once, and the
    // counter stays at 1.
    menu_->ExitLaoShu([&closed]() { ++closed; });
    harness_.advance(1.0);
    EXPECT_EQ(closed, 1) << "closed: no callback";
}

TEST_F(ToyPanelsTest, GunGlidesInDuringThePopUpMoment) {
    struct Case {
        long draw;
        bool glides;
    };
    // The two draws sit on either side of the limit: 39 gives the moment and 40 does not. With 39
    // the panel is disabled at 0 and 0.8 s and enabled by 0.9 s; with 40 it is enabled from the
    // start.
    for (const Case &c : {Case{39, true}, Case{40, false}}) {
        SCOPED_TRACE(c.draw);
        // Host calls add up over the whole test, so each case compares with the count at its own
        // start.
        const size_t ends = HostCalls("showSuccessAdEnd");
        Draws({c.draw});
        menu_->EnterShuiQiang();
        EXPECT_EQ(GunPanel()->isEnabled(), !c.glides);
        harness_.advance(0.8);
        EXPECT_EQ(GunPanel()->isEnabled(), !c.glides);
        EXPECT_EQ(HostCalls("showSuccessAdEnd"), ends);
        harness_.advance(0.1);
        EXPECT_TRUE(GunPanel()->isEnabled());
        EXPECT_EQ(HostCalls("showSuccessAdEnd"), ends + (c.glides ? 1 : 0))
            << "the moment ends as the gun arrives";
        // Closes the panel fully, so that the second case also begins with an opening.
        menu_->ExitShuiQiang();
        harness_.advance(1.0);
        EXPECT_FALSE(GunPanel()->isVisible());
    }
}

TEST_F(ToyPanelsTest, SquirtsHitOrMissThePet) {
    GameRole *pet = RuntimeInfo::SharedRoleCollection()->cur_game_role_;
    engine::SkeletonAnimation *skeleton = pet->spine_ani();
    ASSERT_NE(skeleton, nullptr);
    // Taken before the panel opens, as the place a miss must bring the gun back to.
    const engine::Vec2 gun_home = Gun()->getPosition();
    menu_->EnterShuiQiang();
    harness_.advance(0.1);
    // The bounds come from the skeleton's pose at this moment, so they are built after the clock
    // has moved and just before the touch.
    engine::SkeletonBounds bounds;
    bounds.update(skeleton);
    const std::string slot = pet->GetSlotName(0);
    // The bounding attachment has the same name as its slot, so one name serves for both
    // arguments.
    const std::vector<engine::Vec2> *polygon = bounds.getPolygon(skeleton->getAttachment(slot, slot));
    ASSERT_NE(polygon, nullptr);
    // The average of the corners, which lies inside the outline if that is convex, turned from
    // skeleton to world coordinates for the touch.
    engine::Vec2 middle;
    for (const engine::Vec2 &point : *polygon) middle += point;
    const engine::Vec2 body =
        skeleton->convertToWorldSpace(middle * (1.0f / static_cast<float>(polygon->size())));

    // The finger stays down, because the hit and its particles are checked before the release
    // changes the gun's state.
    harness_.touchDown(body);
    harness_.step();
    EXPECT_LT(Aim()->convertToWorldSpaceAR(engine::Vec2::ZERO).distance(body), 0.5f)
        << "aimed under the finger";
    EXPECT_TRUE(WaterGun()->IsOnHit());
    EXPECT_TRUE(Find("Panel_shuiqiang/Particle_hit")->isVisible());
    EXPECT_EQ(Find("Panel_shuiqiang/Particle_hit")->getPosition(), Aim()->getPosition());
    harness_.touchUp(body);
    EXPECT_EQ(WaterGun()->fsm()->current_state_id(), 3) << "the release sends the gun on";
    harness_.step();

    EXPECT_NE(Gun()->getPosition(), gun_home) << "a hit leaves the gun at the aim";
    // A point in the screen's corner, away from the pet. The earlier hit left the aim and
    // particles showing and the gun away from home, so each check below sees a real change.
    harness_.tap(engine::Vec2(5.0f, 5.0f));
    harness_.step();
    EXPECT_FALSE(Aim()->isVisible());
    EXPECT_FALSE(Find("Panel_shuiqiang/Particle_hit")->isVisible());
    EXPECT_FALSE(Find("Panel_shuiqiang/Particle_shot")->isVisible());
    EXPECT_EQ(Gun()->getPosition(), gun_home) << "a miss sends the gun back to its place";
}
