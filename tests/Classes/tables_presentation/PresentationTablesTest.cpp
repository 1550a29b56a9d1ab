// The presentation and resource tables: sounds, animations, frame events, texts, load resources,
// particles, images, shop items and views, each read from a small fixture file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Static/AniTbl.h"
#include "Implementary/Data/Static/AudioTbl.h"
#include "Implementary/Data/Static/FramesEventTbl.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/LoadResTbl.h"
#include "Implementary/Data/Static/ParticleTbl.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Implementary/Data/Static/StaticViewTbl.h"
#include "Implementary/GameRecordManager.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/platform/FileUtils.h"
#include "support/GameFixture.h"

namespace {

// Configuration ids of the tables under test.
const int kAudioFile = 1;
// These ids reach the code below through WriteTable, which turns each into a path with
// FixtureFiles::TableFile. A wrong number would put the rows into another table's file.
const int kResFile = 2;
const int kAniFile = 3;
const int kParticleFile = 4;
const int kLoadResFile = 5;
const int kViewFile = 6;
const int kShopFile = 15;
const int kStringFile = 17;
const int kFramesEventFile = 18;

// Every test follows the same order: write rows, call LoadAll, then ask the tables. The tables are
// shared instances and not members of the fixture, so what a test loads lives outside the fixture
// object.
class PresentationTablesTest : public GameFixture {
protected:
    // The base game data is laid down before the test body runs, so a table a test writes
    // afterwards takes the place of the base version. Tables the test does not write keep their
    // base file for LoadAll.
    void SetUp() override { files_.WriteGameData(); }

    // The rows become the whole content of the table file and are not added to it, which is why
    // the tests can check exact table sizes. It has to run before LoadAll, since the tables are
    // filled there.
    void WriteTable(int id, const std::string &rows) { files_.Write(FixtureFiles::TableFile(id), rows); }
    // The configuration is loaded before the game tables. A failed ASSERT_TRUE leaves only this
    // function, not the test that called it, so the tests still check a looked-up row for null
    // before they read it.
    void LoadAll() {
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadGame());
    }

    // The shared instance is fetched on every call and not kept in the fixture, so no table
    // pointer is held across a ResetGameState in the middle of a test.
    static AudioTbl *audios() { return AudioTbl::SharedAudioTbl(); }
    static AniTbl *anis() { return AniTbl::SharedAniTbl(); }
    static FramesEventTbl *frame_events() { return FramesEventTbl::SharedFramesEventTbl(); }
    static GameStringTbl *texts() { return GameStringTbl::SharedGameStringTbl(); }
    static LoadResTbl *load_res() { return LoadResTbl::SharedLoadResTbl(); }
    static ParticleTbl *particles() { return ParticleTbl::SharedParticalTbl(); }
    static StaticResTbl *images() { return StaticResTbl::SharedStaticResTbl(); }
    static StaticShopTbl *shop() { return StaticShopTbl::SharedStaticShopTbl(); }
    static StaticViewTbl *views() { return StaticViewTbl::SharedStaticViewTbl(); }
};

