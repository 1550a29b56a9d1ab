// The configuration, the table pattern and the loader's fixed orders, on small fixture folders.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Static/ConfigTbl.h"
#include "Implementary/Data/Static/RecordTbl.h"
#include "Implementary/Data/Static/StaticData.h"
#include "support/GameFixture.h"

namespace {

// SetUp writes the files but loads nothing, so a test can replace or remove a file first and then
// run the load it wants to see.
class TablesTest : public GameFixture {
protected:
    void SetUp() override { files_.WriteGameData(); }

    static ConfigManager *manager() { return ConfigManager::SharedConfigManager(); }
    static RecordTbl *records() { return RecordTbl::SharedRecordTbl(); }
};

// An entry counts only if it is an object with a whole-number ID from 1 to 23 and a text File.
// Here 0 and 24 are out of range, "5" is text, 7.0 parses as a floating-point number, ID 6 has a
// number for its file and 42 is no object. Each is skipped without failing the load.
TEST_F(TablesTest, ConfigurationTakesIdsOneToTwentyThreeAndTheLaterEntryWins) {
    files_.Write("data/config.json", R"([
        {"ID": 0, "File": "zero.json"},
        {"ID": 24, "File": "twenty-four.json"},
        {"ID": 3, "File": "first.json"},
        {"ID": 3, "File": "second.json"},
        {"ID": "5", "File": "id-as-text.json"},
        {"ID": 6, "File": 7},
        {"ID": 7.0, "File": "id-as-float.json"},
        42,
        {"ID": 23, "File": "last.json"}
    ])");
    ConfigTbl *config = ConfigTbl::SharedConfigTbl();
    ASSERT_TRUE(config->Load("data/config.json"));
    EXPECT_EQ(config->path(3), "second.json");
    EXPECT_EQ(config->path(23), "last.json");
    // An id without a usable entry gives an empty path.
    for (int id : {0, 5, 6, 7, 24}) EXPECT_EQ(config->path(id), "") << "id " << id;
}

TEST_F(TablesTest, ConfigurationAndFirstTablesLoadFromTheFixture) {
    ASSERT_TRUE(manager()->LoadConfig());
    EXPECT_EQ(manager()->failed_file(), "");
    EXPECT_EQ(records()->records().size(), 19u);
    ASSERT_NE(records()->record(3), nullptr);
    // Row IDs start at 1 and slots at 0, so row 3 holds the key of slot 2.
    EXPECT_EQ(records()->record(3)->name(), FixtureFiles::RecordKey(2));
    EXPECT_EQ(records()->record(3)->type(), Record::kTypeInt);
    // The second stage takes its file names from the configuration, so LoadConfig has to come
    // first.
    EXPECT_TRUE(manager()->LoadGame());
    EXPECT_EQ(FailedChecks(), 0u);
}

// The text and the nested array are skipped, not treated as errors. Of the three objects two share
// ID 4, which leaves two rows.
TEST_F(TablesTest, RowsAreKeptByIdWithTheLaterDuplicateWinning) {
    files_.Write(FixtureFiles::TableFile(16), R"([
        {"ID": 4, "Name": "first", "Type": 1},
        "not a row",
        {"ID": 2, "Name": "two", "Type": 0},
        {"ID": 4, "Name": "second", "Type": 3},
        [1, 2]
    ])");
    ASSERT_TRUE(manager()->LoadConfig());
    ASSERT_EQ(records()->records().size(), 2u);
    EXPECT_EQ(records()->record(4)->name(), "second");
    EXPECT_EQ(records()->record(4)->type(), Record::kTypeString);
    // Rows are ordered by ID, not by their place in the file, where ID 4 comes first.
    EXPECT_EQ(records()->records().begin()->first, 2);
    // Lookups never add rows.
    EXPECT_EQ(records()->record(-1), nullptr);
    EXPECT_EQ(records()->record(9), nullptr);
    // Guards against a lookup that inserts an empty row for an unknown ID, as operator[] on a
    // std::map would.
    EXPECT_EQ(records()->records().size(), 2u);
}

// A bad column costs only its own value: the row stays and can still be found by its ID.
TEST_F(TablesTest, MissingOrMistypedColumnsReadAsEmptyValues) {
    // No Type here is a usable int: it is absent, text, a fraction, and 4294967296, which is
    // beyond the int range.
    files_.Write(FixtureFiles::TableFile(16), R"([
        {"ID": 1},
        {"ID": 2, "Name": 17, "Type": "1"},
        {"ID": 3, "Name": null, "Type": 1.5},
        {"ID": 4, "Name": "big", "Type": 4294967296}
    ])");
    ASSERT_TRUE(manager()->LoadConfig());
    for (int id = 1; id <= 4; ++id) {
        ASSERT_NE(records()->record(id), nullptr) << "id " << id;
        EXPECT_EQ(records()->record(id)->type(), 0) << "id " << id;
    }
    EXPECT_EQ(records()->record(1)->name(), "");
    EXPECT_EQ(records()->record(2)->name(), "");
    EXPECT_EQ(records()->record(4)->name(), "big");
}

