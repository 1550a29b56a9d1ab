// The saved-state hub: the launch that builds every list from the tables and the save slots, the
// come-back reminder, the jigsaw, rating and tutorial records, and the shutdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/ERecordId.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/platform/HostValue.h"
#include "engine/platform/UserDefault.h"
#include "support/GameFixture.h"

namespace {

using engine::HostValue;

// Entry 7 is free from the start, 8 costs coins, 9 is a video unlock for the run; shop items 4 and 5
// are free but name no entry that exists.
const char *const kEconomyRows = R"([
  {"ClassID": 7, "Type": 2}, {"ClassID": 8, "Type": 2, "ConsumeCoin": 60}, {"ClassID": 9, "Type": 3}
])";
// EconomyID points at a ClassID of the economy rows above: 1 to 7, 2 to 8, 3 to 9. For 0 and 50
// the launch must pass over the row without a report, because the fresh-launch test allows no
// failed check beyond the props and monsters.
const char *const kShopRows = R"([
  {"ClassID": 1, "UnlockType": 0, "LimitType": 1, "EconomyID": 7},
  {"ClassID": 2, "UnlockType": 1, "LimitType": 1, "EconomyID": 8},
  {"ClassID": 3, "UnlockType": 3, "LimitType": 2, "EconomyID": 9},
  {"ClassID": 4, "UnlockType": 0, "LimitType": 1, "EconomyID": 0},
  {"ClassID": 5, "UnlockType": 0, "LimitType": 1, "EconomyID": 50}
])";
// Entry 6 turns completed passes into jigsaw pieces.
const char *const kRandomRows = R"([
  {"ClassID": 6, "Group": 5, "WeightMin": 10, "WeightMax": 100, "WeightConsume": 30, "WeightDefault": 40}
])";

// Counts its own destruction, to see the autorelease pool go.
class Probe : public engine::Ref {
public:
    // The flag belongs to the caller and must outlive the probe, since the destructor writes
    // through this pointer.
    explicit Probe(bool *destroyed) : destroyed_(destroyed) {}
    ~Probe() override { *destroyed_ = true; }

private:
    bool *destroyed_;
};

// SetUp writes the tables but does not launch. Each test calls Launch itself, so that it can first
// change a table, a save slot or what the host offers.
class UserInfoTest : public GameFixture {
protected:
    // The three tables go in after the general game data, so that these rows are the ones the
    // launch reads.
    void SetUp() override {
        files_.WriteGameData();
        files_.Write(FixtureFiles::TableFile(19), kEconomyRows);
        files_.Write(FixtureFiles::TableFile(15), kShopRows);
        files_.Write(FixtureFiles::TableFile(20), kRandomRows);
    }
    // UserInfo is one shared object, so lists left filled here would still be there when the next
    // test starts.
    void TearDown() override { user()->Clear(); }

    // Host calls are cleared first, so HostCalls() afterwards lists what this launch sent and
    // nothing older. The && keeps Initialize from running on tables that did not load.
    bool Launch() {
        harness_.host().clearCalls();
        return ConfigManager::SharedConfigManager()->LoadConfig() && user()->Initialize();
    }
    // Shutdown, then the same save folder read by a new process.
    void Relaunch() {
        // The order matters: the lists are emptied, then the values are flushed to the save
        // folder, and the store instance is dropped last, so the next getInstance() has to read
        // them back. It returns void because ASSERT_TRUE can't be used in a function that returns
        // a value.
        user()->Clear();
        ResetGameState();
        store()->flush();
        engine::UserDefault::destroyInstance();
        ASSERT_TRUE(Launch());
    }

    static UserInfo *user() { return UserInfo::SharedUserInfo(); }
    static EconomyList *economy() { return user()->GetEconomyList(); }
    static engine::UserDefault *store() { return engine::UserDefault::getInstance(); }
    static std::string Key(ERecordId slot) { return FixtureFiles::RecordKey(slot); }
    static EGameEconomyId Id(int id) { return static_cast<EGameEconomyId>(id); }

