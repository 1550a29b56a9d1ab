// The economy, weighted-random, mission, painting, painting-colour and room tables, each read from a
// small fixture file, and the shipped sample of every world table.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Implementary/Data/EMissionProcessId.h"
#include "Implementary/Data/Static/GameRandomTbl.h"
#include "Implementary/Data/Static/StaticEconomyTbl.h"
#include "Implementary/Data/Static/StaticGoodTbl.h"
#include "Implementary/Data/Static/StaticMissionTbl.h"
#include "Implementary/Data/Static/StaticMonsterTbl.h"
#include "Implementary/Data/Static/StaticPaintingColorTbl.h"
#include "Implementary/Data/Static/StaticPaintingTbl.h"
#include "Implementary/Data/Static/StaticPropTbl.h"
#include "Implementary/Data/Static/StaticRewardTbl.h"
#include "Implementary/Data/Static/StaticRoleTbl.h"
#include "Implementary/Data/Static/StaticRoomTbl.h"
#include "WorldTablesFixture.h"
#include "engine/platform/FileUtils.h"

namespace {

// The accessors cover the tables that several tests ask. Goods, monsters, props, roles and rewards
// are fetched from their shared instances where they are needed.
class ProgressionTablesTest : public WorldTablesFixture {
protected:
    static StaticEconomyTbl *economy() { return StaticEconomyTbl::SharedStaticEconomyTbl(); }
    static GameRandomTbl *randoms() { return GameRandomTbl::SharedGameRandomTbl(); }
    static StaticMissionTbl *missions() { return StaticMissionTbl::SharedStaticMissionTbl(); }
    static StaticPaintingTbl *paintings() { return StaticPaintingTbl::SharedStaticPaintingTbl(); }
    static StaticPaintingColorTbl *colors() { return StaticPaintingColorTbl::SharedStaticPaintingColorTbl(); }
    static StaticRoomTbl *rooms() { return StaticRoomTbl::SharedStaticRoomTbl(); }
};

// Both tables are keyed by "ClassID". The columns of a row hold different numbers wherever a
// mix-up between them should show, such as 10, 90, 15 and 60 for the four weights.
TEST_F(ProgressionTablesTest, EconomyAndRandomRowsCarryTheirColumns) {
    WriteTable(kEconomyFile, R"([
        {"ClassID": 3, "Name": "pet kitten", "Type": 2, "ConsumeCoin": 500, "ProduceCoin": 0, "ConsumeGem": 2,
         "ProduceGem": 0},
        {"ClassID": 86, "Name": "pass", "Type": 11, "ConsumeCoin": 0, "ProduceCoin": 100, "ConsumeGem": 0,
         "ProduceGem": 1}
    ])");
    WriteTable(kRandomFile, R"([
        {"ClassID": 1, "Name": "system", "Group": 1, "WeightMin": 1, "WeightMax": 100, "WeightConsume": 0,
         "WeightDefault": 50},
        {"ClassID": 4, "Name": "targets", "Group": 4, "WeightMin": 10, "WeightMax": 90, "WeightConsume": 15,
         "WeightDefault": 60}
    ])");
    LoadAll();
    const StaticEconomy *kitten = economy()->static_economy(3);
    ASSERT_NE(kitten, nullptr);
    EXPECT_EQ(kitten->class_id(), 3);
    EXPECT_EQ(kitten->name(), "pet kitten");
    EXPECT_EQ(kitten->type(), 2);
    EXPECT_EQ(kitten->consume_coin(), 500);
    EXPECT_EQ(kitten->consume_gem(), 2);
    const StaticEconomy *pass = economy()->static_economy(86);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->produce_coin(), 100);
    EXPECT_EQ(pass->produce_gem(), 1);
    EXPECT_EQ(economy()->static_economy(4), nullptr);
    // The container is ordered by class id, so its first entry is the lowest key, 3.
    EXPECT_EQ(economy()->static_economy_tbl().begin()->first, 3);

    const GameRandom *targets = randoms()->game_random(4);
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(targets->class_id(), 4);
    EXPECT_EQ(targets->name(), "targets");
    EXPECT_EQ(targets->group(), 4);
    EXPECT_EQ(targets->weight_min(), 10);
    EXPECT_EQ(targets->weight_max(), 90);
    EXPECT_EQ(targets->weight_consume(), 15);
    EXPECT_EQ(targets->weight_default(), 60);
    EXPECT_EQ(randoms()->game_random_tbl().size(), 2u);
    EXPECT_EQ(randoms()->game_random(2), nullptr);
}

