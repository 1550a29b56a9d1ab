#include "Implementary/Data/Static/StaticMissionTbl.h"

StaticMissionTbl *StaticMissionTbl::SharedStaticMissionTbl() {
    static StaticMissionTbl instance;
    return &instance;
}

StaticMissionTbl::~StaticMissionTbl() {
    Clear();
}

bool StaticMissionTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void StaticMissionTbl::Clear() {}
