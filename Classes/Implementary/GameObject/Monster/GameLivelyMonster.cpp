/*
 * Drives a monster that reacts to props by being triggered or hit, with most behaviour switched on
 * by event ids in its static row. A collision chooses trigger or hit; named animation frames then
 * run the start, sign and end steps, or the hit runs them all at once without frames. The sign
 * step counts in monster_info_, and the end step reads that count to choose between going on and
 * finishing. State entry methods and the steps send row events through the state machine to
 * handlers added in register_fsm, which reach other monsters, props and roles by 1-based row ids.
 * Steps that may release the monster hold it with KeepAlive first.
 */
#include "Implementary/GameObject/Monster/GameLivelyMonster.h"

#include <memory>

#include "Implementary/Data/Dynamic/MonsterInfo.h"
#include "Implementary/Data/Static/FramesEventTbl.h"
#include "Implementary/Data/Static/StaticMonster.h"
#include "Implementary/Data/Static/StaticRole.h"
#include "Implementary/Data/Static/StaticRoleTbl.h"
#include "Implementary/GameObject/Monster/MonsterCollection.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Prop/GameProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

using engine::MovementEventType;

namespace {

// The prop of a 1-based row id, or null.
GameProp *PropOfRowId(int row_id) {
    // Row ids start at 1 while prop types start at 0, so row id 5 looks up type 4. The
    // dynamic_cast also turns an object of another kind into null, so callers have one failure to
    // check.
    return dynamic_cast<GameProp *>(
        RuntimeInfo::SharedPropCollection()->game_prop(static_cast<EGamePropType>(row_id - 1)));
}

constexpr float kSuckTime = 0.25f;
constexpr float kTriggerFadeTime = 0.4f;

}  // namespace

// The creation reference goes to the autorelease pool, so a caller that keeps the pointer must
// retain it.
GameLivelyMonster *GameLivelyMonster::Create() {
    GameLivelyMonster *monster = new GameLivelyMonster();
    monster->autorelease();
    return monster;
}

GameLivelyMonster::GameLivelyMonster() = default;

GameLivelyMonster::~GameLivelyMonster() = default;

// True when this row's kEventItemCauseAppear lists the prop in parameter 1. Rows store 1-based
// ids, so a prop of type 4 matches an entry of 5. A null prop or a monster without a row gives
// false.
bool GameLivelyMonster::NamesProp(GameProp *prop) const {
    StaticMonster *row = static_monster();
    return prop && row && row->ExistEventId(kEventItemCauseAppear) &&
           row->ExistEventParm(kEventItemCauseAppear, 1, prop->prop_type() + 1);
}

// A paused animation counts as free, so a monster whose hit or trigger was interrupted halfway can
// be taken up again, while a running one can't be restarted over itself.
bool GameLivelyMonster::IsAniFree() {
    return !IsPlayAni() || IsPauseAni();
}

// Answers to props.

bool GameLivelyMonster::IsMonsterCanCollision(GameProp *prop) {
    // The base check can veto everything. After it a possible trigger is enough by itself; a hit
    // counts only when the row has kEventHitNum.
    if (!GameMonster::IsMonsterCanCollision(prop)) return false;
    if (IsMonsterCanTrigger(prop)) return true;
    if (ExistFsmEvent(kEventHitNum)) return IsMonsterCanHit();
    return false;
}

// The row decides what complete means. With kEventItemCauseAppear a prop the row doesn't name gets
// the base answer; without it, kEventDoneReset makes the hit count decide instead of the state,
// and a monster without monster_info_ is then not complete.
bool GameLivelyMonster::IsMonsterStateComplete(GameProp *prop) {
    if (ExistFsmEvent(kEventItemCauseAppear)) {
        if (!NamesProp(prop)) return GameMonster::IsMonsterStateComplete(prop);
        // A monster that the prop triggers is complete once it acts, or already while active with 123.
        if (ExistFsmEvent(kEventCompleteWhenActive) && IsOnActive()) return true;
        return IsOnAction();
    }
    if (ExistFsmEvent(kEventDoneReset)) return monster_info_ && monster_info_->IsHitDone();
    return GameMonster::IsMonsterStateComplete(prop);
}

bool GameLivelyMonster::IsMonsterLogicComplete(GameProp *prop) {
    // Only a prop named by the row is judged by the trigger count. Other props, and rows without
    // kEventTriggerNum, get the base answer.
    if (ExistFsmEvent(kEventTriggerNum) && NamesProp(prop))
        return monster_info_ && monster_info_->IsTriggerDone();
    return GameMonster::IsMonsterLogicComplete(prop);
}

