// The world-object tables: goods, monsters, props in their three files, pets and rewards, each read
// from a small fixture file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Implementary/Data/Static/StaticGoodTbl.h"
#include "Implementary/Data/Static/StaticMonsterTbl.h"
#include "Implementary/Data/Static/StaticPropTbl.h"
#include "Implementary/Data/Static/StaticRewardTbl.h"
#include "Implementary/Data/Static/StaticRoleTbl.h"
#include "WorldTablesFixture.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"

namespace {

using Ids = std::vector<int>;

// Writes small JSON tables into the fixture folder, loads them through the game's own
// configuration path and compares every expected column with what the shared table objects return.
// Each test follows the same order: write rows, call LoadAll, then look rows up by id. A list
// lookup outside its list answers -1 and leaves one failed-check line in the game log, and the
// tests count those lines with ChecksOf and FailedChecks. An extra or repeated failing lookup
// therefore changes the totals asserted after it.
class WorldObjectTablesTest : public WorldTablesFixture {
protected:
    static StaticGoodTbl *goods() { return StaticGoodTbl::SharedStaticGoodTbl(); }
    static StaticMonsterTbl *monsters() { return StaticMonsterTbl::SharedStaticMonsterTbl(); }
    static StaticPropTbl *props() { return StaticPropTbl::SharedStaticPropTbl(); }
    static StaticRoleTbl *roles() { return StaticRoleTbl::SharedStaticRoleTbl(); }
    static StaticRewardTbl *rewards() { return StaticRewardTbl::SharedStaticRewardTbl(); }

    // The window whose visible size the handler props are fitted to.
    static void SetVisibleSize(float width, float height) {
        engine::Director *director = engine::Director::getInstance();
        // The first call in a process without a view has to create one; later calls resize the
        // view already there. This lets a test change the size after loading as well as before.
        if (!director->getOpenGLView()) {
            director->setOpenGLView(engine::GLView::createWithRect("pet", engine::Rect(0, 0, width, height)));
        } else {
            director->getOpenGLView()->setFrameSize(width, height);
        }
    }
};

TEST_F(WorldObjectTablesTest, GoodsCarryTheirColumnsAndCheckIndexesAgainstTheRealListLength) {
    // An event list is written as groups in braces joined by dots inside square brackets. The
    // first number of a group is the event id and its parameters follow, so {103,2} answers 2 at
    // position 1.
    WriteTable(kGoodFile, R"([
        {"ClassID": 2, "Name": "ball", "Trigger": "{-40,-40,80,80}", "AniID": "{11,12,13,14,15,16}",
         "EventsParm": "[{100,5}.{103,2}]", "SoundID": "{21,22,23,24}", "RandomID": 3, "ShopItemID": 30,
         "MissionID": 7},
        {"ClassID": 5, "Name": "bed", "Trigger": "{0,0,10,10}", "AniID": "{31,32,33}", "EventsParm": "[]",
         "SoundID": "{41}", "RandomID": 3, "ShopItemID": 0, "MissionID": 0}
    ])");
    LoadAll();
    const StaticGood *ball = goods()->static_good(2);
    // A fatal assertion inside LoadAll ends only LoadAll, not the test that called it. This null
    // test is what stops the body before it dereferences a row that did not load.
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->class_id(), 2);
    EXPECT_EQ(ball->name(), "ball");
    EXPECT_EQ(ball->trigger(), engine::Rect(-40, -40, 80, 80));
    EXPECT_EQ(ball->GetEventParm(103, 1), 2);
    EXPECT_EQ(ball->random_id(), 3);
    EXPECT_EQ(ball->shop_item_id(), 30);
    EXPECT_EQ(ball->mission_id(), 7);
    // Lookup goes by ClassID, not by place in the file: two rows are loaded, yet id 1 has no row.
    EXPECT_EQ(goods()->static_good(1), nullptr);
    EXPECT_EQ(goods()->static_goods().size(), 2u);

    const StaticGood *bed = goods()->static_good(5);
    ASSERT_NE(bed, nullptr);
    // Each case gives the expected animation and sound at one index, with -1 for an index outside
    // that list. No list in these rows holds -1, so it cannot be mistaken for a real entry. At
    // index 5, ball still has its sixth animation, 16, but its four sounds have run out.
    const struct {
        const StaticGood *good;
        int index;
        int ani;
        int sound;
    } cases[] = {
        {ball, 0, 11, 21},
        {ball, 3, 14, 24},
        {ball, 5, 16, -1},
        {ball, 6, -1, -1},
        {ball, -1, -1, -1},
        // A short list is checked by its own length, not by the six slots a full row has.
        {bed, 2, 33, -1},
        {bed, 3, -1, -1},
    };
    size_t expected_checks = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE("good " + std::to_string(c.good->class_id()) + " index " + std::to_string(c.index));
        EXPECT_EQ(c.good->ani_id(c.index), c.ani);
        EXPECT_EQ(c.good->sound_id(c.index), c.sound);
        // Each expected -1 adds one log line, so the total follows the cases: 3 from animations
        // and 5 from sounds make 8. Each lookup runs once per case; a second call would write a
        // second line and break the count.
        expected_checks += (c.ani == -1) + (c.sound == -1);
    }
    EXPECT_EQ(ChecksOf("StaticGoodTbl", "ani_id"), 3u);
    EXPECT_EQ(ChecksOf("StaticGoodTbl"), expected_checks);
    // Equal to the count for the goods table alone, so loading and the other tables logged no
    // failed check.
    EXPECT_EQ(FailedChecks(), expected_checks);
}

