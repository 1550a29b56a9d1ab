/*
 * Loads a resource folder's tables first through the game's own loaders and then as raw JSON, and
 * collects a text line for each reference or file found broken. A Checker holds one run: it fills
 * its table map first, and the passes over views, files, animations and world rows then look ids
 * up in that map. The passes append to one shared list, so the output follows their order and,
 * within a loop over a table, ascending row id. Parsed animation files and sprite frame names are
 * kept so that later rows reuse them. The free functions at the end wrap a run and turn its result
 * into output and an exit code.
 */
#include "DataCheck.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Static/StaticRoomTbl.h"
#include "engine/base/Json.h"
#include "engine/platform/FileUtils.h"
#include "engine/testing/Harness.h"

namespace {

using Json = rapidjson::Value;

// Ids at or below 0 in an id column mean "none", except where a row must name a real row.
bool names(int id) {
    return id > 0;
}

// "{1,2,3}" and "[{1,2}.{3}]" alike: every brace group's integers.
std::vector<std::vector<int>> groups(const std::string &text) {
    // "{7,0}.{-2}" gives the groups 7,0 and -2, "{}" gives one empty group, and a bare "12" gives
    // no group at all. A group whose closing brace is missing is still returned.
    std::vector<std::vector<int>> out;
    // Null outside braces, so digits between groups are skipped. It points into out, whose growth
    // can move the groups, so it must be set afresh after each emplace_back.
    std::vector<int> *current = nullptr;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '{') {
            out.emplace_back();
            current = &out.back();
        } else if (c == '}') {
            current = nullptr;
        } else if (current && (c == '-' || (c >= '0' && c <= '9'))) {
            char *end = nullptr;
            current->push_back(static_cast<int>(std::strtol(text.c_str() + i, &end, 10)));
            i = static_cast<size_t>(end - text.c_str()) - 1;
        }
    }
    return out;
}

// Takes the first brace group alone: "{4,5},{6}" gives 4,5. Empty text and an unbraced "4" both
// give an empty list, which callers that loop over the result pass over in silence.
std::vector<int> list(const std::string &text) {
    std::vector<std::vector<int>> all = groups(text);
    return all.empty() ? std::vector<int>() : all.front();
}

// The row pointers lead into doc, so doc must live as long as rows and must not be changed after
// they are taken. A rapidjson document cannot be copied; the shared pointer lets a Table be copied
// while both copies keep the same document alive.
struct Table {
    std::string name;
    std::string file;
    std::shared_ptr<rapidjson::Document> doc;
    std::map<int, const Json *> rows;
};

// The armatures of the armature files and the skeletons' animations, read as they are named.
struct AnimationFile {
    // Stays false for a file that does not parse or that is refused, so callers test it before
    // they trust an empty set to mean that a name is missing.
    bool loaded = false;
    std::map<std::string, std::set<std::string>> movements;  // armature -> movement names
    std::set<std::string> animations;                        // skeleton animation names
};

// The state of a single run. CheckData builds a fresh object each time, because nothing here
// empties the lines, the tables or the caches.
class Checker {
public:
    explicit Checker(const std::string &resources) : resources_(resources) {}

    // readTables has to come before the four passes: until it has run, rows() answers with an
    // empty map and their loops would find nothing to check. The order among the passes only
    // decides the order of the lines.
    std::vector<std::string> run() {
        engine::Harness harness(resources_);
        engine::FileUtils *files = engine::FileUtils::getInstance();
        // Added before anything is loaded, since both the game's loaders and the checks below find
        // files by the names that the tables give.
        for (const char *path : {"ui", "ani", "data", "ui/bg640x960"}) files->addSearchPath(path);

        ConfigManager *config = ConfigManager::SharedConfigManager();
        // LoadGame runs only when LoadConfig succeeded. A failure costs one line and does not end
        // the run, so the passes can still report what they find in the tables that do parse.
        bool loaded = config->LoadConfig() && config->LoadGame();
        // The failure text is preferred, and the name of the failed file is used when that text is
        // empty. Row 0 fills the row position, as this line belongs to no single row.
        if (!loaded)
            report("config", 0, "File",
                   config->failure().empty() ? config->failed_file() : config->failure());
        // From here on the check works only from the raw JSON that readTables parses for itself,
        // so nothing below needs the rows the game's loaders built.
        config->Clear();
        StaticRoomTbl::SharedStaticRoomTbl()->Clear();

        readTables();
        checkViews();
        checkFiles();
        checkAnimations();
        checkWorld();
        return lines_;
    }

private:
    // The one way into lines_, which keeps the format uniform: table Ani, row 12, column AniName
    // becomes "Ani row 12 column AniName: " followed by the message.
    void report(const std::string &table, int row, const std::string &column, const std::string &what) {
        lines_.push_back(table + " row " + std::to_string(row) + " column " + column + ": " + what);
    }

