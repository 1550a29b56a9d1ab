/*
 * Gives RunningToy the bed's timer, running point and sleeping mix, and records the animation so
 * that the release can tell whether the pet still sleeps.
 */
#include "Implementary/GameObject/Goods/chuang.h"

#include "Implementary/GameObject/Role/GameRole.h"

chuang *chuang::Create() {
    chuang *good = new chuang();
    good->autorelease();
    return good;
}

chuang::chuang()
    : RunningToy({kTimerTag, kTimerSeconds, engine::Vec2(140.0f, 2000.0f), GameRole::kAniBedSound}) {}

void chuang::PlayPetMix(GameRole *pet) {
    pet->PlayMixChuangRoleAni(GameRole::kAniBedSound, GameRole::kAniIdle, true, 7.5f, false);
    pet->set_cur_role_ani(GameRole::kAniBedSound);
}
