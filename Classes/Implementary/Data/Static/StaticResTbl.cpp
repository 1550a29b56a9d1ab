#include "Implementary/Data/Static/StaticResTbl.h"

StaticResTbl *StaticResTbl::SharedStaticResTbl() {
    static StaticResTbl instance;
    return &instance;
}

StaticResTbl::~StaticResTbl() {
    Clear();
}

bool StaticResTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void StaticResTbl::Clear() {}
