// The purse and the unlock register: paying for entries, yields up to the caps, the saved unlock list
// and what a damaged save does to them.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/ERecordId.h"
#include "engine/base/Value.h"
#include "engine/platform/UserDefault.h"
#include "support/GameFixture.h"

namespace {

// Entry 7: coins only; 8: coins and gems; 9: a gem price of 0 and a coin price; 20: a coin yield;
// 21: a gem yield; 22: a repeatable yield that saves (type 11); 23: yields nothing.
const char *const kEconomyRows = R"([
  {"ClassID": 7, "Type": 1, "ConsumeCoin": 100},
  {"ClassID": 8, "Type": 1, "ConsumeCoin": 100, "ConsumeGem": 10},
  {"ClassID": 9, "Type": 3, "ConsumeCoin": 500},
  {"ClassID": 12, "Type": 1}, {"ClassID": 40, "Type": 1},
  {"ClassID": 20, "Type": 5, "ProduceCoin": 20},
  {"ClassID": 21, "Type": 5, "ProduceGem": 10},
  {"ClassID": 22, "Type": 11, "ProduceCoin": 30},
  {"ClassID": 23, "Type": 5},
  {"ClassID": 24, "Type": 5, "ProduceCoin": 2147483647}
])";

// The test framework builds a fresh fixture for each test, so list_ starts uninitialized. SetUp
// leaves it that way, because a test first writes the balances and unlocks it wants to the store
// and then calls Initialize to read them. Loops that reuse list_ rely on Initialize to replace
// what the previous case left.
class EconomyListTest : public GameFixture {
protected:
    void SetUp() override {
        files_.WriteGameData();
        // Replaces the economy table that WriteGameData has just written, so it must come after
        // that call and before the config is loaded.
        files_.Write(FixtureFiles::TableFile(19), kEconomyRows);
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadGame());
    }

    static engine::UserDefault *store() { return engine::UserDefault::getInstance(); }
    static std::string Key(ERecordId slot) { return FixtureFiles::RecordKey(slot); }
    // Balances as a saved game left them.
    static void Save(int coins, int gems) {
        store()->setIntegerForKey(Key(kRecordCoins), coins);
        store()->setIntegerForKey(Key(kRecordGems), gems);
    }
    // The same save folder read by a new process.
    static void NewProcess() {
        // Flushing first puts pending values on disk; destroying the instance drops the cached
        // ones, so the next getInstance has to read the file.
        store()->flush();
        engine::UserDefault::destroyInstance();
    }
    static EGameEconomyId Id(int id) { return static_cast<EGameEconomyId>(id); }

    EconomyList list_;
};

