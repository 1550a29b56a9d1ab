// Per-object state lists: one info per pet, prop, monster, good, reward, room and painting, made from
// the tables at start-up, with the little state that changes during play.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "Implementary/Data/Dynamic/GoodList.h"
#include "Implementary/Data/Dynamic/MissionList.h"
#include "Implementary/Data/Dynamic/MonsterList.h"
#include "Implementary/Data/Dynamic/PaintingList.h"
#include "Implementary/Data/Dynamic/PropList.h"
#include "Implementary/Data/Dynamic/RandomList.h"
#include "Implementary/Data/Dynamic/RewardList.h"
#include "Implementary/Data/Dynamic/RoleList.h"
#include "Implementary/Data/Dynamic/RoomList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/StaticDressupProp.h"
#include "Implementary/Data/Static/StaticHandlerProp.h"
#include "Implementary/Data/Static/StaticMonster.h"
#include "Implementary/Data/Static/StaticProp.h"
#include "Implementary/Data/Static/StaticRole.h"
#include "Implementary/Data/Static/StaticRoomTbl.h"
#include "SavedListsFixture.h"
#include "engine/base/Random.h"

namespace {

// Runs the per-object lists on small tables written for each test. A test writes its rows, calls
// LoadTables and only then initializes its own local lists, because the infos take their rows from
// the loaded tables. It then checks what the infos answer and how many lines were logged for
// lookups that found nothing. Locks and prices go further, from an object's row through the shop
// table to the economy list of the shared user info, so the tests that unlock through it
// initialize that list first and clear it at the end.
class ObjectListsTest : public SavedListsTest {};

TEST_F(ObjectListsTest, LookupsOutsideTheirListAnswerNullAndAreReported) {
    LoadTables();
    RoleList roles;
    PropList props;
    MonsterList monsters;
    GoodList goods;
    RewardList rewards;
    RoomList rooms;
    PaintingList paintings;
    MissionList missions;
    RandomList randoms;
    roles.Initialize();
    props.Initialize();
    monsters.Initialize();
    goods.Initialize();
    rewards.Initialize();
    rooms.Initialize();
    paintings.Initialize();
    missions.Initialize();
    randoms.Initialize();
    engine::Log::clear();

    struct Case {
        const char *source;
        // The lookups take different enum types, so each is wrapped in a function of a plain int.
        // One loop can then drive the nine lists, even with values their enums do not name.
        std::function<bool(int)> found;
        // Both ends are inclusive. Paintings and random entries count from 1, the other lists from
        // 0, so for paintings the nearest outside values are 0 and 7.
        int first;
        int last;
    };
    const Case cases[] = {
        {"RoleList function:role", [&](int i) { return roles.role(EGameRoleType(i)) != nullptr; }, 0, 3},
        {"PropList function:item", [&](int i) { return props.item(EGamePropType(i)) != nullptr; }, 0, 15},
        {"MonsterList function:monster",
         [&](int i) { return monsters.monster(EGameMonsterType(i)) != nullptr; }, 0, 77},
        {"GoodList function:good", [&](int i) { return goods.good(EGameGoodType(i)) != nullptr; }, 0, 5},
        {"RewardList function:reward", [&](int i) { return rewards.reward(ERewardType(i)) != nullptr; }, 0,
         18},
        {"RoomList function:room", [&](int i) { return rooms.room(EGameRoomType(i)) != nullptr; }, 0, 4},
        {"PaintingList function:painting_info",
         [&](int i) { return paintings.painting_info(EPaintingId(i)) != nullptr; }, 1, 6},
        {"MissionList function:mission",
         [&](int i) { return missions.mission(EGameMissionType(i)) != nullptr; }, 0, 51},
        {"RandomList function:random_info",
         [&](int i) { return randoms.random_info(EGameRandomId(i)) != nullptr; }, 1, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        // Each list starts with an empty log, so reports made by the list before it cannot reach
        // the counts below.
        engine::Log::clear();
        for (int i = c.first; i <= c.last; ++i) EXPECT_TRUE(c.found(i)) << i;
        EXPECT_EQ(FailedChecks(), 0u);
        // The value below the first is "none" for pets and rooms: still no entry, and no crash.
        for (int outside : {c.first - 1, c.last + 1, -1000, 1000}) EXPECT_FALSE(c.found(outside)) << outside;
        // Four outside values were asked for, and each must leave exactly one line that names this
        // list and its lookup function.
        EXPECT_EQ(GameLines(std::string("Classes/Implementary/Data/Dynamic/") + c.source + " line:").size(),
                  4u);
    }
}

// An info at index i belongs to the row with id i + 1: roles 0 and 2 get ids 1 and 3, and monster
// 77 gets class 78. Role 1 would need id 2, which is not written, so its info exists but holds a
// null row.
TEST_F(ObjectListsTest, InfosHoldTheRowOfIdIndexPlusOneAndKeepItWhenTheTablesAreEmptied) {
    Table(kRoleTable, R"([{"ID": 1, "Name": "a"}, {"ID": 3, "Name": "c"}])");
    Table(kMonsterTable, R"([{"ClassID": 78, "Name": "last"}])");
    LoadTables();
    RoleList roles;
    MonsterList monsters;
    roles.Initialize();
    monsters.Initialize();
    // Check runs while role 1 has no row. It must cope with that without a failed check, and role
    // 0 is still locked afterwards.
    roles.Check();

    // This is an assertion that stops the test, because the next line follows the pointer.
    ASSERT_NE(roles.role(kGameRole0)->static_role(), nullptr);
    EXPECT_EQ(roles.role(kGameRole0)->static_role()->name(), "a");
    EXPECT_EQ(roles.role(kGameRole1)->static_role(), nullptr);
    EXPECT_EQ(roles.role(kGameRole2)->static_role()->name(), "c");
    EXPECT_EQ(monsters.monster(EGameMonsterType(77))->static_monster()->name(), "last");
    EXPECT_TRUE(roles.role(kGameRole0)->locked());
    EXPECT_FALSE(roles.role(kGameRole0)->jigsaw_unlocked());
    EXPECT_EQ(monsters.monster(EGameMonsterType(0))->dress_index(), -1);
    EXPECT_EQ(FailedChecks(), 0u);

    // Shutdown empties the tables while the lists still stand; the rows stay readable until they go.
    ConfigManager::SharedConfigManager()->Clear();
    EXPECT_EQ(roles.role(kGameRole2)->static_role()->name(), "c");
    EXPECT_EQ(monsters.monster(EGameMonsterType(77))->static_monster()->name(), "last");
}

// Parameter 107 supplies the number of hits and 115 the number of triggers: the first monster
// starts with 3 hits left, the second with 2 triggers to go.
TEST_F(ObjectListsTest, MonstersCountHitsAndTriggersFromTheirRows) {
    Table(kMonsterTable, R"([{"ClassID": 1, "EventsParm": "[{107,3}]"},
                             {"ClassID": 2, "EventsParm": "[{115,2}]"},
                             {"ClassID": 3, "EventsParm": "[{107,1}.{115,1}]"}])");
    LoadTables();
    MonsterList monsters;
    monsters.Initialize();

    MonsterInfo *hit = monsters.monster(EGameMonsterType(0));
    EXPECT_EQ(hit->hits_left(), 3);
    // Four hits are made on a count of three: 3 goes to 2, 1 and 0, and the extra hit leaves it at
    // 0 instead of going negative.
    const int hits_after[] = {2, 1, 0, 0};
    for (int expected : hits_after) {
        hit->HitOnce();
        EXPECT_EQ(hit->hits_left(), expected);
        EXPECT_EQ(hit->IsHitDone(), expected == 0);
    }
    hit->Reset();
    EXPECT_EQ(hit->hits_left(), 3);

    MonsterInfo *trigger = monsters.monster(EGameMonsterType(1));
    EXPECT_EQ(trigger->current_reverse_trigger_num(), 2);
    // One call more than the two needed: the count of triggers done stops at 2, so the number
    // still to go ends at 0 and not at -1.
    for (int i = 0; i < 3; ++i) trigger->TriggerOnce();
    EXPECT_EQ(trigger->triggers_done(), 2);
    EXPECT_TRUE(trigger->IsTriggerDone());
    EXPECT_EQ(trigger->current_reverse_trigger_num(), 0);
    // Resetting the list reaches the infos it holds, so the pointer taken earlier stays valid and
    // sees the cleared count.
    monsters.Reset();
    EXPECT_EQ(trigger->triggers_done(), 0);
    EXPECT_FALSE(trigger->IsTriggerDone());

    // Init logs each monster's id.
    EXPECT_EQ(GameLines("78").size(), 1u);
}

// The three props share SubID 5 and both detail tables have a row 5, so SubType alone decides
// which one is found: 1 and 3 lead to the handler row, 2 to the dress-up row.
TEST_F(ObjectListsTest, PropsFindTheirDetailRowsAndDrawSkinsFromNoneToTheLastIcon) {
    Table(kPropTable, R"([{"ClassID": 1, "SubType": 1, "SubID": 5},
                          {"ClassID": 11, "SubType": 2, "SubID": 5},
                          {"ClassID": 12, "SubType": 3, "SubID": 5}])");
    Table(kHandlerPropTable, R"([{"ClassID": 5, "AniID": "{1,2}"}])");
    Table(kDressupPropTable, R"([{"ClassID": 5, "Icon": "{1,2,3,4,5}"}])");
    LoadTables();
    PropList props;
    props.Initialize();

