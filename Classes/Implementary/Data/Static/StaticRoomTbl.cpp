#include "Implementary/Data/Static/StaticRoomTbl.h"

StaticRoomTbl *StaticRoomTbl::SharedStaticRoomTbl() {
    static StaticRoomTbl instance;
    return &instance;
}

StaticRoomTbl::~StaticRoomTbl() {
    Clear();
}

bool StaticRoomTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void StaticRoomTbl::Clear() {}