// Active and action accept a hit at once. During a hit the next one has to wait until the
// animation has stopped or is paused, so repeated contact doesn't cut off a running hit.
bool GameLivelyMonster::IsMonsterCanHit() {
    if (IsOnActive() || IsOnAction()) return true;
    if (IsOnHit()) return IsAniFree();
    return false;
}

// The row's events are asked in order of priority and the first one present decides alone. With
// kEventItemCauseAppear, for example, an active monster needs kEventActiveTrigger, and
// kEventShowUi is no longer looked at. With kEventMonsterCauseAppear the animation must be paused,
// not merely absent. With kEventShowUi alone every state will do.
bool GameLivelyMonster::IsMonsterCanTrigger() {
    if (ExistFsmEvent(kEventItemCauseAppear)) {
        if (IsOnReady()) return true;
        if (IsOnTrigger()) return IsAniFree();
        if (IsOnActive()) return ExistFsmEvent(kEventActiveTrigger);
        return false;
    }
    if (ExistFsmEvent(kEventMonsterCauseAppear)) return (IsOnReady() || IsOnTrigger()) && IsPauseAni();
    return ExistFsmEvent(kEventShowUi);
}

// The prop matters only when the row has both kEventTriggerNum and kEventItemCauseAppear;
// otherwise the general check answers. In this form an active monster is refused even with
// kEventActiveTrigger.
bool GameLivelyMonster::IsMonsterCanTrigger(GameProp *prop) {
    if (!ExistFsmEvent(kEventTriggerNum) || !ExistFsmEvent(kEventItemCauseAppear))
        return IsMonsterCanTrigger();
    if (!NamesProp(prop)) return false;
    if (IsOnReady()) return true;
    if (IsOnTrigger()) return IsAniFree();
    return false;
}

// Parameter 2 of each cause event names the moment at which it fires, and parameter 1 the monsters
// it reaches. The two events are compared separately, so one row can make monsters appear on
// trigger and others disappear on done.
void GameLivelyMonster::CauseMonsterTrigger(EGameMonsterCauseMonsterTriggerTimeType moment) {
    StaticMonster *row = static_monster();
    if (!row) return;
    if (row->GetEventParm(kEventCauseMonsterAppear, 2) == moment) HandleFsmEvent(kEventCauseMonsterAppear);
    if (row->GetEventParm(kEventCauseMonsterDisappear, 2) == moment)
        HandleFsmEvent(kEventCauseMonsterDisappear);
}

// A null positive_, as after a hit or trigger started without a prop, or a tool that isn't a
// GameLivelyProp fails the cast and nothing is reported.
void GameLivelyMonster::ReportToProp(EGamePropOnHitTimeType moment) {
    if (auto *lively = dynamic_cast<GameLivelyProp *>(positive_)) lively->PropOnHitComplete(moment);
}

// Choosing between hit and trigger.

bool GameLivelyMonster::OnCollision(GamePositiveObject *positive) {
    // Trigger is asked before hit, so a monster that could do both is triggered. Objects that
    // aren't props are refused.
    auto *prop = dynamic_cast<GameProp *>(positive);
    if (!prop) return false;
    if (IsMonsterCanTrigger()) return OnTrigger(prop);
    if (IsMonsterCanHit()) return OnHit(prop);
    return false;
}

void GameLivelyMonster::OnCollisionStop() {
    // KeepAlive keeps this valid to the end of the method, even if one of the calls below leads to
    // the monster's release.
    KeepAlive hold(this);
    GameMonster::OnCollisionStop();
    // Sent before EndAni and GoActive, because its handler stops the prop only while the monster
    // is still in the hit state.
    HandleFsmEvent(kEventHitStopCausePropStop);
    if (ExistFsmEvent(kEventStopEndsAni)) {
        EndAni();
        GoActive();
    }
    // With both events only an interrupted trigger animation sends the monster back to ready; a
    // hit that stops here leaves the state as it is. The kEventShowUi branch is not reached for
    // such a row.
    if (ExistFsmEvent(kEventActiveTrigger) && ExistFsmEvent(kEventItemCauseAppear)) {
        if (positive_ && cur_ani_type_ == kMonsterAniTrigger) {
            OnStopAni();
            GoReady();
        }
    } else if (ExistFsmEvent(kEventShowUi) && positive_) {
        // The tool goes home and is released there; the call holds it until then.
        GamePositiveObject *tool = positive_;
        // This retain is paired with the release in the deleter. The callback owns a copy of held,
        // so the reference is given back when the callback is destroyed, whether or not it ever
        // ran.
        tool->retain();
        std::shared_ptr<GamePositiveObject> held(tool, [](GamePositiveObject *object) { object->release(); });
        tool->TurnInitialPos(engine::CallFunc::create([held] { held->OnRelease(); }));
        GoActive();
    }
    // positive_ is read again because the calls above may have changed it.
    if (positive_) RuntimeInfo::SharedPropCollection()->NotifyMonsterOnTriggerEnd(this);
}

