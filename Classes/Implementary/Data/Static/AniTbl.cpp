#include "Implementary/Data/Static/AniTbl.h"

AniTbl *AniTbl::SharedAniTbl() {
    static AniTbl instance;
    return &instance;
}

AniTbl::~AniTbl() {
    Clear();
}

bool AniTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void AniTbl::Clear() {}
