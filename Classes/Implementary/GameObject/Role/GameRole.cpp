/*
 * Runs a pet: its state machine, its animations with their sounds, touches on its body, the rest
 * timer, and the events by which it affects monsters. Room states enter through the machine and
 * put the pet into its idle loop. Plays record the current animation in cur_role_ani_, on which
 * priorities, sounds and delayed steps depend, and they first end the previous play through
 * FlushPendingEnd. Delayed and skeleton callbacks hold the shared life pointer instead of the
 * role, so they find null once it is gone. Monster events take their targets and values from the
 * pet's static row.
 */
#include "Implementary/GameObject/Role/GameRole.h"

#include <algorithm>
#include <iterator>

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/RoleInfo.h"
#include "Implementary/Data/Dynamic/RoleList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/FramEvent.h"
#include "Implementary/Data/Static/FramesEventTbl.h"
#include "Implementary/Data/Static/GameString.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/StaticRole.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Monster/GameLivelyMonster.h"
#include "Implementary/GameObject/Monster/MonsterCollection.h"
#include "Implementary/GameObject/Role/ERoleFsmState.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Menu/GameSelectView.h"
#include "Implementary/Screen/Play/Game/GameCompetition.h"
#include "Implementary/Screen/Play/Game/GameContent.h"
#include "Implementary/Screen/SpineTools.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/BaseState.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/FsmScheduler.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/Armature.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonBounds.h"
#include "engine/anim/SkeletonData.h"
#include "engine/base/Log.h"

