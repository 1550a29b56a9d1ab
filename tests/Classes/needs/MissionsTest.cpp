// The mission objects: nothing creates them in a game, so the collection's per-frame work is empty;
// made by hand, each mission's machine follows its saved record through its life cycle.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Implementary/Data/Dynamic/MissionInfo.h"
#include "Implementary/GameObject/Mission/GameMission.h"
#include "Implementary/GameObject/Mission/MissionCollection.h"
#include "Implementary/Screen/Play/MissionView.h"
#include "Shared/Tools/Fsm.h"
#include "engine/platform/UserDefault.h"
#include "support/WorldShellsFixture.h"

namespace {

// 52 missions counting two presses of button 7 each, with a 10-s cool-down, drawn by entry 5.
std::string MissionRows() {
    // Builds the table as a JSON array, with a comma before each row but the first because JSON
    // allows none after the last.
    std::string rows = "[";
    for (int id = 1; id <= 52; ++id) {
        if (id > 1) rows += ",";
        rows +=
            "{\"ClassID\": " + std::to_string(id) +
            ", \"ProcessId\": 2, \"Parm\": \"{7,2}\", \"CoolDown\": 10, \"RandomId\": 5, \"EconomyId\": 0}";
    }
    return rows + "]";
}

// The missions' RandomId of 5 refers to the row with ClassID 5.
const char *const kRandomRows = R"([
  {"ClassID": 1, "Group": 1, "WeightMin": 1, "WeightMax": 100, "WeightConsume": 0, "WeightDefault": 50},
  {"ClassID": 5, "Group": 5, "WeightMin": 10, "WeightMax": 100, "WeightConsume": 30, "WeightDefault": 100}
])";

// A mission's state is held twice, in its saved record and in its state machine, and the machine
// catches up with the record over the next frames. Tests therefore step a few frames before they
// look at the machine.
class MissionsTest : public WorldShellsFixture {
protected:
    // Only writes the tables; each test calls Launch itself, so it can put saved records in place
    // first.
    void SetUp() override {
        files_.Write(FixtureFiles::TableFile(21), MissionRows());
        files_.Write(FixtureFiles::TableFile(20), kRandomRows);
    }
    // The collection is shared and outlives the test, so the missions made by hand must be removed
    // here.
    void TearDown() override {
        missions()->MissionsClear();
        missions()->ClearGameMissions();
    }

    static MissionCollection *missions() { return RuntimeInfo::SharedMissionCollection(); }
    static int MachineState(GameMission *mission) { return mission->fsm()->current_state_id(); }
};

TEST_F(MissionsTest, WithoutMissionsTheTickTheRecordRefreshAndTheProcessReportsDoNothing) {
    Launch();
    // Registered although nothing should reach it, so that a stray tip or cool-down report would
    // be noticed.
    MissionView *board = Register<MissionView>(MissionView::kViewId);
    const size_t checks = FailedChecks();
    harness_.advance(1.0);
    missions()->UpdateMissionRecord();
    // The same report that counts as a press in the next test; with no missions it must have no
    // effect.
    missions()->HandleMissionProcess(2, 7, -1, -1);
    std::vector<GameMission *> shown;
    missions()->GetDisplayMissions(shown, 3);
    EXPECT_TRUE(missions()->game_missions().empty());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(board->tip_queue_size(), 0u);
    EXPECT_TRUE(GameLines("MissionView::MissionCooldownComplete").empty());
    EXPECT_FALSE(board->IsShowMissionMenu());
    EXPECT_EQ(FailedChecks(), checks);
}

