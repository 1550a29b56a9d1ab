#include "Implementary/Data/Static/StaticPaintingColorTbl.h"

StaticPaintingColorTbl *StaticPaintingColorTbl::SharedStaticPaintingColorTbl() {
    static StaticPaintingColorTbl instance;
    return &instance;
}

StaticPaintingColorTbl::~StaticPaintingColorTbl() {
    Clear();
}

bool StaticPaintingColorTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void StaticPaintingColorTbl::Clear() {}
