/*
 * Runs an object through the states ready, active, action, trigger, hit and done, and plays the
 * animation that goes with each phase. The phase methods OnIdle, OnAction, OnHit, OnTrigger and
 * OnDone share one pattern: a Moment hook may refuse or switch the state, then the animation
 * starts with a pair of Event handlers. State entry does the lasting work through Ready, Active
 * and Gone, and the Go methods reach these whether or not the state changes. The positive object
 * of the last hit or trigger is remembered in positive_ so that a finished collision can be
 * reported to it.
 */
#include "Implementary/GameObject/GameNegativeObject.h"

#include "Implementary/GameObject/GameObjectFsm.h"
#include "Implementary/GameObject/GamePositiveObject.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"

using engine::MovementEventType;

GameNegativeObject *GameNegativeObject::Create() {
    GameNegativeObject *object = new GameNegativeObject();
    object->autorelease();
    return object;
}

GameNegativeObject::GameNegativeObject() = default;

// The machine holds this object while registered, so a bound object is only destroyed after Clear
// (or with the scheduler itself); the machine is not touched here.
GameNegativeObject::~GameNegativeObject() = default;

// The node is bound before the machine is created and activated, so a state handler that runs then
// already has its node. Binding again keeps the existing machine.
void GameNegativeObject::InitNegativeObj(engine::Node *node, bool record) {
    InitObj(node, record);
    register_fsm();
    if (fsm_) fsm_->set_active(true);
}

void GameNegativeObject::InitNegativeObj(engine::Armature *armature, const std::string & /*bone_name*/,
                                         bool record) {
    InitAniObj(armature, record);
    register_fsm();
    if (fsm_) fsm_->set_active(true);
}

// The animation is started by InitAniObj, before the machine exists.
void GameNegativeObject::InitNegativeObj(engine::Armature *armature, const std::string & /*bone_name*/,
                                         int ani_id, bool record) {
    InitAniObj(armature, ani_id, record);
    register_fsm();
    if (fsm_) fsm_->set_active(true);
}

void GameNegativeObject::register_fsm() {
    // Only one machine is registered at a time, so each init overload can call this freely.
    if (fsm_) return;
    using Self = GameNegativeObject;
    fsm_ = GameObjectFsm::Create(
        {
            {kStateReady, {this, &Self::state_ready_enter}, {this, &Self::state_ready_exit}},
            {kStateActive, {this, &Self::state_active_enter}, {this, &Self::state_active_exit}},
            {kStateAction, {this, &Self::state_action_enter}, {this, &Self::state_action_exit}},
            {kStateOnTrigger, {this, &Self::state_on_trigger_enter}, {this, &Self::state_on_trigger_exit}},
            {kStateOnHit, {this, &Self::state_on_hit_enter}, {this, &Self::state_on_hit_exit}},
            {kStateDone, {this, &Self::state_done_enter}, {this, &Self::state_done_exit}},
        },
        kStateReady);
    // A failed creation is only reported; the callers test fsm_ and go on without states.
    if (!fsm_) GAME_CHECK_FAILED();
}

void GameNegativeObject::HandleFsmEvent(int event_id) {
    if (fsm_) fsm_->HandleEvent(event_id);
}

bool GameNegativeObject::IsOnReady() const {
    return IsOnState(kStateReady);
}

bool GameNegativeObject::IsOnActive() const {
    return IsOnState(kStateActive);
}

bool GameNegativeObject::IsOnAction() const {
    return IsOnState(kStateAction);
}

bool GameNegativeObject::IsOnTrigger() const {
    return IsOnState(kStateOnTrigger);
}

bool GameNegativeObject::IsOnHit() const {
    return IsOnState(kStateOnHit);
}

bool GameNegativeObject::IsOnDone() const {
    return IsOnState(kStateDone);
}

