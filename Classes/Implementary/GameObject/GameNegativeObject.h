#pragma once
// The target side of an interaction (monsters, goods): a six-state machine (0 ready, 1 active,
// 2 action, 3 on_trigger, 4 on_hit, 5 done) and the phases that an actor's hit or trigger starts.
// A phase asks its moment (which also moves the machine), shows the object, plays its animation and
// ends in its event: at the animation's end or frame events, or at once when nothing plays.
#include <string>

#include "Implementary/GameObject/GameAniEventObject.h"

class BaseState;
class GamePositiveObject;

class GameNegativeObject : public GameAniEventObject {
public:
    enum EState {
        kStateReady = 0,
        kStateActive = 1,
        kStateAction = 2,
        kStateOnTrigger = 3,
        kStateOnHit = 4,
        kStateDone = 5,
    };

    static GameNegativeObject *Create();
    GameNegativeObject();
    ~GameNegativeObject() override;

    // Bind, make the machine once, and set it going (in state 0).
    void InitNegativeObj(engine::Node *node, bool record);
    // The bone is not consulted.
    void InitNegativeObj(engine::Armature *armature, const std::string &bone_name, bool record);
    void InitNegativeObj(engine::Armature *armature, const std::string &bone_name, int ani_id, bool record);

    GamePositiveObject *positive() const { return positive_; }
    // Delivered at once; nothing without a machine.
    void HandleFsmEvent(int event_id);
    bool IsOnReady() const;
    bool IsOnActive() const;
    bool IsOnAction() const;
    bool IsOnTrigger() const;
    bool IsOnHit() const;
    bool IsOnDone() const;

    // Phases; each answers its moment.
    bool OnIdle();
    bool OnAction();
    bool OnHit(GamePositiveObject *positive);
    bool OnTrigger(GamePositiveObject *positive);
    bool OnDone();

    // Stop everything and hide.
    virtual void Gone();
    // At once when the machine is already in that state, otherwise at its next tick.
    virtual void GoReady();
    virtual void GoActive();
    virtual void GoGone();
    // The phases' animation ids; 0 plays nothing.
    virtual int on_idle_ani_id() const { return 0; }
    virtual int on_action_ani_id() const { return 0; }
    virtual int on_trigger_ani_id() const { return 0; }
    virtual int on_hit_ani_id() const { return 0; }
    virtual int on_done_ani_id() const { return 0; }
    // The actor's hit frame came: hit or trigger this target.
    virtual bool OnCollision(GamePositiveObject *positive);
    // Pauses the animation.
    virtual void OnCollisionStop();
    // Tells the actor this target's hit is complete.
    virtual void OnCollisionComplete();
    virtual bool OnIdleMoment();
    virtual void OnIdleEvent(engine::MovementEventType type);
    virtual void OnIdleEvent();
    virtual bool OnActionMoment();
    virtual void OnActionEvent(engine::MovementEventType type);
    virtual void OnActionEvent();
    virtual bool OnHitMoment();
    virtual void OnHitEvent(const std::string &event_name);
    virtual void OnHitEvent();
    virtual bool OnTriggerMoment();
    virtual void OnTriggerEvent(const std::string &event_name);
    virtual void OnTriggerEvent();
    virtual bool OnDoneMoment();
    virtual void OnDoneEvent(engine::MovementEventType type);
    virtual void OnDoneEvent();
    // Makes the machine once, with the six states, current state 0, not yet active.
    virtual void register_fsm();
    virtual void state_ready_enter(BaseState *state);
    virtual void state_ready_exit(BaseState *state);
    virtual void state_active_enter(BaseState *state);
    virtual void state_active_exit(BaseState *state);
    virtual void state_action_enter(BaseState *state);
    virtual void state_action_exit(BaseState *state);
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
    // True whenever the object is not locked.
    bool UserTouchBegin(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchMove(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchEnd(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchCancelled(int touch_id, const engine::Vec2 &location) override;

protected:
    GamePositiveObject *positive_ = nullptr;  // not retained
};