namespace {

// Later in this list means more important; 0 is not in it.
const int kAniPriority[] = {1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

// The rank is the place in the list, not the id: 5 has rank 3 and 4 has rank 4, so 4 outranks 5.
// An id outside the list ranks -1, below the rest.
int PriorityOf(int ani) {
    const int *end = std::end(kAniPriority);
    const int *found = std::find(std::begin(kAniPriority), end, ani);
    return found == end ? -1 : static_cast<int>(found - std::begin(kAniPriority));
}

// The game strings naming the six touch areas' slots.
const int kAreaStringBase = 601;
// Frame-event ids 1 to 4 raise role events 104 to 107.
const int kFrameEventCount = 4;
// The audio slots of the two looping sounds.
const int kAudioLoopA = 1;
// This loop belongs to animation 4, not 5; PlayAudioFromAni crosses the two slots.
const int kAudioLoopB = 5;
const int kLastAudioAni = 17;

const int kContestView = 17;
const int kLoadingView = 2;
const int kSelectView = 6;

engine::Node *CurrentScreen() {
    return GameScreen::RunningScreen();
}

GameAudioManager *Sound() {
    return GameAudioManager::SharedGameAudioManager();
}

SpineTools *Spine() {
    return SpineTools::SharedSpineTools();
}

// Whether the live view's root shows; false (reported) when the view is missing.
bool ViewRootShown(int view_id, bool *shown) {
    View *view = ViewManager::SharedLayoutManager()->GetLayout(static_cast<EViewId>(view_id));
    // The shown flag is left untouched here, so callers must test the return value first. A view
    // that exists without a root counts as found but hidden.
    if (!view) return false;
    *shown = view->ui() && view->ui()->isVisible();
    return true;
}

}  // namespace

// The caller gets an autoreleased role whose events and states are already registered and which
// stands in the ready state. It has no pet data yet; an InitRole overload or CreateSpineAni binds
// that.
GameRole *GameRole::Create() {
    GameRole *role = new GameRole();
    role->autorelease();
    role->regist_role_fsm();
    return role;
}

GameRole::GameRole() {
    object_type_ = kGameObjectRole;
}

GameRole::~GameRole() {
    // The rest timer runs on the screen and not on the pet's node, so it has to be stopped by its
    // tag. Other delayed steps carry no such tag and end by finding the life pointer empty.
    if (engine::Node *screen = CurrentScreen()) screen->stopActionByTag(kRestActionTag);
}

void GameRole::regist_role_fsm() {
    // Keeps a second call from adding another machine and registering the handlers twice.
    if (role_fsm_) return;
    role_fsm_ = FsmScheduler::SharedFsmScheduler()->AddFsm();
    if (!role_fsm_) {
        GAME_CHECK_FAILED();
        return;
    }
    // The events are added to the machine's own state info, not to one of the states created
    // below.
    StateInfo &events = role_fsm_->state_info();
    events.AddEventInfo(kEventCauseMonsterSleep, this, &GameRole::event_cause_monster_onsleep);
    events.AddEventInfo(kEventCauseMonsterAwake, this, &GameRole::event_cause_monster_onawake);
    events.AddEventInfo(kEventCauseMonsterRefreshAni, this,
                        &GameRole::event_cause_monster_refresh_anibyindex);
    events.AddEventInfo(kEventCauseMonsterRefreshRes, this, &GameRole::event_cause_monster_refresh_res);
    events.AddEventInfo(kEventFramesCauseMonsterSleep, this, &GameRole::event_frames_cause_monster_onsleep);
    events.AddEventInfo(kEventFramesCauseMonsterAwake, this, &GameRole::event_frames_cause_monster_onawake);
    events.AddEventInfo(kEventFramesCauseMonsterTransform, this,
                        &GameRole::event_frames_cause_monster_transform);
    events.AddEventInfo(kEventFramesCauseMonsterUndo, this, &GameRole::event_frames_cause_monster_undo);
    events.AddEventInfo(kEventPlayAniCauseMonsterSleep, this, &GameRole::event_playani_cause_monster_onsleep);
    events.AddEventInfo(kEventPlayAniCauseMonsterAwake, this, &GameRole::event_playani_cause_monster_onawake);

    // One row per state, so that each enter and exit handler is registered by the same loop. A new
    // state needs its id and both handlers here.
    struct StateEntry {
        int id;
        void (GameRole::*enter)(BaseState *);
        void (GameRole::*exit)(BaseState *);
    };
    const StateEntry states[] = {
        {kRoleStateReady, &GameRole::role_ready_enter, &GameRole::role_ready_exit},
        {kRoleStateAlive, &GameRole::role_alive_enter, &GameRole::role_alive_exit},
        {kRoleStateInteractive, &GameRole::role_interactive_enter, &GameRole::role_interactive_exit},
        {kRoleStateShower, &GameRole::role_shower_enter, &GameRole::role_shower_exit},
        {kRoleStatePhotography, &GameRole::role_photography_enter, &GameRole::role_photography_exit},
        {kRoleStateDressup, &GameRole::role_dressup_enter, &GameRole::role_dressup_exit},
        {kRoleStateCompetition, &GameRole::role_competition_enter, &GameRole::role_competition_exit},
    };
    for (const StateEntry &entry : states) {
        NativeState *state = role_fsm_->AddNativeState(entry.id);
        state->state_info().AddOnEnterInfo(this, entry.enter);
        state->state_info().AddOnExitInfo(this, entry.exit);
    }
    role_fsm_->set_current_state_id(kRoleStateReady);
}

// ---- binding --------------------------------------------------------------------------------------

bool GameRole::BindRoleInfo(const EGameRoleType &type) {
    // Overwritten even when the type is unknown. role_info_ is then null, and the row lookups
    // below answer 0 or kAudioNone instead of using the former pet's values.
    role_info_ = UserInfo::SharedUserInfo()->GetRoleList()->role(type);
    return role_info_ != nullptr;
}

// The data is bound first because the idle animation's id comes from the bound row. An already
// bound node is cleared before the new skeleton takes its place. The result is null when the row
// has no idle animation or the skeleton could not be added, and then no node is bound.
engine::SkeletonAnimation *GameRole::CreateSpineAni(const EGameRoleType &type, engine::Node *parent,
                                                    bool use_cache) {
    if (!BindRoleInfo(type)) GAME_CHECK_FAILED();
    role_type_ = type;
    if (node_) Clear();
    cur_role_ani_ = kAniIdle;
    const int idle = AniIdOf(kAniIdle);
    if (idle == 0) return nullptr;
    engine::SkeletonAnimation *skeleton =
        Spine()->AddAnimationAndPlay(idle, parent, engine::Vec2::ZERO, use_cache);
    if (skeleton) InitSpineObj(skeleton, true);
    return skeleton;
}

// Binds the data only; the overloads with a node call it after binding the node and then go to
// ready, so Ready finds both in place.
void GameRole::InitRole(const EGameRoleType &type) {
    role_type_ = type;
    if (!BindRoleInfo(type)) GAME_CHECK_FAILED();
}

void GameRole::InitRole(const EGameRoleType &type, engine::Armature *armature) {
    InitAniObj(armature, true);
    InitRole(type);
    GoReady();
}

void GameRole::InitRole(const EGameRoleType &type, engine::SkeletonAnimation *skeleton) {
    InitSpineObj(skeleton, true);
    InitRole(type);
    GoReady();
}

void GameRole::GoReady() {
    if (!role_fsm_) return;
    // A role that is already ready repeats the work directly, without a state change; otherwise
    // entering the state does it. Both ways end in Ready(). GoActive follows the same pattern with
    // the alive state and Active().
    if (role_fsm_->current_state_id() == kRoleStateReady) {
        Ready();
    } else {
        role_fsm_->GoState(Fsm::kRootStateId, kRoleStateReady);
    }
}

void GameRole::GoActive() {
    if (!role_fsm_) return;
    if (role_fsm_->current_state_id() == kRoleStateAlive) {
        Active();
    } else {
        role_fsm_->GoState(Fsm::kRootStateId, kRoleStateAlive);
    }
}

// Asks the pet's static row whether it carries the event, not whether the machine has a handler
// for it.
bool GameRole::ExistFsmEvent(int event_id) const {
    StaticRole *row = static_role();
    return row && row->ExistEventId(event_id);
}

void GameRole::HandleFsmEvent(int event_id) {
    if (role_fsm_) role_fsm_->HandleEvent(event_id);
}

StaticRole *GameRole::static_role() const {
    return role_info_ ? role_info_->static_role() : nullptr;
}

// 0 stands for no animation, and PlayRoleAni completes such a play at once instead of waiting for
// an end.
int GameRole::AniIdOf(int ani) const {
    StaticRole *row = static_role();
    return row ? row->ani_id(ani) : 0;
}

int GameRole::AudioIdOf(int slot) const {
    StaticRole *row = static_role();
    return row ? row->audio_id(slot) : kAudioNone;
}

// A pet without a skeleton has length 0.
float GameRole::DurationOf(int ani) {
    engine::SkeletonAnimation *skeleton = spine_ani();
    return skeleton ? Spine()->GetAnimationDuration(skeleton, AniIdOf(ani)) : 0.0f;
}

// ---- the game-object operations -------------------------------------------------------------------

void GameRole::CopyFrom(GameObject *other) {
    GameControlObject::CopyFrom(other);
    // Only the type and its data are taken over; the running animation, its end callback and the
    // machine stay the role's own.
    if (auto *role = dynamic_cast<GameRole *>(other)) {
        role_type_ = role->role_type_;
        role_info_ = role->role_info_;
    }
}

void GameRole::Ready() {
    GameControlObject::Ready();
}

void GameRole::Active() {
    GameControlObject::Active();
    // The listeners can outlive the role, so they capture the life pointer. A touch that arrives
    // after the role is gone finds null and answers false.
    std::shared_ptr<GameObject *> life = this->life();
    for (int area = 0; area < kAreaCount; ++area) {
        AddSlotTouchListener(
            GetSlotName(area),
            [life](engine::Node *, engine::ui::Widget::TouchEventType type, engine::Touch *) {
                auto *self = static_cast<GameRole *>(*life);
                return self && self->OnTouchArea(type);
            });
    }
}

void GameRole::Clear() {
    // The waiting callback is dropped here without being run, unlike in FlushPendingEnd. Raising
    // the serial makes a completion that still arrives from the old play count as outdated.
    pending_end_ = nullptr;
    ++play_serial_;
    GameControlObject::Clear();
}

void GameRole::Lock() {
    GameControlObject::Lock();
}

void GameRole::UnLock() {
    GameControlObject::UnLock();
}

// Answers false on every path. On the play screen a touch starts the reaction only from idle, so
// tapping again while the reaction runs neither restarts it nor adds progress. On other screens
// the touch chooses the pet.
bool GameRole::OnTouchArea(engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::BEGAN) return false;
    KeepAlive hold(this);
    if (RuntimeInfo::SharedRuntimeInfo()->IsGamePlayScreen()) {
        if (IsCurRoleAniIdle() && CheckRoleAniPriority(kAniTouch)) {
            PlayRoleAni(kAniTouch, false, nullptr, true);
            RuntimeInfo::SharedEconomyManager()->AddUserProgressForTouch();
        }
        return false;
    }
    const EGameRoleType type_chosen = role_type_;
    // The type was copied beforehand, so this call needs nothing from the role. The return inside
    // it leaves only the inner function.
    [type_chosen]() {
        GameSelectView *select = ViewManager::SharedLayoutManager()->logic_cast<GameSelectView>(kSelectView);
        if (!select) {
            GAME_CHECK_FAILED();
            return;
        }
        select->onGameSelectHandle(type_chosen);
    }();
    return false;
}