    // The names and arguments of the host calls, in order.
    std::vector<std::string> HostCalls() {
        // Each call becomes text such as name(arg, arg). Arguments go through describe() here and
        // in the expected strings below, so a comparison covers type, value and order without
        // fixing the format.
        std::vector<std::string> calls;
        for (const engine::HostCall &call : harness_.host().calls()) {
            std::string text = call.name + "(";
            for (size_t i = 0; i < call.args.size(); ++i) text += (i ? ", " : "") + call.args[i].describe();
            calls.push_back(text + ")");
        }
        return calls;
    }
    // The eight arguments follow the host method's signature: an int, two strings, three ints and
    // two booleans. Just the two texts differ between launches, so they are the parameters.
    static std::string ComeBack(const std::string &title, const std::string &body) {
        return "addNoticfy(" + HostValue::ofInt(666888).describe() + ", " +
               HostValue::ofString(title).describe() + ", " + HostValue::ofString(body).describe() + ", " +
               HostValue::ofInt(0).describe() + ", " + HostValue::ofInt(1).describe() + ", " +
               HostValue::ofInt(19).describe() + ", " + HostValue::ofBool(false).describe() + ", " +
               HostValue::ofBool(true).describe() + ")";
    }
    static std::string Cancel(int id) { return "cancelNoticfy(" + HostValue::ofInt(id).describe() + ")"; }
};

TEST_F(UserInfoTest, AFreshInstallationBuildsEveryListAndSavesNothing) {
    ASSERT_TRUE(Launch());
    // The cancel comes before the add and carries the same id, so a reminder left from an earlier
    // run is replaced and not doubled.
    EXPECT_EQ(HostCalls(),
              std::vector<std::string>({Cancel(666888), ComeBack("We miss you", "Come back soon")}));
    for (const engine::HostCall &call : harness_.host().calls())
        EXPECT_EQ(call.class_path, PlatformInterface::kHostClassPath);

    EXPECT_EQ(user()->tutor_step(), 1);
    EXPECT_FALSE(user()->rated());
    EXPECT_EQ(user()->jigsaw_clip_num(), 0);
    EXPECT_FALSE(user()->IsJigsawOk());
    EXPECT_FALSE(user()->IsTutorProcess());
    EXPECT_EQ(economy()->coins(), 100);
    EXPECT_EQ(economy()->gems(), 0);

    // Free shop items are unlocked for the run, without being written down.
    EXPECT_FALSE(economy()->IsEconomyInfoLock(Id(7)));
    // Shop row 2 has UnlockType 1 and row 3 has UnlockType 3, so neither entry is opened by the
    // launch as entry 7 is.
    EXPECT_TRUE(economy()->IsEconomyInfoLock(Id(8)));
    EXPECT_TRUE(economy()->IsEconomyInfoLock(Id(9)));
    EXPECT_TRUE(economy()->saved_unlock_ids().empty());

    EXPECT_NE(user()->GetRoleList()->role(kGameRole1), nullptr);
    EXPECT_NE(user()->GetItemList()->item(static_cast<EGamePropType>(15)), nullptr);
    EXPECT_NE(user()->GetMonsterList()->monster(static_cast<EGameMonsterType>(77)), nullptr);
    EXPECT_NE(user()->GetGoodList()->good(static_cast<EGameGoodType>(5)), nullptr);
    EXPECT_NE(user()->GetRoomList()->room(static_cast<EGameRoomType>(4)), nullptr);
    EXPECT_NE(user()->GetPaintingList()->painting_info(static_cast<EPaintingId>(6)), nullptr);
    EXPECT_NE(user()->GetMissionList()->mission(kGameMissionLast), nullptr);
    EXPECT_NE(user()->GetRandomList()->random_info(kGameRandomJigsaw), nullptr);
    EXPECT_EQ(user()->GetRewardList()->reward(static_cast<ERewardType>(0)), nullptr) << "never filled";

    // The starting values, such as 100 coins and tutorial step 1, are defaults of the reading
    // code. Saving them here would make a fresh install look like one that has been played.
    EXPECT_TRUE(store()->keys().empty());
    // The fixture's world tables are empty: each of the 16 props and 78 monsters reports its missing row,
    // and nothing else fails.
    EXPECT_EQ(GameLines("function:InitGameProps").size(), 16u);
    EXPECT_EQ(GameLines("function:InitGameMonsters").size(), 78u);
    EXPECT_EQ(FailedChecks(), 16u + 78u);
}

