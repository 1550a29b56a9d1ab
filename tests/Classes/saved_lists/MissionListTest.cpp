// Mission records: six states, counted steps and cool-downs, each change saved at once under the
// mission's own key of save slot 6 and read back by the next launch.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "Implementary/Data/Dynamic/MissionList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "SavedListsFixture.h"
#include "Shared/Tools/PlatformInterface.h"

namespace {

// 2024-03-10 08:00:00 local time.
std::time_t FixedNow() {
    std::tm when = {};
    // tm counts years from 1900 and months from 0, so 2 is March. A tm_isdst of -1 lets mktime
    // work out daylight saving for the local zone.
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 10;
    when.tm_hour = 8;
    when.tm_isdst = -1;
    return std::mktime(&when);
}

class MissionListTest : public SavedListsTest {
protected:
    // The clock is fixed first, since stamps and remaining times depend on it. The tables must be
    // written before LoadTables, and loaded before Initialize takes the targets and cool-downs
    // from the rows.
    void SetUp() override {
        engine::WallClock::setFixed(FixedNow());
        // ClassID is the mission type plus one, so row 1 is Mission(0). The last number in Parm is
        // the target and those before it are what a step must match: {4,5,6,3} means three steps
        // with 4, 5, 6.
        Table(kMissionTable, R"([
            {"ClassID": 1, "ProcessId": 1, "Parm": "{4,5,6,3}", "CoolDown": 600, "EconomyId": 5},
            {"ClassID": 2, "ProcessId": 2, "Parm": "{7,2}", "CoolDown": 30},
            {"ClassID": 3, "ProcessId": 2, "Parm": "{-1,2}"},
            {"ClassID": 4, "ProcessId": 5, "Parm": "{0}"}])");
        Table(
            17,
            R"([{"ID": 17, "Text": "New mission", "Text_cn": "cn17"}, {"ID": 18, "Text": "Come and see"}])");
        LoadTables();
        list_.Initialize();
    }
    void TearDown() override { PlatformInterface::PurgePlatformInterface(); }

    MissionInfo *Mission(int type) const { return list_.mission(EGameMissionType(type)); }
    // A mission's key is the slot key followed by its id. The default "(none)" tells a record that
    // was never written from one that is empty.
    std::string Record(int mission_id) const {
        return store()->getStringForKey(Key(kRecordMission) + std::to_string(mission_id), "(none)");
    }

    MissionList list_;
};

TEST_F(MissionListTest, ResetTakesTheTargetFromTheRowsParameters) {
    EXPECT_EQ(Mission(0)->process_info().target(), 3);
    EXPECT_EQ(Mission(1)->process_info().target(), 2);
    // The row gives {0}, yet the target is 1: a target below one is raised, so that a mission
    // still needs a step.
    EXPECT_EQ(Mission(3)->process_info().target(), 1);
    EXPECT_EQ(Mission(10)->process_info().target(), 1);  // no row
    EXPECT_EQ(Mission(0)->cooling_down_info().remaining(), 600.0f);
    EXPECT_TRUE(Mission(0)->IsReady());
    EXPECT_EQ(Mission(0)->process_info().GetProcessInfo(), "0/3");
    EXPECT_TRUE(store()->keys().empty());  // the launch reads and writes no record
}

TEST_F(MissionListTest, OnlyAnAcceptedMissionCountsStepsThatMatchItsRow) {
    struct Case {
        int type, process, a, b, c;
        bool counts;
    };
    // Row 1 needs process 1 with 4, 5, 6, so a missing (-1) or different third number does not
    // count. Row 3 has -1 as its own parameter, and even a step of -1 does not match it. Row 4 has
    // no parameters before its target, so the process alone decides. Type 10 has no row and counts
    // nothing.
    const Case cases[] = {
        {0, 1, 4, 5, 6, true},     {0, 1, 4, 5, -1, false},  {0, 2, 4, 5, 6, false},
        {0, 1, 4, 5, 7, false},    {1, 2, 7, -1, -1, true},  {1, 2, 8, -1, -1, false},
        {2, 2, -1, -1, -1, false}, {3, 5, -1, -1, -1, true}, {10, 1, 4, 5, 6, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.type << " process " << c.process);
        // Puts the missions back to ready with no steps done, so one case's count can't leak into
        // the next.
        list_.Reset();
        MissionInfo *mission = Mission(c.type);
        EXPECT_FALSE(mission->Handle(c.process, c.a, c.b, c.c));  // not accepted yet
        mission->Accept();
        EXPECT_EQ(mission->Handle(c.process, c.a, c.b, c.c), c.counts);
        EXPECT_EQ(mission->process_info().done(), c.counts ? 1 : 0);
    }

    list_.Reset();
    MissionInfo *two_steps = Mission(1);
    two_steps->Accept();
    two_steps->Handle(2, 7, -1, -1);
    EXPECT_FALSE(two_steps->IsHandleFulfil());
    two_steps->Handle(2, 7, -1, -1);
    EXPECT_TRUE(two_steps->IsHandleFulfil());
    EXPECT_TRUE(two_steps->Handle(2, 7, -1, -1));  // no cap at the target
    EXPECT_EQ(two_steps->process_info().GetProcessInfo(), "3/2");
    EXPECT_TRUE(two_steps->IsAccept());  // fulfilling is the caller's step
}