// The loop flag is true for a column value of exactly 0. The values 1, 2 and -1 all read as false,
// so the column must not be taken as an ordinary boolean.
TEST_F(PresentationTablesTest, AudioLoopsWhenItsLoopColumnIsZeroAndPlaysFromTheAndroidSoundFolder) {
    WriteTable(kAudioFile, R"([
        {"ID": 1, "Name": "bark", "File": "bark", "PlayType": 1, "Loop": 0},
        {"ID": 2, "Name": "once", "File": "once", "PlayType": 1, "Loop": 1},
        {"ID": 3, "Name": "two", "File": "two", "PlayType": 0, "Loop": 2},
        {"ID": 4, "Name": "minus", "File": "minus", "PlayType": 0, "Loop": -1},
        {"ID": -1, "Name": "no sound", "File": "nothing", "PlayType": 1, "Loop": 1}
    ])");
    LoadAll();
    const struct {
        int id;
        bool loop;
    } cases[] = {{1, true}, {2, false}, {3, false}, {4, false}};
    for (const auto &c : cases) {
        ASSERT_NE(audios()->audio(c.id), nullptr) << "id " << c.id;
        EXPECT_EQ(audios()->audio(c.id)->loop(), c.loop) << "id " << c.id;
    }
    const Audio *bark = audios()->audio(1);
    EXPECT_EQ(bark->name(), "bark");
    EXPECT_EQ(bark->file(), "bark");
    EXPECT_EQ(bark->play_type(), Audio::kPlayEffect);
    EXPECT_EQ(audios()->audio(3)->play_type(), Audio::kPlayMusic);
    // The row holds a bare stem. GetFullFilePath adds the folder in front and the extension
    // behind, so "bark" becomes "sound/android/bark.ogg".
    EXPECT_EQ(bark->GetFullFilePath(), "sound/android/bark.ogg");
    // -1 means no sound, even when the file has a row under it.
    EXPECT_EQ(audios()->audio(-1), nullptr);
    EXPECT_EQ(audios()->audio(9), nullptr);
    // All five rows are stored, the one under -1 included: audio(-1) hides that row at lookup, and
    // it is not dropped at load. The failed lookup of 9 has added nothing.
    EXPECT_EQ(audios()->audios().size(), 5u);
}

// Type decides alone whether a row is a skeleton: 2 is one, while 0 and 1 are not, although every
// row fills the same path, file and animation columns.
TEST_F(PresentationTablesTest, AnimationRowsOfTypeTwoAreSkeletons) {
    WriteTable(kAniFile, R"([
        {"ID": 7, "Name": "judge", "Type": 2, "AniFilePath": "ani/judge.json", "AniFileName": "ani/judge.atlas",
         "AniName": "stand"},
        {"ID": 3, "Name": "comb", "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "ani_shuzi",
         "AniName": "idle"},
        {"ID": 4, "Name": "plain", "Type": 0, "AniFilePath": "ani/tools.json", "AniFileName": "ani_niezi",
         "AniName": "hit"}
    ])");
    LoadAll();
    const Ani *judge = anis()->ani(7);
    ASSERT_NE(judge, nullptr);
    EXPECT_TRUE(judge->IsSkeleton());
    EXPECT_EQ(judge->ani_file_path(), "ani/judge.json");
    EXPECT_EQ(judge->ani_file_name(), "ani/judge.atlas");
    EXPECT_EQ(judge->ani_name(), "stand");
    EXPECT_EQ(judge->name(), "judge");
    for (int id : {3, 4}) {
        ASSERT_NE(anis()->ani(id), nullptr);
        EXPECT_FALSE(anis()->ani(id)->IsSkeleton()) << "id " << id;
    }
    EXPECT_EQ(anis()->ani(3)->type(), 1);
    // The container is ordered by id. The file lists 7, 3, 4, yet the first entry is 3.
    EXPECT_EQ(anis()->anis().begin()->first, 3);
    EXPECT_EQ(anis()->ani(5), nullptr);
}