    // Parses the configuration array and then each table file it lists. A table whose file fails
    // gives two lines, one for the file at once and one from the closing loop, which looks for
    // names without a table. An unreadable configuration returns before either and leaves tables_
    // empty.
    void readTables() {
        std::string text = engine::FileUtils::getInstance()->getStringFromFile(ConfigManager::kConfigPath);
        rapidjson::Document config;
        if (!engine::json::parse(text, &config) || !config.IsArray()) return;
        // The configuration's ids of the tables, as the loaders use them.
        const std::map<int, std::string> ids = {{1, "Audio"},
                                                {2, "StaticRes"},
                                                {3, "Ani"},
                                                {4, "Particle"},
                                                {5, "LoadRes"},
                                                {6, "StaticView"},
                                                {7, "StaticRoom"},
                                                {8, "StaticRole"},
                                                {9, "StaticProp"},
                                                {10, "StaticHandlerProp"},
                                                {11, "StaticDressupProp"},
                                                {12, "StaticMonster"},
                                                {13, "StaticGood"},
                                                {14, "StaticReward"},
                                                {15, "StaticShop"},
                                                {16, "Record"},
                                                {17, "GameString"},
                                                {18, "FramesEvent"},
                                                {19, "StaticEconomy"},
                                                {20, "GameRandom"},
                                                {21, "StaticMission"},
                                                {22, "StaticPainting"},
                                                {23, "StaticPaintingColor"}};
        for (const Json &row : config.GetArray()) {
            // An entry without an integer ID and a string File is skipped without a line of its
            // own. If it was the only one for a table, the closing loop reports that table as
            // absent.
            if (!row.IsObject() || !row.HasMember("ID") || !row["ID"].IsInt() || !row.HasMember("File") ||
                !row["File"].IsString())
                continue;
            auto known = ids.find(row["ID"].GetInt());
            // An id outside 1 to 23 belongs to no table this check follows, so its file is not
            // opened.
            if (known == ids.end()) continue;
            Table table;
            table.name = known->second;
            table.file = row["File"].GetString();
            table.doc = std::make_shared<rapidjson::Document>();
            std::string content = engine::FileUtils::getInstance()->getStringFromFile(table.file);
            // Parsed as the loaders parse it, so no nesting that loads can exhaust the stack here.
            if (!engine::json::parse(content, table.doc.get()) || !table.doc->IsArray()) {
                report("config", row["ID"].GetInt(), "File", "table file " + table.file + " does not load");
                continue;
            }
            for (const Json &entry : table.doc->GetArray()) {
                // Rows that are no object are passed over, as the loaders pass them over.
                if (!entry.IsObject()) continue;
                // One key is chosen per row: ClassID wins whenever it is present, and a ClassID
                // that is no integer drops the row instead of falling back to ID. Where two rows
                // share a key, the later one stays.
                const char *key = entry.HasMember("ClassID") ? "ClassID" : "ID";
                if (entry.HasMember(key) && entry[key].IsInt()) table.rows[entry[key].GetInt()] = &entry;
            }
            // The copy shares doc with the local table, so the row pointers stay good after the
            // local one is gone. If two entries carry the same id, the later table replaces the
            // earlier.
            tables_[table.name] = table;
        }
        for (const auto &id : ids)
            if (!tables_.count(id.second))
                report("config", id.first, "File", "no loadable table " + id.second);
    }

    // A table that did not load reads as one without rows: loops over it do nothing, while each id
    // looked up in it is missing. The empty map is static because a reference to it is returned.
    const std::map<int, const Json *> &rows(const std::string &table) {
        static const std::map<int, const Json *> none;
        auto found = tables_.find(table);
        return found == tables_.end() ? none : found->second.rows;
    }