TEST_F(WorldObjectTablesTest, MonstersCountHitsAndTriggersFromTheFirstParameterOfTheirEvents) {
    // Hits come from event 107 and triggers from event 115, with -1 when the event is absent. The
    // first matching group wins: in the third case {107,5} comes before {107,9}, so the hit count
    // is 5.
    const struct {
        const char *events;
        int hit_num;
        int trigger_num;
        size_t checks;
    } cases[] = {
        {"[]", -1, -1, 0},
        {"[{107,3}]", 3, -1, 0},
        {"[{115,2}.{107,5}.{107,9}]", 5, 2, 0},
        // An event without its parameter counts as none, and says so.
        {"[{107}]", -1, -1, 1},
        // An empty list is reported by each scan that passes it.
        {"[{}.{107,4}.{115,1}]", 4, 1, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.events);
        // Every case expects its own number of failed checks, so the count has to start again each
        // time. Without that, the last case would see 1 + 2 = 3 instead of 2.
        ResetGameState();
        // Must come before the monster row is written, because it fills the folder with the
        // default empty tables and would overwrite that row.
        files_.WriteGameData();
        WriteTable(kMonsterFile,
                   std::string(R"([{"ClassID": 9, "SubType": 2, "EventsParm": ")") + c.events + R"("}])");
        LoadAll();
        const StaticMonster *monster = monsters()->static_monster(9);
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(monster->hit_num(), c.hit_num);
        EXPECT_EQ(monster->trigger_num(), c.trigger_num);
        EXPECT_EQ(FailedChecks(), c.checks);
    }
}

TEST_F(WorldObjectTablesTest, MonstersCarryTheirColumnsAndCheckTheirLists) {
    WriteTable(kMonsterFile, R"([
        {"ClassID": 12, "SubType": 6, "Name": "hat slot", "Trigger": "{-60,120,40,40}", "AniID": "{1,2,3,4,5}",
         "EventsParm": "[{600,1,2}]", "SoundID": "{50,51,52}", "RandomID": 4}
    ])");
    LoadAll();
    const StaticMonster *monster = monsters()->static_monster(12);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->class_id(), 12);
    EXPECT_EQ(monster->sub_type(), 6);
    EXPECT_EQ(monster->name(), "hat slot");
    EXPECT_EQ(monster->trigger(), engine::Rect(-60, 120, 40, 40));
    EXPECT_EQ(monster->random_id(), 4);
    // Position 2 of the group {600,1,2} holds 2, counting the event id as position 0.
    EXPECT_TRUE(monster->ExistEventParm(600, 2, 2));
    EXPECT_EQ(monster->ani_id(4), 5);
    EXPECT_EQ(monster->sound_id(2), 52);
    // Taken before the two lookups past the end below, which add failed checks on purpose.
    EXPECT_EQ(FailedChecks(), 0u);
    EXPECT_EQ(monster->ani_id(5), -1);
    EXPECT_EQ(monster->sound_id(3), -1);
    EXPECT_EQ(ChecksOf("StaticMonsterTbl", "ani_id"), 1u);
    EXPECT_EQ(ChecksOf("StaticMonsterTbl", "sound_id"), 1u);
}

