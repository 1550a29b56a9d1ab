// The pet's need cycle: a need shown, timed out and followed by the next one; items that end it,
// hide its bubble or meet it; which missions may become the need; the help behind the bubble.
#include <gtest/gtest.h>

#include <string>

#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/GameObject.h"
#include "Implementary/GameObject/Mission/NeedsCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "support/FrameMenuLayout.h"
#include "support/WorldShellsFixture.h"

namespace {

// Table numbers that FixtureFiles::TableFile turns into the name of the file to overwrite. A test
// must write its tables before the launch, so that the launched game finds them.
const int kRandomTable = 20;
const int kMissionTable = 21;
const int kShopTable = 15;
const int kEconomyTable = 19;

// Entry 1 decides whether a locked item may be the need: with no cost its roll never refills, so a
// locked item is never preferred.
const char *const kNeverPreferLocked = R"([
  {"ClassID": 1, "Group": 1, "WeightMin": 1, "WeightMax": 100, "WeightConsume": 0, "WeightDefault": 50}
])";
// Every roll sinks below the minimum and refills: a locked item is preferred.
const char *const kAlwaysPreferLocked = R"([
  {"ClassID": 1, "Group": 1, "WeightMin": 100, "WeightMax": 100, "WeightConsume": 1, "WeightDefault": 100}
])";

// Builds one row of the mission table. The parameter goes between quotes as it is, so it must hold
// no quote itself. A need is numbered one below its row's ClassID: Mission(4, ...) is need 3.
std::string Mission(int id, int process, const std::string &parm) {
    return "{\"ClassID\": " + std::to_string(id) + ", \"ProcessId\": " + std::to_string(process) +
           ", \"Parm\": \"" + parm + "\", \"CoolDown\": 60, \"RandomId\": 5, \"EconomyId\": 0, \"ResId\": 0}";
}

class NeedCycleTest : public WorldShellsFixture {
protected:
    // Missions are given as the rows of a JSON array.
    void LaunchWith(const std::string &missions, const char *random = kNeverPreferLocked) {
        // Only the outer brackets are added here, so a caller with several rows must put the
        // commas between them itself.
        files_.Write(FixtureFiles::TableFile(kMissionTable), "[" + missions + "]");
        files_.Write(FixtureFiles::TableFile(kRandomTable), random);
        Launch();
    }

    // Fetched again on each call and never kept, so a test that resets the game and launches it
    // again in a loop does not hold a pointer from before the reset.
    static NeedsCollection *needs() { return RuntimeInfo::SharedNeedsCollection(); }
    static engine::Scene *scene() { return engine::Director::getInstance()->getRunningScene(); }
    // The time-out of a need is an action with this tag on the running scene, so finding the
    // action means that a time-out is pending. A scene must be running when this is called.
    static bool Checking() { return scene()->getActionByTag(NeedsCollection::kCheckNeedTag) != nullptr; }
    // The frames of the seconds, less one: the moment just before a wait is over.
    void AlmostAdvance(double seconds) { harness_.step(static_cast<int>(seconds * 60.0 + 0.5) - 1); }
};

// A comb need (type 0) and a shower need (type 1), both served by any item of the mission's kind.
const std::string kTwoCareNeeds = Mission(1, 1, "{1,-1,-1,1}");

