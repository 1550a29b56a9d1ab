/*
 * Holds one retained mission per type in type order, so a type id is also its index in the vector,
 * which both lookups and the per-mission walks rely on. What the board shows is put together in
 * two steps: GetDisplayMissions gathers the ready types as candidates, then GetNextMission draws
 * from them and takes each drawn one out. Player actions go through HandleMissionProcess to the
 * missions, and the board, when there is one, is told what changed.
 */
#include "Implementary/GameObject/Mission/MissionCollection.h"

#include <algorithm>

#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Mission/GameMission.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/Play/MissionView.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/FailedCheck.h"

MissionCollection::~MissionCollection() {
    ClearGameMissions();
}

// Expects an empty collection: missions are appended, and game_mission uses the type as the index.
bool MissionCollection::InitGameMissions() {
    for (int type = kGameMissionFirst; type <= kGameMissionLast; ++type) {
        GameMission *mission = GameMission::Create();
        // Create hands out an autoreleased object, so the collection takes its own reference here;
        // ClearGameMissions gives it back.
        mission->retain();
        mission->InitMission(static_cast<EGameMissionType>(type));
        missions_.push_back(mission);
    }
    return true;
}

void MissionCollection::ClearGameMissions() {
    cur_mission_ = nullptr;
    ready_candidates_.clear();
    std::vector<GameMission *> old_missions;
    // The member is emptied before the first release, so code run by a mission's destruction finds
    // an empty collection, not released pointers.
    old_missions.swap(missions_);
    for (GameMission *mission : old_missions) {
        if (mission) mission->release();
    }
}

GameMission *MissionCollection::game_mission(const EGameMissionType &type) const {
    if (type > kGameMissionLast) GAME_CHECK_FAILED();
    if (type < 0 || static_cast<size_t>(type) >= missions_.size()) return nullptr;
    return missions_[static_cast<size_t>(type)];
}

void MissionCollection::UpdateMissionRecord() {
    for (GameMission *mission : missions_) {
        if (!mission) {
            GAME_CHECK_FAILED();
            continue;
        }
        mission->UpdateFromReadInfo();
    }
}

void MissionCollection::MissionsReset() {
    for (GameMission *mission : missions_) {
        if (!mission) {
            GAME_CHECK_FAILED();
            continue;
        }
        mission->Reset();
    }
}

void MissionCollection::MissionsClear() {
    for (GameMission *mission : missions_) {
        if (!mission) {
            GAME_CHECK_FAILED();
            continue;
        }
        mission->Clear();
    }
}

void MissionCollection::MissionsTick(float dt) {
    for (GameMission *mission : missions_) {
        if (!mission) {
            GAME_CHECK_FAILED();
            continue;
        }
        mission->Tick(dt);
    }
}

bool MissionCollection::HasMissionAccept() const {
    for (GameMission *mission : missions_) {
        if (mission && mission->IsAccept()) return true;
    }
    return false;
}

GameMission *MissionCollection::GetNextMission() {
    if (ready_candidates_.empty()) return nullptr;
    // The draw works on plain ints, so the candidate types are copied into a list of ids.
    std::vector<int> ids(ready_candidates_.begin(), ready_candidates_.end());
    int chosen =
        UserInfo::SharedUserInfo()->GetRandomList()->GetGroupMaxWeightRandom(kRandomGroupMission, ids);
    auto it = std::find(ready_candidates_.begin(), ready_candidates_.end(), chosen);
    // A draw outside the candidates answers null and leaves the list as it was.
    if (it == ready_candidates_.end()) return nullptr;
    ready_candidates_.erase(it);
    GameMission *mission = game_mission(static_cast<EGameMissionType>(chosen));
    if (mission) mission->Active();
    return mission;
}

// Appends to out without clearing it, and n counts what is already there. With out empty, n = 3
// and two missions on display, one is drawn; with four on display all four stay and none is drawn.
void MissionCollection::GetDisplayMissions(std::vector<GameMission *> &out, int n) {
    ready_candidates_.clear();
    for (GameMission *mission : missions_) {
        if (!mission) continue;
        if (mission->IsDisplay()) {
            out.push_back(mission);
        } else if (mission->IsReady()) {
            ready_candidates_.push_back(mission->mission_type());
        }
    }
    // A draw that finds no qualifying candidate ends the filling, or it would never end.
    while (static_cast<int>(out.size()) < n && !ready_candidates_.empty()) {
        GameMission *next = GetNextMission();
        if (!next) break;
        out.push_back(next);
    }
}

// Does nothing unless the collection is complete.
void MissionCollection::HandleMissionProcess(int process_id, int a, int b, int c) {
    if (missions_.size() != static_cast<size_t>(kGameMissionCount)) return;
    MissionView *board = ViewManager::SharedLayoutManager()->logic_cast<MissionView>(MissionView::kViewId);
    for (GameMission *mission : missions_) {
        if (!mission) continue;
        // Handle stands before the board test, so a step is counted even when no board exists.
        if (mission->Handle(process_id, a, b, c) && board) board->RefreshMissionTips(mission);
    }
    // Asked after the loop, so the board checks at most once per action; a mission fulfilled by an
    // earlier action counts too.
    bool fulfilled = std::any_of(missions_.begin(), missions_.end(),
                                 [](GameMission *mission) { return mission && mission->IsFulfil(); });
    if (fulfilled && board && RuntimeInfo::SharedRuntimeInfo()->game_state() == kGameStateSelect)
        board->CheckMission(true);
}