    PropInfo *tool = props.item(kPropComb);
    PropInfo *cloth = props.item(kPropCloth0);
    PropInfo *drawing = props.item(kPropCloth1);
    EXPECT_NE(tool->static_handler_prop(), nullptr);
    EXPECT_EQ(tool->static_dressup_prop(), nullptr);
    EXPECT_EQ(cloth->static_handler_prop(), nullptr);
    EXPECT_EQ(cloth->static_dressup_prop()->icon_size(), 5);
    EXPECT_NE(drawing->static_handler_prop(), nullptr);
    EXPECT_EQ(props.item(kPropShower)->static_handler_prop(), nullptr);

    // None (-1) and the five skins, each about one draw in six: 6,000 seeded draws, each value within
    // five standard deviations (about 29) of 1,000.
    engine::Random::seed(7);
    std::map<int, int> drawn;
    for (int i = 0; i < 6000; ++i) ++drawn[cloth->GetRandomSkinIndex()];
    // Six different values, each checked below to lie between -1 and 4, can only be -1, 0, 1, 2, 3
    // and 4, so no skin is left out of the draw.
    ASSERT_EQ(drawn.size(), 6u);
    for (const auto &entry : drawn) {
        EXPECT_GE(entry.first, -1);
        EXPECT_LE(entry.first, 4);
        EXPECT_NEAR(entry.second, 1000, 145) << "index " << entry.first;
    }
    // A prop without a dress-up row has no skins to draw from, so the answer is the "none" value.
    EXPECT_EQ(tool->GetRandomSkinIndex(), -1);
    // The pair fits a mirror over the whole range from -1 to 4, where an index and its reverse add
    // up to 3. Mirroring only the five icons, 0 to 4, would give 3 instead.
    EXPECT_EQ(cloth->GetReversedSkinIndex(1), 2);

