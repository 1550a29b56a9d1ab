/*
 * Moves a mission through its states and writes each change to its record. Active and Accept open
 * it, Handle counts matching actions while it is accepted, then Fulfil, Commit and CoolingDown
 * close it. No transition checks the state it leaves, so callers must keep that order and test
 * IsHandleFulfil themselves. ReadMissionInfo restores the state plus the one value saved with it,
 * a step count or a start stamp.
 */
#include "Implementary/Data/Dynamic/MissionInfo.h"

#include <vector>

#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/EMissionProcessId.h"
#include "Implementary/Data/Static/StaticMissionTbl.h"
#include "Implementary/GameRecordManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Utils.h"

MissionInfo *MissionInfo::Create(const EGameMissionType &type) {
    MissionInfo *info = new MissionInfo();
    info->Init(type);
    info->autorelease();
    return info;
}

MissionInfo::~MissionInfo() {
    engine::safeRelease(static_mission_);
}

bool MissionInfo::Init(const EGameMissionType &type) {
    type_ = type;
    engine::setRetained(static_mission_,
                        StaticMissionTbl::SharedStaticMissionTbl()->static_mission(type + 1));
    Reset();
    return true;
}

void MissionInfo::Reset() {
    state_ = kStateReady;
    int process_id = static_mission_ ? static_mission_->process_id() : kMissionProcessNone;
    // Two kinds of action read their step count from the row; with another kind or no row a single
    // step is enough.
    int target = 1;
    if (process_id == kMissionProcess1) target = static_mission_->GetParm(3);
    if (process_id == kMissionProcess2) target = static_mission_->GetParm(1);
    process_info_.Reset(process_id, target);
    cooling_down_info_.Read(cool_down());
}

EconomyInfo *MissionInfo::GetEconomyInfo() const {
    if (!static_mission_) return nullptr;
    int id = static_mission_->economy_id();
    return UserInfo::SharedUserInfo()->GetEconomyList()->GetEconomyInfo(static_cast<EGameEconomyId>(id));
}

void MissionInfo::Active() {
    GoState(kStateActive);
}

void MissionInfo::Accept() {
    GoState(kStateAccept);
}

void MissionInfo::Fulfil() {
    GoState(kStateFulfil);
}

void MissionInfo::Commit() {
    GoState(kStateCommit);
    UserInfo::SharedUserInfo()->AddNewMissionNotification(mission_id(),
                                                          MissionCoolingDownInfo::WholeSeconds(cool_down()));
}

// Not done through GoState, which would save before the new stamp is set; the record needs that
// stamp to work out the wait later.
void MissionInfo::CoolingDown() {
    state_ = kStateCoolDown;
    cooling_down_info_.Reset(cool_down());
    SaveMissionInfo();
}

// A wait that has run out leaves the state at kStateCoolDown; only IsCoolingDown turns false.
void MissionInfo::Tick(float dt) {
    if (state_ == kStateCoolDown) cooling_down_info_.Tick(dt);
}

bool MissionInfo::Handle(int process_id, int a, int b, int c) {
    if (state_ != kStateAccept || !static_mission_ || process_id != static_mission_->process_id())
        return false;
    const int given[] = {a, b, c};
    int checks = static_mission_->GetCheckParmSize();
    if (checks < 0 || checks > 3) return false;
    // With 0 check parameters any action of the right kind counts. With 2, a and b must equal the
    // row's first two and c is ignored.
    for (int i = 0; i < checks; ++i) {
        if (given[i] == -1 || given[i] != static_mission_->GetParm(i)) return false;
    }
    // The answer is dropped: reaching the target does not change the state, and further matching
    // actions still count.
    process_info_.Process();
    SaveMissionInfo();
    return true;
}

void MissionInfo::SaveMissionInfo() const {
    // An accepted mission with 3 steps done is saved as {2,3}, an offered one as {1}.
    std::string text = "{" + Utils::toStringFromInt(state_);
    if (state_ == kStateAccept || state_ == kStateFulfil) {
        text += ",";
        process_info_.Save(text);
    } else if (state_ == kStateCoolDown) {
        text += ",";
        cooling_down_info_.Save(text);
    }
    text += "}";
    GameRecordManager::SharedGameRecordManager()->SetRecordForSubName(
        kRecordMission, Utils::toStringFromInt(mission_id()), text);
}

void MissionInfo::ReadMissionInfo() {
    std::string text = GameRecordManager::SharedGameRecordManager()->GetRecordForSubName(
        kRecordMission, Utils::toStringFromInt(mission_id()), "{}");
    if (text == "{}") return;
    std::vector<std::string> parts = Utils::SplitString(text, ",");
    if (parts.empty()) {
        GAME_CHECK_FAILED();
        return;
    }
    int state = Utils::toInt(parts[0]);
    // A state no transition makes is damage: the mission stays as it was rather than take it.
    if (state < kStateReady || state > kStateCoolDown) {
        GAME_CHECK_FAILED();
        return;
    }
    state_ = state;
    const std::string second = parts.size() > 1 ? parts[1] : std::string();
    if (state_ == kStateAccept || state_ == kStateFulfil) {
        int done = Utils::toInt(second);
        process_info_.Read(done < 0 ? 0 : done);
    } else if (state_ == kStateCoolDown) {
        // The record holds no seconds left, so they are worked out from the saved start stamp and
        // the full cool-down.
        int seconds = MissionCoolingDownInfo::WholeSeconds(cool_down());
        cooling_down_info_.Read(static_cast<float>(Utils::getSecondDistanceDate(second, seconds)));
    }
}

void MissionInfo::GoState(int state) {
    state_ = state;
    SaveMissionInfo();
}

float MissionInfo::cool_down() const {
    return static_mission_ ? static_mission_->cool_down() : 0.0f;
}
