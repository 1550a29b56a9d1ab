// The panels no button of the shipped game opens yet, played on the shipped data from the pet's play
// screen: the tutorial overlay to its end, the mission board to a paid mission, and the
// room-complete panel to each of its buttons. Each opens its view on the play screen as the game
// would, and no step may meet a failed check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/Mission/GameMission.h"
#include "Implementary/GameObject/Mission/MissionCollection.h"
#include "Implementary/Screen/Menu/TutorView.h"
#include "Implementary/Screen/Play/GamePassView.h"
#include "Implementary/Screen/Play/MissionView.h"
#include "Implementary/Screen/ViewManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "support/SampleLaunchFixture.h"

namespace {

class PanelFlowsOnSampleDataTest : public SampleLaunchFixture {
protected:
    void TearDown() override {
        MissionCollection *missions = RuntimeInfo::SharedMissionCollection();
        missions->MissionsClear();
        missions->ClearGameMissions();
        SampleLaunchFixture::TearDown();
    }
    // The pet's play screen with the pet arrived, and the view put on the running screen.
    template <typename Logic>
    Logic *OpenOnPlayScreen(EViewId id) {
        if (!LaunchSampleData() || !PlayFromHome()) return nullptr;
        harness_.advance(3.0);
        View *view = ViewManager::SharedLayoutManager()->AddLayout(id);
        if (!view) return nullptr;
        engine::Director::getInstance()->getRunningScene()->addChild(view->ui(), view->zorder());
        view->logic()->RefreshData();
        engine::Log::clear();
        return view->logic_cast<Logic>();
    }
    void TapMiddle(engine::Node *node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        harness_.tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    // The rooms have no table row of their own in a game: the panel shows 0 coins and logs it.
    static constexpr const char *kNoRoomRow =
        "Classes/Implementary/Screen/Play/GamePassView function:EnterGamePass\n";
    // The failed-check lines since the view opened, one a line, without their line numbers.
    static std::string FailedChecks() {
        std::string lines;
        for (const std::string &line : GameLines(" function:"))
            lines += line.substr(0, line.rfind(" line:")) + "\n";
        return lines;
    }
    // The room's pass as the game enters it, played until the button wakes, then pressed.
    void PressWhenAwake(GamePassView *pass, const char *button) {
        RuntimeInfo::SharedRuntimeInfo()->EnterGamePass(kRoomInteractive);
        ASSERT_TRUE(pass->IsShowGamePass());
        auto *widget = dynamic_cast<engine::ui::Widget *>(harness_.find(button));
        ASSERT_NE(widget, nullptr);
        harness_.advance(0.3);
        EXPECT_FALSE(widget->isEnabled()) << "dead while the animation plays";
        ASSERT_TRUE(StepUntil(5.0, [widget]() { return widget->isEnabled(); })) << "the buttons woke";
        TapMiddle(widget);
        harness_.advance(1.0);
    }
};

TEST_F(PanelFlowsOnSampleDataTest, TheTutorialOverlayRunsFromTheHandToTheForceTipsEndOnAFreshSave) {
    TutorView *tutor = OpenOnPlayScreen<TutorView>(kViewTutor);
    ASSERT_NE(tutor, nullptr);
    tutor->EnterTutorTips();
    tutor->StartHandTips(engine::Vec2(320, 480), kTipsHandType0, kTipsDirection0);
    harness_.advance(1.0);
    EXPECT_TRUE(tutor->IsOnHandTips());
    tutor->EndHandTips();

    engine::Sprite *stencil = engine::Sprite::create();
    stencil->retain();
    int steps = 0;
    tutor->StartForceTips(
        stencil, engine::Rect(280, 440, 80, 80), "Tap here", kAudioButtonClick, kTipsHandType0,
        kTipsDirection0, [&steps]() { ++steps; }, false);
    harness_.advance(1.1);
    harness_.tap(engine::Vec2(320, 480));
    EXPECT_EQ(steps, 1) << "the hole runs the step";
    tutor->EndForceTips();
    harness_.advance(7.0);
    tutor->ExitTutorTips();
    harness_.advance(1.0);
    stencil->release();
    EXPECT_EQ(FailedChecks(), "");
}

TEST_F(PanelFlowsOnSampleDataTest, OnTheMissionBoardAFulfilledMissionPaysItsCoins) {
    MissionView *board = OpenOnPlayScreen<MissionView>(kViewMission);
    ASSERT_NE(board, nullptr);
    MissionCollection *missions = RuntimeInfo::SharedMissionCollection();
    ASSERT_TRUE(missions->InitGameMissions());
    GameMission *mission = missions->game_mission(static_cast<EGameMissionType>(0));
    ASSERT_NE(mission, nullptr);
    mission->Active();
    ASSERT_TRUE(mission->Accept());
    harness_.step(2);
    mission->Fulfil();
    board->CheckMission(true);
    ASSERT_TRUE(board->IsShowMissionComplete());
    harness_.advance(2.1);
    EconomyList *economy = UserInfo::SharedUserInfo()->GetEconomyList();
    const int coins = economy->coins();
    TapMiddle(harness_.find("Image_complete"));
    EXPECT_TRUE(mission->IsCommit());
    harness_.advance(5.0);
    EXPECT_FALSE(board->IsShowMissionComplete());
    EXPECT_GT(economy->coins(), coins) << "the payment landed";
    EXPECT_TRUE(mission->IsCoolingDown());
    EXPECT_EQ(FailedChecks(), "");
}

TEST_F(PanelFlowsOnSampleDataTest, TheRoomCompletePanelsBackButtonLeavesForThePetSelection) {
    GamePassView *pass = OpenOnPlayScreen<GamePassView>(kViewGamePass);
    ASSERT_NE(pass, nullptr);
    PressWhenAwake(pass, "Node_pass/Image_back");
    EXPECT_FALSE(pass->IsShowGamePass());
    EXPECT_TRUE(StepUntil(
        8.0, []() { return ScreenManager::SharedSceneManager()->running_screen_id() == kScreenGameSelect; }));
    EXPECT_EQ(FailedChecks(), kNoRoomRow);
}

// A room without a price pays nothing, and the game still plays on.
TEST_F(PanelFlowsOnSampleDataTest, TheRoomCompletePanelsOtherButtonPlaysOnInTheRoom) {
    GamePassView *pass = OpenOnPlayScreen<GamePassView>(kViewGamePass);
    ASSERT_NE(pass, nullptr);
    const int coins = UserInfo::SharedUserInfo()->GetEconomyList()->coins();
    PressWhenAwake(pass, "Node_pass/Image_reset");
    EXPECT_FALSE(pass->IsShowGamePass());
    harness_.advance(4.0);
    EXPECT_EQ(UserInfo::SharedUserInfo()->GetEconomyList()->coins(), coins);
    EXPECT_EQ(ScreenManager::SharedSceneManager()->running_screen_id(), kScreenGamePlay);
    EXPECT_EQ(FailedChecks(), kNoRoomRow) << "no failed check for the room's missing price";
}

}  // namespace
