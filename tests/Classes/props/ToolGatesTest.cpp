// What lets a care tool be picked up and what it does once it is done: the lock badge and its unlock
// flow, the row events that refuse or redirect a touch, the pets that may use a tool, the automatic
// release, and the progress a completion earns.
#include "Implementary/GameObject/Mission/NeedsCollection.h"
#include "Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Implementary/Screen/Play/ShopView.h"
#include "PropWorldFixture.h"
#include "engine/actions/ActionInstant.h"
#include "support/MsgBoxFixture.h"

namespace props_test {
namespace {

using engine::Vec2;

class ToolGates : public PropWorld {
protected:
    // A comb and a shower with the given handler events and targets; one dirt spot of one hit.
    void Build(const std::string &comb_handler, const std::string &shower_handler = "[]",
               const std::string &comb_targets = "[{4,1}]", int pet_type = 0) {
        WriteMonsters({{1, MonsterRow(1, 2, "{-100,100,40,40}", "[{107,1}]")}});
        WriteProps({{1, PropRow(1, comb_targets, kToolEvents, 10, 1, "{1}")},
                    {2, PropRow(2, "[]", kToolEvents, 11, 2, "{2}")}},
                   {{1, HandlerRow(1, "{0,0,40,40}", comb_handler)},
                    {2, HandlerRow(2, "{0,0,40,40}", shower_handler)}});
        Launch(pet_type);
    }
    void BindBoth(bool locked = false) {
        if (!locked) {
            Unlock(10);
            Unlock(11);
        }
        comb_ = BindTool(kPropComb, "ani_shuzi", Vec2(100, 100), locked);
        shower_ = BindTool(kPropShower, "ani_huasa", Vec2(200, 100), locked);
        ActivateTools();
        engine::Log::clear();
    }
    // Picked up and let go where it was; the glide, the release and the done state follow.
    void TapAndWait(GameProp *prop) {
        harness_.touchDown(Grip(prop));
        harness_.touchUp(Grip(prop));
        harness_.advance(1.2);
    }

    GameLivelyProp *comb_ = nullptr;
    GameLivelyProp *shower_ = nullptr;
};

TEST_F(ToolGates, AVisibleLockBadgeTurnsTouchesIntoTheUnlockFlowUntilItIsPaid) {
    Build("[]");
    OpenMsgBox();
    ViewManager::SharedLayoutManager()->AddLayout(kViewShop);
    BindBoth(true);
    auto *badge = static_cast<engine::ui::ImageView *>(comb_->lock_node());
    ASSERT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->getRenderFile().file, "lock_coin.png");
    EXPECT_EQ(static_cast<engine::ui::ImageView *>(shower_->lock_node())->getRenderFile().file,
              "lock_video.png")
        << "a video unlock shows the video badge while a video can play";

    harness_.touchDown(Grip(comb_));
    harness_.touchUp(Grip(comb_));
    EXPECT_EQ(State(comb_), GamePositiveObject::kStateActive);
    EXPECT_EQ(RuntimeInfo::SharedPropCollection()->cur_game_prop_, nullptr);
    ASSERT_TRUE(MsgBoxShown()) << "the coin offer";
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_yes"));
    harness_.step(2);
    EXPECT_TRUE(badge->isVisible()) << "the burst at the comb plays for 0.5 s first";
    harness_.advance(0.5);
    EXPECT_FALSE(badge->isVisible());

    harness_.touchDown(Grip(comb_));
    EXPECT_EQ(State(comb_), GamePositiveObject::kStateControl);
    harness_.touchUp(Grip(comb_));
}

TEST_F(ToolGates, RowEventsThatRefuseOrRedirectTheTouch) {
    struct Case {
        const char *name;
        std::string comb_handler;
        std::string shower_handler;
        bool comb_used;
        const char *line;
    };
    const Case cases[] = {
        // 127: every touch sends the event and is refused.
        {"127", "[{127}]", "[]", false, nullptr},
        // 149: once the tool before is used, a touch opens the ear close-up and marks the tool used.
        {"149", "[]", "[{149}]", true, "GameMenu::EnterXierduoSelect"},
        {"151", "[]", "[{151}]", true, "GameMenu::EnterZhijiadaoSelect"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameState();
        Build(c.comb_handler, c.shower_handler);
        BindBoth();
        GameLivelyProp *tool = c.comb_used ? shower_ : comb_;
        if (c.comb_used) comb_->prop_info()->use();
        harness_.touchDown(Grip(tool));
        harness_.touchUp(Grip(tool));
        EXPECT_EQ(State(tool), GamePositiveObject::kStateActive);
        EXPECT_EQ(RuntimeInfo::SharedPropCollection()->cur_game_prop_, nullptr);
        if (c.line) {
            EXPECT_EQ(GameLines(c.line).size(), 1u);
            EXPECT_TRUE(tool->prop_info()->used());
        }
        RuntimeInfo::SharedPropCollection()->PropsClear();
        RuntimeInfo::SharedMonsterCollection()->MonstersClear();
    }
}

// The need and the active tools agree on the pet: a tool made active for it can be its need.
TEST_F(ToolGates, AToolActiveForThePetCanBeItsNeed) {
    files_.Write(FixtureFiles::TableFile(21), R"([{"ClassID": 1, "ProcessId": 3, "Parm": "{11,1}",
        "CoolDown": 60, "RandomId": 5, "EconomyId": 0, "ResId": 0}])");
    Build("[]", "[{146,1}]");
    BindBoth();
    ASSERT_EQ(State(shower_), GamePositiveObject::kStateActive);
    NeedsCollection *needs = RuntimeInfo::SharedNeedsCollection();
    EXPECT_TRUE(needs->UpdateNeedItem());
    EXPECT_EQ(needs->cur_need(), 0);
}

