#include "Implementary/GameObject/Monster/GameInvisibilityMonster.h"

GameInvisibilityMonster *GameInvisibilityMonster::Create() {
    GameInvisibilityMonster *monster = new GameInvisibilityMonster();
    monster->autorelease();
    return monster;
}

GameInvisibilityMonster::GameInvisibilityMonster() {
    is_placeholder_ = true;
}

GameInvisibilityMonster::~GameInvisibilityMonster() = default;

void GameInvisibilityMonster::UpdatePos(const engine::Vec2 &world_position) {
    ++update_pos_calls_;
    last_update_pos_ = world_position;
}