void GameRole::AnimationFrameEventListener(engine::Bone *, const std::string &event_name, int, int) {
    FramesEventTbl *frames = FramesEventTbl::SharedFramesEventTbl();
    for (int id = 1; id <= kFrameEventCount; ++id) {
        FramEvent *frame = frames->frame_event(id);
        if (frame && frame->frame_name() == event_name) {
            // Adding id - 1 needs the four frame events to stay consecutive: id 1 raises 104 and
            // id 3 raises 106. The first matching name wins and ends the search.
            HandleFsmEvent(kEventFramesCauseMonsterSleep + id - 1);
            return;
        }
    }
}

void GameRole::AnimationMovementEventListener(engine::Armature *, engine::MovementEventType,
                                              const std::string &) {}

// The bounds are computed from the skeleton at the time of the call. Areas are tried in ascending
// order, so where two overlap the lower index is returned; -1 means no hit or no skeleton.
int GameRole::SelectBoundingBox(const engine::Vec2 &world_point) {
    engine::SkeletonAnimation *skeleton = spine_ani();
    if (!skeleton) return -1;
    engine::SkeletonBounds bounds;
    bounds.update(skeleton);
    for (int area = 0; area < kAreaCount; ++area) {
        if (IsSlotConsit(world_point, bounds, GetSlotName(area))) return area;
    }
    return -1;
}

std::string GameRole::GetSlotName(int area) const {
    // Area 2 reads string 603. An area outside the range asks for id 0, so it cannot pick up an
    // unrelated string next to the six.
    const int id = area >= 0 && area < kAreaCount ? kAreaStringBase + area : 0;
    GameString *text = GameStringTbl::SharedGameStringTbl()->game_string(id);
    if (!text) {
        GAME_CHECK_FAILED();
        return std::string();
    }
    return text->text();
}

// ---- animations -----------------------------------------------------------------------------------

bool GameRole::CheckRoleAniPriority(int ani) const {
    const int asked = PriorityOf(ani);
    // The comparison is strict, so an animation cannot interrupt itself. From an animation outside
    // the list, with rank -1, anything in the list may start; an asked id outside the list is
    // refused in any case.
    return asked >= 0 && asked > PriorityOf(cur_role_ani_);
}

// Ends the previous play early, so its callback is run rather than lost when another animation
// takes over. The serial goes up even without a callback, because the old play's completion must
// be ignored either way.
void GameRole::FlushPendingEnd() {
    ++play_serial_;
    if (!pending_end_) return;
    // Moved out before the call, since the callback may start a play that stores a callback of its
    // own; clearing the member afterwards would lose that one.
    Callback on_end = std::move(pending_end_);
    pending_end_ = nullptr;
    KeepAlive hold(this);
    on_end();
}