bool GameNegativeObject::OnIdle() {
    // The hook and the handlers can lead to calls that drop this object, so it is held until the
    // method returns. The other phase methods do the same.
    KeepAlive hold(this);
    // There is no idle state: the default hook goes to active, and the idle animation plays on top
    // of that.
    if (!OnIdleMoment()) return false;
    SetVisible(true);
    PlayMovementPhase(on_idle_ani_id(), &GameNegativeObject::OnIdleEvent, &GameNegativeObject::OnIdleEvent);
    return true;
}

bool GameNegativeObject::OnAction() {
    KeepAlive hold(this);
    if (!OnActionMoment()) return false;
    SetVisible(true);
    PlayMovementPhase(on_action_ani_id(), &GameNegativeObject::OnActionEvent,
                      &GameNegativeObject::OnActionEvent);
    return true;
}

bool GameNegativeObject::OnHit(GamePositiveObject *positive) {
    KeepAlive hold(this);
    // Stored before the hook, so that an override can already consult it. It stays stored even
    // when the hook refuses the hit.
    positive_ = positive;
    if (!OnHitMoment()) return false;
    SetVisible(true);
    PlayFramePhase(on_hit_ani_id(), &GameNegativeObject::OnHitEvent, &GameNegativeObject::OnHitEvent, true);
    return true;
}

bool GameNegativeObject::OnTrigger(GamePositiveObject *positive) {
    KeepAlive hold(this);
    positive_ = positive;
    // Shown, placed and unlocked by Active itself.
    Active();
    if (!OnTriggerMoment()) return false;
    PlayFramePhase(on_trigger_ani_id(), &GameNegativeObject::OnTriggerEvent,
                   &GameNegativeObject::OnTriggerEvent, true);
    return true;
}

// The done state is not entered here, because its entry runs Gone, which would stop and hide the
// object before the animation could be seen. The OnDoneEvent handlers enter it afterwards.
bool GameNegativeObject::OnDone() {
    KeepAlive hold(this);
    if (!OnDoneMoment()) return false;
    SetVisible(true);
    PlayMovementPhase(on_done_ani_id(), &GameNegativeObject::OnDoneEvent, &GameNegativeObject::OnDoneEvent);
    return true;
}

void GameNegativeObject::Gone() {
    StopAll();
    SetVisible(false);
}

// When the object is already ready, Ready is called directly, so the reset runs again without a
// state change. Otherwise the state's enter handler calls it. GoActive and GoGone work the same
// way.
void GameNegativeObject::GoReady() {
    if (IsOnReady()) {
        Ready();
    } else {
        GoFsmState(kStateReady);
    }
}

void GameNegativeObject::GoActive() {
    if (IsOnActive()) {
        Active();
    } else {
        GoFsmState(kStateActive);
    }
}

// Entering the state also drops positive_ in state_done_enter; the direct call to Gone does not.
void GameNegativeObject::GoGone() {
    if (IsOnDone()) {
        Gone();
    } else {
        GoFsmState(kStateDone);
    }
}

bool GameNegativeObject::OnCollision(GamePositiveObject * /*positive*/) {
    return true;
}

// Pausing also takes the frame-event listener off the armature, so a subclass that wants the
// animation to go on should use ResumeAni, which puts it back.
void GameNegativeObject::OnCollisionStop() {
    PauseAni();
}

void GameNegativeObject::OnCollisionComplete() {
    // Without a remembered positive object, for example after Ready, there is nobody to tell.
    if (positive_) positive_->CollisionTargetComplete(this);
}

// Goes through GoActive instead of GoFsmState, so Active runs even when the object is already
// active.
bool GameNegativeObject::OnIdleMoment() {
    GoActive();
    return true;
}

void GameNegativeObject::OnIdleEvent(MovementEventType /*type*/) {}

void GameNegativeObject::OnIdleEvent() {}

// An override answering false stops OnAction before the object is shown or animated. The hit and
// trigger hooks likewise switch the state and can refuse.
bool GameNegativeObject::OnActionMoment() {
    GoFsmState(kStateAction);
    return true;
}

