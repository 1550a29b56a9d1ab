#include "Implementary/GameObject/Monster/GameGraphicsMonster.h"

GameGraphicsMonster *GameGraphicsMonster::Create() {
    GameGraphicsMonster *monster = new GameGraphicsMonster();
    monster->autorelease();
    return monster;
}

GameGraphicsMonster::GameGraphicsMonster() {
    is_placeholder_ = true;
}

GameGraphicsMonster::~GameGraphicsMonster() = default;