TEST_F(UserInfoTest, ASecondLaunchReadsBackWhatTheFirstSaved) {
    ASSERT_TRUE(Launch());
    // The returned change is minus the ConsumeCoin of entry 8. The second argument decides whether
    // the unlock is saved: true here, false for entry 9 on the next line, which is why 9 is locked
    // again after the relaunch.
    EXPECT_EQ(economy()->EconomyConsume(Id(8), true).coins, -60);
    economy()->EconomyConsume(Id(9), false);
    economy()->EconomyProduce(500);
    user()->RateGame();
    user()->TutorStep();
    EXPECT_TRUE(user()->GetOneJigsawClipForCompetition());
    // Counted before the relaunch, because Launch clears the recorded host calls.
    EXPECT_EQ(harness_.host().countCalls("comment"), 1u);
    // The launch sets the language from the device after the saved state is built.
    store()->setBoolForKey(Key(kRecordChinese), true);

    Relaunch();
    EXPECT_EQ(HostCalls(),
              std::vector<std::string>({Cancel(666888), ComeBack("cn: We miss you", "cn: Come back soon")}));
    // 100 at the start, minus 60 for entry 8, plus 500 produced. Entry 9 has no ConsumeCoin in its
    // row and takes nothing off.
    EXPECT_EQ(economy()->coins(), 540);
    EXPECT_FALSE(economy()->IsEconomyInfoLock(Id(8)));
    EXPECT_TRUE(economy()->IsEconomyInfoLock(Id(9))) << "unlocked for one run only";
    // Nothing was saved for entry 7. It is open again because the launch works out free shop items
    // anew each time.
    EXPECT_FALSE(economy()->IsEconomyInfoLock(Id(7)));
    EXPECT_TRUE(user()->rated());
    EXPECT_EQ(user()->tutor_step(), 2);
    EXPECT_EQ(user()->jigsaw_clip_num(), 1);
}

TEST_F(UserInfoTest, ATableThatFailsToLoadStopsBeforeAnyListOrReminder) {
    // Table 19 holds the economy rows. Without it the launch must report failure before it touches
    // the host, the lists or the store.
    files_.Remove(FixtureFiles::TableFile(19));
    EXPECT_FALSE(Launch());
    EXPECT_TRUE(harness_.host().calls().empty());
    EXPECT_EQ(user()->GetRoleList()->role(kGameRole0), nullptr);
    EXPECT_EQ(economy()->GetEconomyInfo(Id(7)), nullptr);
    EXPECT_TRUE(store()->keys().empty());
}

TEST_F(UserInfoTest, ContestWinsGiveJigsawPiecesUpToSix) {
    struct Case {
        int pieces;
        bool granted;
        int pieces_after;
        bool pet_unlocked;
    };
    // The sixth piece is what unlocks the pet, so 5 becomes 6 with the pet open. Starting from 6
    // the grant is refused and the pet's flag stays false: the flag is set by the grant that
    // completes the jigsaw, not by a launch that finds six pieces saved.
    const Case cases[] = {{0, true, 1, false}, {5, true, 6, true}, {6, false, 6, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pieces);
        store()->setIntegerForKey(Key(kRecordJigsawPieces), c.pieces);
        // Launching again without a Clear must rebuild the lists from the slots. Otherwise the pet
        // unlocked by the second case would still be open in the third.
        ASSERT_TRUE(Launch());
        EXPECT_EQ(user()->GetOneJigsawClipForCompetition(), c.granted);
        EXPECT_EQ(user()->jigsaw_clip_num(), c.pieces_after);
        EXPECT_EQ(store()->getIntegerForKey(Key(kRecordJigsawPieces)), c.pieces_after);
        EXPECT_EQ(user()->IsJigsawOk(), c.pieces_after == 6);
        EXPECT_EQ(user()->GetRoleList()->role(kGameRole1)->jigsaw_unlocked(), c.pet_unlocked);
        // Role 0 is the control: completing the jigsaw must open role 1 and leave this one alone.
        EXPECT_FALSE(user()->GetRoleList()->role(kGameRole0)->jigsaw_unlocked());
    }
}

