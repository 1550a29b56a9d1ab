#pragma once
// The monster kind of SubType 3: a picture on the pet that the wardrobe dresses by swapping its image
// (event 200, the dress index naming the resource) and undresses by fading it out (event 201).
#include "Implementary/GameObject/Monster/GameMonster.h"

class GameSkinMonster : public GameMonster {
public:
    enum ESkinEvent {
        kEventDressUp = 200,
        kEventDressDown = 201,
    };
    static constexpr float kDressDownTime = 0.2f;

    static GameSkinMonster *Create();
    GameSkinMonster();
    ~GameSkinMonster() override;

    using GameMonster::InitMonster;
    // Also takes the widget's touches.
    void InitMonster(EGameMonsterType type, engine::ui::Widget *widget, bool initial) override;
    // Also the other skin's picture, visibility and opacity when both are image widgets.
    void CopyFrom(GameObject *other) override;
    // Only a touch's start is accepted.
    bool UserTouchBegin(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchMove(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchEnd(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchCancelled(int touch_id, const engine::Vec2 &location) override;
    void register_fsm() override;

    // Row event handlers.
    void monster_dressup(int event_id);
    void monster_dressdown(int event_id);
};
