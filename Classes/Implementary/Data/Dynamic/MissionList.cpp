/*
 * Creates the mission records, keeps them in an array indexed by type and releases them in Clear.
 * The list goes on owning what mission returns, so a caller that keeps the pointer beyond the next
 * Clear or Initialize must retain it.
 */
#include "Implementary/Data/Dynamic/MissionList.h"

#include "Shared/Tools/FailedCheck.h"

MissionList *MissionList::GetMissionList() {
    static MissionList list;
    return &list;
}

MissionList::~MissionList() {
    Clear();
}

bool MissionList::Initialize() {
    // Gives up the records of an earlier call, which the loop would otherwise leak.
    Clear();
    for (int type = 0; type < kGameMissionCount; ++type) {
        missions_[type] = MissionInfo::Create(static_cast<EGameMissionType>(type));
        missions_[type]->retain();
    }
    Reset();
    return true;
}

void MissionList::Reset() {
    for (MissionInfo *info : missions_) {
        if (info) info->Reset();
    }
}

void MissionList::Clear() {
    for (MissionInfo *&info : missions_) engine::safeRelease(info);
}

MissionInfo *MissionList::mission(const EGameMissionType &type) const {
    if (type < 0 || type >= kGameMissionCount) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    return missions_[type];
}
