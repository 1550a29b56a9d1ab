#pragma once
// The saved record of one mission: where it stands in its life cycle, its counted steps and its
// cool-down. Every change of state is written at once to the mission's own key of save slot 6.
#include <string>

#include "Implementary/Data/Dynamic/MissionCoolingDownInfo.h"
#include "Implementary/Data/Dynamic/MissionProcessInfo.h"
#include "Implementary/Data/EGameMissionType.h"
#include "engine/base/Ref.h"

class EconomyInfo;
class StaticMission;

class MissionInfo : public engine::Ref {
public:
    enum EMissionState {
        kStateReady = 0,     // reset, not offered
        kStateActive = 1,    // offered, may be accepted
        kStateAccept = 2,    // counting steps
        kStateFulfil = 3,    // target reached and confirmed
        kStateCommit = 4,    // reward taken
        kStateCoolDown = 5,  // waiting for the cool-down to run out
    };

    // Never null: a mission without a row still gets its record.
    static MissionInfo *Create(const EGameMissionType &type);
    bool Init(const EGameMissionType &type);
    // State 0, the target from the row, nothing done, the full cool-down ahead (the stamp is kept).
    void Reset();

    EGameMissionType type() const { return type_; }
    // The mission id, type + 1.
    int mission_id() const { return type_ + 1; }
    // The mission-table row, or null.
    StaticMission *static_mission() const { return static_mission_; }
    // The economy entry of the mission's reward; null without a row or an entry.
    EconomyInfo *GetEconomyInfo() const;

    int state() const { return state_; }
    const MissionProcessInfo &process_info() const { return process_info_; }
    const MissionCoolingDownInfo &cooling_down_info() const { return cooling_down_info_; }

    bool IsReady() const { return state_ == kStateReady; }
    bool CanAccept() const { return state_ == kStateActive; }
    bool IsAccept() const { return state_ == kStateAccept; }
    bool IsFulfil() const { return state_ == kStateFulfil; }
    bool IsCommit() const { return state_ == kStateCommit; }
    bool IsCoolingDown() const { return state_ == kStateCoolDown && !cooling_down_info_.IsTimeOut(); }
    // The counted steps have reached the target.
    bool IsHandleFulfil() const { return process_info_.IsFulfil(); }

    // Transitions; each is saved. Commit also schedules the new-mission reminder for when the cool-down
    // ends; CoolingDown starts the cool-down now.
    void Active();
    void Accept();
    void Fulfil();
    void Commit();
    void CoolingDown();

    // Counts the frame time off a running cool-down.
    void Tick(float dt);
    // Counts one step (saved) when the mission is accepted, the kind of action is the row's and the
    // values match the row's check parameters in order; -1 never matches.
    bool Handle(int process_id, int a, int b, int c);

    void SaveMissionInfo() const;
    // Takes the saved record back; a record that cannot be read leaves the mission as it is.
    void ReadMissionInfo();

private:
    MissionInfo() = default;
    ~MissionInfo() override;

    void GoState(int state);
    // The row's cool-down in seconds; 0 without a row.
    float cool_down() const;

    EGameMissionType type_ = kGameMissionFirst;
    StaticMission *static_mission_ = nullptr;
    int state_ = kStateReady;
    MissionProcessInfo process_info_;
    MissionCoolingDownInfo cooling_down_info_;
};
