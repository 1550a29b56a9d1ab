#pragma once
// One of the four pets: the pet's skeleton on screen, its prioritised animations and their sounds,
// six touch areas on the skeleton, a 20 s rest timer that makes an idle pet react and points the
// player at the next step, and a role state machine that the game machine moves from room to room.
// The machine is made and registered when the pet is created and never removed. The role row's
// events 100 to 110 let the pet put monsters to sleep, wake them, change and move them.
#include <functional>
#include <string>
#include <vector>

#include "Implementary/Data/EGameRoleType.h"
#include "Implementary/GameObject/GameAniEventObject.h"

class BaseState;
class Fsm;
class GameMonster;
class RoleInfo;
class StaticRole;

class GameRole : public GameAniEventObject {
public:
    using Callback = std::function<void()>;

    // Role events raised on the machine.
    enum EGameRoleFsmEventId {
        kEventCauseMonsterSleep = 100,
        kEventCauseMonsterAwake = 101,
        kEventCauseMonsterRefreshAni = 102,
        kEventCauseMonsterRefreshRes = 103,
        kEventFramesCauseMonsterSleep = 104,
        kEventFramesCauseMonsterAwake = 105,
        kEventFramesCauseMonsterTransform = 106,
        kEventFramesCauseMonsterUndo = 107,
        kEventPlayAniCauseMonsterSleep = 108,
        kEventPlayAniCauseMonsterAwake = 109,
        kEventPlayAniCauseMonsterTransformOffset = 110,
    };
    // Animation slots with a fixed use.
    static constexpr int kAniPass = 3;
    static constexpr int kAniTouch = 6;
    static constexpr int kAniIdle = 8;
    static constexpr int kAniRest = 15;
    static constexpr int kAniBedSound = 16;
    // The mouse's mix plays this sound when the pet turns to the mouse.
    static constexpr int kLaoshuAudio = 503;
    // The rest timer: its delay and the tag of its action on the current screen.
    static constexpr float kRestDelay = 20.0f;
    static constexpr int kRestActionTag = 384756389;
    static constexpr int kAreaCount = 6;

    // Autoreleased, of kind role, with its role machine registered in state 0.
    static GameRole *Create();
    GameRole();
    ~GameRole() override;

    // Once: the machine with its event handlers and its states, current state 0.
    void regist_role_fsm();

    // Binds the pet of the type and builds its skeleton under the parent, looping the idle
    // animation; null when the row's idle animation is 0 or the skeleton cannot be made. An old
    // binding is cleared first (its skeleton stays where it is).
    engine::SkeletonAnimation *CreateSpineAni(const EGameRoleType &type, engine::Node *parent,
                                              bool use_cache);
    void InitRole(const EGameRoleType &type);
    void InitRole(const EGameRoleType &type, engine::Armature *armature);
    void InitRole(const EGameRoleType &type, engine::SkeletonAnimation *skeleton);
    // At once when the machine already stands there, otherwise at its next tick.
    void GoReady();
    void GoActive();
    bool ExistFsmEvent(int event_id) const;
    void HandleFsmEvent(int event_id);

    // The touch area under the world point, lowest area first; -1 outside all.
    int SelectBoundingBox(const engine::Vec2 &world_point);
    // The skeleton slot of an area.
    std::string GetSlotName(int area) const;
    void RoleEyesControl(const engine::Vec2 &) {}
    void ResetRoleEyes() {}
    void GetRoleNeedMonster(std::vector<GameMonster *> &, bool) {}

    bool IsCurRoleAniIdle() const { return cur_role_ani_ == kAniIdle; }
    bool IsCurRoleAni(int ani) const { return cur_role_ani_ == ani; }
    // Whether ani stands later in the priority order than the current animation.
    bool CheckRoleAniPriority(int ani) const;

    // None of the plays checks the priority. A non-looping play's on_end runs exactly once: when the
    // animation completes, at once when nothing can be played, or when another play of the pet
    // stops it first (before the new one starts).
    void PlayRoleAni(int ani, bool loop, const Callback &on_end, bool back_to_idle);
    void PlayMixRoleAni(int a, int b, bool mix, float delay, bool loop_b);
    void PlayMix3RoleAni(int a, int b, int c, bool mix_ab, bool mix_bc, float delay_b, float delay_c,
                         bool repeat);
    void PlayMix3LaoshuRoleAni(int a, int b, int c, bool mix_ab, bool mix_bc, float delay_b, float delay_c,
                               bool repeat);
    void PlayMixBackRoleAni(int a, int b, bool mix_ab, bool mix_ba, float delay, bool repeat);
    // Plays a alone; b only becomes the current animation once a's time is up.
    void PlayMixChuangRoleAni(int a, int b, bool flag, float unused, bool keep);
    void PlayAudioFromAni(int ani);
    void RoleIdleAniLoop();
    // The pass animation (3), then on_end, then idle.
    void RoleOnPass(const Callback &on_end);
    // (Re)starts the rest timer.
    void CheckRoleRest();