TEST_F(WorldObjectTablesTest, PropTargetsKeepFileOrderAndDuplicatesAndSkipEmptyGroups) {
    // In each target group the first number is the type and the rest are ids. Prop 1 has two
    // groups of type 4, which are joined in file order to 12, 13, 20; prop 2 yields 1, 2, 2, 1
    // with its repeats kept.
    WriteTable(kPropFile, R"([
        {"ClassID": 1, "SubType": 1, "SubID": 4, "Targets": "[{4,12,13}.{5,2}.{4,20}]", "SoundID": "{1,2,3,4}",
         "HandleEvents": "[{147,1}]", "ShopItemID": 10, "MissionID": "{3,8}", "Order": 2},
        {"ClassID": 2, "Targets": "[{4,1,2}.{4,2,1}.{5}]"},
        {"ClassID": 3, "Targets": "[{4,1}.{}.{4,3}]"}
    ])");
    LoadAll();
    const StaticProp *comb = props()->static_prop(1);
    ASSERT_NE(comb, nullptr);
    EXPECT_EQ(comb->sub_type(), 1);
    EXPECT_EQ(comb->sub_id(), 4);
    EXPECT_EQ(comb->shop_item_id(), 10);
    EXPECT_EQ(comb->mission_ids(), Ids({3, 8}));
    EXPECT_EQ(comb->order(), 2);
    EXPECT_TRUE(comb->ExistEventId(147));

    const struct {
        int prop;
        int type;
        Ids ids;
    } cases[] = {
        {1, 4, {12, 13, 20}}, {1, 5, {2}}, {1, 9, {}},
        {2, 4, {1, 2, 2, 1}}, {2, 5, {}},  // a group of only its type names nothing
        {3, 4, {1, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("prop " + std::to_string(c.prop) + " type " + std::to_string(c.type));
        // The list starts with a value in it, so a GetTargets that cleared or replaced its output
        // would fail here.
        Ids out = {99};
        props()->static_prop(c.prop)->GetTargets(c.type, out);
        Ids expected = {99};
        expected.insert(expected.end(), c.ids.begin(), c.ids.end());
        EXPECT_EQ(out, expected) << "appended after what the list held";
    }
    // Only the one scan of prop 3 meets an empty group. Asking for an absent type, such as 9 on
    // prop 1, or meeting a group with only its type, adds no failed check.
    EXPECT_EQ(FailedChecks(), 1u) << "prop 3's empty group";
    EXPECT_EQ(ChecksOf("StaticPropTbl", "GetTargets"), 1u);

    EXPECT_TRUE(comb->exist_target(5, 2));
    EXPECT_FALSE(comb->exist_target(5, 3));
    // 20 stands in the second group of type 4, so the search must go on after the first group of
    // that type.
    EXPECT_TRUE(comb->exist_target(4, 20));
    // Type and id have to match within one group: 12 is a target of type 4, and 2 occurs only as
    // an id under type 5.
    EXPECT_FALSE(comb->exist_target(2, 12));

    EXPECT_EQ(comb->sound_id(3), 4);
    EXPECT_EQ(comb->sound_id(4), -1);
    // Prop 2 has no SoundID column, so its list is empty and even index 0 is out of range.
    EXPECT_EQ(props()->static_prop(2)->sound_id(0), -1);
    EXPECT_EQ(ChecksOf("StaticPropTbl", "sound_id"), 2u);
}

TEST_F(WorldObjectTablesTest, AnOpenMoveRangeReachesTheVisibleAreaAtLoadTime) {
    // The size has to be set before LoadAll, because open ranges are resolved against it during
    // loading.
    SetVisibleSize(500, 800);
    // A side is open when its origin plus its size is 0, and its size then becomes the full
    // visible size while the origin stays. {100,0,-100,300} gives 100 - 100 = 0, so the width
    // becomes 500; {0,-50,200,50} gives -50 + 50 = 0, so the height becomes 800. In {-20,0,10,0}
    // the horizontal sum is -10, so the width 10 is kept and only the height opens.
    const struct {
        const char *move_range;  // null: the column is missing
        engine::Rect expected;
    } cases[] = {
        {"{0,0,0,0}", engine::Rect(0, 0, 500, 800)},
        {nullptr, engine::Rect(0, 0, 500, 800)},
        {"not a rectangle", engine::Rect(0, 0, 500, 800)},
        {"{0,0,500,0}", engine::Rect(0, 0, 500, 800)},
        {"{100,0,-100,300}", engine::Rect(100, 0, 500, 300)},
        {"{0,-50,200,50}", engine::Rect(0, -50, 200, 800)},
        {"{10,20,300,400}", engine::Rect(10, 20, 300, 400)},
        {"{-20,0,10,0}", engine::Rect(-20, 0, 10, 800)},
    };
    std::string rows = "[";
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        if (i > 0) rows += ",";
        rows += "{\"ClassID\": " + std::to_string(i + 1) + ", \"Trigger\": \"{0,0,0,0}\"";
        // A null case leaves the key out of the row altogether, which is a different input from an
        // empty or malformed string.
        if (cases[i].move_range) rows += std::string(", \"MoveRange\": \"") + cases[i].move_range + "\"";
        rows += "}";
    }
    WriteTable(kHandlerPropFile, rows + "]");
    LoadAll();
    // A later change of the window does not move what was loaded.
    SetVisibleSize(640, 1136);
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        // The trace needs a real string, since a null pointer must not be turned into one.
        const char *text = cases[i].move_range ? cases[i].move_range : "(missing)";
        SCOPED_TRACE(text);
        // ClassIDs were given out as i + 1 when the rows were built, so the same offset finds the
        // row of each case.
        const StaticHandlerProp *prop = props()->static_handler_prop(static_cast<int>(i + 1));
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->move_range(), cases[i].expected);
        EXPECT_EQ(prop->trigger(), engine::Rect::ZERO) << "only the drag area is widened";
    }
}

