// The launch builds every object list from the tables and the save slots: a fresh installation, then
// a second launch on the same save folder that finds what the first one saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/StaticPainting.h"
#include "Implementary/Data/Static/StaticRole.h"
#include "SavedListsFixture.h"

namespace {

class SavedListsLaunchTest : public SavedListsTest {
protected:
    SavedListsLaunchTest() {
        Table(kRoleTable, R"([{"ID": 1, "Name": "p1"}, {"ID": 2, "Name": "p2"}, {"ID": 3, "Name": "p3"},
                              {"ID": 4, "Name": "p4"}])");
        Table(kMonsterTable, R"([{"ClassID": 5, "EventsParm": "[{107,4}]"}])");
        Table(kRandomTable, R"([
            {"ClassID": 2, "Group": 2, "WeightMin": 0, "WeightMax": 100, "WeightConsume": 7,
             "WeightDefault": 60},
            {"ClassID": 6, "Group": 1, "WeightMin": 10, "WeightMax": 50, "WeightConsume": 20,
             "WeightDefault": 50}])");
        Table(kMissionTable, R"([{"ClassID": 3, "ProcessId": 2, "Parm": "{7,2}", "CoolDown": 60}])");
        Table(kPaintingTable, R"([{"ClassID": 6, "Name": "last"}])");
    }
    ~SavedListsLaunchTest() override { UserInfo::SharedUserInfo()->Clear(); }

    // A launch as the application delegate runs it, on whatever the save folder holds.
    static void Launch() {
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
        ASSERT_TRUE(UserInfo::SharedUserInfo()->Initialize());
    }
    // Shutdown, then a new process on the same save folder.
    static void Relaunch() {
        UserInfo::SharedUserInfo()->Clear();
        ResetGameState();
        NewProcess();
        Launch();
    }
    static UserInfo *user() { return UserInfo::SharedUserInfo(); }
};

TEST_F(SavedListsLaunchTest, AFreshInstallationBuildsEveryListAndASecondLaunchFindsWhatWasSaved) {
    Launch();
    for (int type = 0; type < kGameRoleCount; ++type) {
        ASSERT_NE(user()->GetRoleList()->role(EGameRoleType(type))->static_role(), nullptr);
    }
    for (int type = 0; type < kPropTypeCount; ++type)
        EXPECT_FALSE(user()->GetItemList()->item(EGamePropType(type))->locked());
    EXPECT_EQ(user()->GetMonsterList()->monster(EGameMonsterType(4))->hits_left(), 4);
    EXPECT_NE(user()->GetGoodList()->good(kGoodChe), nullptr);
    EXPECT_EQ(user()->GetRewardList()->reward(kRewardFirst), nullptr);
    EXPECT_FALSE(user()->GetRoomList()->IsRoomLock(kRoomKitchen));
    EXPECT_EQ(user()->GetPaintingList()->photo_frame_num(), 4);
    EXPECT_EQ(user()->GetPaintingList()->painting_info(EPaintingId(6))->static_painting()->name(), "last");
    EXPECT_TRUE(user()->GetMissionList()->mission(EGameMissionType(2))->IsReady());
    RandomList *randoms = user()->GetRandomList();
    EXPECT_EQ(randoms->random_info(EGameRandomId(2))->weight(), 60);
    EXPECT_EQ(randoms->random_info(kGameRandomJigsaw)->weight(), 50);
    // Nothing of these lists is written until something changes.
    for (ERecordId slot : {kRecordPaintings, kRecordPaintingPlaces, kRecordRandomWeights}) {
        EXPECT_FALSE(store()->hasKey(Key(slot))) << slot;
    }
    EXPECT_FALSE(store()->hasKey(Key(kRecordMission) + "3"));

    // Play: a pet is drawn, a mission counts a step, a picture is kept and a place bought.
    EXPECT_EQ(randoms->GetGroupMaxWeightRandom(kRandomGroupRole, {1}), 1);
    MissionInfo *mission = user()->GetMissionList()->mission(EGameMissionType(2));
    mission->Accept();
    mission->Handle(2, 7, -1, -1);
    user()->GetPaintingList()->AddPaintingRecord("painting_202401006090307.jpg");
    user()->GetPaintingList()->AddPhotoFrame();
    user()->GetMonsterList()->monster(EGameMonsterType(4))->HitOnce();

    Relaunch();
    randoms = user()->GetRandomList();
    EXPECT_EQ(randoms->random_info(EGameRandomId(2))->weight(), 53);
    EXPECT_EQ(randoms->random_info(kGameRandomJigsaw)->weight(), 50);
    EXPECT_EQ(user()->GetPaintingList()->photo_frame_num(), 5);
    EXPECT_EQ(user()->GetPaintingList()->GetPaintingRecord(0), "painting_202401006090307.jpg");
    // Hit counts are not saved: they come from the table at every launch.
    EXPECT_EQ(user()->GetMonsterList()->monster(EGameMonsterType(4))->hits_left(), 4);
    // The launch leaves the mission reset; its logic reads the record back when it starts.
    mission = user()->GetMissionList()->mission(EGameMissionType(2));
    EXPECT_TRUE(mission->IsReady());
    mission->ReadMissionInfo();
    EXPECT_TRUE(mission->IsAccept());
    EXPECT_EQ(mission->process_info().done(), 1);
}

TEST_F(SavedListsLaunchTest, DamagedSlotsOfEveryKindStillLaunchAndLeaveTheOtherSlotsAlone) {
    store()->setStringForKey(Key(kRecordRandomWeights), "[{2,}.{6.{99,1}]]]");
    store()->setStringForKey(Key(kRecordPaintings), "{,,}");
    store()->setIntegerForKey(Key(kRecordPaintingPlaces), -7);
    store()->setStringForKey(Key(kRecordMission) + "3", "{5,not a stamp}");
    store()->setIntegerForKey(Key(kRecordCoins), 1234);
    store()->flush();

    NewProcess();
    Launch();
    RandomList *randoms = user()->GetRandomList();
    EXPECT_EQ(randoms->random_info(EGameRandomId(2))->weight(), 0);
    EXPECT_EQ(randoms->random_info(kGameRandomJigsaw)->weight(), 50);
    EXPECT_EQ(user()->GetPaintingList()->painting_record_num(), 0);
    EXPECT_EQ(user()->GetPaintingList()->photo_frame_num(), 0);
    MissionInfo *mission = user()->GetMissionList()->mission(EGameMissionType(2));
    mission->ReadMissionInfo();
    EXPECT_FALSE(mission->IsCoolingDown());
    EXPECT_EQ(store()->getIntegerForKey(Key(kRecordCoins)), 1234);
    EXPECT_EQ(user()->GetEconomyList()->coins(), 1234);

    // The next change writes slot 9 clean.
    randoms->random_info(EGameRandomId(2))->Use();
    EXPECT_EQ(store()->getStringForKey(Key(kRecordRandomWeights)), "[{2,-7}]");
}

}  // namespace