void GameRole::FinishPlay(bool back_to_idle) {
    KeepAlive hold(this);
    Callback on_end = std::move(pending_end_);
    pending_end_ = nullptr;
    if (on_end) on_end();
    // Idle starts after the callback, so with back_to_idle a play begun inside the callback gives
    // way to the idle loop. A callback that chains animations needs back_to_idle false.
    if (back_to_idle) RoleIdleAniLoop();
}

// A single skeleton play keeps on_end in pending_end_, where either its completion or the next
// play picks it up, so it runs once. A loop hands on_end to the completion handler instead, and it
// is not flushed when the loop is interrupted.
void GameRole::PlayRoleAni(int ani, bool loop, const Callback &on_end, bool back_to_idle) {
    engine::Log::debug(kGameLogTag, "GameRole::PlayRoleAni %d %s", ani, loop ? "true" : "false");
    KeepAlive hold(this);
    // Comes before cur_role_ani_ is set, because the flushed callback may start an animation
    // itself and would otherwise overwrite the new value.
    FlushPendingEnd();
    cur_role_ani_ = ani;
    const int id = AniIdOf(ani);
    bool finished = false;
    if (spine_ani()) {
        StopSpine();
        if (loop) {
            SpineLoopCallback complete;
            if (on_end) complete = [on_end](int, int) { on_end(); };
            PlaySpine(id, nullptr, nullptr, complete, nullptr, true);
        } else {
            pending_end_ = on_end;
            // Identifies this play. If it started at serial 5 and another play raises the serial
            // to 6, the late completion compares 5 with 6 and returns without touching the newer
            // callback.
            const int serial = play_serial_;
            std::shared_ptr<GameObject *> life = this->life();
            // With no id, or when the skeleton refuses the animation, no completion will arrive,
            // so the play is marked as finished and ended at the bottom.
            finished = id == 0 || !PlaySpine(
                                      id, nullptr, nullptr,
                                      [life, serial, back_to_idle](int, int) {
                                          auto *self = static_cast<GameRole *>(*life);
                                          if (!self || self->play_serial_ != serial) return;
                                          self->FinishPlay(back_to_idle);
                                      },
                                      nullptr, false);
        }
    } else if (armature()) {
        StopAni();
        GameAniEventObject::PlayAni(id);
        PlayAniCauseMonsterTransformOffset(ani);
        // An armature play never reports its end here, so the caller goes on at once.
        if (!loop && on_end) on_end();
    } else if (!loop) {
        // Without a node there is nothing to show, but the caller still gets its callback through
        // FinishPlay.
        pending_end_ = on_end;
        finished = true;
    }
    // Must come before FinishPlay: that may already turn the pet to idle, and PlayAudioFromAni
    // ignores an animation that is no longer current.
    PlayAudioFromAni(ani);
    // Nothing to wait for: the play counts as completed.
    if (finished) FinishPlay(back_to_idle);
}

void GameRole::PlayAudioFromAni(int ani) {
    // Drops the sound of an animation that has been replaced in the meantime; 0 passes whatever is
    // playing.
    if (ani != 0 && ani != cur_role_ani_) return;
    GameAudioManager *audio = Sound();
    // Both loops are stopped unless the new animation owns them, so changing from 1 to 4 ends the
    // first loop and starts the second, while 1 after 1 leaves its loop running.
    if (ani != 1) audio->StopLoopEffect(AudioIdOf(kAudioLoopA));
    if (ani != 4) audio->StopLoopEffect(AudioIdOf(kAudioLoopB));
    // Slots mostly equal the animation id, with one exchange: animation 4 loops slot 5 and
    // animation 5 plays slot 4 once. Ids above 17 make no sound.
    switch (ani) {
        case 0:
            audio->PlayMusic(AudioIdOf(0));
            break;
        case 1:
            audio->PlayEffectAutoSaveLoop(AudioIdOf(kAudioLoopA));
            break;
        case 4:
            audio->PlayEffectAutoSaveLoop(AudioIdOf(kAudioLoopB));
            break;
        case 5:
            audio->PlayEffect(AudioIdOf(4));
            break;
        default:
            if (ani >= 2 && ani <= kLastAudioAni) audio->PlayEffect(AudioIdOf(ani));
            break;
    }
}

void GameRole::RoleIdleAniLoop() {
    KeepAlive hold(this);
    // Also makes idle the end of a single play that was cut short, so its callback runs before the
    // loop begins.
    FlushPendingEnd();
    cur_role_ani_ = kAniIdle;
    if (spine_ani()) {
        StopSpine();
        PlaySpine(AniIdOf(kAniIdle), nullptr, nullptr, nullptr, nullptr, true);
    } else if (armature()) {
        PlayMovementEventAni(AniIdOf(kAniIdle), [](engine::MovementEventType) {});
    }
    // PlayAudioFromAni is not called for idle here, so the two looping sounds have to be stopped
    // by hand.
    Sound()->StopLoopEffect(AudioIdOf(kAudioLoopA));
    Sound()->StopLoopEffect(AudioIdOf(kAudioLoopB));
}

