// The data check on the shipped data and on copies of it with one broken reference each.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DataCheck.h"
#include "engine/base/Json.h"
#include "engine/testing/TempFolder.h"

namespace {

std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string &path, const std::string &text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The lines of `after` that `before` does not have.
std::vector<std::string> added(std::vector<std::string> before, std::vector<std::string> after) {
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    std::vector<std::string> out;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(out));
    return out;
}

TEST(DataCheck, ShippedDataHasNoBrokenReference) {
    std::vector<std::string> broken = CheckData(PET_RESOURCES_PATH);
    std::string all;
    for (const std::string &line : broken) all += line + "\n";
    EXPECT_TRUE(broken.empty()) << all;
}

struct BrokenCopy {
    const char *what;
    const char *file;  // under the resource folder
    const char *from;  // replaced once; empty: the file is removed
    const char *to;
    const char *expected;  // the one new line
};

const char *const kExtraSkeletonRow =
    "[\n  {\"ID\": 9001, \"Name\": \"test\", \"Type\": 2, \"AniFilePath\": \"ani/spine/role/role.json\", "
    "\"AniFileName\": \"ani/spine/role/role.atlas\", \"AniName\": \"nope\"},\n";

const BrokenCopy kBrokenCopies[] = {
    {"an id between tables", "data/StaticShop.json", "\"EconomyID\": 10,", "\"EconomyID\": 9999,",
     "StaticShop row 10 column EconomyID: no StaticEconomy row 9999"},
    {"an id inside an event list", "data/StaticProp.json", "[{4,1,2,3,13}]", "[{4,1,2,3,913}]",
     "StaticProp row 1 column Targets: no StaticMonster row 913"},
    {"a mission's shop item", "data/StaticMission.json", "\"Parm\": \"{10,1}\"", "\"Parm\": \"{9999,1}\"",
     "StaticMission row 5 column Parm: no StaticShop row 9999"},
    {"a load list", "data/StaticView.json", "\"Load\": \"{11,12,26,60}\"", "\"Load\": \"{11,12,26,60,9999}\"",
     "StaticView row 5 column Load: no LoadRes row 9999"},
    {"a file a row names", "ui/bg640x960/bg_home.png", "", "",
     "LoadRes row 31 column File: no file bg_home.png"},
    {"an armature name", "data/Ani.json", "\"AniFileName\": \"ani_shuzi\", \"AniName\": \"idle\"",
     "\"AniFileName\": \"ani_shuzz\", \"AniName\": \"idle\"",
     "Ani row 400 column AniFileName: no armature ani_shuzz in ani/tools.json"},
    {"a movement name", "data/Ani.json", "\"AniFileName\": \"ani_shuzi\", \"AniName\": \"idle\"",
     "\"AniFileName\": \"ani_shuzi\", \"AniName\": \"idel\"",
     "Ani row 400 column AniName: no movement idel in armature ani_shuzi"},
    {"a skeleton animation name", "data/Ani.json", "[\n", kExtraSkeletonRow,
     "Ani row 9001 column AniName: no animation nope in ani/spine/role/role.json"},
};

TEST(DataCheck, EachBrokenReferenceIsNamedExactly) {
    const std::vector<std::string> clean = CheckData(PET_RESOURCES_PATH);
    for (const BrokenCopy &copy : kBrokenCopies) {
        SCOPED_TRACE(copy.what);
        engine::TempFolder folder("pet-datacheck-");
        const std::string root = folder.path() + "/Resources";
        std::filesystem::copy(PET_RESOURCES_PATH, root, std::filesystem::copy_options::recursive);
        const std::string path = root + "/" + copy.file;
        if (copy.from[0]) {
            std::string text = readFile(path);
            size_t at = text.find(copy.from);
            ASSERT_NE(at, std::string::npos) << copy.from << " not in " << copy.file;
            text.replace(at, std::string(copy.from).size(), copy.to);
            writeFile(path, text);
        } else {
            ASSERT_TRUE(std::filesystem::remove(path));
        }
        EXPECT_EQ(added(clean, CheckData(root)), std::vector<std::string>{copy.expected});
    }
}

TEST(DataCheck, ATableThatDoesNotLoadIsOneLine) {
    engine::TempFolder folder("pet-datacheck-");
    const std::string root = folder.path() + "/Resources";
    std::filesystem::copy(PET_RESOURCES_PATH, root, std::filesystem::copy_options::recursive);
    writeFile(root + "/data/StaticGood.json", "[ {\"ClassID\": 1,");
    std::vector<std::string> broken = CheckData(root);
    ASSERT_FALSE(broken.empty());
    EXPECT_EQ(broken.front().rfind("config row 0 column File: ", 0), 0u) << broken.front();
    EXPECT_NE(broken.front().find("StaticGood.json"), std::string::npos) << broken.front();
    EXPECT_EQ(std::count_if(
                  broken.begin(), broken.end(),
                  [](const std::string &line) { return line.find("StaticGood.json") != std::string::npos; }),
              2);
}