    // Null covers both a missing table and a missing row. Otherwise the pointer leads into the
    // table's document and is good for the rest of the run.
    const Json *row(const std::string &table, int id) {
        const auto &all = rows(table);
        auto found = all.find(id);
        return found == all.end() ? nullptr : found->second;
    }

    // Look-ups that answer 0 and "" for a value of another type, so no damaged entry asserts.
    static int integer(const Json &row, const char *column) {
        // A number written as a JSON string, or as 5.0, is no int for rapidjson and reads as 0.
        // What follows depends on the caller: refs skips that 0, while ref looks for a row 0.
        const Json *value = engine::json::member(row, column);
        return value && value->IsInt() ? value->GetInt() : 0;
    }

    static std::string string(const Json &row, const char *column) {
        return engine::json::stringMember(row, column);
    }

    // The referenced id has a row in the target table.
    void ref(const std::string &table, int id, const char *column, const std::string &target, int target_id) {
        // No id is exempt here: 0 is looked up like any other, which suits columns that must name
        // a real row. Where 0 may mean none, call refs instead.
        if (!row(target, target_id))
            report(table, id, column, "no " + target + " row " + std::to_string(target_id));
    }

    // The lenient form of ref: of the ids 0, 7 and -1 only 7 is looked up. Callers with a single
    // integer column wrap it in braces to get the same treatment.
    void refs(const std::string &table, int id, const char *column, const std::string &target,
              const std::vector<int> &target_ids) {
        for (int target_id : target_ids)
            if (names(target_id)) ref(table, id, column, target, target_id);
    }

    bool fileExists(const std::string &file) { return engine::FileUtils::getInstance()->isFileExist(file); }

    // An empty name is reported without asking the file system, and shows as "(empty)" so that the
    // line stays readable.
    void file(const std::string &table, int id, const char *column, const std::string &name) {
        if (name.empty() || !fileExists(name))
            report(table, id, column, "no file " + (name.empty() ? "(empty)" : name));
    }

    // A sprite frame of a sheet that a load-resource row names (rows of Type 1).
    bool frameExists(const std::string &name) {
        // The sheets are read on the first question and the flag is set before the loop, so they
        // are not read again even if none yields a frame. The LoadRes table must be filled by
        // then, since the set is not built a second time.
        if (!frames_read_) {
            frames_read_ = true;
            for (const auto &entry : rows("LoadRes")) {
                if (integer(*entry.second, "Type") != 1) continue;
                rapidjson::Document sheet;
                std::string text =
                    engine::FileUtils::getInstance()->getStringFromFile(string(*entry.second, "File"));
                const Json *frames = engine::json::parse(text, &sheet) ? engine::json::objectMember(sheet, "frames")
                                                                       : nullptr;
                // A sheet that does not parse or has no frames object adds nothing here and gets
                // no line. Its loss shows up in the rows that name its frames, each reported as
                // having no sprite frame.
                if (!frames) continue;
                for (auto it = frames->MemberBegin(); it != frames->MemberEnd(); ++it)
                    frames_.insert(it->name.GetString());
            }
        }
        return frames_.count(name) > 0;
    }

    // The flag picks the look-up: the names gathered from the sheets, or a file. An empty name is
    // not exempt, so layout filters out the keys a node does not set before it calls this.
    void image(const std::string &table, int id, const char *column, const std::string &name, bool frame) {
        if (frame ? frameExists(name) : fileExists(name)) return;
        report(table, id, column,
               (frame ? "no sprite frame " : "no file ") + (name.empty() ? "(empty)" : name));
    }

