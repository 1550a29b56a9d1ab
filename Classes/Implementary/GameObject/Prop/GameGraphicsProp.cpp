#include "Implementary/GameObject/Prop/GameGraphicsProp.h"

GameGraphicsProp *GameGraphicsProp::Create() {
    GameGraphicsProp *prop = new GameGraphicsProp();
    prop->autorelease();
    return prop;
}

GameGraphicsProp::GameGraphicsProp() = default;

GameGraphicsProp::~GameGraphicsProp() = default;