// The table has a single mission, so need 0 is the only candidate and the second draw has to bring
// it again.
TEST_F(NeedCycleTest, ANeedNobodyMeetsHidesAfter25SecondsAndTheNextFollows8SecondsLater) {
    LaunchWith(kTwoCareNeeds);
    EXPECT_TRUE(needs()->NeedStart());
    EXPECT_EQ(needs()->cur_need(), 0);
    EXPECT_EQ(Count("GameContent::RefreshRoleNeed 0"), 1u);
    EXPECT_EQ(Count("GameContent::EnterTips"), 1u);
    EXPECT_TRUE(Checking());

    // At 60 frames a second, 25 s are 1500 frames: 1499 pass here with the need still up, and the
    // single step after them is the 1500th. The pair pins the limit to one frame.
    AlmostAdvance(25.0);
    EXPECT_TRUE(needs()->need_active());
    harness_.step(1);
    EXPECT_FALSE(needs()->need_active());
    EXPECT_EQ(needs()->cur_need(), -1);
    EXPECT_EQ(Count("GameContent::ExitTips"), 1u);
    EXPECT_FALSE(Checking());

    // The 8 s count from the frame of the time-out: 479 frames without a need, then the 480th
    // shows it.
    AlmostAdvance(8.0);
    EXPECT_FALSE(needs()->need_active());
    harness_.step(1);
    EXPECT_TRUE(needs()->need_active());
    EXPECT_EQ(needs()->cur_need(), 0);
    EXPECT_EQ(Count("GameContent::EnterTips"), 2u);
    EXPECT_TRUE(Checking()) << "a fresh 25-s check";

    needs()->NeedEnd();
    EXPECT_FALSE(needs()->need_active());
    EXPECT_FALSE(Checking());
    // Longer than the 25 s of a check and the 8 s wait together, so a timer that outlived NeedEnd
    // would have shown a bubble by now.
    harness_.advance(40.0);
    EXPECT_EQ(Count("GameContent::EnterTips"), 2u) << "the cycle stays ended";
}

TEST_F(NeedCycleTest, PickingUpTheNeededItemEndsTheNeedWithoutPointsAndTheNextComes15SecondsLater) {
    LaunchWith(kTwoCareNeeds);
    needs()->NeedStart();
    // Leaves 23 s on the first need's check, more than the 15 s wait tested below, so the time-out
    // cannot bring the next need early.
    harness_.advance(2.0);

    // True says that the item is the one needed. The need is cleared at the pick-up, but nothing
    // is credited yet: no fulfil call is logged and the bar stays at 0.
    EXPECT_TRUE(needs()->NeedItemStart(static_cast<EGameMissionType>(0), false));
    EXPECT_FALSE(needs()->need_active());
    EXPECT_EQ(needs()->cur_need(), -1);
    EXPECT_EQ(Count("GameContent::ExitTips"), 1u) << "hidden once, by the time-out";
    EXPECT_EQ(Count("GameContent::FulfilRoleNeed"), 0u);
    EXPECT_EQ(economy()->bar_progress(), 0);

    AlmostAdvance(15.0);
    EXPECT_FALSE(needs()->need_active());
    harness_.step(1);
    EXPECT_TRUE(needs()->need_active());
}

TEST_F(NeedCycleTest, AnotherItemHidesTheBubbleWhileHeldUnlessItMayServeTheNeedAndReleaseShowsItAgain) {
    LaunchWith(kTwoCareNeeds);
    needs()->NeedStart();
    const EGameMissionType other = static_cast<EGameMissionType>(5);

    // The need itself stays active; only its bubble goes. The release with the same last argument
    // has to bring the bubble back, which raises the EnterTips count from 1 to 2.
    EXPECT_FALSE(needs()->NeedItemStart(other, false));
    EXPECT_TRUE(needs()->need_active());
    EXPECT_EQ(Count("GameContent::ExitTips"), 1u);
    EXPECT_FALSE(needs()->NeedItemEnd(
        other, []() { return false; }, false));
    EXPECT_EQ(Count("GameContent::EnterTips"), 2u);

    // With true as the last argument the bubble was never hidden, so the release has nothing to
    // show again and both counts stay where they were, at 1 and 2.
    EXPECT_FALSE(needs()->NeedItemStart(other, true));
    EXPECT_EQ(Count("GameContent::ExitTips"), 1u) << "an item that may serve the need keeps the bubble";
    EXPECT_FALSE(needs()->NeedItemEnd(
        other, []() { return true; }, true));
    EXPECT_EQ(Count("GameContent::EnterTips"), 2u);

    EXPECT_FALSE(needs()->NeedItemStart(static_cast<EGameMissionType>(-1), false))
        << "an item without a mission ends nothing";
    EXPECT_TRUE(needs()->need_active());
}

