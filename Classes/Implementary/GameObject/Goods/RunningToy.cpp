/*
 * Runs the shared cycle of the toys that work by themselves after a touch. OnTouchMoment hits and
 * starts the pet's mix, the end of the touch animation triggers the toy and moves it away, and
 * OnTriggerMoment starts the timer. The timer's end and a second touch are the two ways out, and
 * both lead through OnRelease.
 */
#include "Implementary/GameObject/Goods/RunningToy.h"

#include "GameAudioManager.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"

bool RunningToy::UserTouchBegin(int touch_id, const engine::Vec2 &location) {
    KeepAlive hold(this);
    if (CheckGoodLock()) return false;
    if (IsOnTrigger()) {
        // The timer goes first; left running, it would later credit progress and hit a toy that
        // has already been released.
        CancelDurationAction();
        GoInitialPos();
        OnRelease();
    } else {
        GameGood::UserTouchBegin(touch_id, location);
    }
    return false;
}

bool RunningToy::UserTouchMove(int, const engine::Vec2 &) {
    return false;
}

bool RunningToy::UserTouchEnd(int, const engine::Vec2 &) {
    return false;
}

bool RunningToy::UserTouchCancelled(int, const engine::Vec2 &) {
    return false;
}

bool RunningToy::OnTouchMoment() {
    GameGood::OnTouchMoment();
    // The hit makes the pet play its touch animation, so the mix has to follow it to be the one
    // started last.
    OnHit(nullptr);
    GameRole *pet = Pet();
    if (!pet) {
        GAME_CHECK_FAILED();
        return true;
    }
    PlayPetMix(pet);
    return true;
}

bool RunningToy::OnHitMoment() {
    if (!GameGood::OnHitMoment(false)) return false;
    if (GameRole *pet = Pet()) {
        pet->PlayRoleAni(GameRole::kAniTouch, false, nullptr, true);
    } else {
        GAME_CHECK_FAILED();
    }
    GoInitialPos();
    OnRelease();
    return true;
}

void RunningToy::OnTouchEvent(engine::MovementEventType type) {
    GameGood::OnTouchEvent(type);
    if (type != engine::MovementEventType::COMPLETE) return;
    OnTrigger(nullptr);
    // The running point is in world coordinates, while a node's position is relative to its
    // parent.
    if (node_ && node_->getParent()) GoPos(node_->getParent()->convertToNodeSpace(running_.world_point));
}

bool RunningToy::OnTriggerMoment() {
    if (!GameGood::OnTriggerMoment()) return false;
    RunDurationAction();
    return true;
}

void RunningToy::RunDurationAction() {
    CancelDurationAction();
    if (!node_ || node_->getActionByTag(running_.timer_tag)) return;
    // The callback holds this shared slot instead of the toy itself; the slot reads null once the
    // toy is gone.
    std::shared_ptr<GameObject *> life = this->life();
    engine::Action *timer = engine::Sequence::create(
        {engine::DelayTime::create(running_.timer_seconds), engine::CallFunc::create([life] {
             auto *self = static_cast<RunningToy *>(*life);
             if (!self) return;
             KeepAlive hold(self);
             RuntimeInfo::SharedEconomyManager()->AddUserProgressForGood(self->good_type_);
             self->OnHit(nullptr);
             self->TimerDone();
         })});
    // CancelDurationAction finds the timer by this tag.
    timer->setTag(running_.timer_tag);
    RunAction(timer);
}

void RunningToy::CancelDurationAction() {
    if (node_) node_->stopActionByTag(running_.timer_tag);
}

bool RunningToy::OnReleaseMoment() {
    GameAudioManager *audio = GameAudioManager::SharedGameAudioManager();
    audio->StopLoopEffect(SoundOf(kSoundTrigger));
    audio->PlayMusic(kAudioGameMusic);
    GameRole *pet = Pet();
    // Idles the pet only if it still plays this toy's animation, so one started by something else
    // is not cut off.
    if (pet && pet->IsCurRoleAni(running_.pet_ani)) pet->RoleIdleAniLoop();
    return GameGood::OnReleaseMoment();
}