    // Every image, file and frame a layout node and the nodes below it name. `depth` counts the nodes
    // above, as the game's layout reader counts them; past its limit the reader leaves the deeper nodes
    // out with one error, so the file is reported once and the walk stops there. False once stopped.
    bool layout(const std::string &table, int id, const std::string &name, const Json &node, int depth) {
        // A child that is no object names nothing to check. True lets the walk go on with its
        // siblings.
        if (!node.IsObject()) return true;
        // The root is at depth 0 and its children at 1, so nodes at depths 0 to kMaxDepth - 1 are
        // checked and the first one met at kMaxDepth stops the walk.
        if (depth >= engine::json::kMaxDepth) {
            report(table, id, "File",
                   "layout " + name + " nests nodes deeper than " + std::to_string(engine::json::kMaxDepth));
            return false;
        }
        // The node's own textureType decides for all five image keys below. It is not inherited,
        // as each child reads its own.
        const bool frames = string(node, "textureType") == "plist";
        for (const char *key : {"texture", "normal", "pressed", "disabled", "backgroundImage"}) {
            const std::string image_name = string(node, key);
            if (!image_name.empty()) image(table, id, "File", image_name, frames);
        }
        // These three are looked up as files whatever textureType says.
        for (const char *key : {"file", "atlas", "font"}) {
            const std::string file_name = string(node, key);
            if (!file_name.empty() && !fileExists(file_name))
                report(table, id, "File", "no file " + file_name + " named in the layout");
        }
        if (const Json *children = engine::json::arrayMember(node, "children")) {
            for (const Json &child : children->GetArray())
                if (!layout(table, id, name, child, depth + 1)) return false;
        }
        return true;
    }

    void checkViews() {
        for (const auto &entry : rows("StaticView")) {
            const Json &view = *entry.second;
            const int id = entry.first;
            const Json *edit = row("LoadRes", integer(view, "Edit"));
            if (!edit) {
                // Reached only when the look-up has already failed; ref repeats it just to write
                // the line in the common wording. An Edit of 0 ends here too, unless LoadRes has a
                // row 0, since a view must have a layout.
                ref("StaticView", id, "Edit", "LoadRes", integer(view, "Edit"));
            } else if (integer(*edit, "Type") != 3) {
                report("StaticView", id, "Edit",
                       "LoadRes row " + std::to_string(integer(view, "Edit")) + " is no layout");
            }
            const int bg = integer(view, "Bg");
            // Only exactly 0 means no background. A negative Bg is looked up and reported like any
            // other missing row.
            if (bg != 0) {
                const Json *res = row("LoadRes", bg);
                if (!res)
                    ref("StaticView", id, "Bg", "LoadRes", bg);
                else if (integer(*res, "Type") != 0)
                    report("StaticView", id, "Bg", "LoadRes row " + std::to_string(bg) + " is no image");
            }
            // ref and not refs: a 0 in the load list counts as a broken entry, not as none.
            for (int load : list(string(view, "Load"))) ref("StaticView", id, "Load", "LoadRes", load);
        }
    }

    void checkFiles() {
        for (const auto &entry : rows("LoadRes")) {
            const Json &res = *entry.second;
            const std::string name = string(res, "File");
            file("LoadRes", entry.first, "File", name);
            // A missing file already has its line from the call above, so only a layout that
            // exists is opened. This keeps one fault from being reported twice.
            if (integer(res, "Type") == 3 && fileExists(name)) {
                rapidjson::Document doc;
                std::string text = engine::FileUtils::getInstance()->getStringFromFile(name);
                // Assigned inside the else-if condition below, so it is not null whenever the last
                // branch starts the walk. The document test before it guarantees that doc is an
                // object when the member is asked for.
                const Json *root = nullptr;
                if (!engine::json::parse(text, &doc) || !doc.IsObject())
                    report("LoadRes", entry.first, "File", "layout " + name + " does not parse");
                else if (!(root = engine::json::objectMember(doc, "root")))
                    report("LoadRes", entry.first, "File", "layout " + name + " has no root node");
                else
                    layout("LoadRes", entry.first, name, *root, 0);
            }
        }
        for (const auto &entry : rows("StaticRes")) {
            // One type covers both columns of the row: with 1, Res and Res_cn are both sprite
            // frames, and with any other value both are files.
            const bool frame = integer(*entry.second, "TextureResType") == 1;
            image("StaticRes", entry.first, "Res", string(*entry.second, "Res"), frame);
            image("StaticRes", entry.first, "Res_cn", string(*entry.second, "Res_cn"), frame);
        }
        for (const auto &entry : rows("Particle"))
            file("Particle", entry.first, "ResFilePath", string(*entry.second, "ResFilePath"));
        for (const auto &entry : rows("Audio")) {
            const std::string name = string(*entry.second, "File");
            // A row with File "click" needs sound/android/click.ogg. The literal text "null" marks
            // a row without a sound and is passed over.
            if (name != "null") file("Audio", entry.first, "File", "sound/android/" + name + ".ogg");
        }
    }