// Rows 1 and 2 name the same armature file, so the removal meets a file it has already dropped.
// Row 3 is a skeleton whose file was not added to the armature manager. Neither may upset the
// removal.
TEST_F(PresentationTablesTest, RemovingAllAnimationFilesForgetsTheArmatureFilesOfEveryRow) {
    // Each raw string ends at the first )" in it, so the first piece stops right after the opening
    // quote of the name and the second begins with the closing quote. With "ani_shuzi" the result
    // holds "name": "ani_shuzi" and one movement, "idle", of 2 frames.
    auto armature_file = [](const std::string &name) {
        return R"({"format": "armature", "fps": 60, "armatures": [{"name": ")" + name +
               R"(", "size": [10, 10], "bones": [], "movements": [{"name": "idle", "frames": 2}]}]})";
    };
    files_.Write("ani/tools.json", armature_file("ani_shuzi"));
    files_.Write("ani/other.json", armature_file("ani_other"));
    WriteTable(kAniFile, R"([
        {"ID": 1, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "ani_shuzi", "AniName": "idle"},
        {"ID": 2, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "ani_shuzi", "AniName": "hit"},
        {"ID": 3, "Type": 2, "AniFilePath": "ani/spine/judge.json", "AniFileName": "ani/spine/judge.atlas",
         "AniName": "stand"}
    ])");
    LoadAll();
    engine::ArmatureDataManager *armatures = engine::ArmatureDataManager::getInstance();
    // Both files must be loaded before the removal. Otherwise the checks that one is gone and the
    // other remains would say nothing about RemoveAllAniFiles.
    ASSERT_TRUE(armatures->addArmatureFileInfo("ani/tools.json"));
    ASSERT_TRUE(armatures->addArmatureFileInfo("ani/other.json"));
    // The files to remove come from the rows of the animation table, so this has to follow
    // LoadAll.
    anis()->RemoveAllAniFiles();
    EXPECT_FALSE(armatures->isArmatureFileLoaded("ani/tools.json"));
    // Dropping the file takes its armature data along, so a lookup by armature name fails too.
    EXPECT_EQ(armatures->getArmatureData("ani_shuzi"), nullptr);
    // A file no row names stays.
    EXPECT_TRUE(armatures->isArmatureFileLoaded("ani/other.json"));
    // The manager is a shared instance that still holds ani/other.json. Destroying it keeps that
    // file out of tests that run later in the same process.
    engine::ArmatureDataManager::destroyInstance();
}

// An id of 0 stands for "no such name". "hit_sign" is carried by 12 and 5, and the answer is 5
// although 12 is written first.
TEST_F(PresentationTablesTest, AFrameEventNameGivesTheLowestIdThatCarriesItExactly) {
    // The higher id comes first in the file: the answer follows id order, not file order.
    WriteTable(kFramesEventFile, R"([
        {"ID": 12, "FrameName": "hit_sign"},
        {"ID": 11, "FrameName": "hit_start"},
        {"ID": 5, "FrameName": "hit_sign"},
        {"ID": 20, "FrameName": "Hit_End"}
    ])");
    LoadAll();
    const struct {
        const char *name;
        int id;
    } cases[] = {
        {"hit_start", 11}, {"hit_sign", 5}, {"Hit_End", 20}, {"hit_end", 0},  // case differs
        {"HIT_START", 0},                                                     // case differs
        {"hit", 0},                                                           // a prefix is not the name
        {"hit_start ", 0},                                                    // nor is a longer text
        {"unknown", 0},
    };
    for (const auto &c : cases) EXPECT_EQ(frame_events()->frame_event_id(c.name), c.id) << c.name;
    // The name lookup passes over row 12 in favour of 5, but the row is still stored and can be
    // reached by its id.
    ASSERT_NE(frame_events()->frame_event(12), nullptr);
    EXPECT_EQ(frame_events()->frame_event(12)->frame_name(), "hit_sign");
    EXPECT_EQ(frame_events()->frame_event(13), nullptr);
    EXPECT_EQ(frame_events()->frames_events().size(), 4u);
}