// A negative amount does not cost the row its place in the table: the row stays and the amount
// becomes 0. A price below zero would otherwise add coins when it is taken away.
TEST_F(ProgressionTablesTest, NegativePricesAndYieldsAreRefusedAtLoadAndReadAsZero) {
    WriteTable(kEconomyFile, R"([
        {"ClassID": 5, "Type": 3, "ConsumeCoin": -1000000, "ProduceCoin": -5, "ConsumeGem": -1, "ProduceGem": -2},
        {"ClassID": 6, "Type": 3, "ConsumeCoin": 40, "ProduceCoin": 0}
    ])");
    LoadAll();
    const StaticEconomy *bad = economy()->static_economy(5);
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->consume_coin(), 0);
    EXPECT_EQ(bad->produce_coin(), 0);
    EXPECT_EQ(bad->consume_gem(), 0);
    EXPECT_EQ(bad->produce_gem(), 0);
    // One line is written for each refused amount, four for row 5. Row 6 adds none, although its
    // ProduceCoin is 0 and its gem columns are missing, so neither a zero nor an absent column is
    // refused.
    EXPECT_EQ(GameLines("Classes/Implementary/Data/Static/StaticEconomyTbl function:ReadAmount").size(), 4u);
    EXPECT_EQ(economy()->static_economy(6)->consume_coin(), 40);
}

// The last entry of Parm is the target count and the entries before it are the ones to check, so
// the check size is the number of entries less one.
TEST_F(ProgressionTablesTest, AMissionsLastParameterIsNotACheckParameter) {
    WriteTable(kMissionFile, R"([
        {"ClassID": 1, "Name": "comb", "ProcessId": 1, "Parm": "{3,-1,-1,5}", "CoolDown": 600, "RandomId": 5,
         "EconomyId": 60, "ResId": 301},
        {"ClassID": 2, "Name": "ball", "ProcessId": 2, "Parm": "{7,2}", "CoolDown": 90},
        {"ClassID": 3, "Name": "none", "ProcessId": 1, "Parm": "{}", "CoolDown": 1.5},
        {"ClassID": 4, "Name": "one", "ProcessId": 2, "Parm": "{9}"}
    ])");
    LoadAll();
    // Mission 1 has {3,-1,-1,5}: three entries to check and the target 5 at index 3. An empty Parm
    // gives a check size of -1, which cannot serve as an index, so mission 3 is asked for index 0
    // and answers -1. Mission 4 has a target but nothing to check.
    const struct {
        int id;
        int check_parms;
        int target_index;
        int target;
        float cool_down;
    } cases[] = {
        {1, 3, 3, 5, 600.0f},
        {2, 1, 1, 2, 90.0f},
        // A cool-down that is not a whole number reads as 0; an empty Parm has no target.
        {3, -1, 0, -1, 0.0f},
        {4, 0, 0, 9, 0.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.id));
        const StaticMission *mission = missions()->static_mission(c.id);
        ASSERT_NE(mission, nullptr);
        EXPECT_EQ(mission->GetCheckParmSize(), c.check_parms);
        EXPECT_EQ(mission->GetParm(c.target_index), c.target);
        EXPECT_FLOAT_EQ(mission->cool_down(), c.cool_down);
    }
    // The only report so far comes from mission 3, whose empty list has no index 0.
    EXPECT_EQ(ChecksOf("StaticMissionTbl", "GetParm"), 1u);
    const StaticMission *comb = missions()->static_mission(1);
    EXPECT_EQ(comb->name(), "comb");
    EXPECT_EQ(comb->process_id(), 1);
    EXPECT_EQ(comb->random_id(), 5);
    EXPECT_EQ(comb->economy_id(), 60);
    EXPECT_EQ(comb->res_id(), 301);
    EXPECT_EQ(comb->GetParm(0), 3);
    // Index 4 is one past the end of the four entries. The answer -1 can also be a stored value,
    // as at index 1 of this very row, so only the report tells the two apart.
    EXPECT_EQ(comb->GetParm(4), -1);
    EXPECT_EQ(comb->GetParm(-1), -1);
    // One report came from the empty list and two from the indexes 4 and -1. The total of failed
    // checks below is also 3, so nothing else was reported during the test.
    EXPECT_EQ(ChecksOf("StaticMissionTbl", "GetParm"), 3u);
    EXPECT_EQ(FailedChecks(), 3u);
}