TEST_F(UserInfoTest, PassesGiveJigsawPiecesUpToFourAtTheDrawsRhythm) {
    struct Case {
        int pieces;
        const char *weights;  // slot 9 before the launch
        bool granted;
        int pieces_after;
        const char *weights_after;
    };
    // A pass takes WeightConsume 30 off the weight and grants when the result is under WeightMin
    // 10. 15 falls to -15, so it is refilled to WeightMax 100 with a piece; 50 falls to 20 and
    // gives none. The default 40 falls to exactly 10, which is not below the minimum, so there is
    // no piece either.
    const Case cases[] = {
        {3, "[{6,15}]", true, 4, "[{6,100}]"},  // falls below its minimum: refilled, a piece
        {3, "[{6,50}]", false, 3, "[{6,20}]"},  // still above: no piece, the fall is saved
        {0, "[]", false, 0, "[{6,10}]"},        // the default weight, first saved now
        {4, "[{6,15}]", false, 4, "[{6,15}]"},  // the passes' share is complete: the draw is left alone
        {6, "[{6,15}]", false, 6, "[{6,15}]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.pieces) + " " + c.weights);
        store()->setIntegerForKey(Key(kRecordJigsawPieces), c.pieces);
        store()->setStringForKey(Key(kRecordRandomWeights), c.weights);
        ASSERT_TRUE(Launch());
        EXPECT_EQ(user()->GetOneJigsawClipForComplete(), c.granted);
        EXPECT_EQ(user()->jigsaw_clip_num(), c.pieces_after);
        EXPECT_EQ(store()->getIntegerForKey(Key(kRecordJigsawPieces)), c.pieces_after);
        EXPECT_EQ(store()->getStringForKey(Key(kRecordRandomWeights)), c.weights_after);
    }
}

TEST_F(UserInfoTest, DrawsAloneNeverCompleteTheJigsaw) {
    ASSERT_TRUE(Launch());
    int granted = 0;
    // From the default 40 the weight goes 10, then -20, so pass 2 grants and refills to 100. After
    // that it runs 70, 40, 10, -20, a piece every fourth pass: 2, 6, 10 and 14. The other 26
    // passes after that are refused because four pieces are already there.
    for (int pass = 0; pass < 40; ++pass) granted += user()->GetOneJigsawClipForComplete() ? 1 : 0;
    EXPECT_EQ(granted, 4);
    EXPECT_FALSE(user()->IsJigsawOk());
    // Contest wins are not bound by the limit of four, so these two bring the count to six and
    // open the pet.
    EXPECT_TRUE(user()->GetOneJigsawClipForCompetition());
    EXPECT_TRUE(user()->GetOneJigsawClipForCompetition());
    EXPECT_TRUE(user()->GetRoleList()->role(kGameRole1)->jigsaw_unlocked());
}

TEST_F(UserInfoTest, TheTutorialStepStopsAtFive) {
    struct Case {
        int step, after;
    };
    for (const Case &c : {Case{1, 2}, Case{4, 5}, Case{5, 5}}) {
        SCOPED_TRACE(c.step);
        // The step is put in the slot before the launch, so each case also checks that the launch
        // reads it. From 5 the call must leave both memory and slot at 5.
        store()->setIntegerForKey(Key(kRecordTutorStep), c.step);
        ASSERT_TRUE(Launch());
        user()->TutorStep();
        EXPECT_EQ(user()->tutor_step(), c.after);
        EXPECT_EQ(store()->getIntegerForKey(Key(kRecordTutorStep)), c.after);
    }
}

TEST_F(UserInfoTest, DamagedSlotsOfEveryKindReadTolerantly) {
    struct Case {
        const char *what;
        ERecordId slot;
        engine::Value stored;
    };
    // Each case spoils one slot, either with a value out of range or with a value of the wrong
    // type. The checks in the loop give ranges and not exact results, since what earlier cases
    // saved in other slots, such as jigsaw pieces, is carried along.
    const Case cases[] = {
        {"tutor step far too high", kRecordTutorStep, engine::Value(99)},
        {"tutor step negative", kRecordTutorStep, engine::Value(-4)},
        {"tutor step as text", kRecordTutorStep, engine::Value("three")},
        {"jigsaw beyond six", kRecordJigsawPieces, engine::Value(100)},
        {"jigsaw negative", kRecordJigsawPieces, engine::Value(-1)},
        {"rated as text", kRecordRated, engine::Value("yes")},
        {"coins as a fraction", kRecordCoins, engine::Value(1e12)},
        {"unlock list as a number", kRecordUnlockedEconomy, engine::Value(8)},
        {"weights cut short", kRecordRandomWeights, engine::Value("[{6,")},
        {"weights of a foreign id", kRecordRandomWeights, engine::Value("[{9,5}.{6}]")},
        {"language as text", kRecordChinese, engine::Value("zh")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // preload takes an engine::Value of whatever type the case holds, so a slot can contain
        // text or a fraction where the game would have saved a whole number.
        store()->preload(Key(c.slot), c.stored);
        store()->setBoolForKey(Key(kRecordMusicOn), false);
        ASSERT_TRUE(Launch());
        EXPECT_GE(user()->tutor_step(), 1);
        EXPECT_LE(user()->tutor_step(), 5);
        EXPECT_GE(user()->jigsaw_clip_num(), 0);
        EXPECT_LE(user()->jigsaw_clip_num(), 6);
        EXPECT_GE(economy()->coins(), 0);
        EXPECT_LE(economy()->coins(), 99999);
        // One cancel shows that the launch got as far as the come-back reminder in spite of the
        // damaged slot.
        EXPECT_EQ(harness_.host().countCalls("cancelNoticfy"), 1u);

        // The game plays on and writes cleanly; the slot next door is untouched.
        user()->GetOneJigsawClipForCompetition();
        economy()->EconomyConsume(Id(8), true);
        EXPECT_GE(user()->GetRandomList()->random_info(kGameRandomJigsaw)->weight(), 0);
        // The default is true while the stored value is false, so a slot that was lost or
        // overwritten with true would show up here.
        EXPECT_FALSE(store()->getBoolForKey(Key(kRecordMusicOn), true));
        // The lists are emptied before the damaged slot is deleted, so the next case starts with
        // this slot absent and nothing held in memory.
        user()->Clear();
        ResetGameState();
        store()->deleteValueForKey(Key(c.slot));
    }
}

TEST_F(UserInfoTest, RemindersNeedTheirTextsAndAlwaysCancelFirst) {
    // Table 17 holds the reminder texts. With it empty the launch still succeeds and still
    // cancels, but each reminder that lacks its text is reported once and not sent.
    files_.Write(FixtureFiles::TableFile(17), "[]");
    ASSERT_TRUE(Launch());
    EXPECT_EQ(HostCalls(), std::vector<std::string>({Cancel(666888)}));
    EXPECT_EQ(
        GameLines("Classes/Implementary/Data/Dynamic/UserInfo function:HandleReturnGameNotification").size(),
        1u);
    harness_.host().clearCalls();
    user()->AddNewMissionNotification(12, 600);
    EXPECT_TRUE(harness_.host().calls().empty());
    EXPECT_EQ(GameLines("UserInfo function:AddNewMissionNotification").size(), 1u);
}

TEST_F(UserInfoTest, TheNewMissionReminderUsesOneIdForEveryMission) {
    ASSERT_TRUE(Launch());
    harness_.host().clearCalls();
    // Mission 12 appears in the log lines but not in the host arguments. All that reaches the host
    // from this call is the delay of 600, so a second mission's reminder would share the id
    // 111888.
    user()->AddNewMissionNotification(12, 600);
    user()->RemoveNewMissionNotification(12);
    const std::string add = "addNoticfy(" + HostValue::ofInt(111888).describe() + ", " +
                            HostValue::ofString("New mission").describe() + ", " +
                            HostValue::ofString("A new mission is ready").describe() + ", " +
                            HostValue::ofInt(0).describe() + ", " + HostValue::ofInt(0).describe() + ", " +
                            HostValue::ofInt(600).describe() + ", " + HostValue::ofBool(false).describe() +
                            ", " + HostValue::ofBool(true).describe() + ")";
    EXPECT_EQ(HostCalls(), std::vector<std::string>({add, Cancel(111888)}));
    EXPECT_EQ(GameLines("----c++-----UserInfo::AddNewMissionNotification: id = 12, ").size(), 1u);
    EXPECT_EQ(GameLines("----c++-----UserInfo::RemoveNewMissionNotification: id = 12, ").size(), 1u);
}

TEST_F(UserInfoTest, AHostWithoutNotificationsIsToldSoInTheLog) {
    // A host method is matched by name and signature together. (I)V is one int with no result, the
    // form of the cancel call.
    harness_.host().setPresent("cancelNoticfy", "(I)V", false);
    harness_.host().setPresent("addNoticfy", "(ILjava/lang/String;Ljava/lang/String;IIIZZ)V", false);
    ASSERT_TRUE(Launch());
    EXPECT_TRUE(harness_.host().calls().empty());
    // GameLines finds lines containing the text, so this counts both the plain line and the one
    // that ends in ", end".
    EXPECT_EQ(GameLines("----PlatformInterface::RemoveDeviceNotify isHaved = false").size(), 2u);
    EXPECT_EQ(GameLines("----PlatformInterface::AddDeviceNotify isHaved = false, end").size(), 1u);
    EXPECT_EQ(user()->tutor_step(), 1) << "the launch goes on";

    // Just the cancel method comes back; the add method stays absent. The log is cleared so that
    // the counts below belong to this one call.
    harness_.host().setPresent("cancelNoticfy", "(I)V", true);
    engine::Log::clear();
    user()->HandleReturnGameNotification();
    EXPECT_EQ(GameLines("----PlatformInterface::RemoveDeviceNotify isHaved = true").size(), 2u);
    EXPECT_EQ(GameLines("----PlatformInterface::RemoveDeviceNotify isHaved = true, end").size(), 1u);
}

TEST_F(UserInfoTest, RunLongUnlocksCanBeTakenBackAndMissingEntriesAreReported) {
    // Rows 3 and 6 have LimitType 2 and are the ones to take back: entry 9 is locked again, and
    // 77, which has no economy row, gives the single report. Row 7 has LimitType 1, so entry 8
    // stays open even though it was unlocked without saving.
    files_.Write(FixtureFiles::TableFile(15), R"([
      {"ClassID": 3, "UnlockType": 3, "LimitType": 2, "EconomyID": 9},
      {"ClassID": 6, "UnlockType": 1, "LimitType": 2, "EconomyID": 77},
      {"ClassID": 7, "UnlockType": 1, "LimitType": 1, "EconomyID": 8}
    ])");
    ASSERT_TRUE(Launch());
    economy()->EconomyConsume(Id(9), false);
    economy()->EconomyForceUnlock(Id(8), false);
    user()->ResetTempUnlock();
    EXPECT_TRUE(economy()->IsEconomyInfoLock(Id(9)));
    EXPECT_FALSE(economy()->IsEconomyInfoLock(Id(8)));
    EXPECT_EQ(GameLines("UserInfo function:ResetTempUnlock").size(), 1u);
}

TEST_F(UserInfoTest, ShutdownEmptiesEveryListAndThenTheAutoreleasePool) {
    ASSERT_TRUE(Launch());
    // autorelease() hands the probe's one reference to the pool, so the flag turns true when Clear
    // drains it.
    bool destroyed = false;
    (new Probe(&destroyed))->autorelease();
    user()->Clear();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(economy()->GetEconomyInfo(Id(7)), nullptr);
    EXPECT_EQ(user()->GetRoleList()->role(kGameRole1), nullptr);
    EXPECT_EQ(user()->GetRandomList()->random_info(kGameRandomJigsaw), nullptr);
    EXPECT_EQ(user()->GetMissionList()->mission(kGameMissionFirst), nullptr);
    // A later launch in the same process builds everything again.
    ResetGameState();
    ASSERT_TRUE(Launch());
    EXPECT_NE(economy()->GetEconomyInfo(Id(7)), nullptr);
}

}  // namespace