TEST_F(NeedCycleTest, TheNeedsToolMeetsItFor20PointsAnotherToolOrAFailedCheckDoesNot) {
    LaunchWith(kTwoCareNeeds);
    needs()->NeedStart();
    const EGameMissionType need = static_cast<EGameMissionType>(0);

    // The releases that fail come first, each missing one condition, because the one that succeeds
    // clears the need and would leave nothing to test them on.
    EXPECT_FALSE(needs()->NeedItemEnd(
        static_cast<EGameMissionType>(7), []() { return true; }, false))
        << "another tool's mission";
    // The result does not tell whether the need was met: the right tool returns true even when its
    // check fails. That is why need_active and the bar are looked at as well.
    EXPECT_TRUE(needs()->NeedItemEnd(
        need, []() { return false; }, false))
        << "the need's tool, check failed";
    EXPECT_TRUE(needs()->need_active());
    // A default-constructed check holds no function to call. It counts as not met and, unlike a
    // check that fails, gives false.
    EXPECT_FALSE(needs()->NeedItemEnd(need, NeedsCollection::Check(), false)) << "an empty check";
    EXPECT_TRUE(needs()->need_active());
    EXPECT_EQ(economy()->bar_progress(), 0);

    EXPECT_TRUE(needs()->NeedItemEnd(
        need, []() { return true; }, false));
    EXPECT_FALSE(needs()->need_active());
    EXPECT_EQ(Count("GameContent::FulfilRoleNeed 0"), 1u);
    // The stored points change at once, while the bar on the screen is compared only after the
    // wait below, when the flying amount has arrived.
    EXPECT_EQ(economy()->bar_progress(), 20);
    EXPECT_FALSE(Checking()) << "the met need's check is cancelled";
    EXPECT_FALSE(needs()->NeedItemEnd(
        need, []() { return true; }, false))
        << "no need is active";

    // A met need is followed after 5 s, or 300 frames, against 15 s after a pick-up and 8 s after
    // a time-out.
    AlmostAdvance(5.0);
    EXPECT_FALSE(needs()->need_active());
    harness_.step(1);
    EXPECT_TRUE(needs()->need_active());
    EXPECT_EQ(economy()->bar_progress(), 20);
    // 20 points are a fifth of the bar, so the fill is 66 * 0.2 = 13.2 high.
    EXPECT_FLOAT_EQ(FrameMenuBarHeight(frame_menu_), 66.0f * 0.2f) << "the amount flew to the bar";
}

// Points that fill the bar run the pass, whose end shows the next need before the met need's report
// returns: the bubble that stays is the new need's.
TEST_F(NeedCycleTest, ANeedWhoseCreditFillsTheBarLeavesTheNextNeedsBubbleShown) {
    LaunchWith(kTwoCareNeeds);
    // Brings the bar to 80 beforehand, so the 20 points of the met need make 100 and fill it,
    // which sets off the pass.
    economy()->IsAddProgressFull(80);
    economy()->AddUserProgress(80);
    needs()->NeedStart();
    // Drops the EnterTips of the first need from the log. Without this the list below could end on
    // a bubble shown before the need was met.
    engine::Log::clear();
    EXPECT_TRUE(needs()->NeedItemEnd(
        static_cast<EGameMissionType>(0), []() { return true; }, false));
    // The amounts fly to the bar before the pass plays.
    harness_.advance(4.0);
    ASSERT_EQ(Count("GameContent::EnterRolePass"), 1u);
    ASSERT_EQ(Count("GameContent::ExitRolePass"), 1u) << "the pass ran to its end";
    EXPECT_TRUE(needs()->need_active());
    // Collects the calls that show and hide the bubble in the order they came. Counts would not do
    // here, as only the last call tells whether the bubble is still up.
    std::vector<std::string> tips;
    for (const engine::LogEntry &entry : engine::Log::entries()) {
        if (entry.text.rfind("GameContent::", 0) == 0 && entry.text.find("Tips") != std::string::npos)
            tips.push_back(entry.text);
    }
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "GameContent::EnterTips");
}