TEST_F(ProgressionTablesTest, PaintingFragmentsAreCheckedByTheirCount) {
    WriteTable(kPaintingFile, R"([
        {"ClassID": 2, "Name": "beach", "NativeTexID": 200, "FragmentTexID": "{201,202,203}", "ShopItemID": 50},
        {"ClassID": 3, "Name": "blank", "NativeTexID": 210, "FragmentTexID": "{}", "ShopItemID": 51}
    ])");
    LoadAll();
    const StaticPainting *beach = paintings()->static_painting(2);
    ASSERT_NE(beach, nullptr);
    EXPECT_EQ(beach->class_id(), 2);
    EXPECT_EQ(beach->name(), "beach");
    EXPECT_EQ(beach->native_tex_id(), 200);
    EXPECT_EQ(beach->shop_item_id(), 50);
    // The count comes from the length of FragmentTexID, so valid indexes run from 0 to 2 here.
    EXPECT_EQ(beach->fragment_count(), 3);
    EXPECT_EQ(beach->fragment_tex_id(2), 203);
    EXPECT_EQ(FailedChecks(), 0u);
    // Indexes past either end give -1 and a report, and do not read outside the list.
    EXPECT_EQ(beach->fragment_tex_id(3), -1);
    EXPECT_EQ(beach->fragment_tex_id(-1), -1);
    // An empty list makes a painting without fragments, for which even index 0 is out of range.
    // That is the third of the three reports counted below.
    EXPECT_EQ(paintings()->static_painting(3)->fragment_count(), 0);
    EXPECT_EQ(paintings()->static_painting(3)->fragment_tex_id(0), -1);
    EXPECT_EQ(ChecksOf("StaticPaintingTbl", "fragment_tex_id"), 3u);
    EXPECT_EQ(paintings()->static_paintings().size(), 2u);
}

TEST_F(ProgressionTablesTest, AColourKeepsTheLowEightBitsOfEachChannelThatReads) {
    // 300 is 256 + 44 and leaves 44; -1 and 511 leave 255, and 256 leaves 0. Spaces before a
    // number are skipped, but a space before a comma ends the reading, so "{1 ,2,3}" gives 1, 0,
    // 0. Channels that are not reached stay 0, and a text without the opening brace is black.
    const struct {
        const char *color;  // null: the column is missing
        engine::Color3B expected;
    } cases[] = {
        {"{255,128,0}", engine::Color3B(255, 128, 0)},
        {"{300,20,10}", engine::Color3B(44, 20, 10)},
        {"{-1,256,511}", engine::Color3B(255, 0, 255)},
        {"{ 1, 2, 3}", engine::Color3B(1, 2, 3)},
        {"{10,20}", engine::Color3B(10, 20, 0)},
        {"{1 ,2,3}", engine::Color3B(1, 0, 0)},
        {"{99999999999999999999,0,0}", engine::Color3B(255, 0, 0)},
        {"255,255,255", engine::Color3B::BLACK},
        {"", engine::Color3B::BLACK},
        {nullptr, engine::Color3B::BLACK},
    };
    // The file is built from the cases, so the rows and the expected colours cannot drift apart.
    // Case i becomes row i + 1 with shop item i + 60, and the loop after loading relies on the
    // same sums.
    std::string rows = "[";
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        if (i > 0) rows += ",";
        rows += "{\"ID\": " + std::to_string(i + 1) + ", \"ShopItemID\": " + std::to_string(i + 60);
        // A null pointer leaves the column out, while an empty string writes an empty column. The
        // two are different inputs, and both end in black.
        if (cases[i].color) rows += std::string(", \"Color\": \"") + cases[i].color + "\"";
        rows += "}";
    }
    // 16777215 has all of its low 24 bits set and would be white if it were taken as a packed
    // colour. Black is expected, which shows that a number in this column is not decoded.
    rows += ", {\"ID\": 99, \"Color\": 16777215}]";
    WriteTable(kPaintingColorFile, rows);
    LoadAll();
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        SCOPED_TRACE(cases[i].color ? cases[i].color : "(missing)");
        const StaticPaintingColor *color = colors()->static_painting(static_cast<int>(i + 1));
        ASSERT_NE(color, nullptr);
        EXPECT_EQ(color->color(), cases[i].expected);
        EXPECT_EQ(color->shop_item_id(), static_cast<int>(i + 60));
    }
    ASSERT_NE(colors()->static_painting(99), nullptr);
    EXPECT_EQ(colors()->static_painting(99)->color(), engine::Color3B::BLACK) << "a colour that is not text";
    // One row for each case and the extra row 99.
    EXPECT_EQ(colors()->static_painting_colors().size(), sizeof(cases) / sizeof(cases[0]) + 1);
}