void GameLivelyMonster::OnCollisionComplete() {
    KeepAlive hold(this);
    GameMonster::OnCollisionComplete();
    HandleFsmEvent(kEventHideRoleAniBone);
}

// The hit.

bool GameLivelyMonster::OnHitMoment() {
    if (!GameMonster::OnHitMoment()) return false;
    HandleFsmEvent(kEventHitCausePropHit);
    RefreshAniResForEvent(ani_res_index_);
    return true;
}

// Frame names are mapped to ids by the frames table, and names that map to no hit step are
// ignored. The steps depend on their order: sign counts the hit, end reads the count.
void GameLivelyMonster::OnHitEvent(const std::string &event_name) {
    switch (FramesEventTbl::SharedFramesEventTbl()->frame_event_id(event_name)) {
        case kFrameHitStart:
            OnHitAtStartFrame();
            break;
        case kFrameHitSign:
            OnHitAtSignFrame();
            break;
        case kFrameHitEnd:
            OnHitAtEndFrame();
            break;
        default:
            break;
    }
}

// The form without frames: the three steps run back to back in the order an animation would reach
// them, so counting and reports to the prop stay the same.
void GameLivelyMonster::OnHitEvent() {
    KeepAlive hold(this);
    OnHitAtStartFrame();
    OnHitAtSignFrame();
    OnHitAtEndFrame();
}

void GameLivelyMonster::OnHitAtStartFrame() {
    ReportToProp(kPropOnHitTargetStart);
}

void GameLivelyMonster::OnHitAtSignFrame() {
    KeepAlive hold(this);
    // The hit is counted before IsHitDone is asked. The hit that fills the count therefore skips
    // OnCollisionStop, while earlier ones stop the collision; OnCollisionComplete follows in both
    // cases.
    if (monster_info_) monster_info_->HitOnce();
    if (monster_info_ && !monster_info_->IsHitDone()) OnCollisionStop();
    OnCollisionComplete();
    HandleFsmEvent(kEventHitSignRoleAni);
    ReportToProp(kPropOnHitTargetSign);
}

void GameLivelyMonster::OnHitAtEndFrame() {
    KeepAlive hold(this);
    // A monster without monster_info_ has no count to fill, so its first hit finishes it.
    // Otherwise it goes idle and waits for the next hit until the count is full.
    if (!monster_info_ || monster_info_->IsHitDone()) {
        OnDone();
    } else {
        OnIdle();
    }
    // Reported last, so the prop is told once the monster has already moved to done or idle.
    ReportToProp(kPropOnHitTargetEnd);
}

// The trigger.

bool GameLivelyMonster::OnTriggerMoment() {
    if (!GameMonster::OnTriggerMoment()) return false;
    HandleFsmEvent(kEventTriggerStartRoleAni);
    return true;
}

void GameLivelyMonster::OnTriggerEvent(const std::string &event_name) {
    switch (FramesEventTbl::SharedFramesEventTbl()->frame_event_id(event_name)) {
        case kFrameTriggerStart:
            OnTriggerAtStartFrame();
            break;
        case kFrameTriggerSign:
            OnTriggerAtSignFrame();
            break;
        case kFrameTriggerEnd:
            OnTriggerAtEndFrame();
            break;
        default:
            break;
    }
}

void GameLivelyMonster::OnTriggerEvent() {
    // No trigger animation: nothing is counted, the monster fades in and stays triggered.
    if (engine::ui::Widget *widget = widget_node()) {
        ActionCollection::SharedActionCollection()->FadeInNode(widget, true, kTriggerFadeTime, nullptr, true);
    }
}

void GameLivelyMonster::OnTriggerAtStartFrame() {
    ReportToProp(kPropOnHitTargetStart);
}

