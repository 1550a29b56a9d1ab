#include "Implementary/GameObject/Monster/GameSkinMonster.h"

GameSkinMonster *GameSkinMonster::Create() {
    GameSkinMonster *monster = new GameSkinMonster();
    monster->autorelease();
    return monster;
}

GameSkinMonster::GameSkinMonster() {
    is_placeholder_ = true;
}

GameSkinMonster::~GameSkinMonster() = default;
