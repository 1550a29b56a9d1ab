/*
 * Runs the acting side of an interaction, driven by touches and by the phases they start. A phase
 * asks its moment, which may refuse or request a state, then shows the object and plays an
 * animation whose event closes the phase. A full round goes from active through control and
 * perhaps a hit, then glides home, releases and reaches done, whose enter handler starts idle and
 * so leads back to active. negative_ is the current target and hitting_ marks a hit in progress;
 * hits, release and Ready keep the two in step. An InitPositiveObj call must come first, as
 * touches are refused without a machine.
 */
#include "Implementary/GameObject/GamePositiveObject.h"

#include "Implementary/GameObject/GameNegativeObject.h"
#include "Implementary/GameObject/GameObjectFsm.h"
#include "Implementary/Screen/AnimationTools.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "engine/actions/ActionInstant.h"

using engine::MovementEventType;

GamePositiveObject *GamePositiveObject::Create() {
    GamePositiveObject *object = new GamePositiveObject();
    object->autorelease();
    return object;
}

GamePositiveObject::GamePositiveObject() = default;

// The machine holds this object while registered, so a bound object is only destroyed after Clear
// (or with the scheduler itself); the machine is not touched here.
GamePositiveObject::~GamePositiveObject() = default;

void GamePositiveObject::InitPositiveObj(engine::Node *node, bool record) {
    InitObj(node, record);
    // The machine is made after the node is bound and switched on last, so its handlers find a
    // bound object. A second call binds the new node but keeps the existing machine and its state.
    register_fsm();
    if (fsm_) fsm_->set_active(true);
}

void GamePositiveObject::InitPositiveObj(engine::Armature *armature, bool record) {
    InitAniObj(armature, record);
    register_fsm();
    if (fsm_) fsm_->set_active(true);
}

void GamePositiveObject::InitPositiveObj(engine::Armature *armature, const std::string &bone_name,
                                         bool record) {
    InitAniEventObj(armature, bone_name, record);
    register_fsm();
    if (fsm_) fsm_->set_active(true);
}

void GamePositiveObject::InitPositiveObj(engine::Armature *armature, const std::string &bone_name, int ani_id,
                                         bool record) {
    InitAniEventObj(armature, bone_name, ani_id, record);
    register_fsm();
    if (fsm_) fsm_->set_active(true);
}

void GamePositiveObject::register_fsm() {
    // One machine per object: a second one would have its handlers act on the same object.
    if (fsm_) return;
    using Self = GamePositiveObject;
    fsm_ = GameObjectFsm::Create(
        {
            {kStateReady, {this, &Self::state_ready_enter}, {this, &Self::state_ready_exit}},
            {kStateActive, {this, &Self::state_active_enter}, {this, &Self::state_active_exit}},
            {kStateControl, {this, &Self::state_control_enter}, {this, &Self::state_control_exit}},
            {kStateOnTrigger, {this, &Self::state_on_trigger_enter}, {this, &Self::state_on_trigger_exit}},
            {kStateOnHit, {this, &Self::state_on_hit_enter}, {this, &Self::state_on_hit_exit}},
            {kStateDone, {this, &Self::state_done_enter}, {this, &Self::state_done_exit}},
        },
        kStateReady);
    // With fsm_ still null, the touch handlers answer false and OnHitComplete does nothing.
    if (!fsm_) GAME_CHECK_FAILED();
}

bool GamePositiveObject::IsOnReady() const {
    return IsOnState(kStateReady);
}

bool GamePositiveObject::IsOnActive() const {
    return IsOnState(kStateActive);
}

bool GamePositiveObject::IsOnControl() const {
    return IsOnState(kStateControl);
}

bool GamePositiveObject::IsOnTrigger() const {
    return IsOnState(kStateOnTrigger);
}

bool GamePositiveObject::IsOnHit() const {
    return IsOnState(kStateOnHit);
}

bool GamePositiveObject::IsOnDone() const {
    return IsOnState(kStateDone);
}