// Both kinds of row choose between their plain and their _cn column by the same save slot, so one
// switch has to change texts and pictures together.
TEST_F(PresentationTablesTest, TextsAndImagesFollowTheLanguageOfSaveSlotTwelve) {
    WriteTable(kStringFile, R"([
        {"ID": 1, "Text": "Leave?", "Attachment": "", "Text_cn": "离开吗？"},
        {"ID": 615, "Text": "suit1_maozi", "Attachment": "maozi_01", "Text_cn": "suit1_maozi_cn"}
    ])");
    WriteTable(kResFile, R"([
        {"ID": 700, "Name": "board", "Res": "board.png", "TextureResType": 1, "Data": "{}",
         "Res_cn": "board_cn.png"}
    ])");
    LoadAll();
    const GameString *leave = texts()->game_string(1);
    const StaticRes *board = images()->static_res(700);
    ASSERT_NE(leave, nullptr);
    ASSERT_NE(board, nullptr);
    // The two row pointers were taken before any switch and are used through all of them. The
    // language is therefore read at each call, and changing it needs no reload of the tables.
    GameRecordManager *slots = GameRecordManager::SharedGameRecordManager();

    // A fresh installation is in English.
    EXPECT_EQ(leave->GetLanguageText(), "Leave?");
    EXPECT_EQ(board->GetLanguageRes(), "board.png");
    slots->SetRecord(kRecordChinese, true);
    EXPECT_EQ(leave->GetLanguageText(), "离开吗？");
    EXPECT_EQ(board->GetLanguageRes(), "board_cn.png");
    // A TextureResType of 1 reads as kTextureSpriteFrame, and the language switch has no part in
    // it.
    EXPECT_EQ(board->texture_res_type(), StaticRes::kTextureSpriteFrame);
    slots->SetRecord(kRecordChinese, false);
    EXPECT_EQ(leave->GetLanguageText(), "Leave?");
    EXPECT_EQ(board->GetLanguageRes(), "board.png");

    // Outfit pieces: the picture stem and the attachment are the same in both languages' readers.
    const GameString *hat = texts()->game_string(615);
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->text(), "suit1_maozi");
    EXPECT_EQ(hat->attachment(), "maozi_01");
    EXPECT_EQ(hat->text_cn(), "suit1_maozi_cn");
    // str goes straight from an id to the text. The slot is back on English at this point, so the
    // _cn column is not expected here.
    EXPECT_EQ(texts()->str(615), "suit1_maozi");
    // An id without a row gives an empty string, not a failure. The count of failed checks at the
    // end confirms that nothing was reported for it.
    EXPECT_EQ(texts()->str(2), "");
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(PresentationTablesTest, AskingForParticleZeroIsReportedOnceAndStillLooksUp) {
    WriteTable(kParticleFile, R"([
        {"ID": 1, "Name": "Particle_star", "ResFilePath": "particle/star.plist"}
    ])");
    LoadAll();
    ASSERT_NE(particles()->particle(1), nullptr);
    EXPECT_EQ(particles()->particle(1)->name(), "Particle_star");
    EXPECT_EQ(particles()->particle(1)->res_file_path(), "particle/star.plist");
    EXPECT_EQ(FailedChecks(), 0u);
    // Id 0 is reported as a failed check and then looked up like any other id. With no row under 0
    // the result is null.
    EXPECT_EQ(particles()->particle(0), nullptr);
    ASSERT_EQ(GameLines("ParticleTbl function:particle").size(), 1u);

    // The second half needs a fresh start: the state is reset, the base files are written again
    // and the table is replaced before loading. Without the reset the failed check from above
    // would still be counted at the end.
    ResetGameState();
    files_.WriteGameData();
    WriteTable(kParticleFile, R"([{"ID": 0, "Name": "zero", "ResFilePath": "particle/zero.plist"}])");
    LoadAll();
    const Particle *zero = particles()->particle(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->name(), "zero");
    // The row under 0 was found and the request was reported all the same. The count is 1 and not
    // 2, because the reset dropped the report of the first half.
    EXPECT_EQ(FailedChecks(), 1u);
}

