#include "Implementary/Data/Static/StaticRoleTbl.h"

StaticRoleTbl *StaticRoleTbl::SharedStaticRoleTbl() {
    static StaticRoleTbl instance;
    return &instance;
}

StaticRoleTbl::~StaticRoleTbl() {
    Clear();
}

bool StaticRoleTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void StaticRoleTbl::Clear() {}
