#pragma once
// The monster kind of SubType 4: a drawing surface on the pet.
// A placeholder for now: it binds no node and the collection's bulk calls pass it by.
#include "Implementary/GameObject/Monster/GameMonster.h"

class GameGraphicsMonster : public GameMonster {
public:
    static GameGraphicsMonster *Create();
    GameGraphicsMonster();
    ~GameGraphicsMonster() override;
};