void GameRole::RoleOnPass(const Callback &on_end) {
    // on_end runs before the pet returns to idle.
    PlayRoleAni(kAniPass, false, on_end, true);
}

// The step runs on the screen, so a new play does not cancel it. That is why the callers compare
// cur_role_ani_ before they change anything. Without a running screen the step is dropped.
void GameRole::DelayOnScreen(float delay, const std::function<void(GameRole *)> &call) {
    engine::Node *screen = CurrentScreen();
    if (!screen) return;
    std::shared_ptr<GameObject *> life = this->life();
    screen->runAction(
        engine::Sequence::create({engine::DelayTime::create(delay), engine::CallFunc::create([life, call] {
                                      auto *self = static_cast<GameRole *>(*life);
                                      if (!self) return;
                                      KeepAlive hold(self);
                                      call(self);
                                  })}));
}

// Plays a and then b on the skeleton, while a delayed step moves cur_role_ani_ and the sound on to
// b. With loop_b the pet stays in b until something else is played; otherwise completion returns
// it to idle. Without a skeleton only cur_role_ani_ changes.
void GameRole::PlayMixRoleAni(int a, int b, bool mix, float delay, bool loop_b) {
    KeepAlive hold(this);
    FlushPendingEnd();
    cur_role_ani_ = a;
    if (!spine_ani()) return;
    StopSpine();
    std::shared_ptr<GameObject *> life = this->life();
    SpineLoopCallback complete;
    if (!loop_b) {
        complete = [life](int, int) {
            if (auto *self = static_cast<GameRole *>(*life)) self->RoleIdleAniLoop();
        };
    }
    PlayMixSpine(AniIdOf(a), AniIdOf(b), mix, delay, loop_b, nullptr, nullptr, complete, nullptr);
    PlayAudioFromAni(a);
    // A delay of 0 or less means the full length of a: if a lasts 1.5 seconds, b becomes current
    // after 1.5.
    const float d = delay > 0.0f ? delay : DurationOf(a);
    DelayOnScreen(d, [a, b](GameRole *self) {
        // If another animation took over during the delay, the step must not claim that b is
        // playing.
        if (self->cur_role_ani_ != a) return;
        self->cur_role_ani_ = b;
        self->PlayAudioFromAni(b);
    });
}

void GameRole::PlayMix3RoleAni(int a, int b, int c, bool mix_ab, bool mix_bc, float delay_b, float delay_c,
                               bool repeat) {
    PlayMix3(a, b, c, mix_ab, mix_bc, delay_b, delay_c, repeat, false);
}

void GameRole::PlayMix3LaoshuRoleAni(int a, int b, int c, bool mix_ab, bool mix_bc, float delay_b,
                                     float delay_c, bool repeat) {
    PlayMix3(a, b, c, mix_ab, mix_bc, delay_b, delay_c, repeat, true);
}

// Shared by the two public forms, which differ only in the mouse flag. The delayed steps keep
// cur_role_ani_ and the sounds in pace with the skeleton, and the completion either starts the
// whole series again or goes to idle.
void GameRole::PlayMix3(int a, int b, int c, bool mix_ab, bool mix_bc, float delay_b, float delay_c,
                        bool repeat, bool mouse) {
    KeepAlive hold(this);
    FlushPendingEnd();
    cur_role_ani_ = a;
    if (!spine_ani()) return;
    StopSpine();
    std::shared_ptr<GameObject *> life = this->life();
    PlayMix3Spine(
        AniIdOf(a), AniIdOf(b), AniIdOf(c), mix_ab, mix_bc, delay_b, delay_c, nullptr, nullptr,
        [=](int, int) {
            auto *self = static_cast<GameRole *>(*life);
            if (!self) return;
            // A repeat goes on with the plain mix, so the mouse's sound comes once.
            if (repeat) {
                self->PlayMix3RoleAni(a, b, c, mix_ab, mix_bc, delay_b, delay_c, repeat);
            } else {
                self->RoleIdleAniLoop();
            }
        },
        nullptr);
    PlayAudioFromAni(a);
    const float db = delay_b > 0.0f ? delay_b : DurationOf(b);
    const float dc = delay_c > 0.0f ? delay_c : DurationOf(c);
    // Both steps count from the start of the play: with delay_b 2 and delay_c 3, b becomes current
    // after 2 seconds and c after 5.
    DelayOnScreen(db, [a, b, mouse](GameRole *self) {
        // The mouse's mix turns to b whatever the pet was doing.
        if (!mouse && self->cur_role_ani_ != a) return;
        self->cur_role_ani_ = b;
        self->PlayAudioFromAni(b);
        if (mouse) Sound()->PlayEffect(kLaoshuAudio);
    });
    DelayOnScreen(db + dc, [b, c](GameRole *self) {
        // Follows only if b is current, so when an interruption made the first step stand back, c
        // does not take over either.
        if (self->cur_role_ani_ != b) return;
        self->cur_role_ani_ = c;
        self->PlayAudioFromAni(c);
    });
}

