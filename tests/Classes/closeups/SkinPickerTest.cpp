// The skin picker: icons for the offered skins, lock badges by unlock kind, and a tap on an unlocked
// skin that dresses the target and makes the tool hit it.
#include "Implementary/Data/Dynamic/EconomyInfo.h"
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/Static/StaticRes.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/GameObject/Monster/GameMonster.h"
#include "Implementary/GameObject/Monster/MonsterCollection.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "engine/ui/ImageView.h"
#include "tests/Classes/closeups/ToolMenuFixture.h"

namespace {

// The comb's skins: shop items 900 to 904 on economy entries 46 to 50, unlocked by coins, coins,
// mini game, video and a kind that does not exist.
const char *const kSkinShopRows = R"(
  {"ClassID": 900, "ObjectType": 3, "ObjectID": 1, "ObjectIndex": 0, "UnlockType": 1, "LimitType": 1, "EconomyID": 46, "IconTexID": 705, "costID": ""},
  {"ClassID": 901, "ObjectType": 3, "ObjectID": 1, "ObjectIndex": 1, "UnlockType": 1, "LimitType": 1, "EconomyID": 47, "IconTexID": 705, "costID": ""},
  {"ClassID": 902, "ObjectType": 3, "ObjectID": 1, "ObjectIndex": 2, "UnlockType": 2, "LimitType": 1, "EconomyID": 48, "IconTexID": 707, "costID": ""},
  {"ClassID": 903, "ObjectType": 3, "ObjectID": 1, "ObjectIndex": 3, "UnlockType": 3, "LimitType": 2, "EconomyID": 49, "IconTexID": 706, "costID": ""},
  {"ClassID": 904, "ObjectType": 3, "ObjectID": 1, "ObjectIndex": 4, "UnlockType": 5, "LimitType": 1, "EconomyID": 50, "IconTexID": 705, "costID": ""})";

// Counts log entries, not occurrences within one. The space after the name keeps a longer function
// name with the same start from matching. The whole log is counted with no baseline taken off, so
// a report made during set-up would count too.
size_t FailedChecksIn(const std::string &function) {
    size_t count = 0;
    for (const engine::LogEntry &entry : engine::Log::entries()) {
        count += entry.text.find("function:" + function + " ") != std::string::npos;
    }
    return count;
}

}  // namespace

// The base SetUp calls PatchData before the tables load, so the game reads the longer skin list
// and its shop rows as shipped data. Icon numbers run from 1, while skin indexes, ObjectIndex and
// the order of the ShopItemID list run from 0.
class SkinPickerTest : public ToolMenuFixture {
protected:
    void PatchData() override {
        Replace("data/StaticHandlerProp.json", R"("ShopItemID": "{10}")",
                R"("ShopItemID": "{900,901,902,903,904}")");
        // AppendRows cuts the table at its last bracket and puts the comma in itself, so the rows
        // must neither start nor end with one.
        AppendRows("data/StaticShop.json", kSkinShopRows);
    }

    void SetUp() override {
        ToolMenuFixture::SetUp();
        // A failed ASSERT in the base only returns from the base, so without this check the lines
        // below would run on a half-built game.
        if (HasFatalFailure()) return;
        comb_ = RuntimeInfo::SharedPropCollection()->game_prop_cast<GameLivelyProp>(kPropComb);
        target_ = RuntimeInfo::SharedMonsterCollection()->game_monster(static_cast<EGameMonsterType>(0));
        ASSERT_TRUE(comb_ && target_);
        EconomyList *economy = UserInfo::SharedUserInfo()->GetEconomyList();
        // Sets all five entries, so the tests do not depend on what the player data starts with:
        // icon 1 is unlocked, icons 2 to 5 are locked.
        for (int id = 46; id <= 50; ++id) {
            economy->GetEconomyInfo(static_cast<EGameEconomyId>(id))->set_unlocked(id == 46);
        }
    }

    engine::ui::ImageView *Icon(int number) const {
        return dynamic_cast<engine::ui::ImageView *>(Find("Node_skin_icons/Image_" + std::to_string(number)));
    }
    engine::ui::ImageView *Badge(int number) const {
        return dynamic_cast<engine::ui::ImageView *>(engine::Harness::findIn(Icon(number), "Image_lock"));
    }
    // Reads every icon without a null check, so the layout must hold Image_1 to Image_5 as image
    // views.
    std::vector<int> ShownIcons() const {
        std::vector<int> shown;
        for (int number = 1; number <= 5; ++number) {
            if (Icon(number)->isVisible()) shown.push_back(number);
        }
        return shown;
    }

