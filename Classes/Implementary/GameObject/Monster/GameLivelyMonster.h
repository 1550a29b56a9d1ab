#pragma once
// The dirt, pests and other things on the pet that the care tools clean away or act on. A tool that
// reaches one makes it choose between being triggered and being hit; it counts the hits or triggers
// in its saved state, tells the tool the start, sign and end of each, and ends done, reset or idle.
// Its row's events chain other monsters, make the pet play animations at chosen moments, and let it
// be thrown into a tool, sucked towards one, re-triggered or touched directly.
#include "Implementary/GameObject/Monster/EGameMonsterCauseMonsterTriggerTimeType.h"
#include "Implementary/GameObject/Monster/GameMonster.h"
#include "Implementary/GameObject/Prop/EGamePropOnHitTimeType.h"

class GameLivelyMonster : public GameMonster {
public:
    // Row events of this kind.
    enum ELivelyEvent {
        kEventReappearAfterDone = 100,
        kEventItemCauseAppear = 101,
        kEventMonsterCauseAppear = 102,
        kEventMonsterCauseDisappear = 103,
        kEventCauseMonsterAppear = 104,
        kEventCauseMonsterDisappear = 105,
        kEventAliveAction = 106,
        kEventHitNum = 107,
        kEventDelayOnHit = 108,
        kEventStopEndsAni = 109,
        kEventPropHitMonster = 110,
        kEventActiveTrigger = 111,
        kEventTriggerSleep = 112,
        kEventTriggerAwake = 113,
        kEventLoopAutoHit = 114,
        kEventTriggerNum = 115,
        kEventThrowIntoProp = 116,
        kEventTriggerSignRoleAni = 117,
        kEventTriggerEndRoleAni = 118,
        kEventTouchBeginHit = 119,
        kEventHitSignRoleAni = 120,
        kEventHitCausePropHit = 121,
        kEventHitStopCausePropStop = 122,
        kEventCompleteWhenActive = 123,
        kEventTriggerStartRoleAni = 124,
        kEventDoneReset = 125,
        kEventHideRoleAniBone = 150,
        kEventSucked = 151,
        kEventShowUi = 152,
    };
    // Frame events of the hit and trigger animations, as rows of the frame-event table.
    enum EFrameEvent {
        kFrameHitStart = 11,
        kFrameHitSign = 12,
        kFrameHitEnd = 13,
        kFrameTriggerStart = 14,
        kFrameTriggerSign = 15,
        kFrameTriggerEnd = 16,
    };
    // Tag of the suck action, so it can be found and stopped.
    static constexpr int kSuckActionTag = 10000;

    static GameLivelyMonster *Create();
    GameLivelyMonster();
    ~GameLivelyMonster() override;

    // Active or acting; while hit only when no animation plays or it is paused.
    bool IsMonsterCanHit();
    bool IsMonsterCanTrigger();
    bool IsMonsterCanTrigger(GameProp *prop);
    // Events 104 and 105 whose moment (parameter 2 of the first entry) is this one.
    void CauseMonsterTrigger(EGameMonsterCauseMonsterTriggerTimeType moment);

    // The frame steps of a hit and of a trigger.
    void OnHitAtStartFrame();
    void OnHitAtSignFrame();
    void OnHitAtEndFrame();
    void OnTriggerAtStartFrame();
    void OnTriggerAtSignFrame();
    void OnTriggerAtEndFrame();

    bool is_action_running() const { return is_action_running_; }
    void set_is_action_running(bool running) { is_action_running_ = running; }
    // The movement steps, which move nothing.
    void monster_auto_hit() {}
    void monster_action_move_straight() {}
    void monster_action_move_circle() {}
    // The action state's update.
    void monster_action_on_tick(float dt, BaseState *state);

    void CopyFrom(GameObject *other) override;
    void Active() override;
    void GoPos(const engine::Vec2 &point) override;
    bool UserTouchBegin(int touch_id, const engine::Vec2 &location) override;
    // With event 115 a monster that is not active only goes back to its placement.
    void GoActive() override;
    // Trigger when it can be triggered, else hit when it can be hit; only props reach it.
    bool OnCollision(GamePositiveObject *positive) override;
    void OnCollisionStop() override;
    void OnCollisionComplete() override;
    bool OnHitMoment() override;
    void OnHitEvent(const std::string &event_name) override;
    void OnHitEvent() override;
    bool OnTriggerMoment() override;
    void OnTriggerEvent(const std::string &event_name) override;
    void OnTriggerEvent() override;
    bool OnDoneMoment() override;
    void OnDoneEvent(engine::MovementEventType type) override;
    void OnDoneEvent() override;
    void register_fsm() override;
    void state_ready_enter(BaseState *state) override;
    void state_ready_exit(BaseState *state) override;
    void state_active_enter(BaseState *state) override;
    void state_active_exit(BaseState *state) override;
    void state_action_enter(BaseState *state) override;
    void state_action_exit(BaseState *state) override;
    void state_on_trigger_enter(BaseState *state) override;
    void state_on_trigger_exit(BaseState *state) override;
    void state_on_hit_enter(BaseState *state) override;
    void state_on_hit_exit(BaseState *state) override;
    void state_done_enter(BaseState *state) override;
    void state_done_exit(BaseState *state) override;
    bool IsMonsterCanCollision(GameProp *prop) override;
    bool IsMonsterStateComplete(GameProp *prop) override;
    bool IsMonsterLogicComplete(GameProp *prop) override;
    void OnThrowArrived() override;

    // Row event handlers.
    void monster_event_item_cause_appear(int event_id);
    void monster_event_monster_cause_appear(int event_id);
    void monster_event_monster_cause_disappear(int event_id);
    void monster_event_cause_monster_appear(int event_id);
    void monster_event_cause_monster_disappear(int event_id);
    void monster_on_alive_action(int event_id);
    void monster_delay_on_hit(int event_id);
    void monster_onalive_loop_auto_onhit(int event_id);
    void monster_onactive_cause_onhit_throw_into_prop(int event_id);
    void monster_ontrigger_sign_cause_role_playani(int event_id);
    void monster_ontrigger_end_cause_role_playani(int event_id);
    void monster_onactive_touch_begin_cause_onhit(int event_id);
    void monster_onhit_sign_cause_role_playani(int event_id);
    void monster_event_onhit_cause_prop_onhit(int event_id);
    void monster_event_onhitstop_cause_prop_onhitstop(int event_id);
    void monster_ontrigger_start_cause_role_playani(int event_id);
    void mosnter_event_ondonecomplete_cause_reset(int event_id);
    void monster_event_on_hit_hide_role_ani_bone(int event_id);
    void monster_event_sucked(int event_id);
    void monster_ontrigger_show_ui(int event_id);
    // Offered; nothing registers them.
    void monster_event_on_hit_cause_prop_hit_monster(int event_id);
    void monster_ontrigger_cause_monster_sleep(int event_id);
    void monster_ontrigger_cause_monster_awake(int event_id);

private:
    // Event 101 names the prop.
    bool NamesProp(GameProp *prop) const;
    // No animation plays, or the one that does is paused.
    bool IsAniFree();
    // The counterpart's report of a moment, when it is a lively tool.
    void ReportToProp(EGamePropOnHitTimeType moment);
    // The pet at a 1-based position of the pets' random order plays the animation of parameter 2;
    // false when the position names no pet.
    bool PlayRoleAniOfEvent(int event_id);

    bool is_action_running_ = false;
    // Event 121 is making its prop hit again.
    bool prop_hit_running_ = false;
};
