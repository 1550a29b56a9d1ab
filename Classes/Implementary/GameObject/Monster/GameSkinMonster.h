#pragma once
// The monster kind of SubType 3: a target that shows a chosen skin image.
// A placeholder for now: it binds no node and the collection's bulk calls pass it by.
#include "Implementary/GameObject/Monster/GameMonster.h"

class GameSkinMonster : public GameMonster {
public:
    static GameSkinMonster *Create();
    GameSkinMonster();
    ~GameSkinMonster() override;
};
