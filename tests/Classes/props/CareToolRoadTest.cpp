// The main road of a care tool through the harness: picked up, dragged onto the pet's dirt, hitting it
// on its hit frames until the dirt is gone, putting itself down, completing and opening the next tool.
#include "Implementary/Data/Dynamic/MonsterInfo.h"
#include "PropWorldFixture.h"

namespace props_test {
namespace {

using engine::Vec2;

class CareToolRoad : public PropWorld {
protected:
    // Two dirt spots for the comb (two hits and one), one for the shower.
    void Build(const std::string &comb_events = "[{119,6}]",
               const std::string &comb_anis = "{401,402,403,404,405,406}") {
        WriteMonsters({{1, MonsterRow(1, 2, "{-100,100,40,40}", "[{107,2}]")},
                       {2, MonsterRow(2, 2, "{60,100,40,40}", "[{107,1}]")},
                       {3, MonsterRow(3, 2, "{-20,-100,40,40}", "[{107,1}]")}});
        // Orders count from 1: a completed tool opens the one whose type is its order.
        WriteProps({{1, PropRow(1, "[{4,1,2}]", kToolEvents, 10, 1, "{1}")},
                    {2, PropRow(2, "[{4,3}]", kToolEvents, 11, 2, "{2}")}},
                   {{1, HandlerRow(1, "{0,0,40,40}", comb_events, comb_anis)},
                    {2, HandlerRow(2, "{0,0,40,40}", "[{119,6}]")}});
        Launch();
        Unlock(10);
        Unlock(11);
        comb_ = BindTool(kPropComb, "ani_shuzi", Vec2(100, 100));
        shower_ = BindTool(kPropShower, "ani_huasa", Vec2(200, 100));
        ActivateTools();
        engine::Log::clear();
    }

    static MonsterInfo *Info(int type) { return Monster(type)->monster_info(); }

    // Two moves: the first carries the tool there, the second searches where it now is.
    void MoveOnto(GameProp *prop, const engine::Rect &area) {
        const Vec2 point = Over(prop, area);
        harness_.touchMove(point);
        harness_.step();
        harness_.touchMove(point + Vec2(1, 0));
    }

