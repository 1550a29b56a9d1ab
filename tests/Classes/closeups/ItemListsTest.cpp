// The item lists of the tool menu: the care-tool pages, the toy list that never pages, the arrows'
// shake, the drag feedback, the wardrobe sub-menu and the skin picker.
#include <set>

#include "Implementary/Data/Dynamic/EconomyInfo.h"
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Goods/GameGood.h"
#include "Implementary/GameObject/Goods/GoodCollection.h"
#include "Implementary/GameObject/Monster/GameMonster.h"
#include "Implementary/GameObject/Monster/MonsterCollection.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Shared/Tools/Fsm.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "tests/Classes/closeups/ToolMenuFixture.h"

namespace {

// Exercises the tool menu's lists by calling its handlers directly, letting the animations run
// out, and reading positions, visibility, opacity and draw order from the scene. One helper
// collects the care tools on show as a set of type numbers, so a page can be compared in one
// check. The other sets the game state, which decides the panel that the drag feedback acts on.
// Props, goods and the state are shared objects, so each test first puts what it relies on into a
// known condition.
std::set<int> VisibleCareTools() {
    std::set<int> visible;
    for (int type = 0; type < 10; ++type) {
        GameProp *tool = RuntimeInfo::SharedPropCollection()->game_prop(static_cast<EGamePropType>(type));
        if (tool && tool->node() && tool->node()->isVisible()) visible.insert(type);
    }
    return visible;
}

void SetGameState(int state) {
    RuntimeInfo::SharedRuntimeInfo()->fsm()->SwitchStateWithoutHandlers(state);
}

}  // namespace

class ItemListsTest : public ToolMenuFixture {};

TEST_F(ItemListsTest, CareToolPagesWalkDownAndBackUp) {
    engine::Node *list = Find("Panel_shower/Node_props");
    engine::Node *up = Find("Panel_shower/Image_up");
    engine::Node *down = Find("Panel_shower/Image_down");
    ASSERT_TRUE(list && up && down);
    const engine::Vec2 home = list->getPosition();
    // As the shower room's entry leaves it.
    PropCollection *props = RuntimeInfo::SharedPropCollection();
    // Ready first, then active, with a frame after each so that one state has taken hold before
    // the next is asked for.
    props->PropsGoReady(kPropSubTypeLively);
    harness_.step();
    props->PropsGoActive(kPropSubTypeLively);
    harness_.step();
    menu_->SetPropMenu1Visible(true, 0);
    menu_->SetPropMenu2Visible(false, 0, true);

    menu_->HandleShowerArrowUp();
    harness_.advance(1.0);
    EXPECT_EQ(menu_->prop_page(), 0) << "up at the first page does nothing";
    EXPECT_EQ(list->getPosition(), home);
    EXPECT_EQ(VisibleCareTools(), (std::set<int>{0, 1, 2, 3}));

    struct Step {
        bool down;
        float offset;
        std::set<int> tools;
        bool up_shown;
        bool down_shown;
    };
    // The offset is how far the list stands above its home. The last page moves only 285 further,
    // so types 6 and 7 show on both the second and the third page. The third entry goes down once
    // more at the end and must change nothing.
    const Step walk[] = {
        {true, 555.0f, {4, 5, 6, 7}, true, true},  {true, 840.0f, {6, 7, 8, 9}, true, false},
        {true, 840.0f, {6, 7, 8, 9}, true, false}, {false, 555.0f, {4, 5, 6, 7}, true, true},
        {false, 0.0f, {0, 1, 2, 3}, false, true},
    };
    int index = 0;
    for (const Step &step : walk) {
        SCOPED_TRACE(index++);
        if (step.down) {
            menu_->HandleShowerArrowDown();
        } else {
            menu_->HandleShowerArrowUp();
        }
        // The list slides to its page, so its position is read only after the slide is over.
        harness_.advance(1.0);
        EXPECT_FLOAT_EQ(list->getPositionY() - home.y, step.offset);
        EXPECT_EQ(VisibleCareTools(), step.tools);
        EXPECT_EQ(up->isVisible(), step.up_shown);
        EXPECT_EQ(down->isVisible(), step.down_shown);
    }
}

TEST_F(ItemListsTest, ToyArrowsReleaseTheHeldToyButTheListStays) {
    GoodCollection *goods = RuntimeInfo::SharedGoodCollection();
    GameGood *ball = goods->game_good(kGoodBall);
    engine::Node *list = Find("Panel_interactive/Node_goods");
    ASSERT_TRUE(ball && ball->node() && list);
    const engine::Vec2 home = list->getPosition();
    const engine::Vec2 ball_home = ball->initial_pos();

    // The ball is put 40 right of and 30 above its home and made the current toy, as if the player
    // were holding it.
    ball->GoPos(ball_home + engine::Vec2(40.0f, 30.0f));
    goods->cur_game_good_ = ball;
    menu_->HandleInteractiveArrowUp();
    harness_.advance(1.0);
    EXPECT_EQ(ball->node()->getPosition(), ball_home + engine::Vec2(40.0f, 30.0f)) << "up does nothing";

    menu_->HandleInteractiveArrowDown();
    // No frame runs between the call and this check: the toy is put back at once, not moved there
    // over time.
    EXPECT_EQ(ball->node()->getPosition(), ball_home) << "the held toy goes home";
    harness_.advance(1.0);
    EXPECT_EQ(list->getPosition(), home);
    EXPECT_FALSE(Find("Panel_interactive/Image_up")->isVisible());
    EXPECT_FALSE(Find("Panel_interactive/Image_down")->isVisible());
}