    // Parses a file on its first use and answers from the cache afterwards. The reference stays
    // good while other files are added, because std::map does not move its elements.
    AnimationFile &animationFile(const std::string &path) {
        auto found = animation_files_.find(path);
        if (found != animation_files_.end()) return found->second;
        // The entry is made before the parse, so a file that fails is remembered with loaded still
        // false and is not read again for the next row that names it.
        AnimationFile &parsed = animation_files_[path];
        rapidjson::Document doc;
        std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
        if (!engine::json::parse(text, &doc) || !doc.IsObject()) return parsed;
        if (const Json *armatures = engine::json::arrayMember(doc, "armatures")) {
            for (const Json &armature : armatures->GetArray()) {
                // The armature loader refuses a file with an armature or movement that is no object.
                if (!armature.IsObject()) return parsed = AnimationFile();
                // Creates the entry even when the armature lists no movements, so its name is
                // still known and a row naming it gets "no movement" instead of "no armature". Two
                // armatures of one name share a set.
                std::set<std::string> &movements = parsed.movements[string(armature, "name")];
                const Json *list = engine::json::arrayMember(armature, "movements");
                if (!list) continue;
                for (const Json &movement : list->GetArray()) {
                    // Assigning an empty AnimationFile also drops the armatures gathered so far;
                    // otherwise a refused file would keep half its names. The movements reference
                    // is dead after this, so the return must follow at once.
                    if (!movement.IsObject()) return parsed = AnimationFile();
                    movements.insert(string(movement, "name"));
                }
            }
        }
        if (const Json *animations = engine::json::objectMember(doc, "animations")) {
            for (auto it = animations->MemberBegin(); it != animations->MemberEnd(); ++it)
                parsed.animations.insert(it->name.GetString());
        }
        // Reached also by an object with neither armatures nor animations. Such a file counts as
        // loaded, and the rows that use it are then told which name is missing.
        parsed.loaded = true;
        return parsed;
    }

    // For each Ani row the look-ups go from file to parse to armature to movement and stop at the
    // first that fails, since the later ones would fail for the same cause.
    void checkAnimations() {
        for (const auto &entry : rows("Ani")) {
            const Json &ani = *entry.second;
            const int id = entry.first;
            const std::string path = string(ani, "AniFilePath"), second = string(ani, "AniFileName"),
                              name = string(ani, "AniName");
            if (!fileExists(path)) {
                report("Ani", id, "AniFilePath", "no file " + path);
                continue;
            }
            AnimationFile &parsed = animationFile(path);
            if (!parsed.loaded) {
                report("Ani", id, "AniFilePath", path + " does not parse");
                continue;
            }
            // In a Type 2 row AniFileName is a second file that must exist and AniName is a
            // skeleton animation. In other rows AniFileName is the name of an armature inside the
            // file and AniName one of its movements.
            if (integer(ani, "Type") == 2) {
                if (!fileExists(second)) report("Ani", id, "AniFileName", "no file " + second);
                if (!parsed.animations.count(name))
                    report("Ani", id, "AniName", "no animation " + name + " in " + path);
                continue;
            }
            auto armature = parsed.movements.find(second);
            if (armature == parsed.movements.end()) {
                report("Ani", id, "AniFileName", "no armature " + second + " in " + path);
            } else if (!armature->second.count(name)) {
                report("Ani", id, "AniName", "no movement " + name + " in armature " + second);
            }
        }
        for (const auto &entry : rows("LoadRes")) {
            if (integer(*entry.second, "Type") == 2) {
                const std::string path = string(*entry.second, "File");
                // Only the parse is tested here, as checkFiles has already reported a file that
                // does not exist. Files parsed for Ani rows above come from the cache.
                if (fileExists(path) && !animationFile(path).loaded)
                    report("LoadRes", entry.first, "File", path + " does not parse");
            }
        }
    }

    // Targets groups: an object type followed by ids of that kind.
    void targets(const std::string &table, int id, const char *column, const std::string &text) {
        const std::map<int, std::string> kinds = {{1, "StaticRoom"}, {2, "StaticRole"},
                                                  {3, "StaticProp"}, {4, "StaticMonster"},
                                                  {5, "StaticGood"}, {9, "StaticPainting"}};
        for (const std::vector<int> &group : groups(text)) {
            // Guards group[0] below: "{}" yields an empty group, which targets nothing.
            if (group.empty()) continue;
            auto kind = kinds.find(group[0]);
            if (kind == kinds.end()) {
                // An unknown type spoils only its own group; the groups after it are still
                // checked.
                report(table, id, column, "no object type " + std::to_string(group[0]));
                continue;
            }
            // The first number is the type and the rest are ids: {5,12,0,13} looks up 12 and 13 in
            // StaticGood and skips the 0. A group of just {5} asks for nothing.
            refs(table, id, column, kind->second, std::vector<int>(group.begin() + 1, group.end()));
        }
    }