// Two chains run side by side here: the pick-up at 20 s plans a need for 20 + 15 = 35 s, and the
// first need's time-out at 25 s plans one for 25 + 8 = 33 s.
TEST_F(NeedCycleTest, ATimeOutAfterAPickUpLetsBothNextNeedsComeAndTheLaterRestartsTheCheck) {
    LaunchWith(kTwoCareNeeds);
    needs()->NeedStart();
    harness_.advance(20.0);
    needs()->NeedItemStart(static_cast<EGameMissionType>(0), false);  // next need at 35 s
    harness_.advance(5.0);                                            // the 25-s check: next at 33 s
    // The first ExitTips came from the pick-up and the second from the time-out: picking the item
    // up does not cancel the 25-s check, whereas meeting the need does.
    EXPECT_EQ(Count("GameContent::ExitTips"), 2u);
    harness_.advance(8.0);
    EXPECT_EQ(Count("GameContent::EnterTips"), 2u) << "shown at 33 s";
    harness_.advance(2.0);
    EXPECT_EQ(Count("GameContent::EnterTips"), 3u) << "shown again at 35 s";
    // Tells the two checks apart. One counted from 33 s would end the need at 58 s, but this wait
    // runs to one frame short of 60 s and the need must still be up.
    AlmostAdvance(25.0);
    EXPECT_TRUE(needs()->need_active()) << "the check runs from 35 s";
    harness_.step(1);
    EXPECT_FALSE(needs()->need_active());
}

TEST_F(NeedCycleTest, AnOutfitChosenForTheNeedEndsItAndAnotherOutfitDoesNot) {
    const char *const shop = R"([
      {"ClassID": 40, "ObjectType": 5, "ObjectID": 2, "UnlockType": 0, "EconomyID": 0},
      {"ClassID": 41, "ObjectType": 5, "ObjectID": 3, "UnlockType": 0, "EconomyID": 0}
    ])";
    files_.Write(FixtureFiles::TableFile(kShopTable), shop);
    // The first number of the parameter is the ClassID of a shop row, so outfit 40 is the needed
    // one and 41 is not. The shop table has to be written before this call, which launches the
    // game.
    LaunchWith(Mission(1, 3, "{40,1}"));
    ASSERT_TRUE(needs()->NeedStart());

    // NeedItemStartCloth takes the shop row's ClassID, not a mission type as NeedItemStart does.
    needs()->NeedItemStartCloth(41);
    EXPECT_TRUE(needs()->need_active());
    needs()->NeedItemStartCloth(40);
    EXPECT_FALSE(needs()->need_active());
    AlmostAdvance(15.0);
    EXPECT_FALSE(needs()->need_active());
    harness_.step(1);
    EXPECT_TRUE(needs()->need_active());
}

