// Save slots: typed access by slot through the record-key table, written through to disk at once.
#include <gtest/gtest.h>

#include <string>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/GameRecordManager.h"
#include "engine/platform/UserDefault.h"
#include "support/GameFixture.h"

namespace {

// Writes go through the record manager and are mostly checked in the store below it under the
// slot's key, so a wrong key cannot hide behind a matching read.
class SaveSlotsTest : public GameFixture {
protected:
    // The slot keys come from a configuration table, so the files must be written and loaded
    // before a slot is used.
    void SetUp() override {
        files_.WriteGameData();
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
    }

    static GameRecordManager *slots() { return GameRecordManager::SharedGameRecordManager(); }
    // Fetched at each call, so no pointer is kept across destroyInstance.
    static engine::UserDefault *store() { return engine::UserDefault::getInstance(); }
    static std::string Key(ERecordId slot) { return FixtureFiles::RecordKey(slot); }
};

// The defaults are the ones each call passes in; an unset slot hands them back without a failed
// check.
TEST_F(SaveSlotsTest, AFreshInstallationReadsTheDefaults) {
    EXPECT_EQ(slots()->GetRecord(kRecordCoins, 100), 100);
    EXPECT_EQ(slots()->GetRecord(kRecordGems, 0), 0);
    EXPECT_EQ(slots()->GetRecord(kRecordTutorStep, 1), 1);
    EXPECT_EQ(slots()->GetRecord(kRecordPaintingPlaces, 4), 4);
    EXPECT_TRUE(slots()->GetRecord(kRecordMusicOn, true));
    EXPECT_TRUE(slots()->GetRecord(kRecordEffectOn, true));
    EXPECT_FALSE(slots()->GetRecord(kRecordRated, false));
    EXPECT_EQ(slots()->GetRecord(kRecordJigsawPieces, 0), 0);
    EXPECT_FALSE(slots()->GetRecord(kRecordChinese, false));
    EXPECT_EQ(slots()->GetRecord(kRecordUnlockedEconomy, "{}"), "{}");
    EXPECT_EQ(slots()->GetRecord(kRecordRandomWeights, "[]"), "[]");
    for (int slot = kRecordSkinMaozi; slot <= kRecordSkinTaozhuang; ++slot) {
        EXPECT_EQ(slots()->GetRecord(static_cast<ERecordId>(slot), -1), -1) << "slot " << slot;
    }
    EXPECT_EQ(FailedChecks(), 0u);
    // Reading must not store the default, or a later change of default would not reach players who
    // had only read the slot.
    EXPECT_TRUE(store()->keys().empty());
}

TEST_F(SaveSlotsTest, EachValueGoesUnderItsSlotsKey) {
    slots()->SetRecord(kRecordCoins, 250);
    slots()->SetRecord(kRecordRated, true);
    // A literal needs its own overload: C++ prefers turning a char pointer into bool over building
    // a std::string, so without one this text would be taken as a bool.
    slots()->SetRecord(kRecordUnlockedEconomy, "{3,7}");
    slots()->SetRecord(kRecordPaintings, std::string("{a,b}"));
    EXPECT_EQ(store()->getIntegerForKey(Key(kRecordCoins)), 250);
    EXPECT_TRUE(store()->getBoolForKey(Key(kRecordRated)));
    EXPECT_EQ(store()->getStringForKey(Key(kRecordUnlockedEconomy)), "{3,7}");
    EXPECT_EQ(slots()->GetRecord(kRecordPaintings, "{}"), "{a,b}");
    EXPECT_EQ(FailedChecks(), 0u);
}

// Coins is an integer slot. A write of another type must leave the 250 in place, and a read of
// another type must return the caller's default, not a converted 250.
TEST_F(SaveSlotsTest, ASlotAskedForAnotherTypeIsLeftAloneAndReported) {
    slots()->SetRecord(kRecordCoins, 250);
    slots()->SetRecord(kRecordCoins, true);
    slots()->SetRecord(kRecordCoins, "300");
    slots()->SetRecord(kRecordCoins, 1.5f);
    EXPECT_EQ(store()->getIntegerForKey(Key(kRecordCoins)), 250);
    EXPECT_FALSE(slots()->GetRecord(kRecordCoins, false));
    EXPECT_EQ(slots()->GetRecord(kRecordCoins, "none"), "none");
    EXPECT_EQ(slots()->GetRecord(kRecordCoins, 0.5f), 0.5f);
    slots()->SetRecordForSubName(kRecordCoins, "1", "{1}");
    EXPECT_EQ(store()->keys().size(), 1u);
    // Three writes, three reads and one sub-name write, each a single failed check.
    EXPECT_EQ(FailedChecks(), 7u);
    // The space after SetRecord keeps the sub-name write out of this count, so it is three and not
    // four.
    EXPECT_EQ(GameLines("Classes/Implementary/GameRecordManager function:SetRecord line:").size(), 3u);
}

TEST_F(SaveSlotsTest, ASlotWithoutARowIsLeftAloneAndReported) {
    // A row's ID is the slot number plus one. Only ID 3 is left here, while gems needs ID 4.
    files_.Write(FixtureFiles::TableFile(16), R"([{"ID": 3, "Name": "coins", "Type": 1}])");
    // SetUp has already loaded the full table, so the state is reset before the smaller one is
    // read.
    ResetGameState();
    ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
    slots()->SetRecord(kRecordGems, 5);
    EXPECT_EQ(slots()->GetRecord(kRecordGems, 9), 9);
    EXPECT_TRUE(store()->keys().empty());
    // One for the write and one for the read.
    EXPECT_EQ(FailedChecks(), 2u);
}

TEST_F(SaveSlotsTest, AFloatSlotTakesFloats) {
    // Gems is redefined as a float slot through its row, ID 4; the type comes from the table, not
    // from the slot's name.
    files_.Write(FixtureFiles::TableFile(16), R"([{"ID": 4, "Name": "volume", "Type": 2}])");
    ResetGameState();
    ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
    slots()->SetRecord(kRecordGems, 0.25f);
    // 0.25 is exact in binary, so plain equality holds after the trip through the store.
    EXPECT_EQ(slots()->GetRecord(kRecordGems, 1.0f), 0.25f);
    // The type check works this way round too: an integer read of a float slot gives the default
    // 7, not a rounded 0.
    EXPECT_EQ(slots()->GetRecord(kRecordGems, 7), 7);
}

// The sub-name is appended to the key with no separator, so mission "12" has a key of its own and
// the write to the bare slot does not touch it.
TEST_F(SaveSlotsTest, SubNamesExtendTheSlotsKey) {
    slots()->SetRecordForSubName(kRecordMission, "12", "{1,3}");
    slots()->SetRecord(kRecordMission, "{5}");
    const std::string key = Key(kRecordMission);
    EXPECT_EQ(store()->getStringForKey(key + "12"), "{1,3}");
    EXPECT_EQ(store()->getStringForKey(key), "{5}");
    EXPECT_EQ(slots()->GetRecordForSubName(kRecordMission, "12", "{}"), "{1,3}");
    EXPECT_EQ(slots()->GetRecordForSubName(kRecordMission, "13", "{}"), "{}");
    EXPECT_EQ(slots()->GetRecord(kRecordMission, "{}"), "{5}");
}

TEST_F(SaveSlotsTest, EveryWriteIsOnDiskForTheNextProcess) {
    // Only the difference is checked, so flushes made before this point do not matter.
    const int flushes = store()->getFlushCount();
    slots()->SetRecord(kRecordCoins, 321);
    EXPECT_EQ(store()->getFlushCount(), flushes + 1);
    slots()->SetRecord(kRecordChinese, true);
    slots()->SetRecordForSubName(kRecordMission, "4", "{2,1}");
    EXPECT_EQ(store()->getFlushCount(), flushes + 3);

    // Drops the copy in memory, so the reads below can only be answered from the file, as after a
    // restart.
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(slots()->GetRecord(kRecordCoins, 100), 321);
    EXPECT_TRUE(slots()->GetRecord(kRecordChinese, false));
    EXPECT_EQ(slots()->GetRecordForSubName(kRecordMission, "4", "{}"), "{2,1}");
}

}  // namespace