// Object types 3 and 5 count as tools and type 1 as building. Types 2, 4 and 9 are neither, and no
// type used here counts as drawing.
TEST_F(PresentationTablesTest, ShopItemsAreKeyedByClassIdAndSortedByObjectType) {
    WriteTable(kShopFile, R"([
        {"ClassID": 1, "ObjectType": 1, "ObjectID": 1, "ObjectIndex": 0, "UnlockType": 0, "LimitType": 1,
         "EconomyID": 11, "IconTexID": 200, "costID": "{1}"},
        {"ClassID": 2, "ObjectType": 2},
        {"ClassID": 3, "ObjectType": 3},
        {"ClassID": 4, "ObjectType": 4},
        {"ClassID": 5, "ObjectType": 5, "ObjectID": 2, "ObjectIndex": 1, "UnlockType": 3, "LimitType": 3,
         "EconomyID": 30, "IconTexID": 707, "costID": ""},
        {"ClassID": 9, "ObjectType": 9},
        {"ID": 40, "ObjectType": 3}
    ])");
    LoadAll();
    const struct {
        int id;
        bool tools;
        bool building;
    } cases[] = {{1, false, true},  {2, false, false}, {3, true, false},
                 {4, false, false}, {5, true, false},  {9, false, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(shop()->IsToolsItem(c.id), c.tools) << "item " << c.id;
        EXPECT_EQ(shop()->IsBuildingItem(c.id), c.building) << "item " << c.id;
        EXPECT_FALSE(shop()->IsDrawingItem(c.id)) << "item " << c.id;
    }
    // Asking for the kind of an item that exists reports nothing, even when the answer is no.
    EXPECT_EQ(FailedChecks(), 0u);

    const StaticShopItem *room = shop()->static_shop_item(1);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->class_id(), 1);
    EXPECT_EQ(room->object_id(), 1);
    EXPECT_EQ(room->object_index(), 0);
    EXPECT_EQ(room->unlock_type(), 0);
    EXPECT_EQ(room->limit_type(), 1);
    EXPECT_EQ(room->economy_id(), 11);
    EXPECT_EQ(room->icon_tex_id(), 200);
    EXPECT_EQ(room->cost_id(), "{1}");
    const StaticShopItem *good = shop()->static_shop_item(5);
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->unlock_type(), 3);
    EXPECT_EQ(good->limit_type(), 3);
    EXPECT_EQ(good->icon_tex_id(), 707);

    // A row without "ClassID" lands under 0, not under its "ID".
    EXPECT_EQ(shop()->static_shop_item(40), nullptr);
    // A missing "ClassID" reads as 0, so the row written with "ID" 40 is found here. Two such rows
    // would share the key 0.
    ASSERT_NE(shop()->static_shop_item(0), nullptr);
    EXPECT_EQ(shop()->static_shop_item(0)->object_type(), 3);

    // An absent item is reported and is neither kind.
    EXPECT_FALSE(shop()->IsToolsItem(77));
    EXPECT_FALSE(shop()->IsBuildingItem(77));
    // The two lines come from the two questions about item 77, one each. The plain lookup of item
    // 40 also found nothing but left no line, so only the kind questions report an absent item.
    EXPECT_EQ(GameLines("Classes/Implementary/Data/Static/StaticShopTbl function:").size(), 2u);
    // Seven rows give seven keys: 0, 1, 2, 3, 4, 5 and 9. The questions about 77 have added none.
    EXPECT_EQ(shop()->static_shop_tbl().size(), 7u);
}

// Load resources of every kind, and the views built from them.
const char *const kLoadRes = R"([
    {"ID": 1, "Name": "home layout", "Type": 3, "File": "HomePageView.json"},
    {"ID": 2, "Name": "home background", "Type": 0, "File": "bg_home.png"},
    {"ID": 3, "Name": "common sheet", "Type": 1, "File": "common.plist"},
    {"ID": 4, "Name": "tools", "Type": 2, "File": "ani/tools.json"},
    {"ID": 5, "Name": "image as layout", "Type": 0, "File": "not_a_layout.png"},
    {"ID": 6, "Name": "layout as background", "Type": 3, "File": "NotAnImage.json"}
])";

// A view names its layout and background by load resource id, and the path getters also check the
// resource's type: 3 for a layout and 0 for a background.
TEST_F(PresentationTablesTest, AViewFindsItsLayoutAndBackgroundOnlyInResourcesOfTheRightType) {
    WriteTable(kLoadResFile, kLoadRes);
    WriteTable(kViewFile, R"([
        {"ID": 5, "Name": "home", "Edit": 1, "Bg": 2, "Load": "{3,4}"},
        {"ID": 6, "Name": "wrong types", "Edit": 5, "Bg": 6, "Load": "{}"},
        {"ID": 7, "Name": "missing", "Edit": 90, "Bg": 91, "Load": "{}"}
    ])");
    LoadAll();
    const LoadRes *sheet = load_res()->load_res(3);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->type(), LoadRes::kTypeSpriteFrames);
    EXPECT_EQ(sheet->name(), "common sheet");
    EXPECT_EQ(sheet->file(), "common.plist");

    // View 5 points at resource 1 (type 3) and resource 2 (type 0), so both paths are found. View
    // 6 points at 5 and 6, which exist with the types swapped: empty paths and no report. View 7
    // points at ids with no row, and each one is reported.
    const struct {
        int view;
        const char *edit_path;
        const char *bg_path;
        size_t failed_checks;
    } cases[] = {
        {5, "HomePageView.json", "bg_home.png", 0},
        {6, "", "", 0},  // an image is no layout and a layout no background
        {7, "", "", 2},  // both resources missing, each reported
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("view " + std::to_string(c.view));
        // The log is emptied for each view, so that the lines left by one case do not enter the
        // counts of the next.
        engine::Log::clear();
        const StaticView *view = views()->static_view(c.view);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetViewEditPath(), c.edit_path);
        EXPECT_EQ(view->GetViewBgResPath(), c.bg_path);
        EXPECT_EQ(FailedChecks(), c.failed_checks);
        // The filter stops at "GetView", so it takes in the lines of both path getters. For view 7
        // that makes one line for the layout and one for the background.
        EXPECT_EQ(GameLines("Classes/Implementary/Data/Static/StaticViewTbl function:GetView").size(),
                  c.failed_checks);
    }
}