void GameLivelyMonster::OnTriggerAtSignFrame() {
    KeepAlive hold(this);
    if (monster_info_) monster_info_->TriggerOnce();
    // With kEventLoopAutoHit the triggers follow one another by themselves, so the collision is
    // neither stopped nor completed at each sign frame. state_on_trigger_exit completes it once,
    // when the loop leaves the trigger state.
    const bool loops = ExistFsmEvent(kEventLoopAutoHit);
    if (monster_info_ && !monster_info_->IsTriggerDone() && !loops) OnCollisionStop();
    HandleFsmEvent(kEventTriggerSignRoleAni);
    if (!loops) OnCollisionComplete();
    ReportToProp(kPropOnHitTargetSign);
}

void GameLivelyMonster::OnTriggerAtEndFrame() {
    KeepAlive hold(this);
    if (monster_info_ && monster_info_->IsTriggerDone()) {
        OnIdle();
        // Entering the active state runs Active() through state_active_enter. If OnIdle has
        // already led to that state, Active() is called directly instead.
        if (CurrentStateId() == kStateActive) {
            Active();
        } else {
            GoFsmState(kStateActive);
        }
    } else {
        // The count isn't full yet: for a looping row this plans the next trigger, and for other
        // rows the handler finds no such id and does nothing.
        HandleFsmEvent(kEventLoopAutoHit);
    }
    HandleFsmEvent(kEventTriggerEndRoleAni);
    ReportToProp(kPropOnHitTargetEnd);
}

// Done.

bool GameLivelyMonster::OnDoneMoment() {
    if (!GameMonster::OnDoneMoment()) return false;
    RefreshAniResForEvent(ani_res_index_);
    return true;
}

void GameLivelyMonster::OnDoneEvent(MovementEventType type) {
    // Only the end of the animation finishes the monster; other movement events, such as its
    // start, are ignored.
    if (type != MovementEventType::COMPLETE) return;
    OnDoneEvent();
}

void GameLivelyMonster::OnDoneEvent() {
    KeepAlive hold(this);
    // GoGone comes before the reset event, because that event's handler brings the monster back
    // with OnIdle and has to act last.
    GoGone();
    HandleFsmEvent(kEventDoneReset);
}

// Lifecycle and states.

void GameLivelyMonster::GoActive() {
    // Three ways to the resting state: an already active monster just repeats Active(), a monster
    // with kEventTriggerNum returns to its initial state, and others enter the active state.
    // Without a state machine nothing happens.
    if (!fsm_) return;
    if (IsOnActive()) {
        Active();
    } else if (ExistFsmEvent(kEventTriggerNum)) {
        GoInitial();
    } else {
        GoFsmState(kStateActive);
    }
}

void GameLivelyMonster::Active() {
    GameMonster::Active();
    // At most one role animation is played, for the first id the row has in the order start, sign,
    // end. A row with only sign and end plays the one for sign.
    for (int event_id : {kEventTriggerStartRoleAni, kEventTriggerSignRoleAni, kEventTriggerEndRoleAni}) {
        if (ExistFsmEvent(event_id)) {
            HandleFsmEvent(event_id);
            break;
        }
    }
}

void GameLivelyMonster::state_ready_enter(BaseState *state) {
    GameMonster::state_ready_enter(state);
}

void GameLivelyMonster::state_ready_exit(BaseState *state) {
    GameMonster::state_ready_exit(state);
}

void GameLivelyMonster::state_active_enter(BaseState * /*state*/) {
    KeepAlive hold(this);
    // Active() and the throw come first, since kEventAliveAction moves the monster on to the
    // action state and so ends the active one.
    Active();
    HandleFsmEvent(kEventThrowIntoProp);
    if (ExistFsmEvent(kEventAliveAction)) GoFsmState(kStateAction);
}

void GameLivelyMonster::state_active_exit(BaseState *state) {
    GameMonster::state_active_exit(state);
}

void GameLivelyMonster::state_action_enter(BaseState * /*state*/) {
    HandleFsmEvent(kEventAliveAction);
}

void GameLivelyMonster::state_action_exit(BaseState *state) {
    GameMonster::state_action_exit(state);
}

void GameLivelyMonster::state_on_trigger_enter(BaseState * /*state*/) {
    KeepAlive hold(this);
    // Only monsters brought in by a prop or by another monster are announced to the props, and
    // only they pass the trigger moment on to the monsters their row names.
    if (ExistFsmEvent(kEventItemCauseAppear) || ExistFsmEvent(kEventMonsterCauseAppear)) {
        RuntimeInfo::SharedPropCollection()->NotifyMonsterAppear(this);
        CauseMonsterTrigger(kCauseMonsterTriggerOnTrigger);
    }
    HandleFsmEvent(kEventShowUi);
    HandleFsmEvent(kEventTriggerSleep);
    HandleFsmEvent(kEventTriggerAwake);
}