    EXPECT_EQ(tool->next_open(), -1);
    EXPECT_TRUE(tool->locked());
    // Each call unlocks one entry that is still locked and returns it: first the comb, then the
    // shower. Check opens the rest, after which there is nothing left to unlock and the answer is
    // null.
    EXPECT_EQ(props.UnlockOneItem(), tool);
    EXPECT_EQ(props.UnlockOneItem(), props.item(kPropShower));
    props.Check();
    for (int type = 0; type < kPropTypeCount; ++type) EXPECT_FALSE(props.item(EGamePropType(type))->locked());
    EXPECT_EQ(props.UnlockOneItem(), nullptr);

    tool->use();
    EXPECT_TRUE(tool->used());
    props.Reset();
    EXPECT_FALSE(tool->used());
}

// An economy id takes two steps: the object's ShopItemID picks a shop row, and that row's
// EconomyID is the answer. For the comb, 12 leads to 22. If either step finds nothing the answer
// is 0 and a line is logged.
TEST_F(ObjectListsTest, EconomyIdsComeFromTheShopItemsAndAMissingOneIsReported) {
    Table(kRoleTable, R"([{"ID": 1, "ShopItemID": 11}, {"ID": 2, "ShopItemID": 99}])");
    Table(kPropTable, R"([{"ClassID": 1, "ShopItemID": 12}])");
    Table(kGoodTable, R"([{"ClassID": 1, "ShopItemID": 13}])");
    Table(kPaintingTable, R"([{"ClassID": 1, "ShopItemID": 14}])");
    Table(kShopTable, R"([{"ClassID": 11, "EconomyID": 21}, {"ClassID": 12, "EconomyID": 22},
                          {"ClassID": 13, "EconomyID": 23}, {"ClassID": 14, "EconomyID": 24}])");
    LoadTables();
    RoleList roles;
    PropList props;
    GoodList goods;
    PaintingList paintings;
    roles.Initialize();
    props.Initialize();
    goods.Initialize();
    paintings.Initialize();

    EXPECT_EQ(roles.role(kGameRole0)->GetRoleEconomyId(), 21);
    EXPECT_EQ(props.item(kPropComb)->GetPropEconomyId(), 22);
    EXPECT_EQ(goods.good(kGoodPhonograph)->GetGoodEconomyId(), 23);
    EXPECT_EQ(paintings.painting_info(EPaintingId(1))->GetPaintingEconomyId(), 24);
    // Checked before the failing lookups, to show that a complete chain reports nothing.
    EXPECT_EQ(FailedChecks(), 0u);

    EXPECT_EQ(roles.role(kGameRole1)->GetRoleEconomyId(), 0);  // shop item 99 is missing
    EXPECT_EQ(roles.role(kGameRole2)->GetRoleEconomyId(), 0);  // no row at all
    EXPECT_EQ(goods.good(kGoodBall)->GetGoodEconomyId(), 0);
    EXPECT_EQ(GameLines("Dynamic/RoleInfo function:GetRoleEconomyId").size(), 2u);
    EXPECT_EQ(GameLines("Dynamic/GoodInfo function:GetGoodEconomyId").size(), 1u);
}