void GameRole::PlayMixBackRoleAni(int a, int b, bool mix_ab, bool mix_ba, float delay, bool repeat) {
    KeepAlive hold(this);
    FlushPendingEnd();
    cur_role_ani_ = a;
    if (!spine_ani()) return;
    StopSpine();
    std::shared_ptr<GameObject *> life = this->life();
    SpineLoopCallback complete;
    // A repeat calls the whole method again, so the bookkeeping steps are scheduled anew for each
    // round. Without repeat there is no completion handler, and this method does not bring the pet
    // back to idle.
    if (repeat) {
        complete = [=](int, int) {
            if (auto *self = static_cast<GameRole *>(*life))
                self->PlayMixBackRoleAni(a, b, mix_ab, mix_ba, delay, repeat);
        };
    }
    PlayMixBackSpine(AniIdOf(a), AniIdOf(b), mix_ab, mix_ba, delay, nullptr, nullptr, complete, nullptr);
    PlayAudioFromAni(a);
    const float d = delay > 0.0f ? delay : DurationOf(a);
    DelayOnScreen(d, [a, b](GameRole *self) {
        if (self->cur_role_ani_ != a) return;
        self->cur_role_ani_ = b;
        self->PlayAudioFromAni(b);
    });
    DelayOnScreen(DurationOf(b), [a, b](GameRole *self) {
        if (self->cur_role_ani_ != b) return;
        self->cur_role_ani_ = a;
        self->PlayAudioFromAni(a);
    });
}

// Only a is played; the mix flag and the delay are ignored. After the length of a, b is merely
// recorded as current, without its animation or sound. With keep the pet is not sent to idle when
// a completes.
void GameRole::PlayMixChuangRoleAni(int a, int b, bool, float, bool keep) {
    KeepAlive hold(this);
    FlushPendingEnd();
    cur_role_ani_ = a;
    if (!spine_ani()) return;
    StopSpine();
    std::shared_ptr<GameObject *> life = this->life();
    SpineLoopCallback complete;
    if (!keep) {
        complete = [life](int, int) {
            if (auto *self = static_cast<GameRole *>(*life)) self->RoleIdleAniLoop();
        };
    }
    PlaySpine(
        AniIdOf(a), nullptr, nullptr, complete,
        [life](int, const engine::SkeletonEvent &event) {
            auto *self = static_cast<GameRole *>(*life);
            // The skeleton itself times this sound through an event named "sound", rather than a
            // delay computed here.
            if (self && event.name == "sound") self->PlayAudioFromAni(kAniBedSound);
        },
        false);
    PlayAudioFromAni(a);
    DelayOnScreen(DurationOf(a), [a, b](GameRole *self) {
        if (self->cur_role_ani_ == a) self->cur_role_ani_ = b;
    });
}

// ---- the rest timer -------------------------------------------------------------------------------

void GameRole::CheckRoleRest() {
    engine::Node *screen = CurrentScreen();
    if (!screen) return;
    // Stopping the tagged timer first makes each call restart the wait instead of adding a second
    // timer.
    screen->stopActionByTag(kRestActionTag);
    std::shared_ptr<GameObject *> life = this->life();
    engine::Action *timer =
        engine::Sequence::create({engine::DelayTime::create(kRestDelay), engine::CallFunc::create([life] {
                                      auto *self = static_cast<GameRole *>(*life);
                                      if (!self) return;
                                      KeepAlive hold(self);
                                      self->RoleRestCheck();
                                  })});
    // The tag has to be on the sequence itself, since the stop above and the destructor find the
    // timer by it.
    timer->setTag(kRestActionTag);
    screen->runAction(timer);
}

// The timer fires once, so the cycle lasts only as long as this method arms it again. Away from
// the play screen it does not, and the cycle ends.
void GameRole::RoleRestCheck() {
    if (!RuntimeInfo::SharedRuntimeInfo()->IsGamePlayScreen()) return;
    // The views are looked up the way the check always did, so a missing one names "operator()".
    [this]() {
        bool contest_shown = false;
        GameCompetition *contest =
            ViewManager::SharedLayoutManager()->logic_cast<GameCompetition>(kContestView);
        bool loading_shown = false;
        if (!contest || !ViewRootShown(kLoadingView, &loading_shown)) {
            GAME_CHECK_FAILED();
            return;
        }
        contest_shown = contest->IsShowCompetition();
        // While the contest or the loading view covers the pet, the wait simply starts over, with
        // no rest animation and no hint.
        if (contest_shown || loading_shown) {
            CheckRoleRest();
            return;
        }
        // A busy pet ends the cycle here. Entering the interactive, shower or dress-up state arms
        // the timer again.
        if (!IsCurRoleAniIdle()) return;
        // Plays the rest once and then loops idle. The delay of 0 makes idle current after the
        // rest's own length, so the next check can find the pet idle again.
        if (CheckRoleAniPriority(kAniRest)) PlayMixRoleAni(kAniRest, kAniIdle, true, 0.0f, true);
        // Armed before the hint is worked out, so the early returns below do not break the cycle.
        CheckRoleRest();

        FrameMenuView *frame_menu =
            ViewManager::SharedLayoutManager()->logic_cast<FrameMenuView>(FrameMenuView::kViewId);
        if (!frame_menu) {
            GAME_CHECK_FAILED();
            return;
        }
        engine::Vec2 point;
        // In the dress-up room the hand points at the contest button, elsewhere at the icon of the
        // pet's need.
        if (RuntimeInfo::SharedRuntimeInfo()->game_state() == kGameStateDressup) {
            engine::Node *button = frame_menu->competition_button();
            if (!button) {
                GAME_CHECK_FAILED();
                return;
            }
            // The zero vector converted this way is the button's anchor point in world
            // coordinates, which suits a hint drawn by another view.
            point = button->convertToWorldSpaceAR(engine::Vec2::ZERO);
        } else {
            GameContent *stage =
                ViewManager::SharedLayoutManager()->logic_cast<GameContent>(GameContent::kViewId);
            if (!stage) {
                GAME_CHECK_FAILED();
                return;
            }
            // With the stage hidden there is nothing to point at, so no hint is given and nothing
            // is reported.
            if (!stage->root() || !stage->root()->isVisible()) return;
            engine::Node *icon = stage->need_icon();
            if (!icon) {
                GAME_CHECK_FAILED();
                return;
            }
            point = icon->convertToWorldSpaceAR(engine::Vec2::ZERO);
        }
        frame_menu->RefreshHandTips(point);
    }();
}

