#pragma once
// A drawing prop: a care-tool-like prop that paints on the pet's drawing monsters. Nothing binds one
// yet; a placeholder that the collection's bulk calls pass by.
#include "Implementary/GameObject/Prop/GameProp.h"

class GameGraphicsProp : public GameProp {
public:
    static GameGraphicsProp *Create();
    GameGraphicsProp();
    ~GameGraphicsProp() override;

    bool is_placeholder() const override { return true; }
};
