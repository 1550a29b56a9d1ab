// The whole game launched on the shipped sample data: the pet chosen on the home page arrives in the
// play room and shows a need; in the shower room the player picks up the need's tool, which ends the
// need, combs every target of the tool clear, and its points reach the bar; the next need follows. A tap
// on the bubble of an outfit need walks the player to that outfit in the wardrobe.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/StaticDressupProp.h"
#include "Implementary/Data/Static/StaticProp.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/EGameObjectType.h"
#include "Implementary/GameObject/GamePositiveObject.h"
#include "Implementary/GameObject/Mission/NeedsCollection.h"
#include "Implementary/GameObject/Monster/GameMonster.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Play/Game/GameContent.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/ViewManager.h"
#include "engine/ui/ListView.h"
#include "support/SampleLaunchFixture.h"

namespace {

// The comb's need: its first mission (row 5).
const EGameMissionType kCombNeed = static_cast<EGameMissionType>(4);
// Dragged round one target at most this long.
constexpr int kFramesPerTarget = 600;

class NeedOnSampleDataTest : public SampleLaunchFixture {
protected:
    // Launched on the shipped data and in the pet's room, 2 s after it turned interactive.
    void ToRoom() {
        ASSERT_TRUE(LaunchSampleData()) << ConfigManager::SharedConfigManager()->failure();
        ASSERT_TRUE(PlayFromHome());
        ASSERT_TRUE(StepUntil(
            1.0, []() { return RuntimeInfo::SharedRuntimeInfo()->game_state() == kGameStateInteractive; }));
        harness_.advance(2.0);
    }
    // One frame of rubbing: the finger goes round the point, keeping the tool's hit area on it.
    void MoveRound(const engine::Vec2 &middle, int frame) {
        const float angle = static_cast<float>(frame) * 3.14159265f / 60.0f;
        finger_ = middle + hold_ + engine::Vec2(50.0f * std::cos(angle), 50.0f * std::sin(angle));
        harness_.touchMove(finger_);
        harness_.step();
    }

