#pragma once
// A toy or piece of furniture of the toy room: a target object driven by its goods-table row, with
// touch and release phases of its own. So far only what the runtime hub and the care tools ask of a
// good is here; rows, touch, hits, the lock and the concrete goods come with the goods.
#include "Implementary/GameObject/GameNegativeObject.h"

class GameProp;

class GameGood : public GameNegativeObject {
public:
    // Autoreleased, of kind good.
    static GameGood *Create();
    GameGood();
    ~GameGood() override;

    // Asked by the care tools: clear while ready (or without a machine), else once it is hit.
    virtual bool IsGoodClear(GameProp *prop);
    // The release phase: when the moment allows it the good shows and, having no release
    // animation yet, ends the phase at once.
    void OnRelease();
    virtual bool OnReleaseMoment();
    // Back to active.
    virtual void OnReleaseEvent();
};