// The props lead to economy entries 7 and 3, the good to 9, and the painting through shop item 12
// to 7 again, so one entry is unlocked from two lists.
TEST_F(ObjectListsTest, ForceUnlocksMarkEveryEntryUnlockedForGood) {
    Table(kPropTable, R"([{"ClassID": 1, "ShopItemID": 12}, {"ClassID": 2, "ShopItemID": 13}])");
    Table(kGoodTable, R"([{"ClassID": 6, "ShopItemID": 14}])");
    Table(kPaintingTable, R"([{"ClassID": 2, "ShopItemID": 12}])");
    Table(kShopTable, R"([{"ClassID": 12, "EconomyID": 7}, {"ClassID": 13, "EconomyID": 3},
                          {"ClassID": 14, "EconomyID": 9}])");
    Table(kEconomyTable, R"([{"ClassID": 3}, {"ClassID": 7}, {"ClassID": 9}])");
    LoadTables();
    // The props, goods and paintings are local, but the unlocks land in this shared list, so it
    // must be initialized before they run.
    EconomyList *economy = UserInfo::SharedUserInfo()->GetEconomyList();
    economy->Initialize();
    PropList props;
    GoodList goods;
    PaintingList paintings;
    props.Initialize();
    goods.Initialize();
    paintings.Initialize();

    props.PropEconomyForceUnlock();
    goods.GoodEconomyForceUnlock();
    paintings.PaintingEconomyForceUnlock();
    for (int id : {3, 7, 9}) EXPECT_TRUE(economy->GetEconomyInfo(EGameEconomyId(id))->unlocked()) << id;
    // The ids are saved in the order they were unlocked, not sorted, and 7 appears once although
    // the painting unlocks it a second time.
    EXPECT_EQ(store()->getStringForKey(Key(kRecordUnlockedEconomy)), "{7,3,9}");
    // Props 2 to 15, goods 0 to 4 and paintings 1, 3 to 6 have no shop item; each is reported.
    EXPECT_EQ(GameLines("GetPaintingEconomyId").size(), 5u);
    // This list outlives the local ones, so its state is dropped before the test ends.
    economy->Clear();
}