TEST_F(EconomyListTest, AFreshInstallationStartsWith100CoinsAndNothingUnlocked) {
    ASSERT_TRUE(list_.Initialize());
    EXPECT_EQ(list_.coins(), 100);
    EXPECT_EQ(list_.gems(), 0);
    EXPECT_TRUE(list_.saved_unlock_ids().empty());
    ASSERT_NE(list_.GetEconomyInfo(Id(7)), nullptr);
    EXPECT_TRUE(list_.IsEconomyInfoLock(Id(7)));
    EXPECT_TRUE(list_.GetEconomyInfo(Id(7))->video());
    EXPECT_EQ(list_.GetEconomyInfo(Id(50)), nullptr) << "no row, no entry";
    // An id without an entry also answers as not locked, so a false here does not tell that the
    // entry exists or is unlocked.
    EXPECT_FALSE(list_.IsEconomyInfoLock(Id(50)));
    EXPECT_TRUE(store()->keys().empty()) << "reading saves nothing";
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(EconomyListTest, ConsumeUnlocksOnlyWhatItIsPaidForAndNeverKeepsAPaymentWithoutUnlocking) {
    struct Case {
        const char *what;
        int coins, gems, id;
        int coins_after, gems_after, coin_change, gem_change;
        bool unlocked;
    };
    // Entry 8 costs 100 coins and 10 gems, and what is left after paying decides. From 250 coins
    // 150 stay, enough for 100 again, so it unlocks. From 150 coins and 15 gems 50 and 5 would
    // stay, both too few, so both payments go back. Entry 7 has no gem price, which a balance of 0
    // gems meets: with 50 coins it unlocks and takes nothing.
    const Case cases[] = {
        {"coins cover the price", 150, 0, 7, 50, 0, -100, 0, true},
        {"a gem price of 0 unlocks unpaid", 50, 0, 7, 50, 0, 0, 0, true},
        {"neither price covered", 50, 0, 8, 50, 0, 0, 0, false},
        {"coins covered, gems not: refunded", 150, 0, 8, 150, 0, 0, 0, false},
        {"both paid but both left short: refunded", 150, 15, 8, 150, 15, 0, 0, false},
        {"coins left cover the price", 250, 0, 8, 150, 0, -100, 0, true},
        {"gems left cover the price", 50, 25, 8, 50, 15, 0, -10, true},
        {"the video and mini-game flows", 0, 0, 9, 0, 0, 0, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases use the same id, and an unlock saved by one would make the next find the
        // entry already open.
        store()->deleteValueForKey(Key(kRecordUnlockedEconomy));
        Save(c.coins, c.gems);
        ASSERT_TRUE(list_.Initialize());
        int flushes = store()->getFlushCount();

        EconomyList::WealthChange change = list_.EconomyConsume(Id(c.id), true);
        EXPECT_EQ(change.coins, c.coin_change);
        EXPECT_EQ(change.gems, c.gem_change);
        EXPECT_EQ(list_.coins(), c.coins_after);
        EXPECT_EQ(list_.gems(), c.gems_after);
        EXPECT_EQ(list_.IsEconomyInfoLock(Id(c.id)), !c.unlocked);
        EXPECT_EQ(store()->getIntegerForKey(Key(kRecordCoins)), c.coins_after);
        EXPECT_EQ(store()->getIntegerForKey(Key(kRecordGems)), c.gems_after);
        EXPECT_EQ(store()->getStringForKey(Key(kRecordUnlockedEconomy), "{}"),
                  c.unlocked ? "{" + std::to_string(c.id) + "}" : "{}");
        if (!c.unlocked) {
            EXPECT_EQ(store()->getFlushCount(), flushes) << "nothing saved";
        }

        // Once unlocked, nothing more is taken.
        EconomyList::WealthChange again = list_.EconomyConsume(Id(c.id), true);
        if (c.unlocked) {
            EXPECT_EQ(again.coins, 0);
            EXPECT_EQ(list_.coins(), c.coins_after);
        }
    }
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(EconomyListTest, ConsumeOfAnEntryWithoutARowIsReportedAndPaysNothing) {
    ASSERT_TRUE(list_.Initialize());
    for (int id : {50, 0, 105, -1}) {
        SCOPED_TRACE(id);
        // None of these ids has a row in the table. Clearing the log in each round makes every id
        // produce its own report.
        engine::Log::clear();
        EconomyList::WealthChange change = list_.EconomyConsume(Id(id), true);
        EXPECT_EQ(change.coins, 0);
        EXPECT_EQ(list_.coins(), 100);
        EXPECT_GE(GameLines("Classes/Implementary/Data/Dynamic/EconomyList function:EconomyConsume").size(),
                  1u);
        EXPECT_EQ(list_.GetEconomyInfo(Id(id)), nullptr);
    }
    EXPECT_TRUE(store()->keys().empty());
}

TEST_F(EconomyListTest, TheUnlockListKeepsItsOrderAndSurvivesARestart) {
    store()->setStringForKey(Key(kRecordUnlockedEconomy), "{12,40}");
    ASSERT_TRUE(list_.Initialize());
    EXPECT_FALSE(list_.IsEconomyInfoLock(Id(12)));
    EXPECT_FALSE(list_.IsEconomyInfoLock(Id(40)));

    list_.EconomyConsume(Id(7), true);
    EXPECT_EQ(store()->getStringForKey(Key(kRecordUnlockedEconomy)), "{12,40,7}");
    // Entries 12 and 40 are in the list already, so neither the forced unlock nor the record
    // update may add them a second time.
    list_.EconomyForceUnlock(Id(12), true);
    list_.UpdateRecordEconomyInfo(Id(40));
    EXPECT_EQ(store()->getStringForKey(Key(kRecordUnlockedEconomy)), "{12,40,7}");
    // Unlocked for this run only.
    list_.EconomyConsume(Id(9), false);
    list_.EconomyForceUnlock(Id(20), false);
    EXPECT_FALSE(list_.IsEconomyInfoLock(Id(9)));
    EXPECT_FALSE(list_.IsEconomyInfoLock(Id(20)));

    NewProcess();
    EconomyList next;
    ASSERT_TRUE(next.Initialize());
    EXPECT_EQ(next.saved_unlock_ids(), std::vector<int>({12, 40, 7}));
    for (int id : {12, 40, 7}) EXPECT_FALSE(next.IsEconomyInfoLock(Id(id))) << id;
    for (int id : {8, 9, 20}) EXPECT_TRUE(next.IsEconomyInfoLock(Id(id))) << id;
    EXPECT_EQ(next.coins(), 0) << "entry 7 took the first 100";
}

TEST_F(EconomyListTest, YieldsStopAtTheCapsWithoutOverflow) {
    struct Case {
        const char *what;
        int coins, gems, id;
        int coins_after, gems_after, coins_added, gems_added;
        bool saved;
    };
    // The yield is cut to the room left under the caps of 99999 coins and 999 gems: from 99990, a
    // yield of 20 adds 9. Entry 24 yields the largest int, and adding it to 99990 before comparing
    // would overflow.
    const Case cases[] = {
        {"coins nine below the cap", 99990, 0, 20, 99999, 0, 9, 0, false},
        {"coins well below the cap", 100, 0, 20, 120, 0, 20, 0, false},
        {"coins at the cap", 99999, 0, 20, 99999, 0, 0, 0, false},
        {"gems four below the cap", 0, 995, 21, 0, 999, 0, 4, false},
        {"a yield beyond any balance", 99990, 0, 24, 99999, 0, 9, 0, false},
        {"a type-11 yield saves", 100, 3, 22, 130, 3, 30, 0, true},
        {"no yield", 100, 0, 23, 100, 0, 0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Save(c.coins, c.gems);
        ASSERT_TRUE(list_.Initialize());
        // Initialize has read the balances, so the slots can go; from here a slot exists only if
        // EconomyProduce saved.
        store()->deleteValueForKey(Key(kRecordCoins));
        store()->deleteValueForKey(Key(kRecordGems));

        EconomyList::WealthChange change = list_.EconomyProduce(Id(c.id));
        EXPECT_EQ(change.coins, c.coins_added);
        EXPECT_EQ(change.gems, c.gems_added);
        EXPECT_EQ(list_.coins(), c.coins_after);
        EXPECT_EQ(list_.gems(), c.gems_after);
        EXPECT_EQ(store()->hasKey(Key(kRecordCoins)), c.saved);
        EXPECT_EQ(list_.GetEconomyInfo(Id(c.id))->produced(), c.saved);
    }
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(EconomyListTest, ARepeatableYieldPaysEveryTime) {
    ASSERT_TRUE(list_.Initialize());
    EXPECT_EQ(list_.EconomyProduce(Id(22)).coins, 30);
    EXPECT_TRUE(list_.GetEconomyInfo(Id(22))->produced());
    EXPECT_EQ(list_.EconomyProduce(Id(22)).coins, 30);
    EXPECT_EQ(list_.EconomyProduce(Id(20)).coins, 20);
    EXPECT_EQ(list_.EconomyProduce(Id(20)).coins, 20) << "only type 11 is ever marked produced";
    // The starting 100 plus 30, 30, 20 and 20 makes 200 in memory. The store holds 160, since the
    // two yields of entry 20 are not saved.
    EXPECT_EQ(list_.coins(), 200);
    EXPECT_EQ(store()->getIntegerForKey(Key(kRecordCoins)), 160)
        << "the last save was the second type-11 yield";
}

TEST_F(EconomyListTest, PlainCoinsAreCappedSavedAndNeverNegative) {
    struct Case {
        int coins, amount;
        int coins_after, added;
        bool saved;
        size_t failed_checks;
    };
    // An amount of 0 is accepted and saved, while a negative one fails one check and changes
    // nothing. The extreme values probe for overflow: 99990 plus INT_MAX must come out as 9 added.
    const Case cases[] = {
        {100, 50, 150, 50, true, 0}, {99990, 20, 99999, 9, true, 0}, {99990, INT_MAX, 99999, 9, true, 0},
        {100, 0, 100, 0, true, 0},   {100, -30, 100, 0, false, 1},   {100, INT_MIN, 100, 0, false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        engine::Log::clear();
        Save(c.coins, 7);
        ASSERT_TRUE(list_.Initialize());
        store()->deleteValueForKey(Key(kRecordCoins));
        store()->deleteValueForKey(Key(kRecordGems));

        EXPECT_EQ(list_.EconomyProduce(c.amount).coins, c.coins_after - c.coins);
        EXPECT_EQ(list_.coins(), c.coins_after);
        EXPECT_EQ(store()->hasKey(Key(kRecordCoins)), c.saved);
        if (c.saved) {
            EXPECT_EQ(store()->getIntegerForKey(Key(kRecordCoins)), c.coins_after);
            // The gems are saved along with the coins; their slot was deleted above, so the 7 must
            // come from this save.
            EXPECT_EQ(store()->getIntegerForKey(Key(kRecordGems)), 7);
        }
        EXPECT_EQ(FailedChecks(), c.failed_checks);
    }
}

TEST_F(EconomyListTest, ProgressCountsTowardAFullBar) {
    ASSERT_TRUE(list_.Initialize());
    EXPECT_FALSE(list_.UpgradeUserProgress());
    // IsAddProgressFull is more than a query: it adds to the bar's own count, which is why 90 is
    // not full and 40 after it is. AddUserProgress keeps a second count the same way. Both counts
    // take in 130 and end at 30, one full bar of 100 less.
    EXPECT_FALSE(list_.IsAddProgressFull(90));
    EXPECT_TRUE(list_.IsAddProgressFull(40));
    EXPECT_FALSE(list_.AddUserProgress(90));
    EXPECT_TRUE(list_.AddUserProgress(40));
    EXPECT_TRUE(list_.UpgradeUserProgress());
    EXPECT_EQ(list_.user_progress(), 30);
    EXPECT_EQ(list_.bar_progress(), 30);
    list_.ResetUserProgress();
    EXPECT_EQ(list_.user_progress(), 0);
    EXPECT_EQ(list_.bar_progress(), 0);
}

TEST_F(EconomyListTest, ResetForgetsPayoutsAndRestoresSavedUnlocks) {
    store()->setStringForKey(Key(kRecordUnlockedEconomy), "{12}");
    ASSERT_TRUE(list_.Initialize());
    list_.EconomyProduce(Id(22));
    // Puts memory and store at odds: the flag says locked while the saved list still names 12, and
    // Reset goes by the list. Entry 7 below is the reverse, unlocked but not saved, and Reset
    // leaves it so.
    list_.GetEconomyInfo(Id(12))->set_unlocked(false);
    list_.EconomyConsume(Id(7), false);
    list_.AddUserProgress(50);
    list_.Reset();
    EXPECT_FALSE(list_.GetEconomyInfo(Id(22))->produced());
    EXPECT_FALSE(list_.IsEconomyInfoLock(Id(12)));
    EXPECT_FALSE(list_.IsEconomyInfoLock(Id(7))) << "other unlocks stay";
    EXPECT_EQ(list_.user_progress(), 0);
}

TEST_F(EconomyListTest, DamagedBalancesAndUnlockListsReadTolerantly) {
    struct Case {
        const char *what;
        engine::Value coins, gems, unlocked;
        int coins_read, gems_read;
        std::vector<int> ids;
        size_t failed_checks;
    };
    // In the row with foreign ids, 12 and 40 are kept, and abc, the empty item, 999, the second 12
    // and -3 are dropped with one failed check each, which makes 5. The missing closing brace is
    // tolerated. Text without an opening brace, such as "12,40", gives an empty list and no failed
    // check. For balances, "12x" reads as 12 and "abc" as 0.
    const Case cases[] = {
        {"negative balances", engine::Value(-50), engine::Value(-1), engine::Value("{7}"), 0, 0, {7}, 0},
        {"balances beyond the caps",
         engine::Value(2000000000),
         engine::Value(5000),
         engine::Value("{}"),
         99999,
         999,
         {},
         0},
        {"text where numbers belong",
         engine::Value("abc"),
         engine::Value("12x"),
         engine::Value(5),
         0,
         12,
         {},
         0},
        {"bad, empty, repeated and foreign ids",
         engine::Value(100),
         engine::Value(0),
         engine::Value("{12,abc,,999,12,-3,40"),
         100,
         0,
         {12, 40},
         5},
        {"not a list", engine::Value(100), engine::Value(0), engine::Value("12,40"), 100, 0, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log::clear();
        store()->preload(Key(kRecordCoins), c.coins);
        store()->preload(Key(kRecordGems), c.gems);
        store()->preload(Key(kRecordUnlockedEconomy), c.unlocked);
        store()->setBoolForKey(Key(kRecordMusicOn), false);
        ASSERT_TRUE(list_.Initialize());
        EXPECT_EQ(list_.coins(), c.coins_read);
        EXPECT_EQ(list_.gems(), c.gems_read);
        EXPECT_EQ(list_.saved_unlock_ids(), c.ids);
        EXPECT_EQ(FailedChecks(), c.failed_checks);

        // Paying works from the tolerated values and rewrites the slots cleanly; other slots are kept.
        list_.EconomyConsume(Id(23), true);
        std::string expected = "{";
        // For saved ids 12 and 40 the text comes to "{12,40,23}", and for an empty list to "{23}".
        // The new id goes last and the dropped ones are gone.
        for (int id : c.ids) expected += std::to_string(id) + ",";
        EXPECT_EQ(store()->getStringForKey(Key(kRecordUnlockedEconomy)), expected + "23}");
        EXPECT_EQ(store()->getIntegerForKey(Key(kRecordCoins)), c.coins_read);
        EXPECT_FALSE(store()->getBoolForKey(Key(kRecordMusicOn), true));
    }
}

}  // namespace
