/*
 * Gives RunningToy the music player's timer, running point and dance, and changes only how a touch
 * begins. A touch while it runs goes to the base, which stops it.
 */
#include "Implementary/GameObject/Goods/Phonograph.h"

#include "GameAudioManager.h"
#include "Implementary/GameObject/Role/GameRole.h"

namespace {

const int kDanceAni = 1;

}  // namespace

Phonograph *Phonograph::Create() {
    Phonograph *good = new Phonograph();
    good->autorelease();
    return good;
}

Phonograph::Phonograph() : RunningToy({kTimerTag, kTimerSeconds, engine::Vec2(140.0f, 800.0f), kDanceAni}) {}

bool Phonograph::UserTouchBegin(int touch_id, const engine::Vec2 &location) {
    KeepAlive hold(this);
    if (CheckGoodLock()) return false;
    if (IsOnTrigger()) return RunningToy::UserTouchBegin(touch_id, location);
    // The background music stops only if the base took the touch; RunningToy::OnReleaseMoment
    // starts it again.
    if (GameGood::UserTouchBegin(touch_id, location)) GameAudioManager::SharedGameAudioManager()->StopMusic();
    return false;
}

void Phonograph::PlayPetMix(GameRole *pet) {
    pet->PlayMix3RoleAni(GameRole::kAniIdle, kDanceAni, GameRole::kAniIdle, true, true, 0.5f, 8.5f, false);
    // Recorded so that the release finds this animation current and returns the pet to idle.
    pet->set_cur_role_ani(kDanceAni);
    pet->PlayAudioFromAni(kDanceAni);
}