// The readers are static and need only a parsed row, so this runs without the fixture and its
// files.
TEST(StaticDataColumnsTest, ReadersTypeCheckEveryColumn) {
    rapidjson::Document row;
    row.Parse(
        R"({"n": 12, "f": 2.5, "s": "text", "list": "{3,7,12}", "bad_list": 5, "events": "[{107,3}.{115,2}]",
                 "rect": "{10,20}", "null": null})");
    ASSERT_TRUE(row.IsObject());
    EXPECT_EQ(StaticData::ReadInt(row, "n"), 12);
    // A fraction counts as the wrong type and gives 0; it is not cut down to 2.
    EXPECT_EQ(StaticData::ReadInt(row, "f"), 0);
    EXPECT_EQ(StaticData::ReadInt(row, "s"), 0);
    EXPECT_EQ(StaticData::ReadInt(row, "missing"), 0);
    EXPECT_EQ(StaticData::ReadString(row, "s"), "text");
    EXPECT_EQ(StaticData::ReadString(row, "n"), "");
    EXPECT_EQ(StaticData::ReadIntList(row, "list"), (std::vector<int>{3, 7, 12}));
    EXPECT_TRUE(StaticData::ReadIntList(row, "bad_list").empty());
    // The groups inside the brackets are separated by a dot, the numbers inside a group by commas.
    EXPECT_EQ(StaticData::ReadIntLists(row, "events"), (std::vector<std::vector<int>>{{107, 3}, {115, 2}}));
    EXPECT_TRUE(StaticData::ReadIntLists(row, "missing").empty());
    // Two numbers fill x and y; the missing width and height stay 0.
    EXPECT_EQ(StaticData::ReadRect(row, "rect"), engine::Rect(10, 20, 0, 0));
    EXPECT_EQ(StaticData::ReadRect(row, "null"), engine::Rect::ZERO);
    EXPECT_EQ(StaticData::ReadRect(row, "missing"), engine::Rect::ZERO);
}