TEST_F(ProgressionTablesTest, TheRoomTableIsNeverLoadedThoughItsLoaderReadsAFile) {
    const char *const kRooms = R"([
        {"ClassID": 1, "Name": "play room", "ShopItemID": 1, "TipsStrID": 20},
        {"ClassID": 5, "Name": "kitchen", "ShopItemID": 5, "TipsStrID": 24}
    ])";
    WriteTable(kRoomFile, kRooms);
    // The room file is in place and the load succeeds, yet the table stays empty: LoadAll does not
    // fill it.
    LoadAll();
    EXPECT_EQ(rooms()->static_room(1), nullptr);
    EXPECT_TRUE(rooms()->static_rooms().empty());

    // Called directly, the loader reads the very same file, so the empty table above is not due to
    // bad rows.
    ASSERT_TRUE(rooms()->Load(FixtureFiles::TableFile(kRoomFile)));
    const StaticRoom *kitchen = rooms()->static_room(5);
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ(kitchen->class_id(), 5);
    // The row has no column for the room type. It follows from the class id, less one: 5 gives 4.
    EXPECT_EQ(kitchen->room_type(), 4);
    EXPECT_EQ(kitchen->name(), "kitchen");
    EXPECT_EQ(kitchen->shop_item_id(), 5);
    EXPECT_EQ(kitchen->tips_str_id(), 24);
    // Clear does empty this table, although the normal load does not fill it.
    ConfigManager::SharedConfigManager()->Clear();
    EXPECT_EQ(rooms()->static_room(5), nullptr);
}

