// Weighted randoms: the heaviest candidate wins and pays for it, so candidates take turns; the weights
// survive restarts in save slot 9.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Implementary/Data/Dynamic/RandomList.h"
#include "SavedListsFixture.h"

namespace {

// Checks the choice among weighted candidates and the saving of their weights. A test writes
// random entries, and for goods also the rows that name them, then loads the tables and
// initializes the list. A choice returns the caller's own candidate id and takes the entry's
// consume value off its weight, so repeated calls move on to other candidates. Changed weights go
// to the save slot as [{id,weight}.{id,weight}] and replace the table's default at the next
// initialization.
class RandomListTest : public SavedListsTest {
protected:
    // Random entries: id, group, min, max, consume, default.
    struct Row {
        int id, group, min, max, consume, weight;
    };
    void Randoms(const std::vector<Row> &rows) const {
        std::string text = "[";
        for (const Row &r : rows) {
            // The text holds just the opening bracket before the first row, so a comma is added
            // only from the second row on.
            if (text.size() > 1) text += ",";
            text += "{\"ClassID\": " + std::to_string(r.id) + ", \"Group\": " + std::to_string(r.group) +
                    ", \"WeightMin\": " + std::to_string(r.min) +
                    ", \"WeightMax\": " + std::to_string(r.max) +
                    ", \"WeightConsume\": " + std::to_string(r.consume) +
                    ", \"WeightDefault\": " + std::to_string(r.weight) + "}";
        }
        Table(kRandomTable, text + "]");
    }
    // Goods 0, 1, 2 draw through random entries 1, 2, 3.
    void GoodsOnEntries123() const {
        Table(kGoodTable, R"([{"ClassID": 1, "RandomID": 1}, {"ClassID": 2, "RandomID": 2},
                              {"ClassID": 3, "RandomID": 3}])");
    }
    // Covers the six entry ids in order, so position 0 is entry 1. An entry without a row shows up
    // as 0.
    std::vector<int> Weights() const {
        std::vector<int> weights;
        for (int id = 1; id <= 6; ++id) weights.push_back(list_.random_info(EGameRandomId(id))->weight());
        return weights;
    }
    std::string Saved() const { return store()->getStringForKey(Key(kRecordRandomWeights), "(none)"); }

    RandomList list_;
};

TEST_F(RandomListTest, TheHeaviestCandidateWinsAndTheFirstOfEqualWeights) {
    GoodsOnEntries123();
    Randoms({{1, 3, 0, 100, 10, 50}, {2, 3, 0, 100, 10, 80}, {3, 3, 0, 100, 10, 80}});
    LoadTables();
    list_.Initialize();

    const std::vector<int> goods = {0, 1, 2};
    // Goods 1 and 2 start at 80 and lose 10 per win, so they alternate down to 50. Then the three
    // are level at 50 and good 0, the first, wins and drops to 40.
    const int winners[] = {1, 2, 1, 2, 1, 2, 0};
    for (int expected : winners) EXPECT_EQ(list_.GetGroupMaxWeightRandom(kRandomGroupGood, goods), expected);
    EXPECT_EQ(Weights(), (std::vector<int>{40, 50, 50, 0, 0, 0}));
    // Candidates of another group never qualify.
    EXPECT_EQ(list_.GetGroupMaxWeightRandom(kRandomGroupMonster, {0, 1}), -1);
    EXPECT_EQ(FailedChecks(), 2u);  // the monsters have no rows
}