    engine::Vec2 finger_;
    engine::Vec2 hold_;
};

TEST_F(NeedOnSampleDataTest, OnTheSampleDataTheNeedsToolIsPickedUpAndPlayedToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(ToRoom());
    NeedsCollection *needs = RuntimeInfo::SharedNeedsCollection();
    EXPECT_TRUE(needs->need_active()) << "the first need after the arrival";

    // The shower room, whose tools slide in; the comb's need is shown.
    RuntimeInfo::SharedRuntimeInfo()->EnterGameRoom(kRoomShower);
    harness_.advance(2.0);
    GameLivelyProp *comb = RuntimeInfo::SharedPropCollection()->game_prop_cast<GameLivelyProp>(kPropComb);
    ASSERT_NE(comb, nullptr);
    ASSERT_EQ(comb->fsm()->current_state_id(), GamePositiveObject::kStateActive);
    for (int draw = 0; draw < 200 && needs->cur_need() != kCombNeed; ++draw) {
        needs->NeedEnd();
        needs->NeedStart();
    }
    ASSERT_EQ(needs->cur_need(), kCombNeed);
    GameContent *stage = ViewManager::SharedLayoutManager()->logic_cast<GameContent>(GameContent::kViewId);
    ASSERT_NE(stage, nullptr);
    harness_.advance(0.5);
    EXPECT_TRUE(stage->tips_node()->isVisible());

    // Picked up: the need for it ends at once and its bubble hides.
    finger_ = comb->node()->convertToWorldSpaceAR(engine::Vec2::ZERO);
    harness_.touchDown(finger_);
    harness_.step();
    finger_ = finger_ + engine::Vec2(1.0f, 0.0f);
    harness_.touchMove(finger_);
    harness_.step();
    ASSERT_EQ(comb->fsm()->current_state_id(), GamePositiveObject::kStateControl);
    EXPECT_FALSE(needs->need_active());
    EXPECT_FALSE(stage->tips_node()->isVisible());
    const engine::Rect held = comb->GetObjAreaInWorld();
    hold_ = finger_ - engine::Vec2(held.getMidX(), held.getMidY());

    // Rubbed round each target until it is clear, then back home and let go.
    const int bar_before = UserInfo::SharedUserInfo()->GetEconomyList()->bar_progress();
    std::vector<int> targets;
    comb->static_prop()->GetTargets(kGameObjectMonster, targets);
    ASSERT_FALSE(targets.empty());
    int frame = 0;
    for (int id : targets) {
        GameMonster *monster =
            RuntimeInfo::SharedMonsterCollection()->game_monster(static_cast<EGameMonsterType>(id - 1));
        ASSERT_NE(monster, nullptr) << id;
        for (int n = 0; n < kFramesPerTarget && !comb->GetTargetInfo(kGameObjectMonster, id)->done; ++n) {
            const engine::Rect area = monster->GetObjAreaInWorld();
            MoveRound(engine::Vec2(area.getMidX(), area.getMidY()), frame++);
        }
        EXPECT_TRUE(comb->GetTargetInfo(kGameObjectMonster, id)->done) << "monster " << id;
    }
    harness_.advance(2.0);
    harness_.touchUp(finger_);
    harness_.step(2);
    EXPECT_TRUE(comb->complete());
    harness_.advance(2.0);
    EXPECT_EQ(UserInfo::SharedUserInfo()->GetEconomyList()->bar_progress(), bar_before + 10)
        << "with no need left the comb credits its own progress";

    // 15 s after the pick-up the next need shows.
    harness_.advance(15.0);
    EXPECT_TRUE(needs->need_active()) << "the next need";
    EXPECT_TRUE(stage->tips_node()->isVisible());
    harness_.advance(25.0);
    EXPECT_FALSE(needs->need_active()) << "nobody meets it: it times out";
}

TEST_F(NeedOnSampleDataTest, TheBubbleOfAnOutfitNeedOpensItsCategoryAndRocksTheOutfit) {
    ASSERT_NO_FATAL_FAILURE(ToRoom());
    NeedsCollection *needs = RuntimeInfo::SharedNeedsCollection();
    GameContent *stage = ViewManager::SharedLayoutManager()->logic_cast<GameContent>(GameContent::kViewId);
    GameMenu *menu = ViewManager::SharedLayoutManager()->logic_cast<GameMenu>(GameMenu::kViewId);
    ASSERT_TRUE(stage && menu);
    struct Case {
        int need;
        EGamePropType category;
        int outfit;     // its cell's tag in the category's list
        double rocks;  // seconds from the tap to the outfit's rock
    };
    // The tap lands when the icon's press animation ends. Suits 2 from the toy room: the walk to the
    // wardrobe, the category list pressed down first; then trousers 2 in the wardrobe (no press).
    for (const Case &c : {Case{49, kPropCloth5, 1, 3.3}, Case{33, kPropCloth2, 1, 1.8}}) {
        SCOPED_TRACE(c.need);
        for (int draw = 0; draw < 500 && needs->cur_need() != c.need; ++draw) {
            needs->NeedEnd();
            needs->NeedStart();
        }
        ASSERT_EQ(needs->cur_need(), c.need);
        harness_.advance(0.5);
        ASSERT_TRUE(stage->tips_node()->isVisible());
        harness_.tap(stage->need_icon()->convertToWorldSpaceAR(engine::Vec2::ZERO));
        harness_.advance(c.rocks);
        EXPECT_EQ(RuntimeInfo::SharedRuntimeInfo()->GetCurPlayRoom(), kRoomDressup);
        engine::ui::ListView *outfits = menu->sub_menu_list();
        ASSERT_NE(outfits, nullptr);
        EXPECT_TRUE(outfits->isVisible());
        GameProp *category = RuntimeInfo::SharedPropCollection()->game_prop(c.category);
        EXPECT_EQ(outfits->getChildrenCount(), category->static_dressup_prop()->shop_item_ids().size() +
                                                   (category->static_prop()->ExistEventId(303) ? 1 : 0))
            << "the needed outfit's category is open";
        engine::Node *cell = outfits->getChildByTag(c.outfit);
        ASSERT_NE(cell, nullptr);
        EXPECT_GT(cell->getNumberOfRunningActions(), 0u) << "the outfit rocks";
        EXPECT_EQ(needs->cur_need(), c.need) << "the help meets nothing by itself";
        harness_.advance(2.0);
    }
}

}  // namespace