void GameRole::role_ready_enter(BaseState *) {
    Ready();
}

void GameRole::role_ready_exit(BaseState *) {}

void GameRole::role_alive_enter(BaseState *) {
    Active();
}

void GameRole::role_alive_exit(BaseState *) {}

// Unlike the other rooms this one calls Active, which adds the touch listeners for the body areas,
// before the idle loop and the rest timer start.
void GameRole::role_interactive_enter(BaseState *) {
    Active();
    RoleIdleAniLoop();
    CheckRoleRest();
}

void GameRole::role_interactive_exit(BaseState *) {}

void GameRole::role_shower_enter(BaseState *) {
    RoleIdleAniLoop();
    CheckRoleRest();
}

void GameRole::role_shower_exit(BaseState *) {}

// Arms no rest timer, and neither does the contest state below.
void GameRole::role_photography_enter(BaseState *) {
    RoleIdleAniLoop();
}

void GameRole::role_photography_exit(BaseState *) {}

void GameRole::role_dressup_enter(BaseState *) {
    RoleIdleAniLoop();
    CheckRoleRest();
}

void GameRole::role_dressup_exit(BaseState *) {}

void GameRole::role_competition_enter(BaseState *) {
    RoleIdleAniLoop();
}

void GameRole::role_competition_exit(BaseState *) {}

// ---- role events ----------------------------------------------------------------------------------

GameMonster *GameRole::MonsterOfId(int monster_id) const {
    // Static rows count monsters from 1, so id 1 is monster type 0. Ids outside 1 to
    // kGameMonsterCount give null before the cast, and callers report them.
    if (monster_id < 1 || monster_id > kGameMonsterCount) return nullptr;
    return RuntimeInfo::SharedMonsterCollection()->game_monster(
        static_cast<EGameMonsterType>(monster_id - 1));
}

void GameRole::CauseMonstersSleep(int event_id) {
    StaticRole *row = static_role();
    if (!row) return;
    // Parameter 1 of each entry of the event is a monster id. A bad id is reported and the
    // remaining monsters are still put to sleep; CauseMonstersAwake treats its list the same way.
    for (int monster_id : row->GetEventsParm(event_id, 1)) {
        if (GameMonster *monster = MonsterOfId(monster_id)) {
            monster->Sleep();
        } else {
            GAME_CHECK_FAILED();
        }
    }
}

void GameRole::CauseMonstersAwake(int event_id) {
    StaticRole *row = static_role();
    if (!row) return;
    for (int monster_id : row->GetEventsParm(event_id, 1)) {
        if (GameMonster *monster = MonsterOfId(monster_id)) {
            monster->Awake();
        } else {
            GAME_CHECK_FAILED();
        }
    }
}

// Answers from the static row alone: the pet must carry the sleep event and name this 1-based id
// in it. It does not look at whether the monster sleeps now.
bool GameRole::IsCauseSleepMonster(int monster_id) const {
    if (role_type_ == kGameRoleNone) return false;
    StaticRole *row = static_role();
    return row && row->ExistEventId(kEventCauseMonsterSleep) &&
           row->ExistEventParm(kEventCauseMonsterSleep, 1, monster_id);
}

void GameRole::PlayAniCauseMonsterTransformOffset(int ani) {
    StaticRole *row = static_role();
    if (!row || !row->ExistEventId(kEventPlayAniCauseMonsterTransformOffset)) return;
    for (const StaticEvent::EventList &entry : row->GetEvents(kEventPlayAniCauseMonsterTransformOffset)) {
        // An entry holds the animation at 1, the monster at 2, the move at 3 and 4 and the turn at
        // 5 and 6, so it needs seven values. Shorter entries are passed over without a report.
        if (entry.size() < 7 || entry[1] != ani) continue;
        GameMonster *monster = MonsterOfId(entry[2]);
        if (!monster) {
            GAME_CHECK_FAILED();
            continue;
        }
        // Offsets are added to the initial position, so playing the animation again does not push
        // the monster further: from 100, 200 an offset of 10, -5 gives 110, 195 each time.
        monster->GoPos(monster->initial_pos() +
                       engine::Vec2(static_cast<float>(entry[3]), static_cast<float>(entry[4])));
        monster->GoRotate({monster->initial_rotation_x() + static_cast<float>(entry[5]),
                           monster->initial_rotation_y() + static_cast<float>(entry[6])});
    }
}

