// The shipped toy room: the tool menu built from its layout binds the six concrete goods, and each
// answers a touch on its picture, the frame menu's gift box and gift button out above them: a free
// good is taken up, a locked one offers its unlock.
#include <gtest/gtest.h>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/GameObject/Goods/GameGood.h"
#include "Implementary/GameObject/Goods/GoodCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/Fsm.h"
#include "engine/core/Director.h"
#include "engine/platform/HostValue.h"
#include "engine/ui/Helper.h"
#include "support/MsgBoxFixture.h"
#include "support/SampleLaunchFixture.h"

namespace {

class GoodsOnSampleDataTest : public SampleLaunchFixture {};

TEST_F(GoodsOnSampleDataTest, EveryShippedGoodIsBoundAndAnswersATouch) {
    ASSERT_TRUE(LaunchSampleData()) << ConfigManager::SharedConfigManager()->failure();
    GameScreen *screen = GameScreen::Create(5);
    engine::Director::getInstance()->runWithScene(screen);
    harness_.step(1);
    RuntimeInfo::SharedRoleCollection()->cur_game_role_ =
        RuntimeInfo::SharedRoleCollection()->game_roles().at(0);
    ViewManager *views = ViewManager::SharedLayoutManager();
    OpenMsgBox();
    View *menu = views->AddLayout(kViewGameMenu);
    ASSERT_NE(menu, nullptr);
    screen->addChild(menu->ui());
    // The frame menu lies above the toys with its gift box out, which must leave every toy free.
    View *frame = views->AddLayout(kViewFrameMenu);
    ASSERT_NE(frame, nullptr);
    screen->addChild(frame->ui());
    auto *frame_menu = views->logic_cast<FrameMenuView>(kViewFrameMenu);
    ASSERT_NE(frame_menu, nullptr);
    frame_menu->showBoxGiftBtns();
    // The gift button shows while the host has an icon advertisement.
    harness_.host().setAnswer("hasIconAD", "()Z", engine::HostValue::ofBool(true));
    frame_menu->RefreshGift();
    ASSERT_TRUE(frame_menu->gift_shown());
    GoodCollection *goods = RuntimeInfo::SharedGoodCollection();
    goods->GoodsGoReady();
    harness_.step();
    goods->GoodsGoActive(static_cast<EGameGoodType>(-1));
    harness_.step(2);
    for (int type = 0; type < kGoodTypeCount; ++type) {
        SCOPED_TRACE(type);
        GameGood *good = goods->game_good(static_cast<EGameGoodType>(type));
        ASSERT_NE(good->node(), nullptr) << "bound";
        ASSERT_EQ(good->fsm()->current_state_id(), GameNegativeObject::kStateActive);
        const engine::Rect area = good->GetObjAreaInWorld();
        const bool locked = good->lock_node() && good->lock_node()->isVisible();
        harness_.tap(engine::Vec2(area.getMidX(), area.getMidY()));
        if (locked) {
            EXPECT_TRUE(MsgBoxShown()) << "the unlock offer";
            // Whichever way out the offer has.
            engine::Node *box = ViewManager::SharedLayoutManager()->GetLayout(kViewMsgBox)->ui();
            for (const char *name : {"Image_close", "Image_no", "Image_ok"}) {
                engine::Node *button = engine::Harness::findIn(box, name);
                if (button && button->isVisible() &&
                    engine::ui::Helper::seekNodeByName(box, "Panel_bg")->isVisible()) {
                    PressMsgBoxButton(harness_, name);
                    break;
                }
            }
            harness_.advance(1.0);
        } else {
            EXPECT_EQ(goods->cur_game_good_, good) << "taken up";
        }
    }
    // The coin offer's icon sheet is the loading screen's to load; the goods themselves find all.
    EXPECT_EQ(GameLines("GameObject/Goods/").size(), 0u);
    goods->GoodsClear();
}

}  // namespace
