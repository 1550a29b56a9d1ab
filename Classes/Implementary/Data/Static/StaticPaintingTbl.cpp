#include "Implementary/Data/Static/StaticPaintingTbl.h"

StaticPaintingTbl *StaticPaintingTbl::SharedStaticPaintingTbl() {
    static StaticPaintingTbl instance;
    return &instance;
}

StaticPaintingTbl::~StaticPaintingTbl() {
    Clear();
}

bool StaticPaintingTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void StaticPaintingTbl::Clear() {}
