// The shipped wardrobe: the tool menu built from its layout binds the six categories, each fills the
// clothing list from its row, and a skin of each piece's category tapped goes on the pet's slot and into
// save slots 13 to 18, which a relaunch on the same settings finds again.
#include <gtest/gtest.h>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/ERecordId.h"
#include "Implementary/Data/Static/StaticDressupProp.h"
#include "Implementary/GameObject/Monster/GameSpineSlotMonster.h"
#include "Implementary/GameObject/Monster/MonsterCollection.h"
#include "Implementary/GameObject/Prop/GameCellsProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/SpineTools.h"
#include "Implementary/Screen/ViewManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "support/MsgBoxFixture.h"
#include "support/PetStage.h"
#include "support/SampleLaunchFixture.h"

namespace {

const engine::Vec2 kSubMenuOpen(370.0f, 140.0f);
const char *const kSlots[] = {"skin_maozi", "skin_shangyi", "skin_kuzi",
                              "skin_xiezi", "skin_shipin",  "skin_taozhuang_tou"};

class WardrobeOnSampleDataTest : public SampleLaunchFixture {
protected:
    // The shipped launch, the frame menu, message box and tool menu on a play screen, the pet with its
    // monsters, and the dress-up room entered.
    void BuildRoom() {
        ASSERT_TRUE(LaunchSampleData()) << ConfigManager::SharedConfigManager()->failure();
        screen_ = GameScreen::Create(5);
        engine::Director::getInstance()->runWithScene(screen_);
        harness_.step(1);
        RoleCollection *roles = RuntimeInfo::SharedRoleCollection();
        roles->cur_game_role_ = roles->game_roles().at(0);
        ViewManager *views = ViewManager::SharedLayoutManager();
        views->AddLayout(kViewFrameMenu);
        OpenMsgBox();
        View *menu = views->AddLayout(kViewGameMenu);
        ASSERT_NE(menu, nullptr);
        screen_->addChild(menu->ui());
        menu_ = menu->logic_cast<GameMenu>();
        pet_ = engine::SkeletonAnimation::createWithFile("ani/spine/role/role.json",
                                                         "ani/spine/role/role.atlas");
        ASSERT_NE(pet_, nullptr);
        pet_->setPosition(engine::Vec2(320, 300));
        screen_->addChild(pet_);
        pet_stage::BindMonsters(pet_);
        pet_stage::MonstersArrive();
        RuntimeInfo::SharedPropCollection()->PropsGoReady(kPropSubTypeCells);
        RuntimeInfo::SharedPropCollection()->PropsGoActive(kPropSubTypeCells);
        RuntimeInfo::SharedRuntimeInfo()->EnterGameRoom(kRoomDressup);
        harness_.advance(1.0);
    }

    void TearDown() override {
        RuntimeInfo::SharedPropCollection()->PropsClear();
        RuntimeInfo::SharedMonsterCollection()->MonstersClear();
        SampleLaunchFixture::TearDown();
    }

    static GameCellsProp *Category(int c) {
        return RuntimeInfo::SharedPropCollection()->game_prop_cast<GameCellsProp>(
            static_cast<EGamePropType>(10 + c));
    }
    static int Record(int c) {
        return GameRecordManager::SharedGameRecordManager()->GetRecord(
            static_cast<ERecordId>(kRecordSkinMaozi + c), -2);
    }

