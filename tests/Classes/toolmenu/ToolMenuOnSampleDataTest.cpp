// The tool menu on the shipped data: it builds from its layout without a failed check, binds every
// good, care tool and wardrobe category, and once the pet has arrived shows the tab bar and the toy
// menu.
#include <gtest/gtest.h>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/GameObject/Goods/GameGood.h"
#include "Implementary/GameObject/Goods/GoodCollection.h"
#include "Implementary/GameObject/Prop/GameProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/ViewManager.h"
#include "support/SampleLaunchFixture.h"

namespace {

class ToolMenuOnSampleDataTest : public SampleLaunchFixture {};

TEST_F(ToolMenuOnSampleDataTest, BuildsBindsTheWorldAndShowsTheTabsAndTheToysAfterTheArrival) {
    ASSERT_TRUE(LaunchSampleData()) << ConfigManager::SharedConfigManager()->failure();
    engine::Log::clear();
    ASSERT_TRUE(PlayFromHome());
    EXPECT_TRUE(GameLines("GameMenu function:").empty()) << "every name of the layout found";
    GameMenu *menu = ViewManager::SharedLayoutManager()->logic_cast<GameMenu>(GameMenu::kViewId);
    ASSERT_NE(menu, nullptr);
    for (int type = 0; type < kGoodTypeCount; ++type) {
        EXPECT_NE(RuntimeInfo::SharedGoodCollection()->game_good(static_cast<EGameGoodType>(type))->node(),
                  nullptr)
            << "good " << type;
    }
    for (int type = 0; type < 16; ++type) {
        GameProp *prop = RuntimeInfo::SharedPropCollection()->game_prop(static_cast<EGamePropType>(type));
        ASSERT_NE(prop, nullptr) << type;
        EXPECT_NE(prop->node(), nullptr) << "prop " << type;
    }
    ASSERT_NE(menu->guide_hand(), nullptr);
    EXPECT_FALSE(menu->guide_hand()->isVisible());

    // The room at 0.5 s, the tab bar 0.5 s after, the toy menu's slide over at 1.5 s.
    harness_.advance(1.6);
    engine::Node *root = menu->root();
    EXPECT_TRUE(root->getChildByName("Panel_menu")->isVisible());
    EXPECT_TRUE(root->getChildByName("Panel_interactive")->isVisible());
    EXPECT_FALSE(root->getChildByName("Panel_shower")->isVisible());
    EXPECT_TRUE(GameLines("GameMenu function:").empty());
}

}  // namespace