// Which missions may become the need, each case a single candidate or none.
TEST_F(NeedCycleTest, OnlyMissionsThatCanStillBeMetBecomeTheNeed) {
    // The expected need is the row's ClassID less one, or -1 where the only mission is refused.
    // The same value gives the expected result of NeedStart.
    struct Case {
        const char *what;
        std::string missions;
        bool rated;
        int need;
    };
    const Case cases[] = {
        {"an ordinary mission", Mission(1, 1, "{1,-1,-1,1}"), false, 0},
        {"a photography mission", Mission(4, 4, "{0}"), false, 3},
        {"never a need", Mission(1, 8, "{0}"), false, -1},
        {"the comment need before rating", Mission(4, 7, "{0}"), false, 3},
        {"the comment need once rated", Mission(4, 7, "{0}"), true, -1},
        {"a shop item without a row", Mission(1, 3, "{99,1}"), false, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh game. WriteGameData comes before the case's own tables, so
        // that these win over whatever it wrote for the same files.
        ResetGameState();
        files_.WriteGameData();
        files_.Write(FixtureFiles::TableFile(kMissionTable), "[" + c.missions + "]");
        files_.Write(FixtureFiles::TableFile(kRandomTable), kNeverPreferLocked);
        Launch();
        // The candidates are judged when a need is drawn, so the rating has to be set after the
        // launch and before NeedStart.
        if (c.rated) UserInfo::SharedUserInfo()->RateGame();
        EXPECT_EQ(needs()->NeedStart(), c.need >= 0);
        EXPECT_EQ(needs()->cur_need(), c.need);
        needs()->NeedEnd();
    }
}

TEST_F(NeedCycleTest, ALockedItemIsTheNeedOnlyWhenTheRollPrefersIt) {
    // Mission 1 uses shop item 40 (locked), mission 2 shop item 41 (free from the start).
    const std::string missions = Mission(1, 3, "{40,1}") + ",\n" + Mission(2, 3, "{41,1}");
    // Item 40 has UnlockType 1 and an economy entry that costs 100 coins, which keeps it locked in
    // a new game. Item 41 has UnlockType 0 and no cost.
    const char *const shop = R"([
      {"ClassID": 40, "ObjectType": 5, "ObjectID": 2, "UnlockType": 1, "LimitType": 1, "EconomyID": 50},
      {"ClassID": 41, "ObjectType": 5, "ObjectID": 3, "UnlockType": 0, "LimitType": 1, "EconomyID": 51}
    ])";
    const char *const entries =
        R"([{"ClassID": 50, "Type": 5, "ConsumeCoin": 100}, {"ClassID": 51, "Type": 5}])";
    struct Case {
        const char *random;
        int need;
    };
    // With the first table the weight stays at 50, as a roll consumes 0, and never falls below its
    // minimum of 1. With the second, a roll takes 100 to 99, below the minimum of 100, so it
    // refills every time and the locked mission 1, need 0, is taken.
    const Case cases[] = {{kNeverPreferLocked, 1}, {kAlwaysPreferLocked, 0}};
    for (const Case &c : cases) {
        ResetGameState();
        files_.WriteGameData();
        files_.Write(FixtureFiles::TableFile(kShopTable), shop);
        files_.Write(FixtureFiles::TableFile(kEconomyTable), entries);
        LaunchWith(missions, c.random);
        // The choice must hold on every draw and not by luck on the first. NeedStart draws anew
        // even while a need is active, so no NeedEnd is needed between the rounds.
        for (int round = 0; round < 5; ++round) {
            ASSERT_TRUE(needs()->NeedStart());
            EXPECT_EQ(needs()->cur_need(), c.need) << "round " << round;
        }
        needs()->NeedEnd();
    }
}

TEST_F(NeedCycleTest, TappingAMoreNeedOpensTheHostsPageAndMeetsItAndItIsNotAskedAgainThisRun) {
    LaunchWith(Mission(2, 5, "{0}"));
    ASSERT_TRUE(needs()->NeedStart());
    ASSERT_EQ(needs()->cur_need(), NeedsCollection::kMoreMission);

    // For this need the help is also what meets it: opening the page credits the 20 points,
    // whereas the help for an item only leads the player to it.
    needs()->AutoNeedHelper();
    EXPECT_EQ(harness_.host().countCalls("More"), 1u);
    EXPECT_FALSE(needs()->need_active());
    EXPECT_TRUE(needs()->more_done());
    EXPECT_EQ(Count("GameContent::FulfilRoleNeed 1"), 1u);
    EXPECT_EQ(economy()->bar_progress(), 20);

    // 5 s is the wait after a met need, so another one would show now if there were a candidate
    // left.
    harness_.advance(5.0);
    EXPECT_FALSE(needs()->need_active()) << "the only candidate is done";
    EXPECT_FALSE(needs()->NeedStart());
}

