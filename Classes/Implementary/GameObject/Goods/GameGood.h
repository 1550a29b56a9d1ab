#pragma once
// A toy or piece of furniture of the toy room: a target object driven by its goods-table row, with
// touch and release phases of its own, a lock badge with the unlock flow, the report of its hit
// frames to the care tool that hit it, the held-good slot, needs and user progress. The concrete
// goods override touch, hit and release.
#include <string>

#include "Implementary/Data/EGameGoodType.h"
#include "Implementary/GameObject/GameNegativeObject.h"

class GameProp;
class GameRole;
class GoodInfo;
class StaticGood;

class GameGood : public GameNegativeObject {
public:
    // Slots of the row's animation and sound lists.
    enum EGoodAniType {
        kAniIdle = 0,
        kAniTouch = 1,
        kAniRelease = 2,
        kAniTrigger = 3,
        kAniHit = 4,
        kAniDone = 5
    };
    enum EGoodSoundType { kSoundTouch = 0, kSoundRelease = 1, kSoundTrigger = 2, kSoundHit = 3 };
    // Good events raised on the machine.
    enum EGoodEventId {
        kEventGoodDone = 0,
        kEventAniOnTouch = 100,
        kEventThrowIntoProp = 101,
        kEventClickCauseTrigger = 102,
        kEventTriggerMoveToPos = 103,
        kEventTriggerCheckFromProp = 104,
        kEventTouchZOrder = 105,
        kEventTouchCausePlayRoleAni = 106,
        kEventTriggerCompleteCauseHit = 108,
        kEventTriggerCompleteTouchUp = 109,
        kEventTriggerCompleteOnTouch = 110,
        kEventTriggerCompleteTouchRotate = 111,
    };
    // The delayed credit of a hit: its action's tag on the lock node, its delay, and the mark a
    // completed release animation counts down.
    static constexpr int kCreditActionTag = 1000;
    static constexpr float kCreditDelay = 5.0f;
    static constexpr int kCreditPending = 5;
    static constexpr int kLockZOrder = 200;
    static constexpr int kTouchZOrder = 100;

    // Autoreleased, of kind good.
    static GameGood *Create();
    GameGood();
    ~GameGood() override;

    // Binds the armature, makes the machine once, takes the saved state and the lock badge.
    virtual void InitGood(const EGameGoodType &type, engine::Armature *armature, engine::Node *lock_node,
                          bool record);
    // Asked by the care tools: clear while ready (or without a machine), else once it is hit.
    virtual bool IsGoodClear(GameProp *prop);
    virtual bool OnTouchMoment();
    using GameControlObject::OnTouchEvent;
    virtual void OnTouchEvent(engine::MovementEventType type);
    virtual void OnTouchEvent();
    virtual bool OnReleaseMoment();
    virtual void OnReleaseEvent(engine::MovementEventType type);
    virtual void OnReleaseEvent();
    // The hit state, the need report, the delayed credit, the hit sound.
    virtual bool OnHitMoment(bool loop_sound);
    using GameNegativeObject::OnHitMoment;

    // The phases of a good's own.
    bool OnTouch();
    bool OnRelease();

    bool ExistFsmEvent(int event_id) const;
    // The display of the bone named by event 100.
    engine::Node *GetBone();
    void OnTouchUpdateZOrder();
    void OnReleaseUpdateZOrder();
    // The badge by the shop item's unlock kind, or hidden when unlocked.
    void SetLockInfo();
    // A shown badge starts the unlock flow and answers true.
    bool CheckGoodLock();
    void RefreshUnlockInfo();
    void stopHitEeffect();
    void GoodDebug();

    int on_idle_ani_id() const override { return AniOf(kAniIdle); }
    int on_touch_ani_id() const { return AniOf(kAniTouch); }
    int on_release_ani_id() const { return AniOf(kAniRelease); }
    int on_trigger_ani_id() const override { return AniOf(kAniTrigger); }
    int on_hit_ani_id() const override { return AniOf(kAniHit); }
    int on_done_ani_id() const override { return AniOf(kAniDone); }
    bool OnCollision(GamePositiveObject *positive) override;
    void OnHitEvent(const std::string &event_name) override;
    using GameNegativeObject::OnHitEvent;
    bool OnTriggerMoment() override;
    void register_fsm() override;
    void state_on_trigger_enter(BaseState *state) override;
    void state_on_hit_enter(BaseState *state) override;
    void state_on_hit_exit(BaseState *state) override;

    void CopyFrom(GameObject *other) override;
    engine::Rect GetObjAreaInWorld() override;
    void Active() override;
    void Clear() override;
    bool UserTouchBegin(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchMove(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchEnd(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchCancelled(int touch_id, const engine::Vec2 &location) override;

    EGameGoodType good_type() const { return good_type_; }
    GoodInfo *good_info() const { return good_info_; }
    engine::Node *lock_node() const { return lock_node_; }
    int pending_credit() const { return pending_credit_; }

protected:
    StaticGood *static_good() const;
    int AniOf(int slot) const;
    int SoundOf(int slot) const;
    void PlaySound(int slot, bool loop) const;
    // The need mission of the row (MissionID - 1).
    int NeedMission() const;
    // The current pet; null (reported under the caller's name by the caller) without one.
    static GameRole *Pet();
    bool IsLockShown() const;

    engine::Node *lock_node_ = nullptr;  // not owned: the tool menu's layout holds it
    EGameGoodType good_type_ = static_cast<EGameGoodType>(-1);
    GoodInfo *good_info_ = nullptr;           // not owned: the saved state's goods list holds it
    engine::Node *trigger_parent_ = nullptr;  // not owned
    int pending_credit_ = 0;

private:
    // Puts a node that event 104 took out back under its parent, dropping the extra reference.
    void RestoreDetachedNode();

    void event_execute_good_done_logic(int event_id);
    void event_ani_ontouch(int event_id);
    void event_throw_into_prop_cause_onhit(int event_id);
    void event_click_cause_ontrigger(int event_id);
    void event_ontrigger_moveto_pos(int event_id);
    void event_ontrigger_check_from_prop(int event_id);
    void event_ontouch_cause_play_role_ani(int event_id);
    void event_ontrigger_complete_cause_onhit(int event_id);
    void event_ontrigger_complete_touchup_cause_onhit(int event_id);
    void event_ontrigger_complete_ontouch_cause_onhit(int event_id);
    void event_ontrigger_complete_touchrotate_cause_onhit(int event_id);

    engine::Node *detached_node_ = nullptr;  // retained while event 104 holds it out of the scene
};
