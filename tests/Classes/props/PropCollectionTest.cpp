// The prop collection: the kinds its rows make, bulk calls that pass by what they cannot reach, the
// contest outfits it draws, and the progress the close-up tools earn when their mark first shows.
#include <vector>

#include "Implementary/GameObject/Prop/GameCellsProp.h"
#include "Implementary/GameObject/Prop/GameGraphicsProp.h"
#include "PropWorldFixture.h"

namespace props_test {
namespace {

using engine::Vec2;

// Index that names the wardrobe table's file through TableFile, next to the fixture's own table
// numbers, which leave this one out.
constexpr int kDressupTable = 11;

class PropCollectionTest : public PropWorld {
protected:
    static PropCollection *props() { return RuntimeInfo::SharedPropCollection(); }

    // Every wardrobe category with three skins scored 25, 50 and 100.
    void WriteDressups() const {
        // The table text has to be on disk before Launch, because LoadConfig reads it there. The
        // comma goes in front of each row after id 11, so the list never ends in one.
        std::string text = "[";
        for (int id = 11; id <= 16; ++id) {
            text += std::string(id > 11 ? "," : "") + "\n{\"ClassID\": " + std::to_string(id) +
                    ", \"Icon\": \"{1,2,3}\", \"Res\": \"{1,2,3}\", \"HandleEvents\": \"[]\", "
                    "\"ShopItemID\": \"{0,0,0}\", \"Score\": \"{25,50,100}\"}";
        }
        files_.Write(FixtureFiles::TableFile(kDressupTable), text + "\n]");
    }
};

// A row id is one more than its prop type: row 1 is the comb, row 2 the shower, row 4 the bath
// puff. WriteProps fills the ids not given here with SubType 2 rows, so row 2 with SubType 7 is
// the single hole.
TEST_F(PropCollectionTest, RowsMakeTheirKindAndBulkCallsPassByHoles) {
    WriteMonsters({});
    // Row 2 names no kind; row 4 is a drawing prop.
    WriteProps({{1, PropRow(1, "[]", kToolEvents, 10, 1)},
                {2, PropRow(2, "[]", "[]", 10, 2, "{1}", 7)},
                {4, PropRow(4, "[]", "[]", 10, 4, "{1}", 3)}},
               {{1, HandlerRow(1, "{0,0,40,40}", "[]")}, {4, HandlerRow(4, "{0,0,40,40}", "[]")}});
    Launch();
    EXPECT_EQ(GameLines("PropCollection function:").size(), 1u) << "the row without a kind";
    // The hole keeps its slot as a null entry, so the types after it still find their own rows.
    ASSERT_EQ(props()->game_props().size(), 16u);
    EXPECT_NE(props()->game_prop_cast<GameLivelyProp>(kPropComb), nullptr);
    EXPECT_EQ(props()->game_prop(kPropShower), nullptr);
    EXPECT_NE(props()->game_prop_cast<GameGraphicsProp>(kPropBathPuff), nullptr);
    EXPECT_NE(props()->game_prop_cast<GameCellsProp>(kPropCloth0), nullptr);
    // Asking for the wrong kind gives null, not a pointer of the wrong class.
    EXPECT_EQ(props()->game_prop_cast<GameLivelyProp>(kPropCloth0), nullptr);

    engine::Log::clear();
    EXPECT_EQ(props()->game_prop(kPropTypeCount), nullptr);
    EXPECT_EQ(FailedChecks(), 1u) << "a type past the last is logged";

    Unlock(10);
    GameLivelyProp *comb = BindTool(kPropComb, "ani_shuzi", Vec2(100, 100));
    // Cleared after the launch and the binding, so that the count below holds only what the four
    // bulk calls log.
    engine::Log::clear();
    props()->PropsGoReady(kPropSubTypeAll);
    props()->PropsGoActive(kPropSubTypeAll);
    props()->SetPropTargetsDisplay(true, kPropSubTypeAll);
    props()->PropsClear();
    EXPECT_EQ(FailedChecks(), 4u) << "each bulk call logs the hole once";
    EXPECT_TRUE(comb->is_node_null()) << "the bound prop was reached";
}

TEST_F(PropCollectionTest, ContestOutfitsComeInPairsAndNeverReachPastTheCallersList) {
    WriteMonsters({});
    WriteDressups();
    WriteProps({}, {});
    Launch();
    struct Case {
        int count;
        size_t made;
        std::vector<size_t> pieces;
    };
    // The call fills the caller's list and does not resize it. With count 4 and three entries, the
    // second pair has room for its first outfit only; with count 0 both entries stay empty.
    const Case cases[] = {
        {4, 4, {6, 6, 6, 6}},
        {3, 3, {6, 6, 6}},  // the last outfit has no partner
        {4, 3, {6, 6, 6}},  // a list shorter than the count is never overrun
        {0, 2, {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<std::vector<PropCollection::DressupSkinInfo>> outfits(c.made);
        props()->GetRandomCompetitionSkins(c.count, outfits);
        // Must stop the test on a mismatch, since the loop below indexes c.pieces by outfit.
        ASSERT_EQ(outfits.size(), c.made);
        for (size_t i = 0; i < outfits.size(); ++i) {
            EXPECT_EQ(outfits[i].size(), c.pieces[i]) << "outfit " << i;
            for (size_t k = 0; k < outfits[i].size(); ++k) {
                const PropCollection::DressupSkinInfo &piece = outfits[i][k];
                // Piece k belongs to category k counted from kPropCloth0. The skins are drawn at
                // random, so only their range is checked: -1 for none, or 0 to 2 for the three in
                // the row.
                EXPECT_EQ(piece.prop, static_cast<EGamePropType>(kPropCloth0 + static_cast<int>(k)));
                EXPECT_GE(piece.skin_index, -1);
                EXPECT_LE(piece.skin_index, 2);
            }
        }
    }
}

TEST_F(PropCollectionTest, AnOutfitPieceScoresItsSkinAndNothingOutsideTheList) {
    WriteMonsters({});
    WriteDressups();
    WriteProps({}, {});
    Launch();
    struct Case {
        int skin;
        int index;
        int score;
        size_t logged;
    };
    // The score is four times the row's: skin 0 gives 4 x 25 = 100, skin 2 gives 4 x 100 = 400.
    // Skin -1 is a valid empty choice and logs nothing, while 3, one past the last, is logged and
    // falls back to -1.
    const Case cases[] = {{-1, -1, 0, 0}, {0, 0, 100, 0}, {2, 2, 400, 0}, {3, -1, 0, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.skin);
        engine::Log::clear();
        PropCollection::DressupSkinInfo piece;
        piece.Init(kPropCloth2, c.skin);
        EXPECT_EQ(piece.prop, kPropCloth2);
        EXPECT_EQ(piece.skin_index, c.index);
        EXPECT_EQ(piece.score, c.score);
        EXPECT_EQ(FailedChecks(), c.logged);
    }
}

TEST_F(PropCollectionTest, ACloseUpToolEarnsProgressThreeSecondsAfterItsMarkFirstShows) {
    WriteMonsters({});
    WriteProps({{8, PropRow(8, "[]", kToolEvents, 10, 8)}}, {{8, HandlerRow(8, "{0,0,40,40}", "[]")}});
    Launch();
    Unlock(10);
    GameLivelyProp *drops = BindTool(kPropEyeDrops, "ani_huasa", Vec2(100, 100));
    ActivateTools();
    EconomyList *economy = UserInfo::SharedUserInfo()->GetEconomyList();
    drops->setPropCompleteEnable(true);
    harness_.advance(2.9);
    EXPECT_EQ(economy->bar_progress(), 0);
    // 2.9 + 0.2 = 3.1 seconds, just past the delay.
    harness_.advance(0.2);
    EXPECT_EQ(economy->bar_progress(), 10);

    // Shown again while it shows: nothing more, even with the cool-down gone.
    RuntimeInfo::SharedEconomyManager()->ResetUserProgressCheckInfo();
    drops->setPropCompleteEnable(true);
    // Longer than the three seconds, so a second award would have landed by now.
    harness_.advance(3.5);
    EXPECT_EQ(economy->bar_progress(), 10);
}

}  // namespace
}  // namespace props_test