TEST_F(ItemListsTest, ArrowShakeRestartsInsteadOfStacking) {
    engine::ui::Widget *arrow = Widget("Panel_shower/Image_down");
    ASSERT_NE(arrow, nullptr);
    // Clears any shake already running on the arrow, so the count below covers only the two calls
    // made here.
    arrow->stopAllActions();
    struct Case {
        long draw;
        double quiet_until;
    };
    for (const Case &c : {Case{0, 5.0}, Case{1, 6.0}}) {
        SCOPED_TRACE(c.draw);
        // One draw for each of the two calls. A draw of 0 gives 5 s of rest before the shake and a
        // draw of 1 gives 6 s.
        Draws({c.draw, c.draw});
        menu_->addWidgetDelayShake(arrow);
        menu_->addWidgetDelayShake(arrow);
        EXPECT_EQ(arrow->getNumberOfRunningActions(), 1u);
        // Stops 0.05 s before the rest ends. The next 0.15 s lead 0.1 s into the shake, where the
        // arrow must be tilted.
        harness_.advance(c.quiet_until - 0.05);
        EXPECT_FLOAT_EQ(arrow->getRotation(), 0.0f);
        harness_.advance(0.15);
        EXPECT_NE(arrow->getRotation(), 0.0f) << "shaking";
        harness_.advance(1.0);
        EXPECT_FLOAT_EQ(arrow->getRotation(), 0.0f) << "the shake ends upright";
        arrow->stopAllActions();
    }
}

TEST_F(ItemListsTest, DragFeedbackByRoom) {
    engine::Node *goods_panel = Find("Panel_interactive/Panel_goods");
    engine::Node *props_panel = Find("Panel_shower/Panel_prop");
    engine::Node *up = Find("Panel_shower/Image_up");
    engine::Node *down = Find("Panel_shower/Image_down");
    engine::Node *gun_panel = Find("Panel_shuiqiang");
    ASSERT_TRUE(goods_panel && props_panel && up && down && gun_panel);

    SetGameState(kGameStateShower);
    // One arrow hidden and one shown, to see that only the visible one is faded.
    up->setVisible(false);
    down->setVisible(true);
    menu_->ItemOnTouch();
    EXPECT_EQ(props_panel->getLocalZOrder(), 100);
    EXPECT_EQ(down->getLocalZOrder(), 200);
    EXPECT_EQ(down->getOpacity(), 0);
    EXPECT_EQ(up->getOpacity(), 255) << "a hidden arrow keeps its opacity";
    menu_->ItemOnRelease();
    // The release brings the arrow's opacity back but leaves the panel's draw order as the touch
    // set it.
    EXPECT_EQ(props_panel->getLocalZOrder(), 100);
    EXPECT_EQ(down->getOpacity(), 255);

    SetGameState(kGameStateInteractive);
    // Both toy panels are opened first, so that the touch has something to close.
    menu_->EnterShuiQiang();
    menu_->EnterLaoShu();
    harness_.advance(1.0);
    menu_->ItemOnTouch();
    // The reverse of the shower room: here the goods are drawn above the arrows, 200 against 100.
    EXPECT_EQ(goods_panel->getLocalZOrder(), 200);
    EXPECT_EQ(Find("Panel_interactive/Image_up")->getLocalZOrder(), 100);
    harness_.advance(1.5);
    EXPECT_FALSE(gun_panel->isVisible()) << "the water gun's panel closes";
    EXPECT_FALSE(Find("Panel_laoshu")->isVisible()) << "and the wind-up mouse's";
}

TEST_F(ItemListsTest, SubMenuOpensAndClosesWithOnePanEach) {
    auto *list = dynamic_cast<engine::ui::ListView *>(Find("Panel_dressup/ListView_icon"));
    View *background = ViewManager::SharedLayoutManager()->GetLayout(kViewBackground);
    auto *picture = background ? dynamic_cast<engine::ui::ImageView *>(
                                     engine::ui::Helper::seekWidgetByName(background->ui(), "Image_bg"))
                               : nullptr;
    ASSERT_TRUE(list && picture);
    // A picture twice the screen's width, so the left and right pans end apart.
    picture->ignoreContentAdaptWithSize(false);
    picture->setContentSize(engine::Size(1280.0f, 960.0f));
    picture->setPosition(engine::Vec2(320.0f, 480.0f));
    list->setVisible(false);

    // The list is hidden here, so leaving the sub-menu has nothing to close and must not move the
    // background.
    menu_->ExitSubMenu();
    harness_.advance(1.0);
    EXPECT_FLOAT_EQ(picture->getPositionX(), 320.0f) << "closed: no pan";

    // The first round starts with the picture in the middle at 320, the second from the right end
    // at 640. Both must reach the same two ends.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        menu_->EnterSubMenu();
        // Entering again while the list is open must leave the result as it was; the doubled exit
        // below checks the same for closing.
        menu_->EnterSubMenu();
        EXPECT_TRUE(list->isVisible());
        harness_.advance(1.0);
        EXPECT_FLOAT_EQ(picture->getPositionX(), 0.0f) << "panned left";
        menu_->ExitSubMenu();
        menu_->ExitSubMenu();
        harness_.advance(1.0);
        EXPECT_FALSE(list->isVisible());
        EXPECT_FLOAT_EQ(picture->getPositionX(), 640.0f) << "panned right";
    }
}
