#include "Implementary/GameObject/Monster/GameSpineSlotMonster.h"

GameSpineSlotMonster *GameSpineSlotMonster::Create() {
    GameSpineSlotMonster *monster = new GameSpineSlotMonster();
    monster->autorelease();
    return monster;
}

GameSpineSlotMonster::GameSpineSlotMonster() {
    is_placeholder_ = true;
}

GameSpineSlotMonster::~GameSpineSlotMonster() = default;

bool GameSpineSlotMonster::IsAttachmentSelect() const {
    return ExistFsmEvent(kEventAttachmentSelect);
}

void GameSpineSlotMonster::Appear(int index, bool /*fade_flag*/) {
    appear_index_ = index;
}

void GameSpineSlotMonster::Disappear(int mode) {
    last_disappear_mode_ = mode;
    appear_index_ = -1;
}

void GameSpineSlotMonster::MonsterDressUp(bool /*show*/) {
    ++dress_up_calls_;
}