bool GamePositiveObject::OnIdle() {
    // Here and in the other phases, the moment or the event may clear this object and drop its
    // last reference, so it is held until the phase returns.
    KeepAlive hold(this);
    if (!OnIdleMoment()) return false;
    SetVisible(true);
    // The same name is given twice to pick two overloads, one taking the movement type and one
    // without arguments.
    PlayMovementPhase(on_idle_ani_id(), &GamePositiveObject::OnIdleEvent, &GamePositiveObject::OnIdleEvent);
    return true;
}

bool GamePositiveObject::OnTouch() {
    KeepAlive hold(this);
    if (!OnTouchMoment()) return false;
    SetVisible(true);
    PlayMovementPhase(on_touch_ani_id(), &GamePositiveObject::OnTouchEvent,
                      &GamePositiveObject::OnTouchEvent);
    return true;
}

// Shared by both OnHit overloads, which hold the object before calling it.
bool GamePositiveObject::RunHitPhase() {
    if (!OnHitMoment()) {
        // Forgetting a refused target lets the next OnHit try it again instead of taking it for a
        // repeat.
        negative_ = nullptr;
        return false;
    }
    SetVisible(true);
    PlayFramePhase(on_hit_ani_id(), &GamePositiveObject::OnHitEvent, &GamePositiveObject::OnHitEvent, false);
    return true;
}

// The repeat test lasts as long as negative_ keeps the target. Null while no target is set also
// counts as a repeat and returns false.
bool GamePositiveObject::OnHit(GameNegativeObject *negative) {
    // Dragging back and forth over the same target does not restart its hit.
    if (negative == negative_) return false;
    KeepAlive hold(this);
    // Stored before the moment runs, so an override of the moment can already read the target.
    negative_ = negative;
    return RunHitPhase();
}

// Skips the repeat test and uses the stored target, so it can start the same hit again.
bool GamePositiveObject::OnHit() {
    KeepAlive hold(this);
    return RunHitPhase();
}

// Unlike OnHit, it has no repeat test: triggering the same target again starts the phase anew.
bool GamePositiveObject::OnTrigger(GameNegativeObject *negative) {
    KeepAlive hold(this);
    negative_ = negative;
    if (!OnTriggerMoment()) {
        negative_ = nullptr;
        return false;
    }
    SetVisible(true);
    PlayFramePhase(on_trigger_ani_id(), &GamePositiveObject::OnTriggerEvent,
                   &GamePositiveObject::OnTriggerEvent, false);
    return true;
}

bool GamePositiveObject::OnTrigger() {
    // With no stored target this passes null, and the trigger moment still runs.
    return OnTrigger(negative_);
}

bool GamePositiveObject::OnRelease() {
    KeepAlive hold(this);
    if (!OnReleaseMoment()) return false;
    SetVisible(true);
    PlayMovementPhase(on_release_ani_id(), &GamePositiveObject::OnReleaseEvent,
                      &GamePositiveObject::OnReleaseEvent);
    return true;
}

bool GamePositiveObject::OnDone() {
    KeepAlive hold(this);
    if (!OnDoneMoment()) return false;
    SetVisible(true);
    PlayMovementPhase(on_done_ani_id(), &GamePositiveObject::OnDoneEvent, &GamePositiveObject::OnDoneEvent);
    return true;
}

// Puts the object back in its held pose without replaying the touch animation. Nothing happens
// without an armature or with id 0.
void GamePositiveObject::ShowTouchLastFrame() {
    engine::Armature *arm = armature();
    const int ani_id = on_touch_ani_id();
    if (arm && ani_id != 0) AnimationTools::SharedAnimationTools()->GoToLastFramePlayAnimation(arm, ani_id);
}

void GamePositiveObject::OnHitComplete() {
    if (!fsm_) return;
    KeepAlive hold(this);
    // The state the hit interrupted.
    switch (fsm_->previous_state_id()) {
        case kStateActive:
            // The hit came without a touch, so the object goes back to idle, which requests
            // active.
            OnIdle();
            negative_ = nullptr;
            hitting_ = false;
            break;
        case kStateOnTrigger:
            // The triggered target stays the counterpart.
            ShowTouchLastFrame();
            hitting_ = false;
            break;
        case kStateControl:
        case kStateOnHit:
            ShowTouchLastFrame();
            // The object is still being dragged. For example, control, then a hit, then this line
            // asks for control again; with negative_ cleared below, the same target can be hit
            // once more.
            GoFsmState(kStateControl);
            negative_ = nullptr;
            hitting_ = false;
            break;
        default:
            break;
    }
}

