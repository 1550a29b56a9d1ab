/*
 * Loads the mission rows into a process-wide map and serves them by id until Clear empties it,
 * which the destructor also calls at program exit.
 */
#include "Implementary/Data/Static/StaticMissionTbl.h"

StaticMissionTbl *StaticMissionTbl::SharedStaticMissionTbl() {
    static StaticMissionTbl instance;
    return &instance;
}

StaticMissionTbl::~StaticMissionTbl() {
    Clear();
}

bool StaticMissionTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        StaticMission *mission = StaticMission::Create(ReadInt(row, "ClassID"));
        // Stored under the id given to Create; the fields set afterwards reach the map through the
        // same pointer.
        StoreRow(static_mission_tbl_, mission->class_id_, mission);
        mission->name_ = ReadString(row, "Name");
        mission->process_id_ = ReadInt(row, "ProcessId");
        mission->parms_ = ReadIntList(row, "Parm");
        mission->cool_down_ = static_cast<float>(ReadInt(row, "CoolDown"));
        mission->random_id_ = ReadInt(row, "RandomId");
        mission->economy_id_ = ReadInt(row, "EconomyId");
        mission->res_id_ = ReadInt(row, "ResId");
    });
}

StaticMission *StaticMissionTbl::static_mission(int id) const {
    return FindRow(static_mission_tbl_, id);
}

void StaticMissionTbl::Clear() {
    ClearDocument();
    ClearRows(static_mission_tbl_);
}