TEST_F(ProgressionTablesTest, ShutdownEmptiesTheWorldTablesButKeepsTheMissions) {
    // One row with little more than its key is enough for each table, since the test only asks
    // whether a row is there. The mission also gets a Parm so that its content can be read after
    // Clear.
    WriteTable(kGoodFile, R"([{"ClassID": 1}])");
    WriteTable(kMonsterFile, R"([{"ClassID": 1}])");
    WriteTable(kPropFile, R"([{"ClassID": 1}])");
    WriteTable(kHandlerPropFile, R"([{"ClassID": 1}])");
    WriteTable(kDressupPropFile, R"([{"ClassID": 1}])");
    WriteTable(kRoleFile, R"([{"ID": 1}])");
    WriteTable(kRewardFile, R"([{"ClassID": 1}])");
    WriteTable(kEconomyFile, R"([{"ClassID": 1}])");
    WriteTable(kRandomFile, R"([{"ClassID": 1}])");
    WriteTable(kMissionFile, R"([{"ClassID": 1, "Parm": "{1,2}"}])");
    WriteTable(kPaintingFile, R"([{"ClassID": 1}])");
    WriteTable(kPaintingColorFile, R"([{"ID": 1}])");
    LoadAll();
    StaticPropTbl *props = StaticPropTbl::SharedStaticPropTbl();
    // The lookups run anew on each call, so the same list can be compared before and after Clear.
    // Its length must match the 11 in both comparisons; a table added here needs that number
    // raised as well.
    auto loaded = [&]() {
        return std::vector<bool>{
            StaticGoodTbl::SharedStaticGoodTbl()->static_good(1) != nullptr,
            StaticMonsterTbl::SharedStaticMonsterTbl()->static_monster(1) != nullptr,
            props->static_prop(1) != nullptr,
            props->static_handler_prop(1) != nullptr,
            props->static_dressup_prop(1) != nullptr,
            StaticRoleTbl::SharedStaticRoleTbl()->static_role(1) != nullptr,
            StaticRewardTbl::SharedStaticRewardTbl()->static_reward(1) != nullptr,
            economy()->static_economy(1) != nullptr,
            randoms()->game_random(1) != nullptr,
            paintings()->static_painting(1) != nullptr,
            colors()->static_painting(1) != nullptr,
        };
    };
    EXPECT_EQ(loaded(), std::vector<bool>(11, true));
    ConfigManager::SharedConfigManager()->Clear();
    EXPECT_EQ(loaded(), std::vector<bool>(11, false));
    // Missions are left out of the list above because they survive Clear, with their parameters
    // still readable.
    ASSERT_NE(missions()->static_mission(1), nullptr);
    EXPECT_EQ(missions()->static_mission(1)->GetParm(1), 2);
}

