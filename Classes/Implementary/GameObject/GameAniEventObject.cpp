/*
 * Plays armature animations and passes their movement and frame events to handlers stored on the
 * object. A play runs through the base class, which starts the animation and hooks the frame
 * listener; the movement listener is hooked here once that has succeeded. Events then travel from
 * the armature through a listener and a virtual callback to the stored handler. One movement
 * handler and one frame handler are held at a time, so storing another replaces the last. The
 * state machine calls tolerate an object that has no machine.
 */
#include "Implementary/GameObject/GameAniEventObject.h"

#include "Implementary/Data/Static/AniTbl.h"
#include "Implementary/GameObject/GameObjectFsm.h"
#include "Shared/Tools/Fsm.h"
#include "engine/anim/Armature.h"

GameAniEventObject *GameAniEventObject::Create() {
    GameAniEventObject *object = new GameAniEventObject();
    object->autorelease();
    return object;
}

GameAniEventObject::GameAniEventObject() = default;

GameAniEventObject::~GameAniEventObject() {
    movement_info_ = AniEventMovementInfo();
    frame_info_ = AniEventFrameInfo();
}

void GameAniEventObject::InitAniEventObj(engine::Armature *armature, bool record) {
    InitAniObj(armature, record);
}

void GameAniEventObject::InitAniEventObj(engine::Armature *armature, const std::string &bone_name,
                                         bool record) {
    InitAniObj(armature, record);
    RegisterTouchListener(bone_name);
}

void GameAniEventObject::InitAniEventObj(engine::Armature *armature, const std::string &bone_name, int ani_id,
                                         bool record) {
    InitAniObj(armature, ani_id, record);
    RegisterTouchListener(bone_name);
}

void GameAniEventObject::SetMovementEventListener(engine::Armature *armature) {
    // Made once and shared with every armature it is set on: each play sets it again.
    if (!movement_listener_) {
        // Through the life cell: the armature may outlive an object held by value in a view.
        std::shared_ptr<GameObject *> life = this->life();
        // The lambda holds the cell, not the object. When the cell reads null the event is dropped
        // before any member is touched.
        movement_listener_ = [life](engine::Armature *source, engine::MovementEventType type,
                                    const std::string &name) {
            auto *self = static_cast<GameAniEventObject *>(*life);
            if (!self) return;
            // The callback may drop the last outside reference to the object; this one keeps it
            // alive until the call has returned.
            self->retain();
            self->AnimationMovementEventCallback(source, type, name);
            self->release();
        };
    }
    armature->getAnimation()->setMovementEventCallFunc(movement_listener_);
}

void GameAniEventObject::dispose_fsm() {
    GameObjectFsm::Dispose(fsm_);
}

void GameAniEventObject::GoFsmState(int state_id) {
    if (fsm_) fsm_->GoState(Fsm::kRootStateId, state_id);
}

// Without a machine the object is on no state, so the answer is false for each id.
bool GameAniEventObject::IsOnState(int state_id) const {
    return fsm_ && fsm_->current_state_id() == state_id;
}

// The base gets an empty movement callback, so a movement event raised while the play is starting
// reaches no handler. A failed play returns before the hook and leaves the armature with the
// callbacks the base has cleared.
bool GameAniEventObject::PlayAni(int ani_id) {
    if (!GameAniObject::PlayAni(ani_id, engine::MovementEventCallback())) return false;
    SetMovementEventListener(armature());
    return true;
}

bool GameAniEventObject::PlayAni(const std::string &movement_name) {
    if (!GameAniObject::PlayAni(movement_name, engine::MovementEventCallback())) return false;
    SetMovementEventListener(armature());
    return true;
}

bool GameAniEventObject::PlayAni(int ani_id, int other_id) {
    if (!GameAniObject::PlayAni(ani_id, other_id, engine::MovementEventCallback())) return false;
    SetMovementEventListener(armature());
    return true;
}

void GameAniEventObject::SetEventMovementInfo(const std::string &movement_name,
                                              const AniEventMovementHandler &handler) {
    movement_info_.movement_name = movement_name;
    movement_info_.handler = handler;
}

void GameAniEventObject::SetEventFrameInfo(const AniEventFrameHandler &handler) {
    frame_info_.handler = handler;
}

bool GameAniEventObject::PlayMovementEventAni(int ani_id, const AniEventMovementHandler &handler) {
    Ani *row = AniTbl::SharedAniTbl()->ani(ani_id);
    // The handler is filed under the row's movement name. A call with an empty handler leaves the
    // old name in place too, so the events of a differently named movement then match nothing.
    if (row && handler) SetEventMovementInfo(row->ani_name(), handler);
    return PlayAni(ani_id);
}

bool GameAniEventObject::PlayFrameEventAni(int ani_id, const AniEventFrameHandler &handler) {
    // No movement name is kept with a frame handler: it also receives the frame events of later
    // animations until another replaces it.
    if (handler) frame_info_.handler = handler;
    return PlayAni(ani_id);
}

bool GameAniEventObject::ResumeFrameEventAni(int ani_id, const AniEventFrameHandler &handler) {
    if (handler) frame_info_.handler = handler;
    return ResumeAni(ani_id);
}

void GameAniEventObject::MovementEventHandle(engine::MovementEventType type,
                                             const std::string &movement_name) {
    // Only the name is filtered. The type goes through as it is, so the handler itself must tell a
    // start from an end.
    if (!movement_info_.handler || movement_name != movement_info_.movement_name) return;
    // A copy: the handler may store the next one.
    auto handler = movement_info_.handler;
    retain();
    handler(type);
    release();
}

void GameAniEventObject::FrameEventHandle(const std::string &event_name) {
    if (!frame_info_.handler) return;
    auto handler = frame_info_.handler;
    retain();
    handler(event_name);
    release();
}

void GameAniEventObject::CopyFrom(GameObject *other) {
    // A null or an object of another kind is ignored. The stored handlers and the machine are not
    // copied here.
    if (!dynamic_cast<GameAniEventObject *>(other)) return;
    GameControlObject::CopyFrom(other);
}

void GameAniEventObject::Ready() {
    GameControlObject::Ready();
}

void GameAniEventObject::Active() {
    GameControlObject::Active();
}

void GameAniEventObject::Clear() {
    GameControlObject::Clear();
}

void GameAniEventObject::Lock() {
    GameControlObject::Lock();
}

void GameAniEventObject::UnLock() {
    GameControlObject::UnLock();
}

void GameAniEventObject::AnimationFrameEventListener(engine::Bone * /*bone*/, const std::string &event_name,
                                                     int /*origin_frame*/, int /*current_frame*/) {
    FrameEventHandle(event_name);
}

void GameAniEventObject::AnimationMovementEventCallback(engine::Armature * /*armature*/,
                                                        engine::MovementEventType type,
                                                        const std::string &movement_name) {
    MovementEventHandle(type, movement_name);
}