void GameLivelyMonster::state_on_trigger_exit(BaseState * /*state*/) {
    // The counterpart of the sign frame, which leaves out OnCollisionComplete for looping rows.
    if (ExistFsmEvent(kEventLoopAutoHit)) OnCollisionComplete();
}

void GameLivelyMonster::state_on_hit_enter(BaseState * /*state*/) {
    KeepAlive hold(this);
    HandleFsmEvent(kEventSucked);
    CauseMonsterTrigger(kCauseMonsterTriggerOnHit);
}

void GameLivelyMonster::state_on_hit_exit(BaseState *state) {
    GameMonster::state_on_hit_exit(state);
}

void GameLivelyMonster::state_done_enter(BaseState *state) {
    KeepAlive hold(this);
    GameMonster::state_done_enter(state);
    CauseMonsterTrigger(kCauseMonsterTriggerOnDone);
    // A reappearing monster passes through ready before GoActive, so it starts a new round from
    // there, and only then are the props told that the hit has ended.
    if (ExistFsmEvent(kEventReappearAfterDone)) {
        GoReady();
        GoActive();
        RuntimeInfo::SharedPropCollection()->NotifyMonsterOnHitEnd(this);
    }
    HandleFsmEvent(kEventAlwaysShow);
}

void GameLivelyMonster::state_done_exit(BaseState *state) {
    GameMonster::state_done_exit(state);
}

void GameLivelyMonster::monster_action_on_tick(float /*dt*/, BaseState * /*state*/) {
    if (is_action_running_) monster_action_move_circle();
}

void GameLivelyMonster::register_fsm() {
    // Noted before the base call, which may make the machine. Handlers are added only to a machine
    // made by this very call, so registering twice doesn't make an event run its handler twice.
    const bool made = fsm_ == nullptr;
    GameMonster::register_fsm();
    if (!made || !fsm_) return;
    StateInfo &root = fsm_->state_info();
    root.AddEventInfo(kEventItemCauseAppear, this, &GameLivelyMonster::monster_event_item_cause_appear);
    root.AddEventInfo(kEventMonsterCauseAppear, this, &GameLivelyMonster::monster_event_monster_cause_appear);
    root.AddEventInfo(kEventMonsterCauseDisappear, this,
                      &GameLivelyMonster::monster_event_monster_cause_disappear);
    root.AddEventInfo(kEventCauseMonsterAppear, this, &GameLivelyMonster::monster_event_cause_monster_appear);
    root.AddEventInfo(kEventCauseMonsterDisappear, this,
                      &GameLivelyMonster::monster_event_cause_monster_disappear);
    root.AddEventInfo(kEventLoopAutoHit, this, &GameLivelyMonster::monster_onalive_loop_auto_onhit);
    for (int i = 0; i < 3; ++i) {
        root.AddEventInfo(kEventHideRoleAniBone, this,
                          &GameLivelyMonster::monster_event_on_hit_hide_role_ani_bone);
    }
    root.AddEventInfo(kEventShowUi, this, &GameLivelyMonster::monster_ontrigger_show_ui);
    root.AddEventInfo(kEventThrowIntoProp, this,
                      &GameLivelyMonster::monster_onactive_cause_onhit_throw_into_prop);
    root.AddEventInfo(kEventTriggerStartRoleAni, this,
                      &GameLivelyMonster::monster_ontrigger_start_cause_role_playani);
    root.AddEventInfo(kEventTriggerSignRoleAni, this,
                      &GameLivelyMonster::monster_ontrigger_sign_cause_role_playani);
    root.AddEventInfo(kEventTriggerEndRoleAni, this,
                      &GameLivelyMonster::monster_ontrigger_end_cause_role_playani);
    root.AddEventInfo(kEventHitSignRoleAni, this, &GameLivelyMonster::monster_onhit_sign_cause_role_playani);
    root.AddEventInfo(kEventTouchBeginHit, this,
                      &GameLivelyMonster::monster_onactive_touch_begin_cause_onhit);
    root.AddEventInfo(kEventDelayOnHit, this, &GameLivelyMonster::monster_delay_on_hit);
    root.AddEventInfo(kEventHitCausePropHit, this, &GameLivelyMonster::monster_event_onhit_cause_prop_onhit);
    root.AddEventInfo(kEventHitStopCausePropStop, this,
                      &GameLivelyMonster::monster_event_onhitstop_cause_prop_onhitstop);
    root.AddEventInfo(kEventDoneReset, this, &GameLivelyMonster::mosnter_event_ondonecomplete_cause_reset);
    // These belong to the action state rather than the root: the tick and the alive action are
    // meant for that state alone. kEventSucked is tied to the hit state in the same way, and
    // state_on_hit_enter sends it.
    if (NativeState *action = fsm_->GetState(kStateAction)) {
        action->state_info().AddUpdateInfo(this, &GameLivelyMonster::monster_action_on_tick);
        action->state_info().AddEventInfo(kEventAliveAction, this,
                                          &GameLivelyMonster::monster_on_alive_action);
    }
    if (NativeState *on_hit = fsm_->GetState(kStateOnHit)) {
        on_hit->state_info().AddEventInfo(kEventSucked, this, &GameLivelyMonster::monster_event_sucked);
    }
}

