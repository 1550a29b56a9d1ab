#include "Implementary/Data/Static/StaticViewTbl.h"

StaticViewTbl *StaticViewTbl::SharedStaticViewTbl() {
    static StaticViewTbl instance;
    return &instance;
}

StaticViewTbl::~StaticViewTbl() {
    Clear();
}

bool StaticViewTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void StaticViewTbl::Clear() {}
