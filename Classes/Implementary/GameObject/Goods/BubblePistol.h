#pragma once
// The bubble gun: a touch plays its touch animation and then its hit, during which its bubble
// machine blows bubbles; a touch while it is hit puts it away. Nothing in the game makes one.
#include "Implementary/GameObject/Goods/BubbleMachine.h"
#include "Implementary/GameObject/Goods/GameGood.h"

class BubblePistol : public GameGood {
public:
    // Autoreleased.
    static BubblePistol *Create();
    ~BubblePistol() override;

    // The good on its armature, and the bubbles under the bubble widget.
    void InitGood(const EGameGoodType &type, engine::Armature *armature, engine::ui::Widget *bubble_widget,
                  engine::Node *lock_node, bool record);
    using GameGood::InitGood;
    // A rare bubble touched while the gun blows them: the pet is pleased.
    void TouchBubble(const engine::Vec2 &point);

    BubbleMachine &bubble_machine() { return bubble_machine_; }

    bool UserTouchBegin(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchMove(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchEnd(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchCancelled(int touch_id, const engine::Vec2 &location) override;
    using GameGood::OnTouchEvent;
    void OnTouchEvent(engine::MovementEventType type) override;
    using GameGood::OnHitMoment;
    bool OnHitMoment() override;
    void state_on_hit_enter(BaseState *state) override;
    void state_on_hit_exit(BaseState *state) override;
    void Clear() override;

private:
    BubblePistol() = default;
    void PleasePet();

    BubbleMachine bubble_machine_;
};