TEST_F(RandomListTest, CountingOrdersTheCallersIdsAndUsesTheFirstN) {
    GoodsOnEntries123();
    Randoms({{1, 3, 0, 100, 5, 10}, {2, 3, 0, 100, 5, 30}, {3, 3, 0, 100, 5, 20}});
    LoadTables();
    list_.Initialize();

    std::vector<int> ids = {0, 1, 2};
    // The whole vector is put in order, 30, 20, 10, but a count of 1 makes only the first pay:
    // good 1 goes from 30 to 25.
    list_.CountGroupRandomForDescending(kRandomGroupGood, ids, 1);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(Weights(), (std::vector<int>{10, 25, 20, 0, 0, 0}));

    ids = {0, 1, 2};
    // With a count of 2 the two heaviest pay 5 each, 25 to 20 and 20 to 15, while good 0 keeps its
    // 10.
    list_.CountGroupRandomForDescending(kRandomGroupGood, ids, 2);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(Weights(), (std::vector<int>{10, 20, 15, 0, 0, 0}));

    // Equal weights keep the callers' order.
    ids = {2, 1, 0};
    // Goods 0, 1 and 2 now weigh 10, 20 and 15, so lightest first gives 0, 2, 1. A count of 0 asks
    // for ordering without using an entry.
    list_.CountGroupRandomForIncreasing(kRandomGroupGood, ids, 0);
    EXPECT_EQ(ids, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(RandomListTest, CandidateWalksStayInsideBothListsAndSkipMissingCandidates) {
    // Good 1 has no row and good 2 names an entry that does not exist.
    Table(kGoodTable, R"([{"ClassID": 1, "RandomID": 1}, {"ClassID": 3, "RandomID": 9},
                          {"ClassID": 4, "RandomID": 2}])");
    Randoms({{1, 3, 0, 100, 10, 20}, {2, 3, 0, 100, 10, 30}, {4, 2, 0, 100, 10, 50}, {5, 2, 0, 100, 10, 60}});
    LoadTables();
    list_.Initialize();

    std::vector<int> ids = {0, 1, 2, 3};
    // Only goods 3 and 0 have an entry, with weights 30 and 20. They come first and pay 10 each,
    // although the count of 10 is larger than the vector.
    list_.CountGroupRandomForDescending(kRandomGroupGood, ids, 10);
    EXPECT_EQ(ids[0], 3);
    EXPECT_EQ(ids[1], 0);
    EXPECT_EQ(Weights(), (std::vector<int>{10, 20, 0, 50, 60, 0}));
    EXPECT_EQ(list_.GetGroupMaxWeightRandom(kRandomGroupGood, {1, 2}), -1);

    // The pets' group has two entries; extra ids are not walked, and fewer ids than entries limit the walk.
    engine::Log::clear();
    // Pets are matched to the group's entries by position: 7 goes with entry 4 at 50, 8 with entry
    // 5 at 60, and 9 has no partner. So 8 wins and entry 5 drops to 50.
    EXPECT_EQ(list_.GetGroupMaxWeightRandom(kRandomGroupRole, {7, 8, 9}), 8);
    EXPECT_EQ(list_.GetGroupMaxWeightRandom(kRandomGroupRole, {7}), 7);
    ids = {7};
    list_.CountGroupRandomForDescending(kRandomGroupRole, ids, 5);
    EXPECT_EQ(ids, (std::vector<int>{7}));
    EXPECT_EQ(Weights(), (std::vector<int>{10, 20, 0, 30, 50, 0}));
    // Both calls passed a number of ids different from the group's two entries, and each such call
    // is reported once.
    EXPECT_EQ(GameLines("Dynamic/RandomList function:GetGroupMaxWeightRandom").size(), 2u);
    EXPECT_EQ(GameLines("Dynamic/RandomList function:CountGroupRandomForDescending").size(), 1u);
}

TEST_F(RandomListTest, WeightsRefillAtTheirMinimumAndGroupsLiftTogether) {
    Randoms({{1, 4, 0, 100, 30, 40},
             {2, 5, 10, 60, 1, 5},
             {3, 5, 10, 60, 1, 2},
             {4, 1, 7, 7, 0, 0},
             {5, 1, 1, 6, 0, 0}});
    LoadTables();
    list_.Initialize();

    RandomInfo *entry = list_.random_info(EGameRandomId(1));
    // The first use takes 40 to 10, still above the minimum of 0. The second would fall to -20, so
    // the weight is refilled to the maximum of 100 and the answer is true.
    EXPECT_FALSE(entry->UseAndAdjust());
    EXPECT_EQ(entry->weight(), 10);
    EXPECT_TRUE(entry->UseAndAdjust());
    EXPECT_EQ(entry->weight(), 100);

    // The heaviest, 5, lies below the minimum of 10 and is raised to the maximum of 60. The other
    // gets the same 55, from 2 to 57, so their distance is kept. A second call finds nothing to
    // lift, and neither does a group without entries.
    EXPECT_TRUE(list_.AdjustGroupWeight(kRandomGroupMission));
    EXPECT_EQ(Weights()[1], 60);
    EXPECT_EQ(Weights()[2], 57);
    EXPECT_FALSE(list_.AdjustGroupWeight(kRandomGroupMission));
    EXPECT_FALSE(list_.AdjustGroupWeight(kRandomGroupRole));

    // With both limits at 7 there is one possible value. The next entry shows that draws stay
    // within 1 to 6.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(list_.GetSystemRandomData(EGameRandomId(4)), 7);
    for (int i = 0; i < 50; ++i) {
        int value = list_.GetSystemRandomData(EGameRandomId(5));
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 6);
    }
    EXPECT_EQ(FailedChecks(), 0u);
    // Entry 1 belongs to group 4, while the two entries drawn from above are in group 1. Asking
    // for it here is reported.
    list_.GetSystemRandomData(EGameRandomId(1));
    EXPECT_EQ(GameLines("function:GetSystemRandomData").size(), 1u);
}