void GamePositiveObject::OnHitStop() {
    KeepAlive hold(this);
    StopAni();
    // Must come before OnHitComplete, which may clear negative_; the target would then not be told
    // to stop.
    CollisionTargetStop();
    OnHitComplete();
}

void GamePositiveObject::GoReady() {
    if (IsOnReady()) {
        // Already in the state, so the reset is done directly; otherwise state_ready_enter does it
        // when the machine arrives. GoActive follows the same pattern.
        Ready();
    } else {
        GoFsmState(kStateReady);
    }
}

void GamePositiveObject::GoActive() {
    if (IsOnActive()) {
        Active();
    } else {
        GoFsmState(kStateActive);
    }
}

bool GamePositiveObject::OnIdleMoment() {
    // Either path ends in Active, so going idle also restores the initial placement and unlocks
    // the object.
    GoActive();
    return true;
}

void GamePositiveObject::OnIdleEvent(MovementEventType /*type*/) {}

void GamePositiveObject::OnIdleEvent() {}

bool GamePositiveObject::OnTouchMoment() {
    GoFsmState(kStateControl);
    return true;
}

void GamePositiveObject::OnTouchEvent(MovementEventType /*type*/) {}

void GamePositiveObject::OnTouchEvent() {}

bool GamePositiveObject::OnHitMoment() {
    GoFsmState(kStateOnHit);
    // Set along with the state request, because CollisionTarget wants both the state and this
    // flag.
    hitting_ = true;
    return true;
}

void GamePositiveObject::OnHitEvent(const std::string & /*event_name*/) {}

void GamePositiveObject::OnHitEvent() {}

bool GamePositiveObject::OnTriggerMoment() {
    GoFsmState(kStateOnTrigger);
    return true;
}

void GamePositiveObject::OnTriggerEvent(const std::string & /*event_name*/) {}

void GamePositiveObject::OnTriggerEvent() {}

// Drops the target and locks the object, so touches are ignored until OnReleaseEvent unlocks it.
bool GamePositiveObject::OnReleaseMoment() {
    negative_ = nullptr;
    hitting_ = false;
    Lock();
    return true;
}

void GamePositiveObject::OnReleaseEvent(MovementEventType type) {
    // Other movement types are ignored; acting on them would unlock and finish before the
    // animation has ended.
    if (type != MovementEventType::COMPLETE) return;
    UnLock();
    OnDone();
}

void GamePositiveObject::OnReleaseEvent() {
    UnLock();
    OnDone();
}

// Asks for no state, unlike the other moments that start a phase from a touch or a hit. The done
// state is requested in OnDoneEvent, once the animation has completed.
bool GamePositiveObject::OnDoneMoment() {
    return true;
}

void GamePositiveObject::OnDoneEvent(MovementEventType type) {
    if (type == MovementEventType::COMPLETE) GoFsmState(kStateDone);
}

void GamePositiveObject::OnDoneEvent() {
    GoFsmState(kStateDone);
}

bool GamePositiveObject::CollisionTarget() {
    // A hit frame that arrives after the release, or before the machine has reached the hit state,
    // fails this test and does not touch the target. Otherwise the target's own answer is
    // returned.
    if (!IsOnHit() || !hitting_ || !negative_) return false;
    return negative_->OnCollision(this);
}

void GamePositiveObject::CollisionTargetStop() {
    if (negative_) negative_->OnCollisionStop();
}

// Does nothing at this level; the argument is the target whose hit is complete.
void GamePositiveObject::CollisionTargetComplete(GameNegativeObject * /*negative*/) {}

void GamePositiveObject::state_ready_enter(BaseState * /*state*/) {
    Ready();
}

void GamePositiveObject::state_ready_exit(BaseState * /*state*/) {}

void GamePositiveObject::state_active_enter(BaseState * /*state*/) {
    Active();
}

void GamePositiveObject::state_active_exit(BaseState * /*state*/) {}

void GamePositiveObject::state_control_enter(BaseState * /*state*/) {}

