#pragma once
// The mission table: the missions (the pet's needs), by id (EGameMissionType + 1). Shutdown keeps it.
#include <map>
#include <string>

#include "Implementary/Data/Static/StaticData.h"
#include "Implementary/Data/Static/StaticMission.h"

class StaticMissionTbl : public StaticData {
public:
    static StaticMissionTbl *SharedStaticMissionTbl();

    // Reads the rows "ClassID", "Name", "ProcessId", "Parm", "CoolDown", "RandomId", "EconomyId",
    // "ResId"; false, logged, when the file does not load.
    bool Load(const std::string &path);
    // The row, or null.
    StaticMission *static_mission(int id) const;
    const std::map<int, StaticMission *> &static_mission_tbl() const { return static_mission_tbl_; }
    void Clear();

private:
    StaticMissionTbl() = default;
    ~StaticMissionTbl() override;

    std::map<int, StaticMission *> static_mission_tbl_;
};
