#include "Implementary/Data/Static/StaticPropTbl.h"

StaticPropTbl *StaticPropTbl::SharedStaticPropTbl() {
    static StaticPropTbl instance;
    return &instance;
}

StaticPropTbl::~StaticPropTbl() {
    Clear();
}

bool StaticPropTbl::Load(const std::string &prop_path, const std::string &handler_path,
                         const std::string &dressup_path) {
    auto ignore = [](const rapidjson::Value &) {};
    return LoadRows(prop_path, ignore) && LoadRows(handler_path, ignore) && LoadRows(dressup_path, ignore);
}

void StaticPropTbl::Clear() {}
