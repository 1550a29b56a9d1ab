#include "Implementary/Data/Static/StaticGoodTbl.h"

StaticGoodTbl *StaticGoodTbl::SharedStaticGoodTbl() {
    static StaticGoodTbl instance;
    return &instance;
}

StaticGoodTbl::~StaticGoodTbl() {
    Clear();
}

bool StaticGoodTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void StaticGoodTbl::Clear() {}