// The load list keeps the order in which it is written. View 5 has Bg 2, Load {4,3} and Edit 1,
// which gives 2, 4, 3, 1.
TEST_F(PresentationTablesTest, AViewQueuesItsBackgroundThenItsLoadListThenItsLayout) {
    WriteTable(kLoadResFile, kLoadRes);
    WriteTable(kViewFile, R"([
        {"ID": 5, "Name": "home", "Edit": 1, "Bg": 2, "Load": "{4,3}"},
        {"ID": 6, "Name": "no background", "Edit": 1, "Bg": 0, "Load": "{3}"},
        {"ID": 7, "Name": "layout only", "Edit": 6, "Bg": 0, "Load": "{}"}
    ])");
    LoadAll();
    // A Bg of 0 means no background and puts no 0 into the queue: view 6 starts with its load
    // list, and view 7 is left with its layout alone.
    const struct {
        int view;
        std::vector<int> queue;
    } cases[] = {{5, {2, 4, 3, 1}}, {6, {3, 1}}, {7, {6}}};
    for (const auto &c : cases) {
        ASSERT_NE(views()->static_view(c.view), nullptr);
        EXPECT_EQ(views()->static_view(c.view)->GetLoadResIds(), c.queue) << "view " << c.view;
    }
}

TEST_F(PresentationTablesTest, ALayoutResourceBelongsToTheLowestViewThatEditsIt) {
    WriteTable(kLoadResFile, kLoadRes);
    WriteTable(kViewFile, R"([
        {"ID": 9, "Name": "later", "Edit": 1, "Bg": 0, "Load": "{}"},
        {"ID": 4, "Name": "earlier", "Edit": 1, "Bg": 0, "Load": "{}"},
        {"ID": 6, "Name": "other", "Edit": 6, "Bg": 0, "Load": "{}"}
    ])");
    LoadAll();
    // Views 9 and 4 both edit layout 1. View 9 comes first in the file, but the search follows id
    // order and gives 4.
    ASSERT_NE(views()->GetStaticViewFromeEditId(1), nullptr);
    EXPECT_EQ(views()->GetStaticViewFromeEditId(1)->id(), 4);
    ASSERT_NE(views()->GetStaticViewFromeEditId(6), nullptr);
    EXPECT_EQ(views()->GetStaticViewFromeEditId(6)->name(), "other");
    // Resource 2 has a row, but no view names it as its layout, so the result is null and nothing
    // is reported.
    EXPECT_EQ(views()->GetStaticViewFromeEditId(2), nullptr);
    EXPECT_EQ(views()->static_screen_tbl().size(), 3u);
    EXPECT_EQ(FailedChecks(), 0u);
}

