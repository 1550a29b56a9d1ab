#pragma once
// The monster kind of SubType 5: an area of the pet revealed through a stencil that follows a tool.
// A placeholder for now: it binds no node and the collection's bulk calls pass it by; it only
// remembers where a tool last asked its stencil to be.
#include "Implementary/GameObject/Monster/GameMonster.h"

class GameInvisibilityMonster : public GameMonster {
public:
    static GameInvisibilityMonster *Create();
    GameInvisibilityMonster();
    ~GameInvisibilityMonster() override;

    // The stencil goes to the world position.
    void UpdatePos(const engine::Vec2 &world_position);

    int update_pos_calls() const { return update_pos_calls_; }
    const engine::Vec2 &last_update_pos() const { return last_update_pos_; }

private:
    int update_pos_calls_ = 0;
    engine::Vec2 last_update_pos_;
};
