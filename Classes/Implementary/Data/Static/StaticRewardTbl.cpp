#include "Implementary/Data/Static/StaticRewardTbl.h"

StaticRewardTbl *StaticRewardTbl::SharedStaticRewardTbl() {
    static StaticRewardTbl instance;
    return &instance;
}

StaticRewardTbl::~StaticRewardTbl() {
    Clear();
}

bool StaticRewardTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void StaticRewardTbl::Clear() {}