TEST_F(ToolGates, AToolThatNoListNamesForTheCurrentPetStaysInertAndWithoutAHome) {
    // Pet row 2 may use the shower, from the comb's home; the current pet is row 1.
    Build("[]", "[{146,2,1}]");
    BindBoth();
    EXPECT_EQ(State(shower_), GamePositiveObject::kStateReady) << "never made active";
    EXPECT_FALSE(shower_->IsUesedByAssignedRole(kGameRole0));
    EXPECT_TRUE(shower_->IsUesedByAssignedRole(kGameRole1));
    shower_->GoPos(Vec2(400, 400));
    shower_->GoInitialPos();
    EXPECT_EQ(shower_->node()->getPosition(), Vec2(400, 400));
    bool called = false;
    shower_->TurnInitialPos(engine::CallFunc::create([&called]() { called = true; }));
    harness_.advance(1.0);
    EXPECT_FALSE(called);

    // For the pet it names, its home is the comb's.
    RuntimeInfo::SharedRoleCollection()->cur_game_role_ =
        RuntimeInfo::SharedRoleCollection()->game_roles()[1];
    RuntimeInfo::SharedPropCollection()->PropsGoActive(kPropSubTypeLively);
    harness_.step(2);
    EXPECT_EQ(State(shower_), GamePositiveObject::kStateActive);
    shower_->GoInitialPos();
    EXPECT_EQ(shower_->node()->getPosition(), comb_->initial_pos());
}

TEST_F(ToolGates, TheToolPutsItselfDownAfterItsLastTargetUnlessItWaitsFor142) {
    for (const char *handler : {"[{119,6}]", "[{119,6}.{142}]"}) {
        SCOPED_TRACE(handler);
        const bool waits = std::string(handler).find("142") != std::string::npos;
        ResetGameState();
        Build(handler);
        BindBoth();
        harness_.touchDown(Grip(comb_));
        harness_.step();
        const Vec2 over = Over(comb_, Monster(0)->GetObjAreaInWorld());
        harness_.touchMove(over);
        harness_.step();
        harness_.touchMove(over + Vec2(1, 0));
        harness_.step();
        ASSERT_TRUE(comb_->IsTargetsAllClear());
        harness_.advance(2.0);
        EXPECT_EQ(State(comb_) == GamePositiveObject::kStateControl, waits);
        EXPECT_EQ(comb_->complete(), !waits);
        harness_.touchUp(over);
        harness_.advance(1.2);
        EXPECT_TRUE(comb_->complete()) << "once it is let go, either way";
        RuntimeInfo::SharedPropCollection()->PropsClear();
        RuntimeInfo::SharedMonsterCollection()->MonstersClear();
    }
}

TEST_F(ToolGates, ACompletionEarnsProgressOncePerCoolDownAndDoneAgainOnlyCheersThePet) {
    // No targets: the first done state completes the tool.
    Build("[]", "[]", "[]");
    BindBoth();
    EconomyList *economy = UserInfo::SharedUserInfo()->GetEconomyList();
    TapAndWait(comb_);
    ASSERT_TRUE(comb_->complete());
    EXPECT_TRUE(comb_->GetFulfilSign()->isVisible());
    EXPECT_EQ(economy->bar_progress(), 10);

    // Done once more while complete: the pet cheers, nothing completes again.
    comb_->OnDone();
    harness_.step(2);
    EXPECT_EQ(GameLines("GameRole::PlayRoleAni 14").size(), 1u);
    EXPECT_EQ(economy->bar_progress(), 10);

    // Made ready and used again within the hour: completed, but no second credit.
    RuntimeInfo::SharedPropCollection()->PropsGoReady(kPropSubTypeLively);
    harness_.step();
    RuntimeInfo::SharedPropCollection()->PropsGoActive(kPropSubTypeLively);
    harness_.step(2);
    EXPECT_FALSE(comb_->complete());
    EXPECT_FALSE(comb_->complete_node()->isVisible());
    TapAndWait(comb_);
    EXPECT_TRUE(comb_->complete());
    EXPECT_EQ(economy->bar_progress(), 10);
}

}  // namespace
}  // namespace props_test