// One malformed value per column kind: integer, string and integer list. Nothing may crash the loader;
// each reads as its empty value.
TEST_F(PresentationTablesTest, MalformedColumnsReadAsTheirEmptyValues) {
    // Row 1 is well formed, to show that bad neighbours do not disturb it. The others give numbers
    // for texts, texts for numbers, null, a list, an object, a fraction and a number beyond 32
    // bits.
    WriteTable(kResFile, R"([
        {"ID": 1, "Name": "good", "Res": "a.png", "TextureResType": 1, "Data": "{3,7,12}", "Res_cn": "b.png"},
        {"ID": 2, "Name": 5, "Res": null, "TextureResType": "1", "Data": 12, "Res_cn": ["x"]},
        {"ID": 3, "TextureResType": 1.5, "Data": "3,7"},
        {"ID": 4, "Name": {"a": 1}, "TextureResType": 4294967296, "Data": "{a,7,}"},
        {"ID": 5, "TextureResType": null, "Data": "{}"},
        "not a row",
        [6],
        {"ID": "7", "Name": "id as text"}
    ])");
    LoadAll();
    const StaticRes *good = images()->static_res(1);
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->id(), 1);
    EXPECT_EQ(good->name(), "good");
    EXPECT_EQ(good->data(), (std::vector<int>{3, 7, 12}));
    EXPECT_EQ(good->res_cn(), "b.png");

    // Row 2 gives a number where a text is wanted, and row 3 a text without braces: both lists are
    // empty. In row 4 "{a,7,}" keeps its three places, and the unreadable "a" and the empty last
    // place become 0, which gives 0, 7, 0.
    const struct {
        int id;
        std::vector<int> data;
    } cases[] = {{2, {}}, {3, {}}, {4, {0, 7, 0}}, {5, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.id));
        const StaticRes *row = images()->static_res(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id(), c.id);
        EXPECT_EQ(row->name(), "");
        EXPECT_EQ(row->res(), "");
        EXPECT_EQ(row->res_cn(), "");
        // The texture type is 0 whether the value is the text "1", the fraction 1.5, 4294967296 or
        // null. A fraction is not cut down to 1.
        EXPECT_EQ(row->texture_res_type(), 0);
        EXPECT_EQ(row->data(), c.data);
    }
    // Elements that are not objects are skipped; an id that is not an integer reads as 0.
    ASSERT_NE(images()->static_res(0), nullptr);
    EXPECT_EQ(images()->static_res(0)->name(), "id as text");
    // The six rows are ids 1 to 5 and the one that landed under 0. The bare text and the list [6]
    // have added none.
    EXPECT_EQ(images()->static_res_tbl().size(), 6u);
}

// The later row replaces the earlier one as a whole; the columns are not merged.
TEST_F(PresentationTablesTest, ALaterRowWithTheSameIdReplacesTheEarlierOne) {
    WriteTable(kAudioFile, R"([
        {"ID": 8, "Name": "first", "File": "first", "PlayType": 0, "Loop": 0},
        {"ID": 8, "Name": "second", "File": "second", "PlayType": 1, "Loop": 1}
    ])");
    WriteTable(kViewFile, R"([
        {"ID": 3, "Name": "first", "Edit": 1, "Bg": 0, "Load": "{1}"},
        {"ID": 3, "Name": "second", "Edit": 2, "Bg": 0, "Load": "{}"}
    ])");
    LoadAll();
    ASSERT_EQ(audios()->audios().size(), 1u);
    EXPECT_EQ(audios()->audio(8)->file(), "second");
    EXPECT_FALSE(audios()->audio(8)->loop());
    ASSERT_EQ(views()->static_screen_tbl().size(), 1u);
    EXPECT_EQ(views()->static_view(3)->edit(), 2);
    // The first row's load list {1} is gone, not carried over into the second row, whose list is
    // empty.
    EXPECT_TRUE(views()->static_view(3)->load().empty());
    // Lookups never add rows.
    EXPECT_EQ(views()->static_view(4), nullptr);
    EXPECT_EQ(views()->static_screen_tbl().size(), 1u);
}