// The shipped sample: every world table has rows, full lists, and what the rows point at among these
// tables is there.
TEST_F(ProgressionTablesTest, TheShippedSampleDataHoldsConsistentWorldRows) {
    // The tables are read from the shipped resources from here on, so the numbers below describe
    // that data and not a fixture file.
    engine::FileUtils::getInstance()->setResourceRoot(std::string(PET_RESOURCES_DIR));
    engine::FileUtils::getInstance()->addSearchPath("data");
    LoadAll();
    const StaticGoodTbl *goods = StaticGoodTbl::SharedStaticGoodTbl();
    const StaticMonsterTbl *monsters = StaticMonsterTbl::SharedStaticMonsterTbl();
    const StaticPropTbl *props = StaticPropTbl::SharedStaticPropTbl();
    const StaticRoleTbl *roles = StaticRoleTbl::SharedStaticRoleTbl();
    // These sizes are exact, so adding or removing a shipped row means changing the number here
    // too.
    EXPECT_EQ(goods->static_goods().size(), 6u);
    EXPECT_EQ(roles->static_roles().size(), 4u);
    EXPECT_EQ(randoms()->game_random_tbl().size(), 6u);
    // Every row the game names; the references between them are followed by the data check.
    EXPECT_EQ(monsters->static_monsters().size(), 78u);
    EXPECT_EQ(props->static_props().size(), 16u);
    EXPECT_EQ(StaticRewardTbl::SharedStaticRewardTbl()->static_reward_tbl().size(), 19u);
    EXPECT_EQ(economy()->static_economy_tbl().size(), 104u);
    EXPECT_EQ(missions()->static_mission_tbl().size(), 52u);
    EXPECT_EQ(paintings()->static_paintings().size(), 6u);
    EXPECT_FALSE(colors()->static_painting_colors().empty());
    EXPECT_TRUE(rooms()->static_rooms().empty());

    // The goods, monsters, pets and missions below each name a row of the random table, and this
    // is the shared test for whether it exists.
    auto has_random = [](int id) { return randoms()->game_random(id) != nullptr; };
    for (const auto &entry : goods->static_goods()) {
        SCOPED_TRACE("good " + std::to_string(entry.first));
        // The animation and sound lists have a fixed length for each kind of row: 6 and 4 for
        // goods, 5 and 3 for monsters, 18 and 18 for pets. A list that is too short or too long
        // fails.
        EXPECT_EQ(entry.second->ani_ids().size(), 6u);
        EXPECT_EQ(entry.second->sound_ids().size(), 4u);
        EXPECT_TRUE(has_random(entry.second->random_id()));
    }
    for (const auto &entry : monsters->static_monsters()) {
        SCOPED_TRACE("monster " + std::to_string(entry.first));
        EXPECT_EQ(entry.second->ani_ids().size(), 5u);
        EXPECT_EQ(entry.second->sound_ids().size(), 3u);
        // A monster needs at least one of the two counts above zero; having just one of them is
        // enough.
        EXPECT_TRUE(entry.second->hit_num() > 0 || entry.second->trigger_num() > 0);
        EXPECT_TRUE(has_random(entry.second->random_id()));
    }
    for (const auto &entry : roles->static_roles()) {
        SCOPED_TRACE("pet " + std::to_string(entry.first));
        EXPECT_EQ(entry.second->ani_res().size(), 18u);
        EXPECT_EQ(entry.second->audios().size(), 18u);
        EXPECT_TRUE(has_random(entry.second->random_id()));
    }
    for (const auto &entry : props->static_props()) {
        SCOPED_TRACE("prop " + std::to_string(entry.first));
        const StaticProp *prop = entry.second;
        EXPECT_EQ(prop->sound_ids().size(), 4u);
        // The sub type decides which table the sub id belongs to: 2 means the dress-up props, and
        // anything else the handler props. Looking in the wrong table could find an unrelated row
        // with the same number.
        if (prop->sub_type() == 2) {
            const StaticDressupProp *choices = props->static_dressup_prop(prop->sub_id());
            ASSERT_NE(choices, nullptr);
            EXPECT_GT(choices->icon_size(), 0);
            // The pictures, shop items and scores must be as many as the icons, so that each icon
            // has an entry at its own position in every list.
            EXPECT_EQ(choices->res().size(), choices->icons().size());
            EXPECT_EQ(choices->shop_item_ids().size(), choices->icons().size());
            EXPECT_EQ(choices->scores().size(), choices->icons().size());
        } else {
            const StaticHandlerProp *handler = props->static_handler_prop(prop->sub_id());
            ASSERT_NE(handler, nullptr);
            EXPECT_EQ(handler->ani_ids().size(), 6u);
            // Kind 4 asks for monster targets and kind 5 for goods, as the lookups further down
            // show.
            std::vector<int> targets;
            prop->GetTargets(4, targets);
            prop->GetTargets(5, targets);
            EXPECT_FALSE(targets.empty());
        }
        std::vector<int> ids;
        prop->GetTargets(4, ids);
        for (int id : ids) EXPECT_NE(monsters->static_monster(id), nullptr) << "target monster " << id;
        // The list is emptied before it is used again, so that no monster id is left in it to be
        // looked up among the goods.
        ids.clear();
        prop->GetTargets(5, ids);
        for (int id : ids) EXPECT_NE(goods->static_good(id), nullptr) << "target good " << id;
        // 0 names no need: the wardrobe's take-off skins meet none.
        for (int id : prop->mission_ids()) {
            if (id == 0) continue;
            EXPECT_NE(missions()->static_mission(id), nullptr) << "mission " << id;
        }
    }
    for (const auto &entry : missions()->static_mission_tbl()) {
        SCOPED_TRACE("mission " + std::to_string(entry.first));
        // The check size is one less than the length of Parm, so at least 1 means that every
        // mission has something to check as well as its target.
        EXPECT_GE(entry.second->GetCheckParmSize(), 1);
        EXPECT_TRUE(has_random(entry.second->random_id()));
        EXPECT_NE(economy()->static_economy(entry.second->economy_id()), nullptr);
    }
    // The game meets need 0 with a photo and needs 1 to 3 with the More, Share and Comment pages by
    // number: mission rows 1 to 4 must count those actions (4 is the photo).
    const int fixed_needs[] = {4, kMissionProcessMore, kMissionProcessShare, kMissionProcessComment};
    // Needs count from 0 and rows from 1, so need n is row n + 1. Row 1 is the photo need with
    // process 4, and row 2 is need 1, the More page.
    for (int row = 1; row <= 4; ++row) {
        const StaticMission *mission = missions()->static_mission(row);
        ASSERT_NE(mission, nullptr);
        EXPECT_EQ(mission->process_id(), fixed_needs[row - 1]) << "mission " << row;
    }
    EXPECT_EQ(FailedChecks(), 0u);
}

}  // namespace