void GameLivelyMonster::CopyFrom(GameObject *other) {
    GameMonster::CopyFrom(other);
    auto *lively = dynamic_cast<GameLivelyMonster *>(other);
    // The look is copied only when both monsters have an image widget. The same widget on both
    // sides is left alone, as there is nothing to copy.
    engine::ui::ImageView *mine = image_node();
    engine::ui::ImageView *theirs = lively ? lively->image_node() : nullptr;
    if (!mine || !theirs || mine == theirs) return;
    mine->loadTexture(theirs->getRenderFile().file, theirs->getRenderFile().type);
    mine->setVisible(theirs->isVisible());
    mine->setOpacity(theirs->getOpacity());
}

void GameLivelyMonster::GoPos(const engine::Vec2 &point) {
    GameObject::GoPos(point);
}

// kEventTouchBegin decides whether the monster answers touches at all; kEventTouchBeginHit then
// starts a hit if the monster is active. The result is true even when no hit started.
bool GameLivelyMonster::UserTouchBegin(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    if (!ExistFsmEvent(kEventTouchBegin)) return false;
    HandleFsmEvent(kEventTouchBeginHit);
    return true;
}

// Row event handlers. Each one first checks that the row has its id.

void GameLivelyMonster::monster_event_item_cause_appear(int event_id) {
    if (ExistFsmEvent(event_id)) HandleFsmEvent(kEventRefreshMonsterImg);
}

void GameLivelyMonster::monster_event_monster_cause_appear(int event_id) {
    if (ExistFsmEvent(event_id)) HandleFsmEvent(kEventRefreshMonsterImg);
}

void GameLivelyMonster::monster_event_monster_cause_disappear(int /*event_id*/) {}

void GameLivelyMonster::monster_event_cause_monster_appear(int event_id) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(event_id)) return;
    // All entries of the event are visited, and parameter 1 of each is a monster's row id. An id
    // without a monster fails the check but doesn't keep the others from getting their event.
    for (int row_id : row->GetEventsParm(event_id, 1)) {
        GameMonster *monster = MonsterOfRowId(row_id);
        if (!monster) {
            GAME_CHECK_FAILED();
            continue;
        }
        monster->HandleFsmEvent(kEventMonsterCauseAppear);
    }
}

void GameLivelyMonster::monster_event_cause_monster_disappear(int event_id) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(event_id)) return;
    for (int row_id : row->GetEventsParm(event_id, 1)) {
        GameMonster *monster = MonsterOfRowId(row_id);
        if (!monster) {
            GAME_CHECK_FAILED();
            continue;
        }
        monster->HandleFsmEvent(kEventMonsterCauseDisappear);
    }
}

void GameLivelyMonster::monster_on_alive_action(int event_id) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(event_id)) return;
    // Parameter 1 chooses the first movement: 1 is the circle, 2 the straight line. Any other
    // value starts neither, yet the action still counts as running, and its animation plays if the
    // monster has one.
    const int kind = row->GetEventParm(event_id, 1);
    if (kind == 1) monster_action_move_circle();
    if (kind == 2) monster_action_move_straight();
    set_is_action_running(true);
    if (AniIdOf(kMonsterAniAction) != 0) OnPlayAni(kMonsterAniAction);
}

void GameLivelyMonster::monster_delay_on_hit(int event_id) {
    StaticMonster *row = static_monster();
    // A delayed call on the widget; the pet's skeleton is none, so nothing waits there.
    engine::ui::Widget *widget = widget_node();
    if (!row || !row->ExistEventId(event_id) || !widget) return;
    // The callback keeps the shared life slot and not the monster. It may run after the monster is
    // gone, and the null check on the slot then makes it do nothing.
    std::shared_ptr<GameObject *> life = this->life();
    ActionCollection::SharedActionCollection()->DelayTimeFunc(
        widget, static_cast<float>(row->GetEventParm(event_id, 1)), engine::CallFunc::create([life] {
            if (auto *self = static_cast<GameLivelyMonster *>(*life)) self->monster_auto_hit();
        }));
}