TEST_F(WorldObjectTablesTest, HandlerAndDressupRowsCheckEachListByItsOwnLength) {
    WriteTable(kHandlerPropFile, R"([
        {"ClassID": 1, "Trigger": "{-30,-30,60,60}", "DisplayRect": "{0,0,120,160}", "MoveRange": "{0,100,640,700}",
         "AniID": "{1,2,3,4,5,6}", "HandleEvents": "[{202,1}]", "ShopItemID": "{10,11}"}
    ])");
    WriteTable(kDressupPropFile, R"([
        {"ClassID": 1, "Icon": "{201,202,203,204}", "Res": "{615,616}", "HandleEvents": "[{300,2}]",
         "ShopItemID": "{0,40,41,42}", "Score": "{100,25,0,10}"}
    ])");
    LoadAll();
    const StaticHandlerProp *handler = props()->static_handler_prop(1);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->trigger(), engine::Rect(-30, -30, 60, 60));
    EXPECT_EQ(handler->display_rect(), engine::Rect(0, 0, 120, 160));
    // Neither side is open here, with sums of 640 and 800, so the range is kept as written
    // whatever the window size is.
    EXPECT_EQ(handler->move_range(), engine::Rect(0, 100, 640, 700));
    EXPECT_TRUE(handler->ExistEventId(202));
    EXPECT_EQ(handler->ani_id(5), 6);
    EXPECT_EQ(handler->ani_id(6), -1);
    EXPECT_EQ(handler->skin_item_id(1), 11);
    EXPECT_EQ(handler->skin_item_id(2), -1);
    // One from ani_id(6) and one from skin_item_id(2). It is counted before the dress-up lookups,
    // whose failures are logged under the same table name.
    EXPECT_EQ(ChecksOf("StaticPropTbl"), 2u);

    const StaticDressupProp *hats = props()->static_dressup_prop(1);
    ASSERT_NE(hats, nullptr);
    EXPECT_TRUE(hats->ExistEventId(300));
    EXPECT_EQ(hats->icon_size(), 4);
    EXPECT_EQ(hats->icon_id(3), 204);
    EXPECT_EQ(hats->res_id(1), 616);
    EXPECT_EQ(hats->res_id(2), -1) << "Res is shorter than Icon";
    EXPECT_EQ(hats->skin_item_id(3), 42);
    EXPECT_EQ(hats->score(0), 100);
    // In this row a score of 25 gives 1.0, so 100 gives 4.0 and 10 gives 0.4. Index 2 holds a real
    // score of 0 and gives 0.0, which stays distinct from the -1 returned for an index outside the
    // list.
    const struct {
        int index;
        float percent;
    } cases[] = {{0, 4.0f}, {1, 1.0f}, {2, 0.0f}, {3, 0.4f}, {4, -1.0f}, {-1, -1.0f}};
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(hats->score_percent(c.index), c.percent) << "index " << c.index;
    EXPECT_EQ(ChecksOf("StaticPropTbl", "res_id"), 1u);
    EXPECT_EQ(ChecksOf("StaticPropTbl", "score_percent"), 2u);

    // The prop, handler and dress-up maps are separate: the same id names a row in each.
    EXPECT_EQ(props()->static_prop(1), nullptr);
    EXPECT_EQ(props()->static_handler_props().size(), 1u);
    EXPECT_EQ(props()->static_dressup_props().size(), 1u);
}