// Without a row a room has no economy entry, so there is nothing to be locked by, to pay or to
// unlock. Unlike roles and goods, asking for its economy id gives 0 without a report.
TEST_F(ObjectListsTest, RoomsWithoutRowsAreNeverLockedAndKeepTheirPassMarks) {
    LoadTables();
    EconomyList *economy = UserInfo::SharedUserInfo()->GetEconomyList();
    economy->Initialize();
    RoomList rooms;
    rooms.Initialize();
    for (int type = 0; type < kRoomTypeCount; ++type) {
        RoomInfo *room = rooms.room(EGameRoomType(type));
        EXPECT_EQ(room->static_room(), nullptr);
        EXPECT_EQ(room->GetRoomEconomyId(), 0);
        EXPECT_EQ(room->GetRoomEconomy(), nullptr);
        EXPECT_FALSE(rooms.IsRoomLock(EGameRoomType(type)));
        EXPECT_FALSE(rooms.IsRoomCanUnlock(EGameRoomType(type)));
        EXPECT_FALSE(rooms.UnlockRoom(EGameRoomType(type)));
        EXPECT_EQ(room->GetRoomConsume().coins, 0);
    }
    EXPECT_EQ(rooms.GetCanUnlockRoom(), kRoomNone);
    EXPECT_EQ(FailedChecks(), 0u);

    EXPECT_EQ(rooms.GetPassRoom(), kRoomNone);
    // Pass marks do not depend on rows. With both rooms marked, photography is answered first;
    // once RoomPassComplate takes its mark away, the mark on the dress-up room is still there to
    // be found.
    rooms.RoomPass(kRoomDressup);
    rooms.RoomPass(kRoomPhotography);
    EXPECT_TRUE(rooms.IsRoomPass(kRoomDressup));
    EXPECT_EQ(rooms.GetPassRoom(), kRoomPhotography);
    rooms.RoomPassComplate(kRoomPhotography);
    EXPECT_EQ(rooms.GetPassRoom(), kRoomDressup);
    economy->Clear();
}