TEST_F(PresentationTablesTest, ShutdownEmptiesEveryPresentationTableButTheTexts) {
    WriteTable(kAudioFile, R"([{"ID": 1, "File": "a"}])");
    WriteTable(kResFile, R"([{"ID": 1, "Res": "a.png"}])");
    WriteTable(kAniFile, R"([{"ID": 1, "AniName": "a"}])");
    WriteTable(kParticleFile, R"([{"ID": 1, "Name": "a"}])");
    WriteTable(kLoadResFile, R"([{"ID": 1, "File": "a"}])");
    WriteTable(kViewFile, R"([{"ID": 1, "Edit": 1}])");
    WriteTable(kShopFile, R"([{"ClassID": 1}])");
    WriteTable(kStringFile, R"([{"ID": 1, "Text": "kept"}])");
    WriteTable(kFramesEventFile, R"([{"ID": 1, "FrameName": "a"}])");
    LoadAll();
    // At least one table is seen to be filled before Clear, so the null results below are not
    // merely those of a load that brought nothing.
    ASSERT_NE(particles()->particle(1), nullptr);
    ConfigManager::SharedConfigManager()->Clear();
    EXPECT_EQ(audios()->audio(1), nullptr);
    EXPECT_EQ(images()->static_res(1), nullptr);
    EXPECT_EQ(anis()->ani(1), nullptr);
    EXPECT_EQ(particles()->particle(1), nullptr);
    EXPECT_EQ(load_res()->load_res(1), nullptr);
    EXPECT_EQ(views()->static_view(1), nullptr);
    EXPECT_EQ(shop()->static_shop_item(1), nullptr);
    EXPECT_EQ(frame_events()->frame_event(1), nullptr);
    // The lookup by name forgets its rows along with the lookup by id, and falls back to 0, its
    // answer for an unknown name.
    EXPECT_EQ(frame_events()->frame_event_id("a"), 0);
    // The texts outlive Clear, so text lookups still work after the other tables are empty.
    ASSERT_NE(texts()->game_string(1), nullptr);
    EXPECT_EQ(texts()->game_string(1)->text(), "kept");
}

// The shipped sample: every table has rows, and what the rows point at is there.
TEST_F(PresentationTablesTest, TheShippedSampleDataHoldsConsistentRows) {
    // The resource root is moved to the shipped resources before loading, so the tables come from
    // there and not from the fixture files that SetUp wrote.
    engine::FileUtils::getInstance()->setResourceRoot(std::string(PET_RESOURCES_DIR));
    engine::FileUtils::getInstance()->addSearchPath("data");
    LoadAll();
    EXPECT_FALSE(audios()->audios().empty());
    EXPECT_FALSE(anis()->anis().empty());
    EXPECT_FALSE(frame_events()->frames_events().empty());
    EXPECT_FALSE(texts()->game_strings().empty());
    EXPECT_FALSE(load_res()->load_res_tbl().empty());
    EXPECT_NE(particles()->particle(1), nullptr);
    EXPECT_FALSE(images()->static_res_tbl().empty());
    EXPECT_FALSE(shop()->static_shop_tbl().empty());
    ASSERT_FALSE(views()->static_screen_tbl().empty());
    for (const auto &entry : views()->static_screen_tbl()) {
        SCOPED_TRACE("view " + std::to_string(entry.first));
        EXPECT_NE(entry.second->GetViewEditPath(), "");
        // A view may do without a background by giving 0. Only a view that names one must have a
        // path for it.
        if (entry.second->bg() != 0) {
            EXPECT_NE(entry.second->GetViewBgResPath(), "");
        }
        // The list holds the background, the load list and the layout, so this one loop follows
        // every resource reference of the view.
        for (int id : entry.second->GetLoadResIds()) EXPECT_NE(load_res()->load_res(id), nullptr) << id;
        // The lookup gives the lowest view that edits a layout, so this also demands that no two
        // shipped views share one. If they did, the higher view would get the other's pointer back
        // and fail here.
        EXPECT_EQ(views()->GetStaticViewFromeEditId(entry.second->edit()), entry.second);
    }
    for (const auto &entry : shop()->static_shop_tbl()) {
        EXPECT_NE(images()->static_res(entry.second->icon_tex_id()), nullptr) << "shop item " << entry.first;
    }
    for (const auto &entry : texts()->game_strings()) {
        EXPECT_NE(entry.second->text_cn(), "") << "text " << entry.first;
    }
    // The path getters report missing resources, so a dangling reference met in the loops above
    // would show up here too.
    EXPECT_EQ(FailedChecks(), 0u);
}

}  // namespace
