// The whole game launched on the shipped sample data: the pet in the play room shows a need, the
// need's tool meets it, its points reach the bar and the next need follows.
#include <gtest/gtest.h>

#include <string>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/Mission/NeedsCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Play/Game/GameContent.h"
#include "Implementary/Screen/ViewManager.h"
#include "engine/core/Director.h"
#include "support/FrameMenuLayout.h"
#include "support/SampleLaunchFixture.h"

namespace {

class NeedOnSampleDataTest : public SampleLaunchFixture {};

TEST_F(NeedOnSampleDataTest, OnTheSampleDataANeedShownIsMetByItsToolAndTheNextFollows) {
    ASSERT_TRUE(LaunchSampleData()) << ConfigManager::SharedConfigManager()->failure();

    // The play screen with its room stage and frame menu, the pet chosen.
    engine::Director::getInstance()->runWithScene(GameScreen::Create(5));
    harness_.step(1);
    ViewManager *views = ViewManager::SharedLayoutManager();
    FrameMenuView *frame_menu = views->AddLayout(kViewFrameMenu)->logic_cast<FrameMenuView>();
    // On the screen, so the amount flies to its bar.
    GameScreen::RunningScreen()->addChild(frame_menu->root(), ViewManager::ViewZOrder(kViewFrameMenu));
    views->AddLayout(kViewGameContent);
    RuntimeInfo::SharedRoleCollection()->cur_game_role_ =
        RuntimeInfo::SharedRoleCollection()->game_roles().at(0);
    RuntimeInfo::SharedRuntimeInfo()->EnterGameRoom(kRoomShower);
    harness_.step(1);

    NeedsCollection *needs = RuntimeInfo::SharedNeedsCollection();
    ASSERT_TRUE(needs->NeedStart());
    const EGameMissionType need = static_cast<EGameMissionType>(needs->cur_need());
    ASSERT_NE(UserInfo::SharedUserInfo()->GetMissionList()->mission(need)->static_mission(), nullptr);
    harness_.advance(3.0);
    ASSERT_TRUE(needs->need_active());

    // The need's tool completes: its check passes.
    const int bar_before = UserInfo::SharedUserInfo()->GetEconomyList()->bar_progress();
    EXPECT_TRUE(needs->NeedItemEnd(
        need, []() { return true; }, false));
    EXPECT_EQ(UserInfo::SharedUserInfo()->GetEconomyList()->bar_progress(), bar_before + 20);
    EXPECT_FALSE(needs->need_active());

    harness_.advance(5.0);
    EXPECT_TRUE(needs->need_active()) << "the next need";
    EXPECT_FLOAT_EQ(FrameMenuBarHeight(frame_menu), 66.0f * 0.2f) << "the amount flew to the bar";
    harness_.advance(25.0);
    EXPECT_FALSE(needs->need_active()) << "nobody meets it: it times out";
}

}  // namespace
