// The room stage on the shipped data: from the home page the chosen pet is taken to the play screen,
// where the stage builds without a failed check, the pet arrives and its first need shows by 2 s.
#include <gtest/gtest.h>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/Play/Game/GameContent.h"
#include "Implementary/Screen/ViewManager.h"
#include "support/SampleLaunchFixture.h"

namespace {

class RoomStageOnSampleDataTest : public SampleLaunchFixture {};

TEST_F(RoomStageOnSampleDataTest, ThePetChosenOnTheHomePageArrivesAndShowsItsFirstNeedByTwoSeconds) {
    ASSERT_TRUE(LaunchSampleData()) << ConfigManager::SharedConfigManager()->failure();
    engine::Log::clear();
    ASSERT_TRUE(PlayFromHome());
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