// Covers four ways to fail (missing, empty, not JSON, root not an array) in both stages. Each must
// stop its own stage, name the file and give the reason.
TEST_F(TablesTest, AFileThatDoesNotLoadFailsItsChainAndIsNamed) {
    struct Case {
        const char *name;
        std::string file;     // under the resource root
        const char *content;  // null: the file is removed
        bool config_stage;    // LoadConfig fails, else LoadGame
        const char *reason;
    };
    // Tables 6 and 16 belong to the first stage, 10, 17 and 23 to the second, so the flag follows
    // from the table number.
    const Case cases[] = {
        {"missing configuration", "data/config.json", nullptr, true, "is missing or empty"},
        {"empty configuration", "data/config.json", "", true, "is missing or empty"},
        {"configuration not JSON", "data/config.json", "[{\"ID\": 1,", true, "is not valid JSON"},
        {"configuration root an object", "data/config.json", "{\"ID\": 1}", true, "does not hold an array"},
        {"missing record keys", FixtureFiles::TableFile(16), nullptr, true, "is missing or empty"},
        {"view table not JSON", FixtureFiles::TableFile(6), "[}", true, "is not valid JSON"},
        {"missing texts", FixtureFiles::TableFile(17), nullptr, false, "is missing or empty"},
        {"handler props an object", FixtureFiles::TableFile(10), "{}", false, "does not hold an array"},
        {"painting colours a number", FixtureFiles::TableFile(23), "7", false, "does not hold an array"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameState();
        // Restores every file the previous case damaged, so that each case has just one fault.
        files_.WriteGameData();
        if (c.content) {
            files_.Write(c.file, c.content);
        } else {
            files_.Remove(c.file);
        }
        bool config_loaded = manager()->LoadConfig();
        EXPECT_EQ(config_loaded, !c.config_stage);
        // The second stage is tried only after the first has succeeded; otherwise its own failure
        // could replace the one under test.
        if (config_loaded) {
            EXPECT_FALSE(manager()->LoadGame());
        }
        EXPECT_EQ(manager()->failed_file(), c.file);
        EXPECT_NE(manager()->failure().find(c.file), std::string::npos) << manager()->failure();
        EXPECT_NE(manager()->failure().find(c.reason), std::string::npos) << manager()->failure();
        EXPECT_EQ(GameLines(c.file).size(), 1u) << "one error line names the file";
    }
}

// "[]" is a valid table without rows, unlike a file with no content, which fails the load.
TEST_F(TablesTest, AnEmptyArrayIsAValidEmptyTable) {
    files_.Write(FixtureFiles::TableFile(16), "[]");
    EXPECT_TRUE(manager()->LoadConfig());
    EXPECT_TRUE(records()->records().empty());
}

TEST_F(TablesTest, ATableTheConfigurationDoesNotNameFailsNamingTheConfiguration) {
    // Only table 5 is named. Table 6 is next in the loading order and has no path, so the blame
    // falls on the configuration and the message gives the table's number.
    files_.Write("data/config.json", R"([{"ID": 5, "File": "data/LoadRes.json"}])");
    EXPECT_FALSE(manager()->LoadConfig());
    EXPECT_EQ(manager()->failed_file(), "data/config.json");
    EXPECT_NE(manager()->failure().find("table 6"), std::string::npos) << manager()->failure();
}

TEST_F(TablesTest, DeeplyNestedDataLoadsWithoutExhaustingTheStack) {
    // A parser that calls itself for each level would need 200,000 nested calls here. The outer
    // array's one element is an array and not an object, so the load succeeds with no rows.
    files_.Write(FixtureFiles::TableFile(16), std::string(200000, '[') + std::string(200000, ']'));
    EXPECT_TRUE(manager()->LoadConfig());
    EXPECT_TRUE(records()->records().empty());
}

TEST_F(TablesTest, AReloadFreesWhatTheLastLoadHeld) {
    std::string rows = "[";
    // Three hundred rows with long names give the document a sizeable pool, so memory kept from an
    // earlier load would show in its capacity.
    for (int id = 1; id <= 300; ++id)
        rows += std::string(id > 1 ? "," : "") + R"({"ID": )" + std::to_string(id) +
                R"(, "Name": "a long enough record name", "Type": 1})";
    files_.Write(FixtureFiles::TableFile(16), rows + "]");
    ASSERT_TRUE(records()->Load(FixtureFiles::TableFile(16)));
    // document() is const and GetAllocator() is not, hence the cast; only the capacity is read.
    const size_t held = const_cast<rapidjson::Document &>(records()->document()).GetAllocator().Capacity();
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(records()->Load(FixtureFiles::TableFile(16)));
    // Equal after twenty more loads of the same file: each load starts from a fresh pool and does
    // not add to the old one.
    EXPECT_EQ(const_cast<rapidjson::Document &>(records()->document()).GetAllocator().Capacity(), held);
    EXPECT_EQ(records()->records().size(), 300u);
}

// Two files missing at once: the one loaded earlier in the fixed order is the one reported.
TEST_F(TablesTest, TablesLoadInTheirFixedOrder) {
    // The order in which the loader reads its tables, not a sorted list: 15 comes before 3, and 21
    // before 20.
    const std::vector<int> config_order = {5, 6, 16};
    const std::vector<int> game_order = {17, 18, 1, 2,  15, 3,  9,  10, 11, 12,
                                         8,  13, 4, 14, 19, 21, 20, 22, 23};
    for (const std::vector<int> *order : {&config_order, &game_order}) {
        // Neighbouring pairs are enough: if each table comes before the next, the whole order is
        // fixed. That makes 2 pairs for the first stage and 18 for the second.
        for (size_t i = 0; i + 1 < order->size(); ++i) {
            const int earlier = (*order)[i];
            const int later = (*order)[i + 1];
            SCOPED_TRACE("tables " + std::to_string(earlier) + " and " + std::to_string(later));
            ResetGameState();
            files_.WriteGameData();
            // With both files gone the load stops at whichever it reaches first, so the name it
            // reports shows which that was.
            files_.Remove(FixtureFiles::TableFile(later));
            files_.Remove(FixtureFiles::TableFile(earlier));
            if (order == &game_order) {
                // The tables removed for this list are not part of the first stage, so that stage
                // must still succeed.
                ASSERT_TRUE(manager()->LoadConfig());
            }
            bool loaded = order == &game_order ? manager()->LoadGame() : manager()->LoadConfig();
            EXPECT_FALSE(loaded);
            EXPECT_EQ(manager()->failed_file(), FixtureFiles::TableFile(earlier));
        }
    }
}

// Table 7 is the one id from 1 to 23 that is in neither loading order, so both stages succeed
// without its file.
TEST_F(TablesTest, TheRoomTableIsNeverLoaded) {
    files_.Remove(FixtureFiles::TableFile(7));
    ASSERT_TRUE(manager()->LoadConfig());
    EXPECT_TRUE(manager()->LoadGame());
}

TEST_F(TablesTest, ClearEmptiesTheTablesButKeepsTheConfiguration) {
    ASSERT_TRUE(manager()->LoadConfig());
    // Shows that there was something to clear; otherwise the null below would prove nothing.
    ASSERT_NE(records()->record(1), nullptr);
    manager()->Clear();
    EXPECT_EQ(records()->record(1), nullptr);
    EXPECT_TRUE(records()->records().empty());
    // The parsed file goes too: nothing of the load is held on.
    EXPECT_TRUE(records()->document().IsNull());
    // No rows is not enough: the parser's memory must be given back as well.
    EXPECT_EQ(const_cast<rapidjson::Document &>(records()->document()).GetAllocator().Capacity(), 0u);
    // The paths survive, so the tables' files can still be looked up after a clear.
    EXPECT_EQ(ConfigTbl::SharedConfigTbl()->path(16), FixtureFiles::TableFile(16));
}

}  // namespace
