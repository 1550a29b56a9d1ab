#include "Implementary/Data/Static/StaticMonsterTbl.h"

StaticMonsterTbl *StaticMonsterTbl::SharedStaticMonsterTbl() {
    static StaticMonsterTbl instance;
    return &instance;
}

StaticMonsterTbl::~StaticMonsterTbl() {
    Clear();
}

bool StaticMonsterTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void StaticMonsterTbl::Clear() {}
