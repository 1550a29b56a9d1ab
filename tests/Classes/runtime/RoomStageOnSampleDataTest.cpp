// The room stage on the shipped data: from the home page the chosen pet is taken to the play screen,
// where the stage builds without a failed check, the pet arrives and its first need shows by 2 s.
#include <gtest/gtest.h>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/EGameScreenID.h"
#include "Implementary/Screen/Play/Game/GameContent.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/Fsm.h"
#include "engine/core/Director.h"
#include "support/SampleLaunchFixture.h"

namespace {

class RoomStageOnSampleDataTest : public SampleLaunchFixture {
protected:
    // Frames until the condition holds, at most the seconds' worth; answers whether it held.
    template <typename Condition>
    bool StepUntil(double seconds, Condition condition) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && !condition(); ++frame)
            harness_.step(1);
        return condition();
    }
};

TEST_F(RoomStageOnSampleDataTest, ThePetChosenOnTheHomePageArrivesAndShowsItsFirstNeedByTwoSeconds) {
    ASSERT_TRUE(LaunchSampleData()) << ConfigManager::SharedConfigManager()->failure();
    ScreenManager *screens = ScreenManager::SharedSceneManager();
    ASSERT_TRUE(StepUntil(12.0, [screens]() {
        return screens->running_screen_id() == kScreenHomePage &&
               !engine::Director::getInstance()->isInTransition();
    }));
    // The pet selection's start: the selection state, the pet, the play screen.
    RuntimeInfo::SharedRuntimeInfo()->fsm()->GoState(Fsm::kRootStateId, kGameStateSelect);
    RoleCollection *roles = RuntimeInfo::SharedRoleCollection();
    roles->cur_game_role_ = roles->game_role(kGameRole0);
    engine::Log::clear();
    screens->LoadingAndGoToScreen(kScreenGamePlay);
    ASSERT_TRUE(StepUntil(
        8.0, []() { return RuntimeInfo::SharedRuntimeInfo()->game_state() == kGameStateRoleComing; }));
    EXPECT_TRUE(GameLines("GameContent function:").empty()) << "the stage built on the shipped layout";

    GameContent *stage = ViewManager::SharedLayoutManager()->logic_cast<GameContent>(GameContent::kViewId);
    ASSERT_NE(stage, nullptr);
    harness_.advance(2.0);
    EXPECT_EQ(RuntimeInfo::SharedRuntimeInfo()->game_state(), kGameStateInteractive);
    ASSERT_NE(stage->tips_node(), nullptr);
    EXPECT_TRUE(stage->tips_node()->isVisible());
    // The icon follows the bubble's pop.
    harness_.advance(0.5);
    EXPECT_TRUE(stage->need_icon()->isVisible());
    EXPECT_TRUE(stage->role_node()->isVisible());
    EXPECT_FALSE(stage->fg_panel()->isVisible());
    EXPECT_TRUE(GameLines("GameContent function:").empty());
}

}  // namespace