TEST_F(RandomListTest, WeightsAreSavedInOrderOfFirstChangeAndComeBackNextLaunch) {
    Randoms({{2, 2, 0, 100, 5, 100}, {6, 1, 0, 100, 10, 50}});
    LoadTables();
    list_.Initialize();
    EXPECT_EQ(Saved(), "(none)");

    // Taken as a starting point, so that the check below counts only the writes of this test: one
    // for each of the two uses.
    const int flushes = store()->getFlushCount();
    list_.random_info(EGameRandomId(6))->Use();
    list_.random_info(EGameRandomId(2))->Use();
    EXPECT_EQ(Saved(), "[{6,40}.{2,95}]");
    list_.random_info(EGameRandomId(6))->Adjust(0);  // unchanged: nothing written
    EXPECT_EQ(store()->getFlushCount(), flushes + 2);
    // Entry 6 is already in the record, so its weight is replaced where it stands instead of
    // moving to the end. The order also survives the relaunch below.
    list_.random_info(EGameRandomId(6))->Use();
    EXPECT_EQ(Saved(), "[{6,30}.{2,95}]");

    NewProcess();
    RandomList next;
    next.Initialize();
    EXPECT_EQ(next.random_info(EGameRandomId(6))->weight(), 30);
    EXPECT_EQ(next.random_info(EGameRandomId(2))->weight(), 95);
    next.random_info(EGameRandomId(2))->Use();
    EXPECT_EQ(Saved(), "[{6,30}.{2,90}]");
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(RandomListTest, ADamagedWeightSlotKeepsWhatItCanAndIsWrittenCleanOnTheNextChange) {
    Randoms({{1, 2, 0, 100, 1, 50}, {2, 2, 0, 100, 1, 50}});
    LoadTables();

    struct Case {
        const char *text;
        int weight1, weight2;
        size_t reported;
        const char *after_use;  // slot 9 after entry 1 is used once
    };
    // A pair is reported if its id has no entry, its weight is absent or its id came before; the
    // first weight for an id stays. Text that is not a number reads as 0, so {x,y} is reported and
    // {1,abc} gives weight 0. Using the smallest int leaves it there instead of wrapping round.
    const Case cases[] = {
        {"[{2,70}]", 50, 70, 0, "[{2,70}.{1,49}]"},
        {"[{9,5}.{2}.{0,3}.{2,70}.{2,10}]", 50, 70, 4, "[{2,70}.{1,49}]"},
        {"[{1,-2147483648}]", -2147483647 - 1, 50, 0, "[{1,-2147483648}]"},
        {"[{x,y}.{1,abc}]", 0, 50, 1, "[{1,-1}]"},
        {"garbage", 50, 50, 0, "[{1,49}]"},
        {"[{1,20", 20, 50, 0, "[{1,19}]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        store()->setStringForKey(Key(kRecordRandomWeights), c.text);
        engine::Log::clear();
        // The same list is used for each case, so initializing must put both weights back to the
        // default of 50 before the slot is applied.
        list_.Initialize();
        EXPECT_EQ(list_.random_info(EGameRandomId(1))->weight(), c.weight1);
        EXPECT_EQ(list_.random_info(EGameRandomId(2))->weight(), c.weight2);
        EXPECT_EQ(GameLines("Dynamic/RandomList function:ReadRandomRecod").size(), c.reported);
        list_.random_info(EGameRandomId(1))->Use();
        EXPECT_EQ(Saved(), c.after_use);
    }
}

}  // namespace