void GameNegativeObject::OnActionEvent(MovementEventType /*type*/) {}

void GameNegativeObject::OnActionEvent() {}

bool GameNegativeObject::OnHitMoment() {
    GoFsmState(kStateOnHit);
    return true;
}

void GameNegativeObject::OnHitEvent(const std::string & /*event_name*/) {}

void GameNegativeObject::OnHitEvent() {}

bool GameNegativeObject::OnTriggerMoment() {
    GoFsmState(kStateOnTrigger);
    return true;
}

void GameNegativeObject::OnTriggerEvent(const std::string & /*event_name*/) {}

void GameNegativeObject::OnTriggerEvent() {}

// Leaves the state alone on purpose of the order in OnDone: the animation first, the done state
// after it.
bool GameNegativeObject::OnDoneMoment() {
    return true;
}

void GameNegativeObject::OnDoneEvent(MovementEventType type) {
    // Other movement events are ignored, so the object stays visible until the movement has
    // completed.
    if (type == MovementEventType::COMPLETE) GoGone();
}

void GameNegativeObject::OnDoneEvent() {
    GoGone();
}

void GameNegativeObject::state_ready_enter(BaseState * /*state*/) {
    Ready();
}

void GameNegativeObject::state_ready_exit(BaseState * /*state*/) {}

void GameNegativeObject::state_active_enter(BaseState * /*state*/) {
    Active();
}

void GameNegativeObject::state_active_exit(BaseState * /*state*/) {}

// Nothing to do on entry: OnAction shows the object and starts the animation itself once the state
// is set. The trigger and hit states are empty for the same reason.
void GameNegativeObject::state_action_enter(BaseState * /*state*/) {}

void GameNegativeObject::state_action_exit(BaseState * /*state*/) {}

void GameNegativeObject::state_on_trigger_enter(BaseState * /*state*/) {}

void GameNegativeObject::state_on_trigger_exit(BaseState * /*state*/) {}

void GameNegativeObject::state_on_hit_enter(BaseState * /*state*/) {}

void GameNegativeObject::state_on_hit_exit(BaseState * /*state*/) {}

void GameNegativeObject::state_done_enter(BaseState * /*state*/) {
    Gone();
    // The collision partner is forgotten once the object is gone, so a later OnCollisionComplete
    // reports nothing.
    positive_ = nullptr;
}

void GameNegativeObject::state_done_exit(BaseState * /*state*/) {}

void GameNegativeObject::CopyFrom(GameObject *other) {
    auto *negative = dynamic_cast<GameNegativeObject *>(other);
    if (!negative || negative == this) return;
    GameAniEventObject::CopyFrom(other);
    // Both objects now report to the same positive object. The machine is not copied here.
    positive_ = negative->positive_;
}

void GameNegativeObject::Ready() {
    GameAniEventObject::Ready();
    positive_ = nullptr;
}

void GameNegativeObject::Active() {
    GameAniEventObject::Active();
}

void GameNegativeObject::Clear() {
    // Removing the machine drops the references its states hold on this object.
    KeepAlive hold(this);
    GameAniEventObject::Clear();
    positive_ = nullptr;
    // Comes last, so the base class is cleared while the machine still exists; hold keeps the
    // object valid until the method returns.
    dispose_fsm();
}

void GameNegativeObject::Lock() {
    GameAniEventObject::Lock();
}

void GameNegativeObject::UnLock() {
    GameAniEventObject::UnLock();
}

// While locked, the standard touch callback gets false and the node does not follow the finger.
// The three other phases answer by the same rule.
bool GameNegativeObject::UserTouchBegin(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    return !locked_;
}

bool GameNegativeObject::UserTouchMove(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    return !locked_;
}

bool GameNegativeObject::UserTouchEnd(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    return !locked_;
}

bool GameNegativeObject::UserTouchCancelled(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    return !locked_;
}
