/*
 * Gives RunningToy the car's timer, running point and watching animation, and makes the car
 * visible before either form of the release event reaches the base.
 */
#include "Implementary/GameObject/Goods/che.h"

#include "Implementary/GameObject/Role/GameRole.h"

namespace {

const int kWatchAni = 17;

}  // namespace

che *che::Create() {
    che *good = new che();
    good->autorelease();
    return good;
}

che::che() : RunningToy({kTimerTag, kTimerSeconds, engine::Vec2(140.0f, 2000.0f), kWatchAni}) {}

void che::OnReleaseEvent(engine::MovementEventType type) {
    SetVisible(true);
    GameGood::OnReleaseEvent(type);
}

void che::OnReleaseEvent() {
    SetVisible(true);
    GameGood::OnReleaseEvent();
}

void che::PlayPetMix(GameRole *pet) {
    pet->PlayMix3RoleAni(GameRole::kAniIdle, kWatchAni, GameRole::kAniIdle, true, true, 0.5f, 8.5f, false);
    // Lets RunningToy::OnReleaseMoment recognise the animation and return the pet to idle.
    pet->set_cur_role_ani(kWatchAni);
}
