#include "Implementary/Data/Static/GameStringTbl.h"

GameStringTbl *GameStringTbl::SharedGameStringTbl() {
    static GameStringTbl instance;
    return &instance;
}

GameStringTbl::~GameStringTbl() {
    Clear();
}

bool GameStringTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void GameStringTbl::Clear() {}
