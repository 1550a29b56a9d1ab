// The monster collection: the kinds made from the rows, the bulk calls of the room stage and the
// questions the tool menu asks of the dress-up slots.
#include "Implementary/GameObject/Monster/GameControlMonster.h"
#include "Implementary/GameObject/Monster/GameGraphicsMonster.h"
#include "Implementary/GameObject/Monster/GameInvisibilityMonster.h"
#include "Implementary/GameObject/Monster/GameSkinMonster.h"
#include "Implementary/GameObject/Monster/GameSpineSlotMonster.h"
#include "MonsterWorldFixture.h"
#include "engine/platform/FileUtils.h"

namespace monsters_test {
namespace {

using MonsterCollectionTest = MonsterWorld;

// Row ids start at 1 and the collection counts from 0, so row id 4 is found at index 3. The eight
// rows cover SubType 0 to 7; the fixture fills ids 9 to 78 with plain rows.
TEST_F(MonsterCollectionTest, CreatesOneEntryPerRowWithTheKindOfItsSubType) {
    WriteMonsters({{1, MonsterRow(1, 0, "{0,0,0,0}", "[]")},
                   {2, MonsterRow(2, 1, "{0,0,0,0}", "[]")},
                   {3, MonsterRow(3, 2, "{0,0,0,0}", "[]")},
                   {4, MonsterRow(4, 3, "{0,0,0,0}", "[]")},
                   {5, MonsterRow(5, 4, "{0,0,0,0}", "[]")},
                   {6, MonsterRow(6, 5, "{0,0,0,0}", "[]")},
                   {7, MonsterRow(7, 6, "{0,0,0,0}", "[]")},
                   {8, MonsterRow(8, 7, "{0,0,0,0}", "[]")}});
    Launch();
    const std::vector<GameMonster *> &monsters = RuntimeInfo::SharedMonsterCollection()->game_monsters();
    // Eight written rows and 70 plain ones. The size is asserted because the lines below index
    // straight into the vector.
    ASSERT_EQ(monsters.size(), 78u);
    // typeid compares the exact dynamic type. A dynamic_cast to GameMonster would also succeed for
    // a derived kind and so could not tell a plain monster from the others.
    EXPECT_EQ(typeid(*monsters[0]), typeid(GameMonster));
    EXPECT_NE(dynamic_cast<GameControlMonster *>(monsters[1]), nullptr);
    EXPECT_NE(monsters[2]->cast_lively_monster(), nullptr);
    EXPECT_NE(monsters[3]->cast_skin_monster(), nullptr);
    EXPECT_NE(monsters[4]->cast_graphics_monster(), nullptr);
    EXPECT_NE(dynamic_cast<GameInvisibilityMonster *>(monsters[5]), nullptr);
    EXPECT_NE(dynamic_cast<GameSpineSlotMonster *>(monsters[6]), nullptr);
    // An unknown SubType keeps its index with no object.
    EXPECT_EQ(monsters[7], nullptr);
    EXPECT_EQ(monsters[0]->object_type(), kGameObjectMonster);
    EXPECT_EQ(monsters[0]->cast_lively_monster(), nullptr);
}

// With 78 entries the valid types are 0 to 77. The two ends are refused differently: -1 gives null
// without a failed check, while 78, the first type past the end, gives null and one log line.
TEST_F(MonsterCollectionTest, LooksMonstersUpByTypeAndLogsATypeAboveTheLast) {
    WriteMonsters({});
    Launch();
    MonsterCollection *collection = RuntimeInfo::SharedMonsterCollection();
    EXPECT_EQ(collection->game_monster(static_cast<EGameMonsterType>(77)), collection->game_monsters()[77]);
    engine::Log::clear();
    EXPECT_EQ(collection->game_monster(static_cast<EGameMonsterType>(-1)), nullptr);
    // This count has to be read before the lookup of type 78, which logs a line of its own.
    EXPECT_EQ(FailedChecks(), 0u);
    EXPECT_EQ(collection->game_monster(static_cast<EGameMonsterType>(78)), nullptr);
    EXPECT_EQ(GameLines("function:game_monster").size(), 1u);
}

TEST_F(MonsterCollectionTest, MissingRowsLeaveNullEntriesThatTheBulkCallsLogAndSkip) {
    // Only row 1 is there.
    files_.Write(FixtureFiles::TableFile(kMonsterTable), "[" + MonsterRow(1, 2, "{0,0,0,0}", "[]") + "]");
    // The launch log is kept here because the lines under test are written while the collection is
    // made: 78 types less the one row present leaves 77.
    Launch(false);
    EXPECT_EQ(GameLines("MonsterCollection function:InitGameMonsters").size(), 77u);
    BuildStage();
    EXPECT_EQ(State(Monster(0)), 1);
    MonsterCollection *collection = RuntimeInfo::SharedMonsterCollection();
    // BuildStage emptied the log after its own ready and activate pass, so the 77 lines counted
    // next come from this call alone.
    collection->MonstersGoReady();
    EXPECT_EQ(GameLines("function:MonstersGoReady").size(), 77u);
    collection->MonstersGoActive();
    EXPECT_EQ(GameLines("function:MonstersGoActive").size(), 77u);
    collection->MonstersClear();
    EXPECT_EQ(GameLines("function:MonstersClear").size(), 77u);
    // Clearing keeps the monster object in the collection but strips it: the state machine is gone
    // and the type is back to -1, so a cleared monster must be bound again before use.
    EXPECT_EQ(Monster(0)->fsm(), nullptr);
    EXPECT_EQ(Monster(0)->monster_type(), -1);
}

TEST_F(MonsterCollectionTest, EveryKindBindsAndTheBulkCallsReachIt) {
    // Control, skin and invisibility kinds.
    WriteMonsters({{15, MonsterRow(15, 5, "{0,0,0,0}", "[]")},
                   {16, MonsterRow(16, 1, "{0,0,0,0}", "[]")},
                   {17, MonsterRow(17, 3, "{0,0,0,0}", "[]")}});
    Launch();
    BuildStage();
    // Types are row ids less one, so rows 15, 16 and 17 are checked as types 14, 15 and 16.
    for (int type : {14, 15, 16}) {
        SCOPED_TRACE(type);
        GameMonster *monster = Monster(type);
        // The monsters bound by the stage share one node, the pet's skeleton, so a change to the
        // node through one monster is seen by the others.
        EXPECT_EQ(monster->node(), pet_);
        EXPECT_EQ(State(monster), 1) << "readied and activated with the others";
        EXPECT_TRUE(monster->IsMonsterCanCollision(nullptr));
    }
    RuntimeInfo::SharedMonsterCollection()->MonstersClear();
    EXPECT_EQ(Monster(14)->node(), nullptr);
    EXPECT_EQ(Monster(14)->fsm(), nullptr);
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(MonsterCollectionTest, AskingWhetherASlotShowsStopsAtTheFirstThatDoes) {
    std::map<int, std::string> rows;
    // Rows 14 to 19 become types 13 to 18, the slots that the question goes through. They are made
    // slot monsters here, so that no entry of another kind is logged.
    for (int id = 14; id <= 19; ++id) rows[id] = MonsterRow(id, 6, "{0,0,0,0}", "[]");
    // Only row 16, which is type 15, gets slot events, so it is the one slot that can be made to
    // show.
    rows[16] = MonsterRow(16, 6, "{0,0,0,0}", SlotEvents(true));
    WriteMonsters(rows);
    Launch();
    BuildStage();
    MonsterCollection *collection = RuntimeInfo::SharedMonsterCollection();
    EXPECT_FALSE(collection->IsSlotMonsterApear());
    auto *hat = dynamic_cast<GameSpineSlotMonster *>(Monster(15));
    ASSERT_EQ(hat->slot_name(), "skin_maozi");
    // Nothing shows after the stage is built, which the false answer above proves, so the true
    // answer below can only come from this call.
    hat->Appear(0, false);
    EXPECT_TRUE(collection->IsSlotMonsterApear());
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(MonsterCollectionTest, ASlotOfAnotherKindIsLoggedAndTheSearchStopsAtTheFirstShowingSlot) {
    std::map<int, std::string> rows;
    for (int id = 14; id <= 19; ++id) rows[id] = MonsterRow(id, 6, "{0,0,0,0}", "[]");
    // Row 18 becomes type 17 with SubType 2, a lively monster in the middle of the slots. Row 15,
    // type 14, comes before it and is the slot that will show.
    rows[18] = MonsterRow(18, 2, "{0,0,0,0}", "[]");
    rows[15] = MonsterRow(15, 6, "{0,0,0,0}", SlotEvents(true));
    WriteMonsters(rows);
    Launch();
    BuildStage();
    MonsterCollection *collection = RuntimeInfo::SharedMonsterCollection();
    // Type 17 is no slot: logged, and counted as not showing.
    EXPECT_FALSE(collection->IsSlotMonsterApear());
    EXPECT_EQ(GameLines("function:IsSlotMonsterApear").size(), 1u);
    // The first search found nothing showing and so walked past type 17 and logged it. Now type 14
    // shows, the search ends there, and type 17 is not reached: the count stays at 1.
    dynamic_cast<GameSpineSlotMonster *>(Monster(14))->Appear(0, false);
    EXPECT_TRUE(collection->IsSlotMonsterApear());
    EXPECT_EQ(GameLines("function:IsSlotMonsterApear").size(), 1u);
}

TEST_F(MonsterCollectionTest, TheRandomOrderListsEveryTypeAndRefusesAnIndexOutsideIt) {
    WriteMonsters({});
    Launch();
    MonsterCollection *collection = RuntimeInfo::SharedMonsterCollection();
    // The order is empty until InitRandomMonsterInfo fills it, so even index 0 lies outside, is
    // logged and gives -1.
    EXPECT_EQ(collection->GetRandomMonsterType(0), -1);
    EXPECT_EQ(GameLines("function:GetRandomMonsterType").size(), 1u);
    collection->InitRandomMonsterInfo(kMonsterRadomDefault);
    ASSERT_EQ(collection->monster_descending().size(), 78u);
    // In the default mode the last index, 77, holds type 77. Index 78 is the first one refused.
    EXPECT_EQ(collection->GetRandomMonsterType(77), 77);
    EXPECT_EQ(collection->GetRandomMonsterType(78), -1);
    // No control monster in the order.
    EXPECT_EQ(collection->GetRandomMonsterTypeForCabin(0), -1);
}

// The shipped sample data: every monster row is there, and the pet's skeleton carries them all.
TEST_F(MonsterCollectionTest, TheSampleDataSetMakesEveryMonsterAndItsPetSkeletonCarriesThem) {
    engine::FileUtils *files = engine::FileUtils::getInstance();
    // The lookups are pointed at the sample data before the launch, since the launch reads its
    // tables from there.
    files->setResourceRoot(std::string(PET_RESOURCES_DIR));
    // The launch's search paths.
    for (const char *path : {"ui", "ani", "data", "ui/bg640x960"}) files->addSearchPath(path);
    // The log must survive the launch, because the next line proves that no monster row was
    // reported missing.
    Launch(false);
    EXPECT_EQ(GameLines("MonsterCollection function:").size(), 0u);
    const std::vector<GameMonster *> &monsters = RuntimeInfo::SharedMonsterCollection()->game_monsters();
    ASSERT_EQ(monsters.size(), 78u);
    // The loop uses EXPECT so that one run names each missing monster instead of ending at the
    // first.
    for (size_t i = 0; i < monsters.size(); ++i) EXPECT_NE(monsters[i], nullptr) << "monster " << i;
    // BuildStage is not used because it places the fixture's own pet. The same order is kept by
    // hand: a running scene, a frame, the schedule, then the pet, the binding and the arrival.
    scene_ = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene_);
    Step();
    GlobalSchedule::Start(0.0f, 0.0f);
    pet_ = engine::SkeletonAnimation::createWithFile("ani/spine/role/role.json", "ani/spine/role/role.atlas");
    ASSERT_NE(pet_, nullptr);
    pet_->setPosition(kPetPosition);
    scene_->addChild(pet_);
    Bind();
    Arrive();
    EXPECT_EQ(State(Monster(0)), 1);
    EXPECT_TRUE(Monster(0)->IsMonsterCanCollision(nullptr));
    EXPECT_TRUE(pet_->isVisible());
    EXPECT_EQ(FailedChecks(), 0u);
}

}  // namespace
}  // namespace monsters_test