    // Follows the ids between the game's tables, one table at a time. The choice between ref and
    // refs is the rule for each column: ref where a row must be named, refs where 0 means none.
    // Swapping them changes what counts as broken.
    void checkWorld() {
        const std::map<int, std::string> kinds = {{1, "StaticRoom"}, {2, "StaticRole"},
                                                  {3, "StaticProp"}, {4, "StaticMonster"},
                                                  {5, "StaticGood"}, {9, "StaticPainting"}};
        for (const auto &entry : rows("StaticShop")) {
            const Json &item = *entry.second;
            const int id = entry.first;
            ref("StaticShop", id, "EconomyID", "StaticEconomy", integer(item, "EconomyID"));
            refs("StaticShop", id, "IconTexID", "StaticRes", {integer(item, "IconTexID")});
            // ObjectType decides which table ObjectID belongs to: type 3 with ObjectID 8 needs a
            // row 8 in StaticProp. With an unknown type there is no table to search, so only the
            // type is reported.
            auto kind = kinds.find(integer(item, "ObjectType"));
            if (kind == kinds.end())
                report("StaticShop", id, "ObjectType",
                       "no object type " + std::to_string(integer(item, "ObjectType")));
            else
                ref("StaticShop", id, "ObjectID", kind->second, integer(item, "ObjectID"));
        }
        // Pets, props, goods and paintings are each unlocked through a shop row of their own.
        for (const char *table : {"StaticRole", "StaticProp", "StaticGood", "StaticPainting"}) {
            for (const auto &entry : rows(table))
                ref(table, entry.first, "ShopItemID", "StaticShop", integer(*entry.second, "ShopItemID"));
        }
        for (const auto &entry : rows("StaticGood")) {
            const Json &good = *entry.second;
            // AniID and SoundID are brace lists held as text, while RandomID and MissionID are
            // plain integers. The reader has to match the column's form, since the wrong one gives
            // an empty list or 0 and refs then checks nothing.
            refs("StaticGood", entry.first, "AniID", "Ani", list(string(good, "AniID")));
            refs("StaticGood", entry.first, "SoundID", "Audio", list(string(good, "SoundID")));
            refs("StaticGood", entry.first, "RandomID", "GameRandom", {integer(good, "RandomID")});
            refs("StaticGood", entry.first, "MissionID", "StaticMission", {integer(good, "MissionID")});
        }
        for (const auto &entry : rows("StaticMonster")) {
            const Json &monster = *entry.second;
            refs("StaticMonster", entry.first, "AniID", "Ani", list(string(monster, "AniID")));
            refs("StaticMonster", entry.first, "SoundID", "Audio", list(string(monster, "SoundID")));
            refs("StaticMonster", entry.first, "RandomID", "GameRandom", {integer(monster, "RandomID")});
        }
        for (const auto &entry : rows("StaticProp")) {
            const Json &prop = *entry.second;
            const int id = entry.first, sub_type = integer(prop, "SubType");
            // SubType 2 sends SubID to StaticDressupProp and any other value, including a missing
            // one read as 0, to StaticHandlerProp.
            ref("StaticProp", id, "SubID", sub_type == 2 ? "StaticDressupProp" : "StaticHandlerProp",
                integer(prop, "SubID"));
            targets("StaticProp", id, "Targets", string(prop, "Targets"));
            refs("StaticProp", id, "SoundID", "Audio", list(string(prop, "SoundID")));
            // A brace list here, though StaticGood holds the column of the same name as a plain
            // integer.
            refs("StaticProp", id, "MissionID", "StaticMission", list(string(prop, "MissionID")));
        }
        for (const auto &entry : rows("StaticHandlerProp")) {
            refs("StaticHandlerProp", entry.first, "AniID", "Ani", list(string(*entry.second, "AniID")));
            refs("StaticHandlerProp", entry.first, "ShopItemID", "StaticShop",
                 list(string(*entry.second, "ShopItemID")));
        }
        for (const auto &entry : rows("StaticDressupProp")) {
            const Json &dress = *entry.second;
            refs("StaticDressupProp", entry.first, "Icon", "StaticRes", list(string(dress, "Icon")));
            // Despite its name, Res is checked against GameString and not against a table of
            // resources.
            refs("StaticDressupProp", entry.first, "Res", "GameString", list(string(dress, "Res")));
            refs("StaticDressupProp", entry.first, "ShopItemID", "StaticShop",
                 list(string(dress, "ShopItemID")));
        }
        for (const auto &entry : rows("StaticRole")) {
            const Json &role = *entry.second;
            refs("StaticRole", entry.first, "Audio", "Audio", list(string(role, "Audio")));
            refs("StaticRole", entry.first, "AniRes", "Ani", list(string(role, "AniRes")));
            refs("StaticRole", entry.first, "RandomID", "GameRandom", {integer(role, "RandomID")});
        }
        for (const auto &entry : rows("StaticReward"))
            refs("StaticReward", entry.first, "Ani", "Ani", list(string(*entry.second, "Ani")));
        for (const auto &entry : rows("StaticMission")) {
            const Json &mission = *entry.second;
            // This table spells its columns RandomId, EconomyId and ResId. JSON member names are
            // case-sensitive, so the RandomID spelling of the other tables would read as 0 here.
            ref("StaticMission", entry.first, "RandomId", "GameRandom", integer(mission, "RandomId"));
            ref("StaticMission", entry.first, "EconomyId", "StaticEconomy", integer(mission, "EconomyId"));
            refs("StaticMission", entry.first, "ResId", "StaticRes", {integer(mission, "ResId")});
            // A "use a shop item" mission counts the item its first parameter names.
            const std::vector<int> parm = list(string(mission, "Parm"));
            if (integer(mission, "ProcessId") == 3) {
                // The empty test must come first, as parm[0] needs an element. A parameter of 0
                // goes to ref and is looked up, because such a mission cannot do without an item.
                if (parm.empty()) report("StaticMission", entry.first, "Parm", "no shop item to use");
                else ref("StaticMission", entry.first, "Parm", "StaticShop", parm[0]);
            }
        }
        for (const auto &entry : rows("StaticPainting")) {
            const Json &painting = *entry.second;
            // The NativeTexID picture is required, while 0 entries among the fragments are
            // skipped.
            ref("StaticPainting", entry.first, "NativeTexID", "StaticRes", integer(painting, "NativeTexID"));
            refs("StaticPainting", entry.first, "FragmentTexID", "StaticRes",
                 list(string(painting, "FragmentTexID")));
        }
        for (const auto &entry : rows("StaticPaintingColor"))
            refs("StaticPaintingColor", entry.first, "ShopItemID", "StaticShop",
                 {integer(*entry.second, "ShopItemID")});
        for (const auto &entry : rows("StaticRoom")) {
            // A room may have 0 for no shop item, unlike the four tables above, whose rows must
            // each name one.
            refs("StaticRoom", entry.first, "ShopItemID", "StaticShop",
                 {integer(*entry.second, "ShopItemID")});
            refs("StaticRoom", entry.first, "TipsStrID", "GameString", {integer(*entry.second, "TipsStrID")});
        }
    }

    std::string resources_;
    // Keyed by the names that readTables gives. It is not changed after that, which keeps the row
    // pointers handed out by row() usable in every pass.
    std::map<std::string, Table> tables_;
    std::map<std::string, AnimationFile> animation_files_;
    std::set<std::string> frames_;
    bool frames_read_ = false;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> CheckData(const std::string &resources) {
    return Checker(resources).run();
}

// The broken references go to stdout and the summary to stderr, so stdout can be piped or compared
// without the count mixed in.
int RunDataCheck(const std::string &resources) {
    std::vector<std::string> broken = CheckData(resources);
    for (const std::string &line : broken) std::printf("%s\n", line.c_str());
    std::fprintf(stderr, "pet-game: data check of %s: %zu broken reference%s\n", resources.c_str(),
                 broken.size(), broken.size() == 1 ? "" : "s");
    return broken.empty() ? 0 : 1;
}
