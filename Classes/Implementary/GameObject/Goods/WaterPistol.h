#pragma once
// The water gun: a touch opens the tool menu's aiming panel with the gun in its trigger state; the
// panel hits the gun while the jet is on the pet. A touch in any other state puts it away.
#include "Implementary/GameObject/Goods/GameGood.h"

class WaterPistol : public GameGood {
public:
    // Autoreleased.
    static WaterPistol *Create();

    bool UserTouchBegin(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchMove(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchEnd(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchCancelled(int touch_id, const engine::Vec2 &location) override;
    bool OnTouchMoment() override;
    using GameGood::OnHitMoment;
    bool OnHitMoment() override;
    bool OnReleaseMoment() override;

private:
    WaterPistol() = default;
};
