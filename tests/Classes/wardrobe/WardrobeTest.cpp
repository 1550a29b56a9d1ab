// The wardrobe's categories: the cell list they fill, the lock badges and unlock flow of the cells,
// and dressing the pet's slots with items and suits into save slots 13 to 18.

#include "Implementary/Data/Dynamic/MonsterInfo.h"
#include "Implementary/Data/Dynamic/PropInfo.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Shared/Tools/PlatformInterface.h"
#include "WardrobeFixture.h"
#include "engine/ui/ScrollView.h"

namespace wardrobe_test {
namespace {

using WardrobeTest = WardrobeWorld;

// Skin cells only, as the suit category's four; with 303 a take-off cell first.
TEST_F(WardrobeTest, ATakeOffCellComesFirstWithoutBadgeOrTapAndEachSkinCellShowsItsIcon) {
    // The row puts a take-off cell in front of the four skins, so a cell's place in the list is
    // one more than its skin index.
    Categories({{5, {"[{53}.{55}.{303}]", "[]", "", "", ""}}});
    LaunchWardrobe();
    Category(5)->RefreshSubIcons(list_, model_);
    ASSERT_EQ(list_->getItems().size(), 5u);
    // The tag is the skin index, with -1 for the take-off cell. Cell, Badge and TapCell go by this
    // number, so Cell(2) is the fourth item of the list, not the third.
    const int tags[] = {-1, 0, 1, 2, 3};
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(list_->getItems()[k]->getTag(), tags[k]);
    EXPECT_EQ(Cell(2)->getRenderFile().file, "cell_2.png");
    EXPECT_EQ(Cell(-1)->getRenderFile().file, model_->getRenderFile().file)
        << "the take-off cell keeps the model";
    EXPECT_FALSE(Badge(-1)->isVisible());
    EXPECT_FALSE(model_->isVisible()) << "the model is hidden again";

    // Nothing is worn yet, so an index of -1 alone would prove little. The same tap on cell 0
    // below does change it, which shows that taps reach the list.
    TapCell(-1);
    EXPECT_FALSE(MsgBoxShown());
    EXPECT_EQ(Category(5)->cur_index(), -1) << "no listener on the take-off cell";
    TapCell(0);
    EXPECT_EQ(Category(5)->cur_index(), 0) << "an unlocked skin goes on at once";
    EXPECT_EQ(WorldChecks(), 0u);
}

TEST_F(WardrobeTest, InTheDressupRoomAShortListFitsItsCellsAndALongOneScrolls) {
    struct Case {
        EGameRoomType room;
        std::string icons;
        float margin;
        engine::Size size;
    };
    // The first and last case differ only in the room, the first two only in the number of icons.
    // Five icons and the take-off cell make six cells, one too many for the list without
    // scrolling.
    const Case cases[] = {
        {kRoomDressup, "{720,721,722,723}", 10.0f, engine::Size(92, 510)},  // with the take-off cell, 5
        {kRoomDressup, "{720,721,722,723,720}", -10.0f, engine::Size(92, 480)},
        {kRoomShower, "{720,721,722,723}", -10.0f, engine::Size(92, 300)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.icons);
        FreshWorld();
        // Entry k of the icon, item and shop lists describes skin k. The fifth entry repeats the
        // first, so a longer list needs no further item. Cases with four icons still pass five
        // items: the icons alone set the number of cells.
        Categories(
            {{5, {"[{53}.{55}.{303}]", "[]", c.icons, "{615,619,623,627,615}", "{250,251,252,253,250}"}}});
        LaunchWardrobe();
        // The room has to be entered before the fill, because the margin and size expected of the
        // list depend on it.
        EnterRoom(c.room);
        Category(5)->RefreshSubIcons(list_, model_);
        EXPECT_EQ(list_->getItemsMargin(), c.margin);
        EXPECT_EQ(list_->getContentSize().width, c.size.width);
        EXPECT_EQ(list_->getContentSize().height, c.size.height);
    }
}

TEST_F(WardrobeTest, TheFirstFillSinceStartKeepsTheScrollAndLaterOnesScrollToTheTop) {
    Categories({{5,
                 {"[{53}.{55}.{303}]", "[]", "{720,721,722,723,720}", "{615,619,623,627,615}",
                  "{250,251,252,253,250}"}}});
    LaunchWardrobe();
    Category(5)->RefreshSubIcons(list_, model_);
    harness_.step(1);
    // Both ends are measured on the filled list, so the checks below compare with real positions
    // instead of fixed numbers.
    list_->jumpToTop();
    const engine::Vec2 top = list_->getInnerContainerPosition();
    list_->jumpToBottom();
    const engine::Vec2 bottom = list_->getInnerContainerPosition();
    // With equal ends the list could not move, and the check for the bottom position below would
    // hold whatever the fill did.
    ASSERT_NE(top, bottom) << "six cells do not fit";
    harness_.advance(1.0);
    EXPECT_EQ(list_->getInnerContainerPosition(), bottom);

    // These are the second and third fills. The long category comes last, so that the list ends up
    // with cells enough to scroll.
    Category(0)->RefreshSubIcons(list_, model_);
    Category(5)->RefreshSubIcons(list_, model_);
    list_->jumpToBottom();
    // One frame leaves the list still on its way up. The 0.35 s after it is longer than the whole
    // scroll, so the top must be reached by then.
    harness_.step(1);
    EXPECT_NE(list_->getInnerContainerPosition(), top) << "0.3 s to get there";
    harness_.advance(0.35);
    EXPECT_EQ(list_->getInnerContainerPosition(), top);
}

TEST_F(WardrobeTest, ALockedSkinsBadgeShowsItsUnlockKindAndTheHostsLastVideoAnswer) {
    struct Case {
        int category;
        bool video_ready;
        std::string badge;
    };
    // One case for each kind of lock, and two for the video lock, whose badge also depends on
    // whether the host has a video to play.
    const Case cases[] = {
        {0, true, "lock_coin.png"},
        {1, true, "lock_skin_video.png"},
        {1, false, "lock_off.png"},
        {2, true, "lock_game.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << " " << c.video_ready);
        FreshWorld();
        Categories({});
        // The signature stands for a call without arguments that returns a boolean, so the answer
        // has to be a bool as well.
        harness_.host().setAnswer("canPlayVideo", "()Z", engine::HostValue::ofBool(c.video_ready));
        LaunchWardrobe();
        // The result is not used here. The call makes the host's answer the last one known, which
        // the fill then reads for the badge, so it has to come first.
        PlatformInterface::SharedPlatformInterface()->CanPlayVideo();
        Category(c.category)->RefreshSubIcons(list_, model_);
        EXPECT_FALSE(Badge(0)->isVisible()) << "skin 0 is free";
        ASSERT_TRUE(Badge(1)->isVisible());
        EXPECT_EQ(Badge(1)->getRenderFile().file, c.badge);
        if (c.category == 1) {
            EXPECT_EQ(economy()->GetEconomyInfo(static_cast<EGameEconomyId>(kVideoLockedEntry))->video(),
                      c.video_ready);
        }
        EXPECT_EQ(WorldChecks(), 0u);
    }
}

TEST_F(WardrobeTest, AVideoThatCannotBeHadLeavesTheSkinOffAndTheBadgeShowingNoVideo) {
    LaunchWardrobe();
    Category(1)->RefreshSubIcons(list_, model_);
    ASSERT_EQ(Badge(1)->getRenderFile().file, "lock_skin_video.png");
    // The answer changes after the fill, so the badge still offers a video when the cell is
    // tapped.
    harness_.host().setAnswer("canPlayVideo", "()Z", engine::HostValue::ofBool(false));
    TapCell(1);
    EXPECT_TRUE(MsgBoxShown());
    // The list is not filled again in between, so it is the tap that asks the host anew and
    // changes the badge.
    EXPECT_EQ(Badge(1)->getRenderFile().file, "lock_off.png");
    EXPECT_TRUE(Badge(1)->isVisible());
    EXPECT_EQ(Category(1)->cur_index(), -1);
    // A missing record reads as -2, while -1 is a written record that says nothing is worn. The
    // refused skin must not leave even that.
    EXPECT_EQ(Record(1), -2) << "never written";
}

TEST_F(WardrobeTest, ASkinPaidWithCoinsGoesOnTheHatSlotIsSavedAndCreditsProgress) {
    LaunchWardrobe(100);
    EnterRoom(kRoomDressup);
    Category(0)->RefreshSubIcons(list_, model_);
    ASSERT_TRUE(Badge(1)->isVisible());
    TapCell(1);
    ASSERT_EQ(MsgBoxText(), "Unlock it?");
    // Yes pays and puts the skin on in one go; the cell needs no second tap.
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_yes"));
    harness_.advance(1.0);
    EXPECT_FALSE(Badge(1)->isVisible());
    EXPECT_EQ(economy()->coins(), 100 - kPrice);
    EXPECT_EQ(Category(0)->cur_index(), 1);
    EXPECT_EQ(Record(0), ItemText(0, 1));
    // Image files count from 01 and skins from 0, so skin 1 shows maozi_02.png.
    EXPECT_TRUE(ShowsImage("skin_maozi", "dress/maozi_02.png"));
    EXPECT_EQ(GameLines("FrameMenuView::EnterCompetitionBtn").size(), 1u) << "the contest button comes";
    EXPECT_NE(screen_->getActionByTag(GameRole::kRestActionTag), nullptr) << "the rest timer restarted";
    EXPECT_TRUE(Category(0)->prop_info()->used());
    harness_.advance(3.0);
    EXPECT_EQ(economy()->user_progress(), EconomyManager::kItemPoints) << "no need matched: progress instead";

    // Within the hour the same category earns nothing more.
    TapCell(0);
    // The wait is as long as the first one, so a second credit would have arrived by now. Only the
    // credit is held back: skin 0 still goes on and replaces skin 1 in the record.
    harness_.advance(3.0);
    EXPECT_EQ(Record(0), ItemText(0, 0));
    EXPECT_EQ(economy()->user_progress(), EconomyManager::kItemPoints);
    EXPECT_EQ(WorldChecks(), 0u);
}

// The hat and shoes of skin 1 saved, maybe a suit worn, then one cell chosen: records 13 to 18 after.
TEST_F(WardrobeTest, SuitsAndPiecesReplaceEachOtherByTheSuitRules) {
    // The saved hat is skin 1 and the hat chosen later is skin 0, so record 13 tells a kept hat
    // from a replaced one.
    const int hat = ItemText(0, 1);
    const int shoes = ItemText(3, 1);
    const int top = ItemText(1, 0);
    struct Case {
        const char *what;
        int worn_suit;
        int category;
        int skin;
        std::vector<int> records;
        bool emptied;  // suit, hat, top and trousers slots emptied before the top goes on
    };
    // The numbers are records 13 to 18, the hat first and the suit last. Suit 619 leaves room for
    // hat and shoes: a new hat leaves 619 in the last place, while a top turns it into -1 and
    // keeps hat and shoes. After 627 the same top is the only piece left.
    const Case cases[] = {
        {"a top while 627 is worn", 627, 1, 0, {-1, top, -1, -1, -1, -1}, true},
        {"a top while 619 is worn", 619, 1, 0, {hat, top, -1, shoes, -1, -1}, false},
        {"a hat while 619 is worn", 619, 0, 0, {ItemText(0, 0), -1, -1, shoes, -1, 619}, false},
        {"suit 615", -1, 5, 0, {-1, -1, -1, -1, -1, 615}, false},
        {"suit 619 keeps hat and shoes", -1, 5, 1, {hat, -1, -1, shoes, -1, 619}, false},
        {"suit 623 keeps the shoes", -1, 5, 2, {-1, -1, -1, shoes, -1, 623}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FreshWorld();
        Categories({});
        LaunchWardrobe();
        EnterRoom(kRoomDressup);
        // The hat category wears skin 1 (its cell paid for), the shoes are saved.
        economy()->EconomyForceUnlock(static_cast<EGameEconomyId>(kCoinsLockedEntry), false);
        // The list is filled after the unlock, so the tap on cell 1 puts the hat on without a
        // message box. Wearing it through its cell also sets the category's index to 1, which the
        // suit cases check at the end.
        Category(0)->RefreshSubIcons(list_, model_);
        TapCell(1);
        SetRecord(3, shoes);
        if (c.worn_suit != -1) {
            // The suit goes on through its slot instead of a cell. The dress index is the item id,
            // such as 619, not the skin's place in its category.
            Slot(5)->monster_info()->set_dress_index(c.worn_suit);
            Slot(5)->MonsterDressUp(false);
        }
        // All categories share one list, and a tap reaches the category that filled it last, so
        // the chosen one has to fill it again.
        Category(c.category)->RefreshSubIcons(list_, model_);
        TapCell(c.skin);
        for (int r = 0; r < 6; ++r) {
            SCOPED_TRACE(13 + r);
            EXPECT_EQ(Record(r), c.records[static_cast<size_t>(r)]);
        }
        SpineTools *spine = SpineTools::SharedSpineTools();
        if (c.emptied) {
            EXPECT_EQ(spine->GetDisplaySkinName(pet_node_, "skin_taozhuang_tou"), "");
            EXPECT_EQ(spine->GetDisplaySkinName(pet_node_, "skin_maozi"), "");
            EXPECT_EQ(spine->GetDisplaySkinName(pet_node_, "skin_kuzi"), "");
            EXPECT_TRUE(ShowsImage("skin_shangyi", "dress/shangyi_01.png"));
        }
        if (c.category == 5) {
            // A suit's item id is 615 + 4 * skin, and its body image carries the next number: skin
            // 1 is suit 619 with suit_620.png on the body slot.
            EXPECT_TRUE(ShowsImage("skin_taozhuang_shenti",
                                   "dress/suit_" + std::to_string(616 + 4 * c.skin) + ".png"));
            // The categories whose pieces the suit took off forget their skin.
            EXPECT_EQ(Category(0)->cur_index(), c.records[0] == -1 ? -1 : 1);
        }
        EXPECT_EQ(WorldChecks(), 0u);
    }
}

// A skin whose Res entry is 0 takes its piece off: the slot and the suit slots empty, and what is saved
// follows, so that a relaunch or the contest does not put the piece back.
TEST_F(WardrobeTest, ATakeOffSkinEmptiesItsSlotAndTheSavedOutfitFollows) {
    const int hat = ItemText(0, 0);
    const std::string hat_shop = std::to_string(ShopItem(0, 0));
    // Skin 1 of the usual suit category is 619, which the row below places at index 0, so its shop
    // item is taken from there.
    const std::string suit_shop = std::to_string(ShopItem(5, 1));
    // Skin 1 of the hat and of the suit category is the take-off skin.
    auto world = [&] {
        FreshWorld();
        // Without 303 there is no cell tagged -1; the take-off is an ordinary skin at index 1 with
        // item 0. It shares the shop item of skin 0, so neither cell has to be unlocked before it
        // is tapped.
        Categories({{0, {"[{53}.{55}]", "[]", "{720,721}", "{" + std::to_string(hat) + ",0}",
                         "{" + hat_shop + "," + hat_shop + "}"}},
                    {5, {"[{53}.{55}]", "[]", "{720,721}", "{619,0}", "{" + suit_shop + "," + suit_shop + "}"}}});
    };
    struct Case {
        const char *what;
        int category;  // whose take-off cell is tapped over the hat and suit 619
        int hat_record;
        bool hat_shown;
        const char *logged;
    };
    // Changing the hat leaves suit 619 on, but taking the hat off removes the suit too. The other
    // way round, the hat outlives the suit in its slot and in record 13.
    const Case cases[] = {
        {"the hat off takes the suit with it", 0, -1, false, "ForgetDressUp skin_maozi"},
        {"the suit off keeps the hat", 5, hat, true, "ForgetDressUp skin_taozhuang_tou"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        world();
        LaunchWardrobe();
        SpineTools *spine = SpineTools::SharedSpineTools();
        EnterRoom(kRoomDressup);
        Category(0)->RefreshSubIcons(list_, model_);
        TapCell(0);
        Category(5)->RefreshSubIcons(list_, model_);
        TapCell(0);
        // Suit 619 is one that keeps the hat, so both records must be set before the take-off;
        // otherwise a record of -1 afterwards would show nothing.
        ASSERT_EQ(Record(0), hat);
        ASSERT_EQ(Record(5), 619);

        Category(c.category)->RefreshSubIcons(list_, model_);
        TapCell(1);
        EXPECT_EQ(Record(0), c.hat_record);
        EXPECT_EQ(Record(5), -1);
        // The take-off skin is not remembered as the chosen one: the index goes to -1, not to the
        // tapped 1.
        EXPECT_EQ(Category(c.category)->cur_index(), -1) << "nothing worn from the category";
        EXPECT_EQ(Category(5)->cur_index(), -1) << "the suit category forgets its suit";
        EXPECT_EQ(spine->GetDisplaySkinName(pet_node_, "skin_taozhuang_tou"), "");
        EXPECT_EQ(spine->GetDisplaySkinName(pet_node_, "skin_taozhuang_shenti"), "");
        EXPECT_EQ(ShowsImage("skin_maozi", "dress/maozi_01.png"), c.hat_shown);
        EXPECT_EQ(GameLines(c.logged).size(), 1u);
        EXPECT_EQ(WorldChecks(), 0u);
    }

    // In the toy room a take-off writes nothing, as a dress-up there does not.
    world();
    LaunchWardrobe();
    EnterRoom(kRoomDressup);
    Category(0)->RefreshSubIcons(list_, model_);
    TapCell(0);
    // The hat is saved before the room changes, so there is a record that could be lost. The list
    // stays filled by the hat category, so the next tap still reaches it.
    EnterRoom(kRoomInteractive);
    TapCell(1);
    EXPECT_EQ(SpineTools::SharedSpineTools()->GetDisplaySkinName(pet_node_, "skin_maozi"), "");
    EXPECT_EQ(Record(0), hat);
    EXPECT_EQ(GameLines("ForgetDressUp").size(), 0u);
}

TEST_F(WardrobeTest, SavedPiecesComeBackAfterARelaunchAndTheToyRoomOnlyWearsThem) {
    LaunchWardrobe();
    // As the pet selection leaves them: nothing worn.
    for (int r = 0; r < 6; ++r) SetRecord(r, -1);
    EnterRoom(kRoomDressup);
    Category(0)->RefreshSubIcons(list_, model_);
    TapCell(0);
    Category(3)->RefreshSubIcons(list_, model_);
    TapCell(1);
    ASSERT_EQ(Record(0), ItemText(0, 0));
    ASSERT_EQ(Record(3), ItemText(3, 1));

    // A new process on the same settings store.
    ResetGameState();
    // Records 14, 15, 17 and 18 must come back as the -1 written above, not as the -2 of a missing
    // record.
    LaunchWardrobe();
    const int expected[] = {ItemText(0, 0), -1, -1, ItemText(3, 1), -1, -1};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(Record(r), expected[r]) << 13 + r;

    // In the toy room a slot is dressed only from a saved record, and nothing is written.
    EnterRoom(kRoomInteractive);
    // Each slot is offered skin 1. The hat's saved record is skin 0, yet skin 1 goes on: a saved
    // piece opens the slot and need not be the same one. The top's record is -1, so its slot stays
    // as it was.
    const struct {
        int category;
        int dress;
        bool dressed;
    } cases[] = {{0, ItemText(0, 1), true}, {1, ItemText(1, 1), false}, {3, ItemText(3, 1), true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.category);
        Slot(c.category)->monster_info()->set_dress_index(c.dress);
        Slot(c.category)->MonsterDressUp(false);
        const std::string file = "dress/" + Piece(c.category, 1) + ".png";
        EXPECT_EQ(ShowsImage(kSlots[static_cast<size_t>(c.category)], file), c.dressed);
    }
    for (int r = 0; r < 6; ++r) EXPECT_EQ(Record(r), expected[r]) << 13 + r;

    // A foreign id saved for the top changes nothing and is logged once.
    EnterRoom(kRoomDressup);
    Slot(1)->monster_info()->set_dress_index(4242);
    Slot(1)->MonsterDressUp(false);
    // In this room a known item would be saved, so the unchanged -1 shows that the unknown id was
    // turned down before the record was written.
    EXPECT_EQ(Record(1), -1);
    EXPECT_EQ(GameLines("function:MonsterDressUp").size(), 1u);
}

}  // namespace
}  // namespace wardrobe_test