TEST_F(MissionListTest, EveryTransitionIsSavedUnderTheMissionsKey) {
    MissionInfo *mission = Mission(0);
    mission->Active();
    // A record starts with the state number. States 2 and 3 add the steps done, state 5 adds a
    // time stamp, and 1 and 4 stand alone.
    EXPECT_EQ(Record(1), "{1}");
    EXPECT_TRUE(mission->CanAccept());
    mission->Accept();
    EXPECT_EQ(Record(1), "{2,0}");
    mission->Handle(1, 4, 5, 6);
    EXPECT_EQ(Record(1), "{2,1}");
    mission->Fulfil();
    EXPECT_EQ(Record(1), "{3,1}");
    EXPECT_TRUE(mission->IsFulfil());

    // Cleared so that the call found below can only come from Commit.
    harness_.host().clearCalls();
    mission->Commit();
    EXPECT_EQ(Record(1), "{4}");
    EXPECT_TRUE(mission->IsCommit());
    // The new-mission reminder is due when the cool-down would end.
    const engine::HostCall *notify = harness_.host().lastCall("addNoticfy");
    ASSERT_NE(notify, nullptr);
    EXPECT_EQ(notify->args[0].asInt(), 111888);
    EXPECT_EQ(notify->args[1].asString(), "New mission");
    EXPECT_EQ(notify->args[5].asInt(), 600);

    mission->CoolingDown();
    const std::string stamp = mission->cooling_down_info().stamp();
    EXPECT_EQ(stamp.size(), 13u);
    EXPECT_EQ(stamp.substr(0, 4), "2024");
    EXPECT_EQ(Record(1), "{5," + stamp + "}");
    EXPECT_TRUE(mission->IsCoolingDown());
    // Changes to mission 1 must not create a record for its neighbour.
    EXPECT_EQ(Record(2), "(none)");
}

TEST_F(MissionListTest, ACoolDownCountsFrameTimeAndReadsAsHoursMinutesSeconds) {
    MissionInfo *mission = Mission(1);
    mission->Tick(5.0f);
    EXPECT_EQ(mission->cooling_down_info().remaining(), 30.0f);  // only a running cool-down counts
    mission->CoolingDown();
    // 60 * 29 frames take off about 29 of the 30 seconds. The next loop runs 61 frames and not 60,
    // to cover the rounding that builds up when 1/60 is subtracted as a float.
    for (int frame = 0; frame < 60 * 29; ++frame) mission->Tick(1.0f / 60.0f);
    EXPECT_TRUE(mission->IsCoolingDown());
    for (int frame = 0; frame < 61; ++frame) mission->Tick(1.0f / 60.0f);
    EXPECT_FALSE(mission->IsCoolingDown());
    float after_end = mission->cooling_down_info().remaining();
    mission->Tick(1.0f);
    EXPECT_EQ(mission->cooling_down_info().remaining(), after_end);

    struct Case {
        float seconds;
        const char *text;
    };
    // Fractions are cut off, not rounded: 3725.5 is 1 hour, 2 minutes and 5 seconds. Negative time
    // shows as zero, and hours may pass two digits. 1e20 is held at 2147483647 seconds, which
    // reads 596523:14:07.
    const Case cases[] = {{-5.0f, "00:00:00"}, {0.0f, "00:00:00"},       {3725.5f, "01:02:05"},
                          {59.9f, "00:00:59"}, {360000.0f, "100:00:00"}, {1e20f, "596523:14:07"}};
    for (const Case &c : cases) {
        MissionCoolingDownInfo cool_down;
        cool_down.Read(c.seconds);
        EXPECT_EQ(cool_down.GetCoolingDown(), c.text) << c.seconds;
    }
}