    void CauseMonstersSleep(int event_id);
    void CauseMonstersAwake(int event_id);
    bool IsCauseSleepMonster(int monster_id) const;
    void PlayAniCauseMonsterTransformOffset(int ani);

    void CopyFrom(GameObject *other) override;
    void Ready() override;
    void Active() override;
    // Also drops a pending end callback.
    void Clear() override;
    void Lock() override;
    void UnLock() override;
    void AnimationFrameEventListener(engine::Bone *bone, const std::string &event_name, int origin_frame,
                                     int current_frame) override;
    virtual void AnimationMovementEventListener(engine::Armature *armature, engine::MovementEventType type,
                                                const std::string &movement_name);

    EGameRoleType role_type() const { return role_type_; }
    RoleInfo *role_info() const { return role_info_; }
    int cur_role_ani() const { return cur_role_ani_; }
    // The goods say which of their animations the pet is in once their mix has started.
    void set_cur_role_ani(int ani) { cur_role_ani_ = ani; }
    // Held by the scheduler, which keeps it until it is cleared.
    Fsm *role_fsm() const { return role_fsm_; }

private:
    StaticRole *static_role() const;
    int AniIdOf(int ani) const;
    int AudioIdOf(int slot) const;
    float DurationOf(int ani);
    // Binds role_info_ to the type's saved state; false (reported by the caller) without one.
    bool BindRoleInfo(const EGameRoleType &type);
    // Runs the pending end callback of an interrupted play, moved out of its slot first.
    void FlushPendingEnd();
    // The end of a non-looping play: its callback once, then idle when asked.
    void FinishPlay(bool back_to_idle);
    // The two three-animation mixes; the mouse's takes b whatever ran, with the mouse's sound.
    void PlayMix3(int a, int b, int c, bool mix_ab, bool mix_bc, float delay_b, float delay_c, bool repeat,
                  bool mouse);
    // A call after the delay on the current screen, dropped once the pet is gone.
    void DelayOnScreen(float delay, const std::function<void(GameRole *)> &call);
    bool OnTouchArea(engine::ui::Widget::TouchEventType type);
    void RoleRestCheck();
    GameMonster *MonsterOfId(int monster_id) const;
    using MonsterEntryAction = std::function<void(GameMonster *, const std::vector<int> &entry)>;
    // Each entry of the row's event with the monster of its parameter 1; a missing monster (or one
    // that is not lively when it must be) is reported under the handler's name and skipped.
    void ForEachEventMonster(int event_id, bool lively_only, const MonsterEntryAction &action,
                             const char *handler);

    void role_ready_enter(BaseState *state);
    void role_ready_exit(BaseState *state);
    void role_alive_enter(BaseState *state);
    void role_alive_exit(BaseState *state);
    void role_interactive_enter(BaseState *state);
    void role_interactive_exit(BaseState *state);
    void role_shower_enter(BaseState *state);
    void role_shower_exit(BaseState *state);
    void role_photography_enter(BaseState *state);
    void role_photography_exit(BaseState *state);
    void role_dressup_enter(BaseState *state);
    void role_dressup_exit(BaseState *state);
    void role_competition_enter(BaseState *state);
    void role_competition_exit(BaseState *state);

    void event_cause_monster_onsleep(int event_id);
    void event_cause_monster_onawake(int event_id);
    void event_cause_monster_refresh_anibyindex(int event_id);
    void event_cause_monster_refresh_res(int event_id);
    void event_frames_cause_monster_onsleep(int event_id);
    void event_frames_cause_monster_onawake(int event_id);
    void event_frames_cause_monster_transform(int event_id);
    void event_frames_cause_monster_undo(int event_id);
    void event_playani_cause_monster_onsleep(int event_id);
    void event_playani_cause_monster_onawake(int event_id);

    EGameRoleType role_type_ = kGameRoleNone;
    RoleInfo *role_info_ = nullptr;  // not owned: the saved state's role list holds it
    Fsm *role_fsm_ = nullptr;
    int cur_role_ani_ = -1;
    // The end callback of the non-looping play in progress, and which play it belongs to.
    Callback pending_end_;
    int play_serial_ = 0;
};
