#include "Implementary/Data/Static/StaticEconomyTbl.h"

StaticEconomyTbl *StaticEconomyTbl::SharedStaticEconomyTbl() {
    static StaticEconomyTbl instance;
    return &instance;
}

StaticEconomyTbl::~StaticEconomyTbl() {
    Clear();
}

bool StaticEconomyTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void StaticEconomyTbl::Clear() {}
