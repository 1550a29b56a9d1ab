#pragma once
// The actor side of an interaction (props): a six-state machine (0 ready, 1 active, 2 control,
// 3 on_trigger, 4 on_hit, 5 done), the touch rules by state, the glide home and release, and the
// actor's half of the hit protocol with its current target (the counterpart).
#include <string>

#include "Implementary/GameObject/GameAniEventObject.h"

class BaseState;
class GameNegativeObject;

class GamePositiveObject : public GameAniEventObject {
public:
    enum EState {
        kStateReady = 0,
        kStateActive = 1,
        kStateControl = 2,
        kStateOnTrigger = 3,
        kStateOnHit = 4,
        kStateDone = 5,
    };

    static GamePositiveObject *Create();
    GamePositiveObject();
    ~GamePositiveObject() override;

    // Bind, make the machine once, and set it going (in state 0).
    void InitPositiveObj(engine::Node *node, bool record);
    void InitPositiveObj(engine::Armature *armature, bool record);
    // Also a bone touch listener with the standard callback.
    void InitPositiveObj(engine::Armature *armature, const std::string &bone_name, bool record);
    void InitPositiveObj(engine::Armature *armature, const std::string &bone_name, int ani_id, bool record);

    GameNegativeObject *negative() const { return negative_; }
    bool hitting() const { return hitting_; }
    bool IsOnReady() const;
    bool IsOnActive() const;
    bool IsOnControl() const;
    bool IsOnTrigger() const;
    bool IsOnHit() const;
    bool IsOnDone() const;

    // Phases; each answers its moment.
    bool OnIdle();
    bool OnTouch();
    // Ignored for the current counterpart; a refused hit forgets the target again.
    bool OnHit(GameNegativeObject *negative);
    // The hit phase against the current counterpart.
    bool OnHit();
    bool OnTrigger(GameNegativeObject *negative);
    bool OnTrigger();
    bool OnRelease();
    bool OnDone();
    // Ends a hit by the state it interrupted.
    void OnHitComplete();
    // Breaks a hit off: stops, pauses the target, completes.
    void OnHitStop();

    virtual void GoReady();
    virtual void GoActive();
    // The phases' animation ids; 0 plays nothing.
    virtual int on_idle_ani_id() const { return 0; }
    virtual int on_touch_ani_id() const { return 0; }
    virtual int on_trigger_ani_id() const { return 0; }
    virtual int on_hit_ani_id() const { return 0; }
    virtual int on_release_ani_id() const { return 0; }
    virtual int on_done_ani_id() const { return 0; }
    virtual bool OnIdleMoment();
    virtual void OnIdleEvent(engine::MovementEventType type);
    virtual void OnIdleEvent();
    virtual bool OnTouchMoment();
    // The touch phase's events; the drag step of the base keeps its name.
    using GameControlObject::OnTouchEvent;
    virtual void OnTouchEvent(engine::MovementEventType type);
    virtual void OnTouchEvent();
    virtual bool OnHitMoment();
    virtual void OnHitEvent(const std::string &event_name);
    virtual void OnHitEvent();
    virtual bool OnTriggerMoment();
    virtual void OnTriggerEvent(const std::string &event_name);
    virtual void OnTriggerEvent();
    virtual bool OnReleaseMoment();
    virtual void OnReleaseEvent(engine::MovementEventType type);
    virtual void OnReleaseEvent();
    virtual bool OnDoneMoment();
    virtual void OnDoneEvent(engine::MovementEventType type);
    virtual void OnDoneEvent();
    // At the actor's hit frame: the target's OnCollision, in state 4 while hitting.
    virtual bool CollisionTarget();
    virtual void CollisionTargetStop();
    // The target reports its hit complete.
    virtual void CollisionTargetComplete(GameNegativeObject *negative);
    // Makes the machine once, with the six states, current state 0, not yet active.
    virtual void register_fsm();
    virtual void state_ready_enter(BaseState *state);
    virtual void state_ready_exit(BaseState *state);
    virtual void state_active_enter(BaseState *state);
    virtual void state_active_exit(BaseState *state);
    virtual void state_control_enter(BaseState *state);
    virtual void state_control_exit(BaseState *state);
    virtual void state_on_trigger_enter(BaseState *state);
    virtual void state_on_trigger_exit(BaseState *state);
    virtual void state_on_hit_enter(BaseState *state);
    virtual void state_on_hit_exit(BaseState *state);
    virtual void state_done_enter(BaseState *state);
    virtual void state_done_exit(BaseState *state);

    void CopyFrom(GameObject *other) override;
    void Ready() override;
    void Active() override;
    void Clear() override;
    void Lock() override;
    void UnLock() override;
    // The touch rules by state; all false while locked.
    bool UserTouchBegin(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchMove(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchEnd(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchCancelled(int touch_id, const engine::Vec2 &location) override;

protected:
    // Glides home, then releases.
    void ReturnHome();
    void ShowTouchLastFrame();
    // The hit phase once the counterpart is set.
    bool RunHitPhase();

    GameNegativeObject *negative_ = nullptr;  // not retained
    bool hitting_ = false;
};
