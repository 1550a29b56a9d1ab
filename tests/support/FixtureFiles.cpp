/*
 * Generates the JSON files of a minimal game data folder and writes them under the fixture's root.
 * The two constant lists are the single source: the config file, the table paths and the record
 * rows are all built from them, so a path in the config matches the file written for it.
 * WriteGameData goes through the same Write that tests use, so a later Write to one of its paths
 * replaces that table.
 */
#include "support/FixtureFiles.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// The index is the configuration id, and the empty first entry lets ids start at 1: 16 is Record,
// 17 is GameString. The loops and the range check below repeat the last id, 23, so they must
// change together with this list.
const char *const kTableNames[] = {
    "",
    "Audio",
    "StaticRes",
    "Ani",
    "Particle",
    "LoadRes",
    "StaticView",
    "StaticRoom",
    "StaticRole",
    "StaticProp",
    "StaticHandlerProp",
    "StaticDressupProp",
    "StaticMonster",
    "StaticGood",
    "StaticReward",
    "StaticShop",
    "Record",
    "GameString",
    "FramesEvent",
    "StaticEconomy",
    "GameRandom",
    "StaticMission",
    "StaticPainting",
    "StaticPaintingColor",
};

// A save slot's number is its position in the list below, and its table row gets the ID one
// higher: slot 2, coins, becomes ID 3 with Type 1.
struct SlotKey {
    const char *name;
    int type;
};

// 0 bool, 1 int, 3 string.
const SlotKey kSlots[] = {
    {"music_on", 0},         {"effect_on", 0},      {"coins", 1},          {"gems", 1},
    {"unlocked_economy", 3}, {"paintings", 3},      {"mission_", 3},       {"tutor_step", 1},
    {"painting_places", 1},  {"random_weights", 3}, {"rated", 0},          {"jigsaw_pieces", 1},
    {"language_chinese", 0}, {"skin_maozi", 1},     {"skin_shangyi", 1},   {"skin_kuzi", 1},
    {"skin_xiezi", 1},       {"skin_shipin", 1},    {"skin_taozhuang", 1},
};

}  // namespace

// An existing file is replaced whole. The path must not start with a slash, since joining an
// absolute path would drop the root.
void FixtureFiles::Write(const std::string &relative_path, const std::string &text) const {
    std::filesystem::path full = std::filesystem::path(root_) / relative_path;
    std::error_code ignored;
    std::filesystem::create_directories(full.parent_path(), ignored);
    // Binary mode keeps each "\n" as one byte on every platform.
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << text;
}

void FixtureFiles::Remove(const std::string &relative_path) const {
    // With an error code passed in, remove does not throw, and a file that is already gone is no
    // error.
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::path(root_) / relative_path, ignored);
}

std::string FixtureFiles::TableFile(int id) {
    // Checked before the list is indexed; an id outside 1 to 23 gives an empty path.
    if (id < 1 || id > 23) return std::string();
    return std::string("data/") + kTableNames[id] + ".json";
}

std::string FixtureFiles::ConfigJson() {
    std::string text = "[";
    for (int id = 1; id <= 23; ++id) {
        if (id > 1) text += ",";
        text += "\n  {\"ID\": " + std::to_string(id) + ", \"File\": \"" + TableFile(id) + "\"}";
    }
    return text + "\n]\n";
}

std::string FixtureFiles::RecordTableJson() {
    std::string text = "[";
    for (int slot = 0; slot < 19; ++slot) {
        if (slot > 0) text += ",";
        text += "\n  {\"ID\": " + std::to_string(slot + 1) + ", \"Name\": \"" + kSlots[slot].name +
                "\", \"Type\": " + std::to_string(kSlots[slot].type) + "}";
    }
    return text + "\n]\n";
}

std::string FixtureFiles::RecordKey(int slot) {
    if (slot < 0 || slot >= 19) return std::string();
    return kSlots[slot].name;
}

std::string FixtureFiles::ReminderTextsJson() {
    return R"([
  {"ID": 15, "Text": "We miss you", "Attachment": "", "Text_cn": "cn: We miss you"},
  {"ID": 16, "Text": "Come back soon", "Attachment": "", "Text_cn": "cn: Come back soon"},
  {"ID": 17, "Text": "New mission", "Attachment": "", "Text_cn": "cn: New mission"},
  {"ID": 18, "Text": "A new mission is ready", "Attachment": "", "Text_cn": "cn: A new mission is ready"}
]
)";
}

void FixtureFiles::WriteGameData() const {
    Write("data/config.json", ConfigJson());
    for (int id = 1; id <= 23; ++id) {
        std::string text = "[]\n";
        // Only ids 16 and 17 get rows; the others keep the empty array, which is still valid JSON.
        if (id == 16) text = RecordTableJson();
        if (id == 17) text = ReminderTextsJson();
        Write(TableFile(id), text);
    }
}
