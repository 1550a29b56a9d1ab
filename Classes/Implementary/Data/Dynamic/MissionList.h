#pragma once
// The records of the 52 missions, one per mission of the mission table. Start-up creates and resets
// them; each mission reads its own saved record when its logic starts.
#include "Implementary/Data/Dynamic/MissionInfo.h"
#include "Implementary/Data/EGameMissionType.h"

class MissionList {
public:
    // A list of its own, apart from the saved state's.
    static MissionList *GetMissionList();

    MissionList() = default;
    ~MissionList();
    MissionList(const MissionList &) = delete;
    MissionList &operator=(const MissionList &) = delete;

    // Makes missions 0 to 51, then resets them all; always true. Slot 6 is not read here.
    bool Initialize();
    void Reset();
    void Clear();

    // Null, reported, for a type outside 0 to 51.
    MissionInfo *mission(const EGameMissionType &type) const;

private:
    MissionInfo *missions_[kGameMissionCount] = {};
};