TEST_F(WorldObjectTablesTest, PetsAndRewardsCarryTheirColumnsAndCheckTheirLists) {
    // Pet rows are keyed by ID rather than ClassID. Each AniRes entry equals its own index, so a
    // lookup shifted by one place would show at once.
    WriteTable(kRoleFile, R"([
        {"ID": 1, "Name": "puppy", "EventsParm": "[{101,3}]", "Audio": "{1,2,3}",
         "AniRes": "{0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17}", "RandomID": 2, "ShopItemID": 2}
    ])");
    WriteTable(kRewardFile, R"([
        {"ClassID": 3, "Cost": 50, "Get": 1, "Words": 2, "Icon": 200, "Res": 201, "Ani": "{9,16}",
         "EventsParm": "[{1,6}]"}
    ])");
    LoadAll();
    const StaticRole *puppy = roles()->static_role(1);
    ASSERT_NE(puppy, nullptr);
    EXPECT_EQ(puppy->id(), 1);
    EXPECT_EQ(puppy->name(), "puppy");
    EXPECT_EQ(puppy->random_id(), 2);
    EXPECT_EQ(puppy->shop_item_id(), 2);
    EXPECT_EQ(puppy->GetEventParm(101, 1), 3);
    EXPECT_EQ(puppy->ani_id(8), 8);
    EXPECT_EQ(puppy->ani_id(17), 17);
    EXPECT_EQ(puppy->ani_id(18), -1);
    EXPECT_EQ(puppy->audio_id(2), 3);
    EXPECT_EQ(puppy->audio_id(3), -1) << "the real list is shorter than the 18 slots";
    EXPECT_EQ(ChecksOf("StaticRoleTbl"), 2u);

    const StaticReward *reward = rewards()->static_reward(3);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->class_id(), 3);
    EXPECT_EQ(reward->cost(), 50);
    EXPECT_EQ(reward->get(), 1);
    EXPECT_EQ(reward->words(), 2);
    EXPECT_EQ(reward->icon(), 200);
    EXPECT_EQ(reward->res(), 201);
    EXPECT_EQ(reward->GetEventParm(1, 1), 6);
    EXPECT_EQ(reward->ani_id(1), 16);
    EXPECT_EQ(reward->ani_id(2), -1);
    EXPECT_EQ(ChecksOf("StaticRewardTbl", "ani_id"), 1u);
    // Two from the pet's lists and one from the reward's, so LoadAll itself added none.
    EXPECT_EQ(FailedChecks(), 3u);
}

// One goods row per malformed value; every column kind reads a value of the wrong type as empty.
TEST_F(WorldObjectTablesTest, AMistypedColumnOfAnyKindReadsAsEmpty) {
    // The rows cover different ways to be unreadable: a wrong JSON type, a list without its
    // braces, an event group without the outer brackets, a number too large for 32 bits, null, and
    // columns left out. The last row has no ClassID and is stored under id 0.
    WriteTable(kGoodFile, R"([
        {"ClassID": 1, "Name": 5, "Trigger": [1, 2, 3, 4], "AniID": [1, 2], "EventsParm": {"107": 3},
         "SoundID": 4, "RandomID": "3", "ShopItemID": 2.5, "MissionID": true},
        {"ClassID": 2, "Name": null, "Trigger": "{1,x,3,4}", "AniID": "1,2", "EventsParm": "{107,3}",
         "SoundID": null, "RandomID": 4294967296, "ShopItemID": null},
        {"ClassID": 3},
        {"Name": "no id"}
    ])");
    LoadAll();
    // A bad column does not drop its row: all four are kept, under ids 0 to 3.
    ASSERT_EQ(goods()->static_goods().size(), 4u);
    for (int id = 0; id <= 3; ++id) {
        SCOPED_TRACE("good " + std::to_string(id));
        const StaticGood *good = goods()->static_good(id);
        ASSERT_NE(good, nullptr);
        EXPECT_EQ(good->class_id(), id);
        EXPECT_TRUE(good->ani_ids().empty());
        EXPECT_TRUE(good->sound_ids().empty());
        EXPECT_EQ(good->fsm_events_size(), 0);
        EXPECT_EQ(good->random_id(), 0);
        EXPECT_EQ(good->shop_item_id(), 0);
        EXPECT_EQ(good->mission_id(), 0);
    }
    EXPECT_EQ(goods()->static_good(1)->name(), "");
    EXPECT_EQ(goods()->static_good(0)->name(), "no id");
    EXPECT_EQ(goods()->static_good(1)->trigger(), engine::Rect::ZERO);
    // A rectangle keeps the fields read before the first that does not read.
    EXPECT_EQ(goods()->static_good(2)->trigger(), engine::Rect(1, 0, 0, 0));
    EXPECT_EQ(goods()->static_good(3)->trigger(), engine::Rect::ZERO);
    // Mistyped and missing columns are read as empty without a failed check, unlike a lookup
    // outside a list. No list is indexed in this test, so the count stays 0.
    EXPECT_EQ(FailedChecks(), 0u);
}

}  // namespace
