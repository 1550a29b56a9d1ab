#pragma once
// The ball: a touch where it rests throws it into a small physics world the size of the screen,
// where it falls, bounces off the edges, can be dragged through a mouse joint and sounds its hit at
// every contact. A return button at its home sends it back and switches the physics off. The world
// is made on the first throw and kept until the good is cleared; one metre is 32 pixels.
#include <box2d/box2d.h>

#include "Implementary/GameObject/Goods/GameGood.h"

namespace engine {
namespace ui {
class ImageView;
}
}  // namespace engine

class Ball : public GameGood, public b2ContactListener {
public:
    static constexpr float kPixelsPerMetre = 32.0f;
    static constexpr float kRadius = 1.5625f;  // 50 pixels
    static constexpr float kFloorTop = 7.5f;   // 240 pixels
    static constexpr float kDurationSeconds = 8.0f;
    static constexpr int kDurationTag = 9637385;
    static constexpr float kReturnButtonScale = 0.3f;

    // Autoreleased.
    static Ball *Create();
    ~Ball() override;

    // The world on the first throw, the ball body switched on at the node's home, and the step.
    void InitPhysicsBody();
    // The throw: the hit, the pet's reaction, the physics on, the push.
    void FallDown();
    void Tick(float dt);
    void BeginContact(b2Contact *contact) override;
    void RunDurationAction();
    void CancelDurationAction();
    void CompleteDuration();

    void Clear() override;
    bool UserTouchBegin(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchMove(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchEnd(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchCancelled(int touch_id, const engine::Vec2 &location) override;
    bool OnTouchMoment() override;
    using GameGood::OnHitMoment;
    bool OnHitMoment() override;
    bool OnReleaseMoment() override;
    void state_active_enter(BaseState *state) override;

    b2World *world() const { return world_; }
    b2Body *ball_body() const { return ball_body_; }
    b2MouseJoint *mouse_joint() const { return mouse_joint_; }
    engine::ui::ImageView *return_button() const { return return_button_; }

private:
    Ball() = default;

    void BuildWorld();
    // The body parked at the node's home origin, switched on or off.
    void ParkBallBody(bool enabled);
    void DestroyMouseJoint();
    // The joint first, while its bodies exist, then the world with every body.
    void DestroyWorld();
    void UnscheduleTick();
    engine::Vec2 NodeOriginInWorld() const;

    bool duration_done_ = false;
    engine::ui::ImageView *return_button_ = nullptr;  // owned by its parent
    b2World *world_ = nullptr;
    b2Body *ball_body_ = nullptr;
    b2Body *frame_body_ = nullptr;
    b2Body *floor_body_ = nullptr;
    b2MouseJoint *mouse_joint_ = nullptr;
};
