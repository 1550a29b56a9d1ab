/*
 * Runs the bubble gun from a touch to its hit and back. A touch outside the hit state goes through
 * GameGood, and the completed touch animation calls OnHit. Entering the hit state starts the
 * bubble machine and leaving it ends it. Meanwhile a burst rare bubble makes the pet play its
 * touch animation.
 */
#include "Implementary/GameObject/Goods/BubblePistol.h"

#include "Implementary/GameObject/Role/GameRole.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/anim/ArmatureAnimation.h"

BubblePistol *BubblePistol::Create() {
    BubblePistol *good = new BubblePistol();
    good->autorelease();
    return good;
}

BubblePistol::~BubblePistol() = default;

void BubblePistol::InitGood(const EGameGoodType &type, engine::Armature *armature,
                            engine::ui::Widget *bubble_widget, engine::Node *lock_node, bool record) {
    GameGood::InitGood(type, armature, lock_node, record);
    bubble_machine_.InitBubbleMachine(bubble_widget, true);
}

void BubblePistol::PleasePet() {
    if (GameRole *pet = Pet()) {
        pet->PlayRoleAni(GameRole::kAniTouch, false, nullptr, true);
    } else {
        GAME_CHECK_FAILED();
    }
}

void BubblePistol::TouchBubble(const engine::Vec2 &point) {
    // The state is tested first, so outside the hit state the machine is not asked and no bubble
    // bursts.
    if (IsOnHit() && bubble_machine_.TouchBubble(point)) PleasePet();
}

bool BubblePistol::UserTouchBegin(int touch_id, const engine::Vec2 &location) {
    KeepAlive hold(this);
    // During the hit state the touch skips GameGood's lock and held-good handling and goes
    // straight to release.
    if (IsOnHit()) {
        OnRelease();
    } else {
        GameGood::UserTouchBegin(touch_id, location);
    }
    return false;
}

bool BubblePistol::UserTouchMove(int, const engine::Vec2 &) {
    return false;
}

bool BubblePistol::UserTouchEnd(int, const engine::Vec2 &) {
    return false;
}

bool BubblePistol::UserTouchCancelled(int, const engine::Vec2 &) {
    return false;
}

void BubblePistol::OnTouchEvent(engine::MovementEventType type) {
    KeepAlive hold(this);
    GameGood::OnTouchEvent(type);
    if (type == engine::MovementEventType::COMPLETE) OnHit(nullptr);
}

bool BubblePistol::OnHitMoment() {
    // False plays the hit sound once; a hit the base refuses does not please the pet.
    if (!GameGood::OnHitMoment(false)) return false;
    PleasePet();
    return true;
}

void BubblePistol::state_on_hit_enter(BaseState *state) {
    GameGood::state_on_hit_enter(state);
    bubble_machine_.Start();
}

void BubblePistol::state_on_hit_exit(BaseState *state) {
    GameGood::state_on_hit_exit(state);
    bubble_machine_.End();
}

void BubblePistol::Clear() {
    KeepAlive hold(this);
    GameGood::Clear();
    bubble_machine_.Clear();
}
