#pragma once
// The runtime hub of the game world: it owns the collections of world objects and the economy
// manager, the game state machine whose states are the phases of play (EGameFsmState), a few
// run-time flags and the accelerometer reference of the shake test. The world reaches its siblings
// through the static accessors.
#include "Implementary/Data/EGameRoomType.h"
#include "Implementary/GameObject/Economy/EconomyManager.h"
#include "Implementary/GameObject/Goods/GoodCollection.h"
#include "Implementary/GameObject/Mission/MissionCollection.h"
#include "Implementary/GameObject/Mission/NeedsCollection.h"
#include "Implementary/GameObject/Monster/MonsterCollection.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/Reward/RewardCollection.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "engine/base/Ref.h"
#include "engine/input/EventAcceleration.h"

class BaseState;
class Fsm;

class RuntimeInfo : public engine::Ref {
public:
    // The room sound effect of a passed room.
    static constexpr int kPassSoundId = 8;
    // A y difference above this (the single-precision 0.9 widened) is a shake.
    static constexpr double kShakeThreshold = static_cast<double>(0.9f);

    static RuntimeInfo *SharedRuntimeInfo();
    static RoleCollection *SharedRoleCollection();
    static PropCollection *SharedPropCollection();
    static MonsterCollection *SharedMonsterCollection();
    static GoodCollection *SharedGoodCollection();
    static MissionCollection *SharedMissionCollection();
    static NeedsCollection *SharedNeedsCollection();
    static RewardCollection *SharedRewardCollection();
    static EconomyManager *SharedEconomyManager();

    // Launch: the pets, props, monsters and goods, the economy manager, then the game state machine,
    // active in state 0. Answers true.
    bool Initialize();
    // Shutdown: releases the pets, props, monsters and goods and clears the economy manager. The
    // machine, missions, needs and rewards are left as they are.
    void Clear();
    // The saved economy's reset; the play views call it when they close or reset.
    void Reset();
    // A freshly unlocked shop item reaches the pet selection's logic on its screen and the tool
    // menu's on the play screen; anywhere else nothing.
    void HandleUnlockEffect(const int &shop_item);
    // The application went to the background / came back.
    void PauseGame();
    void ResumeGame();
    void ResetGameView() {}
    void CheckRoomCompleteLogic() {}

    bool IsGameSelectScreen() const;
    bool IsGamePlayScreen() const;
    bool IsGameSelectState() const;
    // The room of the current state (3 to 7); kRoomNone in any other state.
    EGameRoomType GetCurPlayRoom() const;
    bool IsCurPlayRoomLock() const;
    // True on every fifth call until the player has rated the game.
    bool IsNeedRate();

    // Builds and registers the game state machine; a machine built before is let go.
    void regist_game_fsm();
    // Puts the game machine back in state 0 (reset) at once, running no enter or exit handler.
    void reset_game_fsm();
    // Leaving the toy room for another room makes the goods untouchable; then the room's state. A
    // value that names no room changes nothing.
    void EnterGameRoom(const EGameRoomType &room);
    // Stops the music, plays the pass sound, marks the room passed and asks for the room-complete
    // panel.
    void EnterGamePass(const EGameRoomType &room);

    // The shake test of the tools that wait for the device to be shaken.
    void use_acc(const engine::Acceleration &sample);
    void stop_acc();
    bool is_shake(const engine::Acceleration &sample) const;

    // The game state machine: retained here as well as by the scheduler, so the hub never points at
    // a machine the scheduler has let go. Views drive it with GoState and attach their handlers.
    Fsm *fsm() const { return fsm_; }
    // The current state (recorded at once, entered at the machine's next tick); -1 without a machine.
    int game_state() const;
    bool debug_draw() const { return debug_draw_; }
    bool paused() const { return paused_; }
    bool is_loading() const { return is_loading_; }
    void set_is_loading(bool loading) { is_loading_ = loading; }
    const engine::Acceleration &acc_reference() const { return acc_reference_; }

private:
    RuntimeInfo();
    ~RuntimeInfo() override;

    void game_tick(float dt, BaseState *state);
    void game_reset_enter(BaseState *state);
    void game_reset_exit(BaseState *state);
    void game_select_enter(BaseState *state);
    void game_select_exit(BaseState *state);
    void game_role_coming_enter(BaseState *state);
    void game_role_coming_exit(BaseState *state);
    void game_interactive_enter(BaseState *state);
    void game_interactive_exit(BaseState *state);
    void game_shower_enter(BaseState *state);
    void game_shower_exit(BaseState *state);
    void game_photography_enter(BaseState *state);
    void game_photography_exit(BaseState *state);
    void game_dressup_enter(BaseState *state);
    void game_dressup_exit(BaseState *state);
    void game_kitchen_enter(BaseState *state);
    void game_kitchen_exit(BaseState *state);
    void game_pass_enter(BaseState *state);
    void game_pass_exit(BaseState *state);
    // The current pet's role machine goes to the state; nothing without a current pet.
    void SendCurrentRoleTo(int role_state);
    // Takes the hub's callbacks off the machine and lets it go, out of the scheduler when asked.
    void ReleaseGameFsm(bool unregister);

    bool debug_draw_ = false;
    bool paused_ = false;
    Fsm *fsm_ = nullptr;
    int rate_count_ = 0;
    bool is_loading_ = true;
    RoleCollection role_collection_;
    PropCollection prop_collection_;
    MonsterCollection monster_collection_;
    GoodCollection good_collection_;
    MissionCollection mission_collection_;
    NeedsCollection needs_collection_;
    RewardCollection reward_collection_;
    EconomyManager economy_manager_;
    engine::Acceleration acc_reference_;
};
