#include "Implementary/GameObject/Prop/GameCellsProp.h"

GameCellsProp *GameCellsProp::Create() {
    GameCellsProp *prop = new GameCellsProp();
    prop->autorelease();
    return prop;
}

GameCellsProp::GameCellsProp() = default;

GameCellsProp::~GameCellsProp() = default;

void GameCellsProp::DressUp(int skin_index, bool /*by_player*/) {
    cur_index_ = skin_index;
    ++dress_up_calls_;
}

void GameCellsProp::DressDown() {
    ++dress_down_calls_;
}

void GameCellsProp::DressupDefault() {
    ++dress_default_calls_;
}

void GameCellsProp::GetDressupMonsterSlotAttachmentInfo(int /*skin_index*/,
                                                        std::vector<std::string> & /*slots*/,
                                                        std::vector<std::string> & /*images*/) {}
