#pragma once
// The drawing prop: a brush or eraser that paints on, or wipes, the boards of the graphics monsters its
// handler row names while the player drags it over them. Nothing in the game binds one today (the tool
// menu binds the care tools and the wardrobe); it acts once a view binds it.
#include "Implementary/GameObject/Prop/GameProp.h"

namespace engine {
class Armature;
}
class GameGraphicsMonster;

class GameGraphicsProp : public GameProp {
public:
    // Handler-row events: each list names a graphics monster in p1.
    static constexpr int kEventDraw = 307;           // p2 the tool (0 the brush)
    static constexpr int kEventDrawAndSwitch = 314;  // as 307; p3 the picture switched to at each touch
    static constexpr int kEventClearOverlay = 316;

    static GameGraphicsProp *Create();
    GameGraphicsProp();
    ~GameGraphicsProp() override;

    // The bound armature's position, less 100 x its anchor, plus the Trigger rectangle's centre.
    engine::Vec2 BrushPoint();
    void ChangeGraphicsBoard();
    void ClearOverlayGraphics();
    void ShowPropTips();
    void HidePropTips();

    void InitProp(EGamePropType type, engine::ui::Widget *widget, engine::Node *lock_badge,
                  bool record) override;
    void InitProp(EGamePropType type, engine::Armature *armature, engine::Node *lock_badge,
                  engine::Node *complete_node, engine::ui::Layout *panel, bool record) override;
    void Sleep() override;
    bool ExistFsmEvent(int event_id) const override;
    engine::Rect GetObjAreaInWorld() override;
    int on_idle_ani_id() const override;
    int on_touch_ani_id() const override;
    int on_trigger_ani_id() const override;
    int on_hit_ani_id() const override;
    int on_release_ani_id() const override;
    int on_done_ani_id() const override;
    using GameProp::UserTouchBegin;
    bool UserTouchBegin(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchMove(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchEnd(int touch_id, const engine::Vec2 &location) override;
    void GoPos(const engine::Vec2 &point) override;
    bool OnTouchMoment() override;
    using GameProp::OnTouchEvent;
    void OnTouchEvent(engine::MovementEventType type) override;
    using GameProp::OnReleaseEvent;
    void OnReleaseEvent(engine::MovementEventType type) override;
    void CollisionTargetComplete(GameNegativeObject *negative) override;

private:
    // Every monster of the 307 lists, then of the 314 lists, that carries a board, with its list.
    template <typename Step>
    void ForEachDrawingMonster(Step step);
    void TouchDrawBegin();
    void TouchDrawMove();
    void TouchDrawEnd();

    engine::Armature *armature_ = nullptr;
};