TEST_F(MissionsTest, AMissionsMachineFollowsItsRecordFromOfferToCoolDownAndStartsOverWhenItRunsOut) {
    Launch();
    MissionView *board = Register<MissionView>(MissionView::kViewId);
    ASSERT_TRUE(missions()->InitGameMissions());
    ASSERT_EQ(missions()->game_missions().size(), 52u);
    // Types count from 0 and saved records from 1, so type 0 is the mission saved under the suffix
    // "1".
    GameMission *mission = missions()->game_mission(static_cast<EGameMissionType>(0));
    ASSERT_NE(mission, nullptr);
    EXPECT_TRUE(mission->IsReady());

    mission->Active();
    EXPECT_TRUE(mission->Accept());
    // Gives the machine time to follow the record, which Accept has already changed.
    harness_.step(2);
    EXPECT_EQ(MachineState(mission), GameMission::kMissionStateAccept);
    EXPECT_TRUE(missions()->HasMissionAccept());

    missions()->HandleMissionProcess(2, 7, -1, -1);
    EXPECT_FALSE(mission->IsFulfil());
    // Button 8 is not the one the mission asks for, so this report adds neither progress nor a
    // tip.
    missions()->HandleMissionProcess(2, 8, -1, -1);
    missions()->HandleMissionProcess(2, 7, -1, -1);
    EXPECT_TRUE(mission->IsFulfil()) << "two counted presses";
    EXPECT_EQ(board->tip_queue_size(), 2u) << "one tip per counted press";
    EXPECT_EQ(MachineState(mission), GameMission::kMissionStateAccept) << "the count moves the record only";

    mission->Commit();
    harness_.step(3);
    EXPECT_EQ(MachineState(mission), GameMission::kMissionStateCoolingDown)
        << "commit moves on to cooling down";
    // The machine is already in its cooling state; this call puts the record there too, and the 10
    // s are measured from here.
    mission->CoolingDown();
    EXPECT_TRUE(mission->IsCoolingDown());
    harness_.advance(9.9);
    EXPECT_TRUE(mission->IsCoolingDown());
    EXPECT_TRUE(GameLines("MissionView::MissionCooldownComplete").empty());
    // Brings the total to 10.1 s, just past the 10 s cool-down, after 9.9 s was still too early.
    harness_.advance(0.2);
    EXPECT_TRUE(mission->IsReady()) << "the cool-down ran out";
    EXPECT_EQ(GameLines("MissionView::MissionCooldownComplete").size(), 1u);
    harness_.step(2);
    EXPECT_EQ(MachineState(mission), GameMission::kMissionStateReady);
    // The finished mission is saved as ready again, with no progress left over.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(FixtureFiles::RecordKey(6) + "1", ""),
              "{0}");
}

TEST_F(MissionsTest, AMissionStartsFromItsSavedRecord) {
    // Must be saved before the missions are created, as they read it then. The record stands for
    // an accepted mission with one press counted, as the checks below confirm.
    engine::UserDefault::getInstance()->setStringForKey(FixtureFiles::RecordKey(6) + "2", "{2,1}");
    Launch();
    missions()->InitGameMissions();
    // Type 1 belongs to the record with the suffix "2".
    GameMission *mission = missions()->game_mission(static_cast<EGameMissionType>(1));
    harness_.step(2);
    EXPECT_TRUE(mission->IsAccept());
    EXPECT_EQ(mission->mission_info()->process_info().done(), 1);
    EXPECT_EQ(MachineState(mission), GameMission::kMissionStateAccept);
    // Passes both when the mission has no node and when its node is hidden.
    EXPECT_FALSE(mission->node() && mission->node()->isVisible());
}

TEST_F(MissionsTest, TheBoardGetsItsShownMissionsFirstThenNewOnesMadeActive) {
    // An accepted mission with no press counted yet; suffix "5" makes it type 4.
    engine::UserDefault::getInstance()->setStringForKey(FixtureFiles::RecordKey(6) + "5", "{2,0}");
    Launch();
    missions()->InitGameMissions();
    std::vector<GameMission *> shown;
    missions()->GetDisplayMissions(shown, 3);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->mission_type(), 4) << "the accepted mission first";
    // A set drops duplicates, so a size of 3 proves that no mission was handed out twice.
    std::set<GameMission *> distinct(shown.begin(), shown.end());
    EXPECT_EQ(distinct.size(), 3u);
    EXPECT_TRUE(shown[1]->CanAccept());
    EXPECT_TRUE(shown[2]->CanAccept());
    // 52 missions less the accepted one and the two just drawn leaves 49.
    EXPECT_EQ(missions()->ready_candidates().size(), 49u);
}

}  // namespace