    GameLivelyProp *comb_ = nullptr;
    GameMonster *target_ = nullptr;
};

TEST_F(SkinPickerTest, OffersAtMostFiveSkins) {
    ASSERT_NE(Icon(5), nullptr);
    EXPECT_FALSE(Find("Image_skin_bg")->isVisible()) << "closed after the screen's entry";
    menu_->RefreshSkinSelect(comb_, target_, {705, 705, 705});
    EXPECT_EQ(ShownIcons(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Find("Image_skin_bg")->isVisible());
    EXPECT_EQ(Sounds(2), 1u);

    // Seven pictures against five icons: the extra two are dropped. The picker is still open from
    // the first call, so this one redraws the icons but leaves the sound count at 1.
    menu_->RefreshSkinSelect(comb_, target_, {705, 705, 705, 705, 705, 705, 705});
    EXPECT_EQ(ShownIcons(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Sounds(2), 1u) << "an open picker does not open again";
}

TEST_F(SkinPickerTest, BadgesShowHowEachSkinUnlocks) {
    menu_->RefreshSkinSelect(comb_, target_, {705, 705, 705, 705, 705});
    // Skin 1 is of the coins kind like skin 2, so only its unlocked entry can explain the hidden
    // badge.
    EXPECT_FALSE(Badge(1)->isVisible()) << "unlocked";
    // Coins, mini game, video.
    const int pictures[] = {705, 707, 706};
    // Icon n is checked against pictures[n - 2], which equals the IconTexID of its shop row: icon
    // 3 is item 902 with 707, icon 4 is item 903 with 706.
    for (int number = 2; number <= 4; ++number) {
        SCOPED_TRACE(number);
        const StaticRes *picture = StaticResTbl::SharedStaticResTbl()->static_res(pictures[number - 2]);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(Badge(number)->isVisible());
        EXPECT_EQ(Badge(number)->getRenderFile().file, picture->GetLanguageRes());
        EXPECT_EQ(Badge(number)->getPosition(), engine::Vec2(100.0f, 20.0f));
    }
    // Exactly one report also shows that the four known skins passed without any.
    EXPECT_EQ(FailedChecksIn("RefreshSkinSelect"), 1u) << "the fifth skin's kind is unknown";
}

TEST_F(SkinPickerTest, UnlockedTapDressesTheTargetAndHits) {
    UserInfo::SharedUserInfo()
        ->GetEconomyList()
        ->GetEconomyInfo(static_cast<EGameEconomyId>(47))
        ->set_unlocked(true);
    // Starts the comb as complete, so that the false read at the end can only come from the pick.
    comb_->set_complete(true);
    menu_->RefreshSkinSelect(comb_, target_, {705, 705});
    harness_.advance(1.0);
    harness_.tap(Centre(Icon(2)));
    // The dressing is caught between two moments: 0.6 s after the tap the target does not yet have
    // index 1, and by 1.6 s it does.
    harness_.advance(0.6);
    EXPECT_FALSE(Badge(2)->isVisible());
    EXPECT_NE(target_->ani_res_index(), 1) << "not before the picker has closed";
    harness_.advance(1.0);
    EXPECT_FALSE(Find("Image_skin_bg")->isVisible());
    // Icon 2 stands for index 1, on the target as well as on the comb.
    EXPECT_EQ(target_->ani_res_index(), 1);
    EXPECT_EQ(comb_->selected_skin_index(), 1);
    EXPECT_FALSE(comb_->complete());
    EXPECT_EQ(Sounds(3), 1u);
}

TEST_F(SkinPickerTest, SkinBeyondTheToolsListIsHidden) {
    auto *shower = RuntimeInfo::SharedPropCollection()->game_prop_cast<GameLivelyProp>(kPropShower);
    ASSERT_NE(shower, nullptr);
    // Two pictures are offered, but the shower's own list has no second skin. The icon without a
    // skin is hidden and reported once, and the first is still shown.
    menu_->RefreshSkinSelect(shower, target_, {705, 705});
    EXPECT_EQ(ShownIcons(), (std::vector<int>{1}));
    EXPECT_EQ(FailedChecksIn("RefreshSkinSelect"), 1u);
}