void GameLivelyMonster::monster_onalive_loop_auto_onhit(int event_id) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(event_id) || !node_) return;
    // The loop ends here: once the monster has left the trigger state or its count is full, no
    // further call is planned. Otherwise each round plans just one more, after the delay in
    // parameter 1.
    if (!IsOnTrigger() || !monster_info_ || monster_info_->IsTriggerDone()) return;
    std::shared_ptr<GameObject *> life = this->life();
    ActionCollection::SharedActionCollection()->DelayTimeFunc(
        node_, static_cast<float>(row->GetEventParm(event_id, 1)), engine::CallFunc::create([life] {
            auto *self = static_cast<GameLivelyMonster *>(*life);
            if (!self) return;
            self->StopAni();
            // The repeated trigger comes from no prop, hence the null.
            self->OnTrigger(nullptr);
        }));
}

void GameLivelyMonster::monster_onactive_cause_onhit_throw_into_prop(int event_id) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(event_id)) return;
    const int prop_row_id = row->GetEventParm(event_id, 1);
    // ThrowIntoProp takes the row id, so the prop is looked up here only to make sure that it
    // exists.
    if (!PropOfRowId(prop_row_id)) {
        GAME_CHECK_FAILED();
        return;
    }
    ThrowIntoProp(prop_row_id);
}

// The landing of the throw counts as the end of a trigger for the role, so the same role animation
// event is used.
void GameLivelyMonster::OnThrowArrived() {
    HandleFsmEvent(kEventTriggerEndRoleAni);
}

// Parameter 1 is a 1-based place in the role collection's descending order and parameter 2 the
// animation. With three roles, 1 takes order[0] and 4 returns false; 0 has to be refused because
// it would read before the start. The row is used unchecked, so callers ask ExistFsmEvent first.
bool GameLivelyMonster::PlayRoleAniOfEvent(int event_id) {
    StaticMonster *row = static_monster();
    const std::vector<int> &order = RuntimeInfo::SharedRoleCollection()->role_descending();
    const int position = row->GetEventParm(event_id, 1);
    if (position < 1 || static_cast<size_t>(position) > order.size()) return false;
    GameRole *role =
        RuntimeInfo::SharedRoleCollection()->game_role(static_cast<EGameRoleType>(order[position - 1]));
    if (!role) return false;
    role->PlayRoleAni(row->GetEventParm(event_id, 2), false, nullptr, false);
    return true;
}

void GameLivelyMonster::monster_ontrigger_sign_cause_role_playani(int event_id) {
    if (!ExistFsmEvent(event_id)) return;
    if (!PlayRoleAniOfEvent(event_id)) GAME_CHECK_FAILED();
}

void GameLivelyMonster::monster_ontrigger_end_cause_role_playani(int event_id) {
    if (!ExistFsmEvent(event_id)) return;
    if (!PlayRoleAniOfEvent(event_id)) GAME_CHECK_FAILED();
}

void GameLivelyMonster::monster_onhit_sign_cause_role_playani(int event_id) {
    if (!ExistFsmEvent(event_id)) return;
    if (!PlayRoleAniOfEvent(event_id)) GAME_CHECK_FAILED();
}

void GameLivelyMonster::monster_ontrigger_start_cause_role_playani(int event_id) {
    if (!ExistFsmEvent(event_id)) return;
    if (!PlayRoleAniOfEvent(event_id)) GAME_CHECK_FAILED();
}

void GameLivelyMonster::monster_onactive_touch_begin_cause_onhit(int event_id) {
    // A touch has no prop, so the hit starts with null, and only from the active state.
    if (ExistFsmEvent(event_id) && IsOnActive()) OnHit(nullptr);
}

void GameLivelyMonster::monster_event_onhit_cause_prop_onhit(int event_id) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(event_id)) return;
    GameProp *prop = PropOfRowId(row->GetEventParm(event_id, 1));
    if (!prop) {
        GAME_CHECK_FAILED();
        return;
    }
    // Without animations the prop's hit reaches this monster's hit moment again at once; a second
    // round would never end, so the prop hits again only from the outermost one.
    if (prop_hit_running_) return;
    // The flag is cleared after the prop's hit returns, so the monster has to outlive that call.
    KeepAlive hold(this);
    prop_hit_running_ = true;
    prop->OnHit();
    prop_hit_running_ = false;
}

