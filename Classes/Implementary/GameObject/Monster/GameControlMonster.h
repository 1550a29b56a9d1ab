#pragma once
// The monster kind of SubType 1: a target that other monsters and props control.
// A placeholder for now: it binds no node and the collection's bulk calls pass it by.
#include "Implementary/GameObject/Monster/GameMonster.h"

class GameControlMonster : public GameMonster {
public:
    static GameControlMonster *Create();
    GameControlMonster();
    ~GameControlMonster() override;
};