TEST_F(NeedCycleTest, TheHelpForAGoodSwitchesToTheToyRoomAndPagesTheToyList) {
    const char *const shop =
        R"([{"ClassID": 40, "ObjectType": 5, "ObjectID": 5, "UnlockType": 0, "EconomyID": 0}])";
    files_.Write(FixtureFiles::TableFile(kShopTable), shop);
    LaunchWith(Mission(1, 3, "{40,1}"));
    // Starts in the shower room, so that the help has to change rooms before it can page the toy
    // list.
    RuntimeInfo::SharedRuntimeInfo()->EnterGameRoom(kRoomShower);
    harness_.step(1);
    ASSERT_TRUE(needs()->NeedStart());

    needs()->AutoNeedHelper();
    EXPECT_EQ(Count("GameMenu::HandleRoomSelect 0"), 1u);
    EXPECT_EQ(Count("GameMenu::HandleRoomSelectComplete 0"), 1u);
    // The page turns on the 90th frame after the tap, so none has turned after 89. ObjectID 5 in
    // the shop row is good 4, counted from 0.
    AlmostAdvance(1.5);
    EXPECT_EQ(Count("GameMenu::HandleInteractiveArrowDown"), 0u);
    harness_.step(1);
    EXPECT_EQ(Count("GameMenu::HandleInteractiveArrowDown"), 1u) << "good 4 is on the second page";
    EXPECT_TRUE(needs()->need_active()) << "help does not meet the need";
}

TEST_F(NeedCycleTest, TheHelpForACareToolSwitchesToTheShowerPagesTheToolListAndRocksTheTool) {
    // Prop 5 (a care tool) is on the care-tool list's second page.
    files_.Write(FixtureFiles::TableFile(9), R"([{"ClassID": 6, "SubType": 1, "MissionID": "{1}"}])");
    files_.Write(FixtureFiles::TableFile(kShopTable),
                 R"([{"ClassID": 40, "ObjectType": 3, "ObjectID": 6, "UnlockType": 0, "EconomyID": 0}])");
    LaunchWith(Mission(1, 3, "{40,1}"));
    // Props count from 0 and rows from 1, so prop 5 is the row with ClassID 6 that the shop item
    // names.
    GameObject *tool = RuntimeInfo::SharedPropCollection()->game_prop(static_cast<EGamePropType>(5));
    ASSERT_NE(tool, nullptr);
    // The tool gets a node of its own, because its rocking can be seen only as an action running
    // on that node.
    engine::Node *node = engine::Node::create();
    screen_->addChild(node);
    tool->InitObj(node, true);
    ASSERT_TRUE(needs()->NeedStart());

    needs()->AutoNeedHelper();
    EXPECT_EQ(Count("GameMenu::HandleRoomSelectComplete 1"), 1u);
    // From here the steps follow 0.1 s apart: up at 1.5 s, up again at 1.6 s, down at 1.7 s and
    // the rocking at 1.8 s.
    harness_.advance(1.5);
    EXPECT_EQ(Count("GameMenu::HandleShowerArrowUp"), 1u);
    harness_.advance(0.1);
    EXPECT_EQ(Count("GameMenu::HandleShowerArrowUp"), 2u);
    EXPECT_EQ(Count("GameMenu::HandleShowerArrowDown"), 0u);
    harness_.advance(0.1);
    EXPECT_EQ(Count("GameMenu::HandleShowerArrowDown"), 1u);
    // The tool must not rock before the paging is done, or the player could miss it on a page not
    // yet shown.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    harness_.advance(0.1);
    EXPECT_GT(node->getNumberOfRunningActions(), 0u) << "the tool rocks";
}

}  // namespace
