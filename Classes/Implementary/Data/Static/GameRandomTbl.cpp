#include "Implementary/Data/Static/GameRandomTbl.h"

GameRandomTbl *GameRandomTbl::SharedGameRandomTbl() {
    static GameRandomTbl instance;
    return &instance;
}

GameRandomTbl::~GameRandomTbl() {
    Clear();
}

bool GameRandomTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void GameRandomTbl::Clear() {}