    GameLivelyProp *comb_ = nullptr;
    GameLivelyProp *shower_ = nullptr;
};

TEST_F(CareToolRoad, TheCombCleansItsDirtOnItsHitFramesThenCompletesAndOpensTheShower) {
    Build();
    ASSERT_EQ(State(comb_), GamePositiveObject::kStateActive);
    EXPECT_EQ(shower_->node()->getColor(), engine::Color3B(120, 120, 120))
        << "the tools after the first wait greyed";

    harness_.touchDown(Grip(comb_));
    EXPECT_EQ(State(comb_), GamePositiveObject::kStateControl);
    EXPECT_EQ(RuntimeInfo::SharedPropCollection()->cur_game_prop_, comb_);
    EXPECT_EQ(ScreenManager::SharedSceneManager()->touch_prop_type_, kPropComb);
    EXPECT_FALSE(frame_->btns_shown()) << "the frame menu's buttons step aside while a tool is held";
    harness_.step();

    MoveOnto(comb_, Monster(0)->GetObjAreaInWorld());
    EXPECT_EQ(State(comb_), GamePositiveObject::kStateOnHit);
    harness_.step(6);
    EXPECT_EQ(Info(0)->hits_left(), 2) << "nothing is counted before the hit frame";
    harness_.step(8);
    EXPECT_EQ(Info(0)->hits_left(), 1);
    EXPECT_EQ(State(comb_), GamePositiveObject::kStateControl) << "back to the hand at the target's end";

    // Over the same spot again: the second hit takes it off.
    harness_.touchMove(Over(comb_, Monster(0)->GetObjAreaInWorld()) + Vec2(2, 0));
    harness_.step(15);
    EXPECT_EQ(Info(0)->hits_left(), 0);
    EXPECT_EQ(State(Monster(0)), GameNegativeObject::kStateDone);
    EXPECT_TRUE(comb_->GetTargetInfo(kGameObjectMonster, 1)->done);
    EXPECT_FALSE(comb_->IsTargetsAllClear());

    MoveOnto(comb_, Monster(1)->GetObjAreaInWorld());
    harness_.step(15);
    EXPECT_EQ(Info(1)->hits_left(), 0);
    EXPECT_TRUE(comb_->IsTargetsAllClear());

    // The tool puts itself down half a second later, though the finger is still down.
    harness_.advance(0.4);
    EXPECT_FALSE(comb_->locked());
    harness_.advance(0.2);
    EXPECT_TRUE(comb_->locked()) << "gliding home";
    EXPECT_FALSE(comb_->complete());
    harness_.advance(1.2);
    harness_.touchUp(Grip(comb_));
    harness_.step(2);

    EXPECT_EQ(comb_->node()->getPosition(), comb_->initial_pos());
    EXPECT_TRUE(comb_->complete());
    EXPECT_TRUE(comb_->complete_node()->isVisible());
    EXPECT_TRUE(comb_->GetFulfilSign()->isVisible());
    EXPECT_TRUE(comb_->prop_info()->used());
    EXPECT_EQ(comb_->prop_info()->next_open(), 2);
    EXPECT_EQ(shower_->node()->getColor(), engine::Color3B(255, 255, 255)) << "the next tool lights up";
    EXPECT_EQ(UserInfo::SharedUserInfo()->GetEconomyList()->bar_progress(), 10)
        << "no need was waiting for the comb, so it earns its progress";
    EXPECT_EQ(State(comb_), GamePositiveObject::kStateActive);

    // The completed comb refuses; the shower, open now, is taken.
    harness_.touchDown(Grip(comb_));
    EXPECT_EQ(State(comb_), GamePositiveObject::kStateActive);
    harness_.touchUp(Grip(comb_));
    harness_.touchDown(Grip(shower_));
    EXPECT_EQ(State(shower_), GamePositiveObject::kStateControl);
    EXPECT_EQ(RuntimeInfo::SharedPropCollection()->cur_game_prop_, shower_);
    harness_.touchUp(Grip(shower_));
}

TEST_F(CareToolRoad, AToolThatIsNotOpenYetRocksAndRefusesTheTouch) {
    Build();
    harness_.touchDown(Grip(shower_));
    EXPECT_EQ(State(shower_), GamePositiveObject::kStateActive);
    EXPECT_EQ(RuntimeInfo::SharedPropCollection()->cur_game_prop_, nullptr);
    EXPECT_GT(shower_->node()->getNumberOfRunningActions(), 0u) << "it rocks";
    harness_.touchUp(Grip(shower_));
    harness_.advance(2.0);
    EXPECT_EQ(shower_->node()->getRotation(), 0.0f);
}

TEST_F(CareToolRoad, LettingGoGlidesTheToolHomeAndShowsTheNeedBubbleAgain) {
    Build();
    harness_.touchDown(Grip(comb_));
    harness_.touchMove(Grip(comb_) + Vec2(40, 0));
    harness_.touchUp(Grip(comb_) + Vec2(40, 0));
    EXPECT_TRUE(comb_->locked());
    harness_.advance(0.5);
    EXPECT_EQ(GameLines("FrameMenuView::EnterBtnsMenu").size(), 0u) << "not before the release";
    harness_.advance(1.0);
    EXPECT_EQ(comb_->node()->getPosition(), comb_->initial_pos());
    EXPECT_EQ(State(comb_), GamePositiveObject::kStateActive);
    EXPECT_FALSE(comb_->complete()) << "its dirt is still there";
    EXPECT_FALSE(comb_->GetFulfilSign()->isVisible());
    EXPECT_TRUE(frame_->btns_shown());
    EXPECT_EQ(UserInfo::SharedUserInfo()->GetEconomyList()->user_progress(), 0);
}

// Without event 119 nothing the target reports completes the tool's hit.
TEST_F(CareToolRoad, WithoutAHitCompleteMomentTheToolStaysInItsHit) {
    Build("[]", "{0,0,0,0,0,0}");

    harness_.touchDown(Grip(comb_));
    harness_.step();
    MoveOnto(comb_, Monster(0)->GetObjAreaInWorld());
    harness_.step(3);
    EXPECT_EQ(Info(0)->hits_left(), 1) << "a tool without animations hits at once";
    EXPECT_EQ(State(comb_), GamePositiveObject::kStateOnHit);
    harness_.step(30);
    EXPECT_EQ(State(comb_), GamePositiveObject::kStateOnHit);
    harness_.touchUp(Grip(comb_));
    harness_.advance(1.0);
    EXPECT_EQ(State(comb_), GamePositiveObject::kStateActive) << "the touch end ends it";
}

}  // namespace
}  // namespace props_test
