#pragma once
// A launch's worth of tables on a fixture folder, for the per-object state lists. Each test writes the
// few rows it is about, then loads every table the way the launch does.
#include <gtest/gtest.h>

#include <string>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/ERecordId.h"
#include "Implementary/GameRecordManager.h"
#include "engine/base/WallClock.h"
#include "engine/platform/UserDefault.h"
#include "support/GameFixture.h"

class SavedListsTest : public GameFixture {
protected:
    // Configuration ids of the tables these tests fill.
    static const int kRoleTable = 8;
    static const int kPropTable = 9;
    static const int kHandlerPropTable = 10;
    static const int kDressupPropTable = 11;
    static const int kMonsterTable = 12;
    static const int kGoodTable = 13;
    static const int kRewardTable = 14;
    static const int kShopTable = 15;
    static const int kEconomyTable = 19;
    static const int kRandomTable = 20;
    static const int kMissionTable = 21;
    static const int kPaintingTable = 22;

    SavedListsTest() { files_.WriteGameData(); }
    ~SavedListsTest() override { engine::WallClock::useSystemClock(); }

    void Table(int id, const std::string &rows) const { files_.Write(FixtureFiles::TableFile(id), rows); }
    void LoadTables() const {
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadGame());
        engine::Log::clear();
    }

    static GameRecordManager *slots() { return GameRecordManager::SharedGameRecordManager(); }
    static engine::UserDefault *store() { return engine::UserDefault::getInstance(); }
    static std::string Key(ERecordId slot) { return FixtureFiles::RecordKey(slot); }
    // The next process on the same save folder: the store is read from disk again.
    static void NewProcess() { engine::UserDefault::destroyInstance(); }
};
