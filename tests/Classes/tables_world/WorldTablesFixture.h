#pragma once
// A fresh game on a fixture folder whose tables are empty arrays; a test writes the rows it is about and
// loads the tables the way the launch does.
#include <string>

#include "Implementary/Data/ConfigManager.h"
#include "support/GameFixture.h"

class WorldTablesFixture : public GameFixture {
protected:
    // Configuration ids of the files under test.
    static constexpr int kRoomFile = 7;
    static constexpr int kRoleFile = 8;
    static constexpr int kPropFile = 9;
    static constexpr int kHandlerPropFile = 10;
    static constexpr int kDressupPropFile = 11;
    static constexpr int kMonsterFile = 12;
    static constexpr int kGoodFile = 13;
    static constexpr int kRewardFile = 14;
    static constexpr int kEconomyFile = 19;
    static constexpr int kRandomFile = 20;
    static constexpr int kMissionFile = 21;
    static constexpr int kPaintingFile = 22;
    static constexpr int kPaintingColorFile = 23;

    void SetUp() override { files_.WriteGameData(); }

    void WriteTable(int id, const std::string &rows) { files_.Write(FixtureFiles::TableFile(id), rows); }
    void LoadAll() {
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadGame())
            << ConfigManager::SharedConfigManager()->failure();
    }
    // Failed-check lines written from one table's source, any function.
    static size_t ChecksOf(const std::string &table) {
        return GameLines("Classes/Implementary/Data/Static/" + table + " function:").size();
    }
    static size_t ChecksOf(const std::string &table, const std::string &function) {
        return GameLines("Classes/Implementary/Data/Static/" + table + " function:" + function + " line:")
            .size();
    }
};
