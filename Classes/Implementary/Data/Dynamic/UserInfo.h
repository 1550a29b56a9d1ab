#pragma once
// The single owner of the player's state: the ten state lists, the rating, tutorial and jigsaw
// records, and the start-up that loads the game tables, builds every list from the tables and the
// save slots, schedules the come-back reminder and last creates the game world.
#include <string>

#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/Dynamic/GoodList.h"
#include "Implementary/Data/Dynamic/MissionList.h"
#include "Implementary/Data/Dynamic/MonsterList.h"
#include "Implementary/Data/Dynamic/PaintingList.h"
#include "Implementary/Data/Dynamic/PropList.h"
#include "Implementary/Data/Dynamic/RandomList.h"
#include "Implementary/Data/Dynamic/RewardList.h"
#include "Implementary/Data/Dynamic/RoleList.h"
#include "Implementary/Data/Dynamic/RoomList.h"

class UserInfo {
public:
    static constexpr int kComeBackNotifyId = 666888;
    static constexpr int kNewMissionNotifyId = 111888;
    // The jigsaw is complete with this many pieces; pass completions alone bring at most kPassPieces.
    static constexpr int kJigsawPieces = 6;
    static constexpr int kPassPieces = 4;
    static constexpr int kLastTutorStep = 5;

    static UserInfo *SharedUserInfo();

    RoleList *GetRoleList() { return &role_list_; }
    PropList *GetItemList() { return &prop_list_; }
    MonsterList *GetMonsterList() { return &monster_list_; }
    GoodList *GetGoodList() { return &good_list_; }
    // Never filled: every lookup is null.
    RewardList *GetRewardList() { return &reward_list_; }
    EconomyList *GetEconomyList() { return &economy_list_; }
    RoomList *GetRoomList() { return &room_list_; }
    PaintingList *GetPaintingList() { return &painting_list_; }
    MissionList *GetMissionList() { return &mission_list_; }
    RandomList *GetRandomList() { return &random_list_; }

    // Loads the game tables, then builds the saved state in its fixed order and creates the world;
    // false, and nothing else set up, when a table fails to load.
    bool Initialize();
    // Shutdown: empties the lists, then destroys the engine's autorelease-pool manager.
    void Clear();

    // Replaces any pending come-back reminder with a fresh one.
    void HandleReturnGameNotification();
    // Schedules the new-mission reminder the given seconds from now (one id for every mission).
    void AddNewMissionNotification(int mission_id, int seconds);
    void RemoveNewMissionNotification(int mission_id);

    bool rated() const { return rated_; }
    void ReadRateInfo();
    void SaveRateInfo();
    // Sends the player to the rating page and remembers it.
    void RateGame();

    int tutor_step() const { return tutor_step_; }
    void ReadTutorStep();
    void SaveTutorStep();
    // One step on, at most to the last, saved.
    void TutorStep();
    bool IsTutorProcess() const { return false; }

    int jigsaw_clip_num() const { return jigsaw_clip_num_; }
    void ReadJigsawClipNum();
    void SaveJigsawClipNum();
    bool IsJigsawOk() const { return jigsaw_clip_num_ >= kJigsawPieces; }
    // A contest win: one piece more unless the jigsaw is complete.
    bool GetOneJigsawClipForCompetition();
    // A completed pass: a piece when the jigsaw draw says so, never beyond the pass limit.
    bool GetOneJigsawClipForComplete();

    // Unlocks, for this run only, every shop item that is free from the start.
    void InitailShopItems();
    // Locks again every item unlocked until the end of the run.
    void ResetTempUnlock();

private:
    UserInfo() = default;
    // Each list releases its infos as it is destroyed, in the reverse order of the fields.
    ~UserInfo() = default;
    UserInfo(const UserInfo &) = delete;
    UserInfo &operator=(const UserInfo &) = delete;

    // The jigsaw's pet is unlocked by its last piece.
    void CheckJigsawComplete();

    bool rated_ = false;
    int tutor_step_ = 0;
    int jigsaw_clip_num_ = 0;
    RoleList role_list_;
    PropList prop_list_;
    MonsterList monster_list_;
    GoodList good_list_;
    RewardList reward_list_;
    EconomyList economy_list_;
    RoomList room_list_;
    PaintingList painting_list_;
    MissionList mission_list_;
    RandomList random_list_;
};