// The action receives only monsters that exist and, with lively_only, that are lively ones. Unfit
// entries are reported and skipped, and the rest still run.
void GameRole::ForEachEventMonster(int event_id, bool lively_only, const MonsterEntryAction &action,
                                   const char *handler) {
    StaticRole *row = static_role();
    if (!row || !row->ExistEventId(event_id)) return;
    for (const StaticEvent::EventList &entry : row->GetEvents(event_id)) {
        GameMonster *monster = entry.size() > 1 ? MonsterOfId(entry[1]) : nullptr;
        if (!monster || (lively_only && !dynamic_cast<GameLivelyMonster *>(monster))) {
            // The handler's name is passed in because __func__ would name this helper, and the
            // report could not tell which event had the bad entry.
            WriteFailedCheck(__FILE__, handler, __LINE__);
            continue;
        }
        action(monster, entry);
    }
}

void GameRole::event_cause_monster_onsleep(int) {
    // Passes the constant and ignores the id it was called with; the frame handlers further down
    // use the same helpers with their own ids.
    CauseMonstersSleep(kEventCauseMonsterSleep);
}

void GameRole::event_cause_monster_onawake(int) {
    CauseMonstersAwake(kEventCauseMonsterAwake);
}

void GameRole::event_cause_monster_refresh_anibyindex(int) {
    ForEachEventMonster(
        kEventCauseMonsterRefreshAni, true,
        [](GameMonster *monster, const StaticEvent::EventList &entry) {
            GameString *bone =
                GameStringTbl::SharedGameStringTbl()->game_string(entry.size() > 2 ? entry[2] : 0);
            if (!bone) {
                // The name is written out because __func__ inside a lambda gives the lambda's own
                // name.
                WriteFailedCheck(__FILE__, "event_cause_monster_refresh_anibyindex", __LINE__);
                return;
            }
            // A missing index and an explicit -1 are treated alike: the monster keeps its present
            // look.
            const int index = entry.size() > 3 ? entry[3] : -1;
            if (index != -1) monster->RefreshAniRes(bone->text(), index);
        },
        __func__);
}

void GameRole::event_cause_monster_refresh_res(int) {
    ForEachEventMonster(
        kEventCauseMonsterRefreshRes, true,
        [](GameMonster *monster, const StaticEvent::EventList &entry) {
            // Here a missing value is not skipped; RefreshImgRes is called with -1.
            monster->RefreshImgRes(entry.size() > 2 ? entry[2] : -1);
        },
        __func__);
}

void GameRole::event_frames_cause_monster_onsleep(int) {
    if (ExistFsmEvent(kEventFramesCauseMonsterSleep)) CauseMonstersSleep(kEventFramesCauseMonsterSleep);
}

void GameRole::event_frames_cause_monster_onawake(int) {
    if (ExistFsmEvent(kEventFramesCauseMonsterAwake)) CauseMonstersAwake(kEventFramesCauseMonsterAwake);
}

void GameRole::event_frames_cause_monster_transform(int) {
    // Parameter 1 names the monster, 2 and 3 move it, 4 and 5 change its scale, 6 and 7 turn it.
    // Only this one monster is handled, unlike the sleep events with their lists.
    StaticRole *row = static_role();
    if (!row || !row->ExistEventId(kEventFramesCauseMonsterTransform)) return;
    GameMonster *monster = MonsterOfId(row->GetEventParm(kEventFramesCauseMonsterTransform, 1));
    if (!monster) {
        GAME_CHECK_FAILED();
        return;
    }
    auto parm = [row](int index) {
        return static_cast<float>(row->GetEventParm(kEventFramesCauseMonsterTransform, index));
    };
    monster->GoPos(monster->initial_pos() + engine::Vec2(parm(2), parm(3)));
    // The scale is added, not multiplied: an initial scale of 1 with a parameter of 1 gives 2, and
    // 0 leaves it unchanged.
    monster->GoScale({monster->initial_scale_x() + parm(4), monster->initial_scale_y() + parm(5)});
    monster->GoRotate({monster->initial_rotation_x() + parm(6), monster->initial_rotation_y() + parm(7)});
}

void GameRole::event_frames_cause_monster_undo(int) {
    StaticRole *row = static_role();
    // The undo names the monster of the transform's event.
    if (!row || !row->ExistEventId(kEventFramesCauseMonsterTransform)) return;
    GameMonster *monster = MonsterOfId(row->GetEventParm(kEventFramesCauseMonsterTransform, 1));
    if (!monster) {
        GAME_CHECK_FAILED();
        return;
    }
    // The transform changes position, scale and rotation, so all three are restored; a property
    // added there needs its counterpart here.
    monster->GoInitialPos();
    monster->GoInitialScale();
    monster->GoInitialRotate();
}

// The row's monsters are looked up and left as they are.
void GameRole::event_playani_cause_monster_onsleep(int) {
    ForEachEventMonster(
        kEventPlayAniCauseMonsterSleep, true, [](GameMonster *, const StaticEvent::EventList &) {}, __func__);
}

void GameRole::event_playani_cause_monster_onawake(int) {
    // With lively_only false a monster of any class passes, so only ids without a monster are
    // reported, while the sleep handler above also reports those that are not lively.
    ForEachEventMonster(
        kEventPlayAniCauseMonsterAwake, false, [](GameMonster *, const StaticEvent::EventList &) {},
        __func__);
}
