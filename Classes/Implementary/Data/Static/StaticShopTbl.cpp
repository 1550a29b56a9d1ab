#include "Implementary/Data/Static/StaticShopTbl.h"

StaticShopTbl *StaticShopTbl::SharedStaticShopTbl() {
    static StaticShopTbl instance;
    return &instance;
}

StaticShopTbl::~StaticShopTbl() {
    Clear();
}

bool StaticShopTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void StaticShopTbl::Clear() {}