TEST_F(MissionListTest, RecordsComeBackOnTheNextLaunch) {
    Mission(0)->Accept();
    Mission(0)->Handle(1, 4, 5, 6);
    Mission(1)->CoolingDown();
    Mission(3)->Commit();

    struct Case {
        long seconds_later;
        float remaining;
    };
    // The remaining time is the row's 30 seconds less the clock time since the stamp: 10 seconds
    // later leaves 20, and 700 later leaves 0, not a negative number.
    const Case cases[] = {{0, 30.0f}, {10, 20.0f}, {30, 0.0f}, {700, 0.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.seconds_later);
        engine::WallClock::setFixed(FixedNow() + c.seconds_later);
        NewProcess();
        MissionList next;
        next.Initialize();
        // Initialize reads no records, so each mission has to be asked to read its own.
        for (int type = 0; type < kGameMissionCount; ++type)
            next.mission(EGameMissionType(type))->ReadMissionInfo();
        EXPECT_TRUE(next.mission(EGameMissionType(0))->IsAccept());
        EXPECT_EQ(next.mission(EGameMissionType(0))->process_info().done(), 1);
        EXPECT_EQ(next.mission(EGameMissionType(1))->state(), MissionInfo::kStateCoolDown);
        EXPECT_EQ(next.mission(EGameMissionType(1))->cooling_down_info().remaining(), c.remaining);
        // An expired cool-down keeps its state until something moves it on, so state() and
        // IsCoolingDown() differ once nothing remains.
        EXPECT_EQ(next.mission(EGameMissionType(1))->IsCoolingDown(), c.remaining > 0.0f);
        EXPECT_TRUE(next.mission(EGameMissionType(3))->IsCommit());
        EXPECT_TRUE(next.mission(EGameMissionType(2))->IsReady());
        EXPECT_EQ(FailedChecks(), 0u);
    }
}

TEST_F(MissionListTest, ADamagedRecordNeverBreaksTheMissionOrAnotherRecord) {
    struct Case {
        const char *text;
        int state, done;
        float remaining;
        bool reported;
    };
    // A state outside 0 to 5, or text with no state, is reported and leaves the mission ready. A
    // bad or missing step count reads as 0 without a report, a bad stamp counts as a finished
    // cool-down, and extra numbers are ignored.
    const Case cases[] = {
        {"{}", 0, 0, 600.0f, false},
        {"{9}", 0, 0, 600.0f, true},
        {"{-1,3}", 0, 0, 600.0f, true},
        {"nonsense", 0, 0, 600.0f, true},
        {"{2}", 2, 0, 600.0f, false},
        {"{3,-4}", 3, 0, 600.0f, false},
        {"{2,x}", 2, 0, 600.0f, false},
        {"{5}", 5, 0, 0.0f, false},
        {"{5,abc}", 5, 0, 0.0f, false},
        {"{1,2,3,4}", 1, 0, 600.0f, false},
        {"{2,2147483647}", 2, 2147483647, 600.0f, false},
    };
    const std::string key = Key(kRecordMission) + "1";
    store()->setStringForKey(Key(kRecordMission) + "2", "{3,1}");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The mission has to start from its defaults, because a rejected record leaves it as it
        // was. The log is cleared too, so FailedChecks() counts this case alone.
        list_.Reset();
        engine::Log::clear();
        store()->setStringForKey(key, c.text);
        MissionInfo *mission = Mission(0);
        mission->ReadMissionInfo();
        EXPECT_EQ(mission->state(), c.state);
        EXPECT_EQ(mission->process_info().done(), c.done);
        EXPECT_EQ(mission->cooling_down_info().remaining(), c.remaining);
        EXPECT_EQ(FailedChecks(), c.reported ? 1u : 0u);
        if (mission->IsAccept()) {
            // Counting on from the top of the range neither wraps nor stops the count being saved.
            EXPECT_TRUE(mission->Handle(1, 4, 5, 6));
            // For the case that starts at 2147483647, a wrapped count would be negative and fail
            // here.
            EXPECT_GE(mission->process_info().done(), 1);
        }
        EXPECT_EQ(Record(2), "{3,1}");
    }
}

}  // namespace