void GamePositiveObject::state_control_exit(BaseState * /*state*/) {}

void GamePositiveObject::state_on_trigger_enter(BaseState * /*state*/) {}

void GamePositiveObject::state_on_trigger_exit(BaseState * /*state*/) {}

void GamePositiveObject::state_on_hit_enter(BaseState * /*state*/) {}

void GamePositiveObject::state_on_hit_exit(BaseState * /*state*/) {}

// Closes the round: done calls OnIdle, OnIdle requests active, and entering active calls Active,
// which puts the object back in its initial placement.
void GamePositiveObject::state_done_enter(BaseState * /*state*/) {
    // Back towards active: the idle moment asks for state 1.
    OnIdle();
}

void GamePositiveObject::state_done_exit(BaseState * /*state*/) {}

void GamePositiveObject::CopyFrom(GameObject *other) {
    auto *positive = dynamic_cast<GamePositiveObject *>(other);
    // Any other kind of object is ignored altogether, so not even the base part is copied. The
    // machine and hitting_ stay this object's own.
    if (!positive || positive == this) return;
    GameAniEventObject::CopyFrom(other);
    negative_ = positive->negative_;
}

void GamePositiveObject::Ready() {
    GameAniEventObject::Ready();
    // A hidden object keeps no target, so the next OnHit on the same one is not taken for a
    // repeat.
    negative_ = nullptr;
    hitting_ = false;
}

void GamePositiveObject::Active() {
    GameAniEventObject::Active();
}

void GamePositiveObject::Clear() {
    // Removing the machine drops the references its states hold on this object.
    KeepAlive hold(this);
    GameAniEventObject::Clear();
    negative_ = nullptr;
    hitting_ = false;
    // Comes last, when the node and the target are already forgotten; hold keeps the object alive
    // until the function ends.
    dispose_fsm();
}

void GamePositiveObject::Lock() {
    GameAniEventObject::Lock();
}

void GamePositiveObject::UnLock() {
    GameAniEventObject::UnLock();
}

void GamePositiveObject::ReturnHome() {
    // Through the life cell, like every call the engine may hold longer than this object lives.
    std::shared_ptr<GameObject *> life = this->life();
    // Runs after the glide and its unlock; OnRelease then locks again for the release animation.
    // If the node's actions are stopped on the way, the release does not happen.
    TurnInitialPos(engine::CallFunc::create([life]() {
        // The cast is valid because the cell was taken from this very object. Once the object is
        // destroyed the cell is null, and so is self.
        auto *self = static_cast<GamePositiveObject *>(*life);
        if (self) self->OnRelease();
    }));
}

bool GamePositiveObject::UserTouchBegin(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    // A locked object, for instance one gliding home, refuses the touch whatever its state.
    if (locked_ || !fsm_) return false;
    switch (fsm_->current_state_id()) {
        case kStateActive:
            // A touch starts a drag from active only. In the trigger state it is claimed but
            // starts nothing, and in the remaining states it is refused.
            OnTouch();
            return true;
        case kStateOnTrigger:
            return true;
        default:
            return false;
    }
}

// Only answers whether the object still follows the touch; it moves nothing itself.
bool GamePositiveObject::UserTouchMove(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    if (locked_ || !fsm_) return false;
    switch (fsm_->current_state_id()) {
        case kStateControl:
        case kStateOnTrigger:
        case kStateOnHit:
        case kStateDone:
            return true;
        default:
            return false;
    }
}

bool GamePositiveObject::UserTouchEnd(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    if (locked_ || !fsm_) return false;
    switch (fsm_->current_state_id()) {
        case kStateControl:
        case kStateOnHit:
        case kStateDone:
            // Also covers letting go in the middle of a hit. The glide locks the object, so a
            // second end during it is refused above.
            ReturnHome();
            return true;
        // A triggered object claims the end of the touch but stays where it is.
        case kStateOnTrigger:
            return true;
        default:
            return false;
    }
}

bool GamePositiveObject::UserTouchCancelled(int touch_id, const engine::Vec2 &location) {
    // Handled like a normal end, so a drag the system breaks off also sends the object home.
    return UserTouchEnd(touch_id, location);
}