    GameScreen *screen_ = nullptr;
    GameMenu *menu_ = nullptr;
    engine::SkeletonAnimation *pet_ = nullptr;
};

// A list short enough not to scroll holds its cells whole, so a tap at the last cell's centre reaches
// it; every cell is as narrow as the list and holds its lock badge.
TEST_F(WardrobeOnSampleDataTest, ShortListsHoldTheirCellsWhole) {
    BuildRoom();
    engine::ui::ListView *list = menu_->sub_menu_list();
    ASSERT_NE(list, nullptr);
    int short_lists = 0, badges = 0;
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        GameCellsProp *category = Category(c);
        ASSERT_NE(category, nullptr);
        engine::Node *button = category->node();
        ASSERT_NE(button, nullptr);
        harness_.tap(button->convertToWorldSpace(
            engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2)));
        harness_.advance(1.0);
        list->getParent()->setPosition(kSubMenuOpen);
        list->setVisible(true);
        const std::vector<engine::ui::Widget *> &cells = list->getItems();
        ASSERT_FALSE(cells.empty());
        for (engine::ui::Widget *cell : cells) {
            EXPECT_LE(cell->getContentSize().width, GameCellsProp::kListWidth) << cell->getTag();
            // A shown lock badge has a box of its own inside its cell, so the list's clip never cuts it.
            engine::Node *badge = cell->getChildByName("Image_lock");
            ASSERT_NE(badge, nullptr);
            if (!badge->isVisible()) continue;
            const engine::Rect box = badge->getBoundingBox();
            ++badges;
            EXPECT_GT(box.size.width, 0.0f) << cell->getTag();
            EXPECT_GE(box.getMinX(), 0.0f) << cell->getTag();
            EXPECT_GE(box.getMinY(), 0.0f) << cell->getTag();
            EXPECT_LE(box.getMaxX(), cell->getContentSize().width) << cell->getTag();
            EXPECT_LE(box.getMaxY(), cell->getContentSize().height) << cell->getTag();
        }
        if (static_cast<int>(cells.size()) > GameCellsProp::kCellsWithoutScroll) continue;
        ++short_lists;
        const engine::Vec2 list_low = list->convertToWorldSpace(engine::Vec2::ZERO);
        const engine::Vec2 list_high = list->convertToWorldSpace(
            engine::Vec2(list->getContentSize().width, list->getContentSize().height));
        for (engine::ui::Widget *cell : cells) {
            const engine::Vec2 low = cell->convertToWorldSpace(engine::Vec2::ZERO);
            const engine::Vec2 high = cell->convertToWorldSpace(
                engine::Vec2(cell->getContentSize().width, cell->getContentSize().height));
            EXPECT_GE(low.y, list_low.y) << cell->getTag();
            EXPECT_LE(high.y, list_high.y) << cell->getTag();
            EXPECT_GE(low.x, list_low.x) << cell->getTag();
            EXPECT_LE(high.x, list_high.x) << cell->getTag();
        }
        // The first skin on, then the last cell, the take-off cell, tapped at its centre takes it off.
        for (engine::ui::Widget *cell : {cells.front(), cells.back()}) {
            harness_.tap(cell->convertToWorldSpace(
                engine::Vec2(cell->getContentSize().width / 2, cell->getContentSize().height / 2)));
            harness_.advance(1.0);
            EXPECT_EQ(SpineTools::SharedSpineTools()->GetDisplaySkinName(pet_, kSlots[c]).empty(),
                      cell == cells.back())
                << cell->getTag();
        }
    }
    EXPECT_GT(short_lists, 0) << "the suits fit without scrolling";
    EXPECT_GT(badges, 0) << "locked skins show their badge";
    EXPECT_EQ(GameLines("GameObject/").size(), 0u);
}

TEST_F(WardrobeOnSampleDataTest, EachPieceDressesItsSlotAndTheRecordsComeBackAfterARelaunch) {
    BuildRoom();
    for (int c = 0; c < 6; ++c)
        GameRecordManager::SharedGameRecordManager()->SetRecord(static_cast<ERecordId>(kRecordSkinMaozi + c),
                                                                -1);
    engine::ui::ListView *list = menu_->sub_menu_list();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(menu_->cell_model(), nullptr);
    // Skin 0 of each piece's category is free (a suit would take the pieces off again).
    int worn[6] = {-1, -1, -1, -1, -1, -1};
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE(c);
        GameCellsProp *category = Category(c);
        ASSERT_NE(category, nullptr);
        ASSERT_NE(category->node(), nullptr) << "bound by the tool menu";
        // The category's button opens its cells beside the clothing menu.
        engine::Node *button = category->node();
        harness_.tap(button->convertToWorldSpace(
            engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2)));
        harness_.advance(1.0);
        const size_t cells = category->static_dressup_prop()->icons().size();
        ASSERT_EQ(list->getItems().size(), cells);
        // The sub-menu opened where its layout puts it, with its list shown (the tool menu's own
        // opening of the sub-menu slides it there).
        list->getParent()->setPosition(kSubMenuOpen);
        list->setVisible(true);
        auto *cell = dynamic_cast<engine::ui::ImageView *>(list->getChildByTag(0));
        ASSERT_NE(cell, nullptr);
        harness_.tap(cell->convertToWorldSpace(
            engine::Vec2(cell->getContentSize().width / 2, cell->getContentSize().height / 2)));
        harness_.advance(1.0);
        EXPECT_EQ(category->cur_index(), 0);
        worn[c] = category->static_dressup_prop()->res_id(0);
        EXPECT_NE(SpineTools::SharedSpineTools()->GetDisplaySkinName(pet_, kSlots[c]), "");
    }
    for (int r = 0; r < 6; ++r) EXPECT_EQ(Record(r), worn[r]) << 13 + r;
    EXPECT_EQ(GameLines("GameObject/").size(), 0u);

    // Shut down and launch again on the same settings.
    RuntimeInfo::SharedPropCollection()->PropsClear();
    RuntimeInfo::SharedMonsterCollection()->MonstersClear();
    app_.reset();
    ResetGameState();
    ASSERT_TRUE(LaunchSampleData());
    for (int r = 0; r < 6; ++r) EXPECT_EQ(Record(r), worn[r]) << 13 + r;
}

}  // namespace