// A table nested deeper than any stack holds, and one with rows that are no objects, load (the
// loaders pass such rows over) and are checked the same way instead of crashing the check.
TEST(DataCheck, DeeplyNestedTablesAndRowsThatAreNoObjectsAreChecked) {
    const std::vector<std::string> clean = CheckData(PET_RESOURCES_PATH);
    engine::TempFolder folder("pet-datacheck-");
    const std::string root = folder.path() + "/Resources";
    std::filesystem::copy(PET_RESOURCES_PATH, root, std::filesystem::copy_options::recursive);
    writeFile(root + "/data/Particle.json", "[" + std::string(200000, '[') + std::string(200000, ']') + "]");
    std::string records = readFile(root + "/data/Record.json");
    ASSERT_EQ(records.rfind("[", 0), 0u);
    writeFile(root + "/data/Record.json", "[1, \"row\", [2]," + records.substr(1));
    const std::vector<std::string> broken = CheckData(root);
    // The particle rows are gone, so only references to them can be new; the records are unchanged.
    for (const std::string &line : added(clean, broken))
        EXPECT_NE(line.find("no Particle row"), std::string::npos) << line;
    for (const std::string &line : broken) EXPECT_EQ(line.find("does not load"), std::string::npos) << line;
}

// Far past what a recursive parse or walk survives on a normal stack.
std::string deepBrackets() {
    return std::string(200000, '[') + std::string(200000, ']');
}

// A layout whose root has `depth` nodes above its leaf, each the only child of the one before.
std::string nestedLayout(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"type": "Node", "name": "n", "children": [)";
    text += R"({"type": "Node", "name": "leaf"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return R"({"format": "layout", "root": )" + text + "}";
}

// Damaged files are reported as the game's loaders refuse them, one line each, and never crash the
// check: deep nesting anywhere, layouts past the reader's node depth, entries of the wrong type.
TEST(DataCheck, DamagedFilesAreOneLineEachAndNeverCrashTheCheck) {
    const std::vector<std::string> clean = CheckData(PET_RESOURCES_PATH);
    struct Case {
        const char *what;
        const char *file;  // under the resource folder
        std::string content;
        std::vector<std::string> expected;  // the new lines, sorted
    };
    const std::string room_armature = R"({"format": "armature", "armatures": )";
    const Case cases[] = {
        {"a layout nested deep", "ui/LogoView.json", R"({"format": "layout", "root": )" + deepBrackets() + "}",
         {"LoadRes row 1 column File: layout LogoView.json has no root node"}},
        {"a layout of nodes just within the depth limit", "ui/LogoView.json",
         nestedLayout(engine::json::kMaxDepth - 1), {}},
        {"a layout of nodes past the depth limit", "ui/LogoView.json", nestedLayout(engine::json::kMaxDepth),
         {"LoadRes row 1 column File: layout LogoView.json nests nodes deeper than 256"}},
        {"an armature file nested deep", "ani/room.json", room_armature + deepBrackets() + "}",
         {"Ani row 101 column AniFilePath: ani/room.json does not parse",
          "Ani row 107 column AniFilePath: ani/room.json does not parse",
          "LoadRes row 33 column File: ani/room.json does not parse"}},
        {"an armature that is no object", "ani/room.json", room_armature + "[1]}",
         {"Ani row 101 column AniFilePath: ani/room.json does not parse",
          "Ani row 107 column AniFilePath: ani/room.json does not parse",
          "LoadRes row 33 column File: ani/room.json does not parse"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        engine::TempFolder folder("pet-datacheck-");
        const std::string root = folder.path() + "/Resources";
        std::filesystem::copy(PET_RESOURCES_PATH, root, std::filesystem::copy_options::recursive);
        writeFile(root + "/" + c.file, c.content);
        EXPECT_EQ(added(clean, CheckData(root)), c.expected);
    }
}

// Deep nesting inside the configuration and a sprite sheet, in entries the loaders pass over.
TEST(DataCheck, DeepEntriesTheLoadersPassOverChangeNothing) {
    const std::vector<std::string> clean = CheckData(PET_RESOURCES_PATH);
    for (const char *file : {"data/config.json", "ui/common.plist"}) {
        SCOPED_TRACE(file);
        engine::TempFolder folder("pet-datacheck-");
        const std::string root = folder.path() + "/Resources";
        std::filesystem::copy(PET_RESOURCES_PATH, root, std::filesystem::copy_options::recursive);
        std::string text = readFile(root + "/" + file);
        const size_t open = text.find_first_of("[{");
        ASSERT_NE(open, std::string::npos);
        // An extra first element or member holding the deep part.
        text.insert(open + 1, text[open] == '[' ? deepBrackets() + "," : "\"deep\": " + deepBrackets() + ",");
        writeFile(root + "/" + file, text);
        EXPECT_EQ(CheckData(root), clean);
    }
}

}  // namespace
