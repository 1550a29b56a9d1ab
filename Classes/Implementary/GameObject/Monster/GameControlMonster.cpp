#include "Implementary/GameObject/Monster/GameControlMonster.h"

GameControlMonster *GameControlMonster::Create() {
    GameControlMonster *monster = new GameControlMonster();
    monster->autorelease();
    return monster;
}

GameControlMonster::GameControlMonster() {
    is_placeholder_ = true;
}

GameControlMonster::~GameControlMonster() = default;