// Class 2 is the shower and class 3 the photography room. Their shop items 30 and 31 lead to
// economy entries 5 and 6, which cost 80 and 500 coins.
TEST_F(ObjectListsTest, RoomsWithRowsUnlockThroughTheirEconomyEntries) {
    Table(7, R"([{"ClassID": 2, "ShopItemID": 30}, {"ClassID": 3, "ShopItemID": 31}])");
    Table(kShopTable, R"([{"ClassID": 30, "EconomyID": 5}, {"ClassID": 31, "EconomyID": 6}])");
    Table(kEconomyTable, R"([{"ClassID": 5, "ConsumeCoin": 80, "ConsumeGem": 1},
                             {"ClassID": 6, "ConsumeCoin": 500, "ConsumeGem": 1}])");
    LoadTables();
    // The room table gets a load call of its own after LoadTables. It has to come before
    // rooms.Initialize, where the infos pick up their rows.
    ASSERT_TRUE(StaticRoomTbl::SharedStaticRoomTbl()->Load(FixtureFiles::TableFile(7)));
    // Both entries also ask for one gem. Five are put in the slot before the economy list starts,
    // so that coins are the only limit in this test.
    slots()->SetRecord(kRecordGems, 5);
    EconomyList *economy = UserInfo::SharedUserInfo()->GetEconomyList();
    economy->Initialize();
    RoomList rooms;
    rooms.Initialize();

    EXPECT_TRUE(rooms.IsRoomLock(kRoomShower));
    EXPECT_TRUE(rooms.IsRoomCanUnlock(kRoomShower));
    EXPECT_FALSE(rooms.IsRoomCanUnlock(kRoomPhotography));  // 500 coins are more than the 100 held
    EXPECT_EQ(rooms.GetCanUnlockRoom(), kRoomShower);
    EXPECT_EQ(rooms.room(kRoomPhotography)->GetRoomConsume().coins, 500);

    EXPECT_TRUE(rooms.UnlockRoom(kRoomShower));
    EXPECT_FALSE(rooms.IsRoomLock(kRoomShower));
    // 100 coins less the price of 80. The remaining 20 do not reach 500, which is why no further
    // room can be unlocked below.
    EXPECT_EQ(economy->coins(), 20);
    // The record holds the economy id 5, not the number of the room.
    EXPECT_EQ(store()->getStringForKey(Key(kRecordUnlockedEconomy)), "{5}");
    EXPECT_EQ(rooms.GetCanUnlockRoom(), kRoomNone);
    // The room table is shared too, so its rows are removed by hand, as they were loaded.
    StaticRoomTbl::SharedStaticRoomTbl()->Clear();
    economy->Clear();
}

// GetRewardId answers with the class id, counted from 1, and uses 0 for "nothing reachable", while
// reward() takes an index counted from 0. ERewardType(4) is therefore reward 5.
TEST_F(ObjectListsTest, TheRewardChoiceTakesTheCheapestReachableRewardNotYetReceived) {
    Table(kRewardTable, R"([{"ClassID": 1, "Cost": 0}, {"ClassID": 2, "Cost": 50}, {"ClassID": 3, "Cost": 20},
                            {"ClassID": 4, "Cost": 20}, {"ClassID": 5, "Cost": 10}])");
    LoadTables();
    RewardList rewards;
    EXPECT_EQ(rewards.reward(kRewardFirst), nullptr);  // never filled in play
    EXPECT_EQ(rewards.GetRewardId(100), 0);
    rewards.Initialize();
    // Rewards 6 to 19 have no row.
    EXPECT_EQ(GameLines("Dynamic/RewardInfo function:Init").size(), 14u);

    struct Case {
        int value;
        int expected;
    };
    // Reward 1 costs nothing and gives way to any later reachable reward.
    const Case cases[] = {{-1, 0}, {5, 1}, {10, 5}, {20, 5}, {100, 5}};
    // At -1 even the free reward is out of reach. At 5 only the free one qualifies. From 10 on
    // reward 5 wins, since its cost of 10 is the lowest above zero.
    for (const Case &c : cases) EXPECT_EQ(rewards.GetRewardId(c.value), c.expected) << c.value;

    EXPECT_EQ(rewards.Record(rewards.reward(ERewardType(4))), "{5}");
    EXPECT_EQ(rewards.GetRewardId(100), 3);  // the first of the two costing 20
    // The text lists the received rewards by id: 3 comes before 5 although 5 was received first.
    EXPECT_EQ(rewards.Record(rewards.reward(ERewardType(2))), "{3,5}");
    EXPECT_EQ(rewards.GetRewardId(100), 4);
    EXPECT_EQ(rewards.GetRewardId(5), 1);
    // Record only returns the text; writing it to a save slot is left to the caller.
    EXPECT_TRUE(store()->keys().empty());
}

}  // namespace