void GameLivelyMonster::monster_event_onhitstop_cause_prop_onhitstop(int event_id) {
    StaticMonster *row = static_monster();
    // Outside the hit state the prop may be playing an animation of its own, which must not be
    // stopped here.
    if (!row || !row->ExistEventId(event_id) || !IsOnHit()) return;
    GameProp *prop = PropOfRowId(row->GetEventParm(event_id, 1));
    if (!prop) {
        GAME_CHECK_FAILED();
        return;
    }
    prop->StopAni();
}

void GameLivelyMonster::mosnter_event_ondonecomplete_cause_reset(int event_id) {
    StaticMonster *row = static_monster();
    // Acts only in the done state. A missing prop fails the check, but the monster still goes idle
    // and its counts are reset, so it can be hit again.
    if (!row || !row->ExistEventId(event_id) || CurrentStateId() != kStateDone) return;
    KeepAlive hold(this);
    if (GameProp *prop = PropOfRowId(row->GetEventParm(event_id, 1))) {
        // The target is given as a 1-based row id: a monster of type 6 is reset as 7.
        prop->ResetTargetInfo(kGameObjectMonster, monster_type_ + 1);
        prop->HideFuulfilSign();
    } else {
        GAME_CHECK_FAILED();
    }
    OnIdle();
    if (monster_info_) monster_info_->Reset();
}

void GameLivelyMonster::monster_event_on_hit_hide_role_ani_bone(int /*event_id*/) {}

void GameLivelyMonster::monster_event_sucked(int event_id) {
    // Runs on the armature, else on the widget; the pet's skeleton is neither.
    engine::Node *target = armature();
    if (!target) target = widget_node();
    // Needs a tool to be drawn to and a parent, because MoveTo works in the parent's coordinates
    // and the world point has to be converted through it.
    if (!ExistFsmEvent(event_id) || !positive_ || !target || !target->getParent()) return;
    const engine::Vec2 origin = GetWorldPos();
    const engine::Rect area = positive_->GetObjAreaInWorld();
    const engine::Vec2 world(origin.x + area.origin.x + area.size.width,
                             origin.y + area.origin.y + 0.5f * area.size.height);
    const engine::Vec2 point = target->getParent()->convertToNodeSpaceAR(world);
    // Spawn runs the move and the shrinking together, so the monster reaches the point just as its
    // scale becomes 0.
    engine::Action *suck = engine::Spawn::create(
        {engine::MoveTo::create(kSuckTime, point), engine::ScaleTo::create(kSuckTime, 0.0f)});
    suck->setTag(kSuckActionTag);
    target->runAction(suck);
}

void GameLivelyMonster::monster_ontrigger_show_ui(int /*event_id*/) {}

void GameLivelyMonster::monster_event_on_hit_cause_prop_hit_monster(int event_id) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(event_id)) return;
    auto *prop = dynamic_cast<GameLivelyProp *>(PropOfRowId(row->GetEventParm(event_id, 1)));
    if (!prop) {
        GAME_CHECK_FAILED();
        return;
    }
    prop->OnHit(this);
}

void GameLivelyMonster::monster_ontrigger_cause_monster_sleep(int event_id) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(event_id)) return;
    for (int row_id : row->GetEventsParm(event_id, 1)) {
        // Ids without a monster are passed over silently, unlike in the appear and disappear
        // events.
        if (GameMonster *monster = MonsterOfRowId(row_id)) monster->Sleep();
    }
}

void GameLivelyMonster::monster_ontrigger_cause_monster_awake(int event_id) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(event_id)) return;
    // The current pet keeps asleep the monsters its row lists under event 100.
    GameRole *pet = RuntimeInfo::SharedRoleCollection()->cur_game_role_;
    // Role types start at 0 and their rows at 1. Without a pet or a row for it nothing is held
    // back and every listed monster wakes.
    StaticRole *pet_row = pet && pet->role_type() >= 0
                              ? StaticRoleTbl::SharedStaticRoleTbl()->static_role(pet->role_type() + 1)
                              : nullptr;
    for (int row_id : row->GetEventsParm(event_id, 1)) {
        GameMonster *monster = MonsterOfRowId(row_id);
        if (!monster) continue;
        // If this event lists 3 and 5 and the pet's event 100 lists 5, only monster 3 wakes.
        if (pet_row && pet_row->ExistEventId(100) && pet_row->ExistEventParm(100, 1, row_id)) continue;
        monster->Awake();
    }
}
