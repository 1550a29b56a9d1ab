#pragma once
// A reward shown on an image: its saved state, an optional icon with up to two armatures, and a
// two-state machine (0 idle, 1 alive) that follows the received flag. Nothing in the game creates
// rewards at run time; the reward collection stays empty.
#include "Implementary/Data/ERewardType.h"
#include "Implementary/GameObject/GameObject.h"

namespace engine {
class Armature;
}

class BaseState;
class Fsm;
class RewardInfo;

class GameReward : public GameObject {
public:
    enum EState {
        kStateIdle = 0,
        kStateAlive = 1,
    };
    enum EEvent {
        kEventIdle = 0,
        kEventAlive = 1,
        kEventShowUi = 100,
    };

    // Autoreleased, of kind reward.
    static GameReward *Create();
    ~GameReward() override;

    // Binds the image, keeps the icon, takes the saved state, builds the armatures and sets the
    // machine going.
    void InitReward(engine::ui::ImageView *image, engine::ui::ImageView *icon, const ERewardType &type);
    // Hidden; the icon shows when no armature stands in for it; then idle or alive by the saved state.
    void Reset();
    bool CanReward() const;

    void regist_reward_fsm();
    void reset_reward_fsm();
    void dispose_reward_fsm();

    ERewardType reward_type() const { return reward_type_; }
    RewardInfo *reward_info() const { return reward_info_; }
    Fsm *fsm() const { return fsm_; }
    engine::ui::ImageView *icon() const { return icon_; }
    engine::Armature *first_armature() const { return first_armature_; }
    engine::Armature *second_armature() const { return second_armature_; }

private:
    GameReward();

    void turn_state_idle(int event_id);
    void turn_state_alive(int event_id);
    void event_onalive_showui(int event_id);
    void state_idle_enter(BaseState *state);
    void state_idle_exit(BaseState *state);
    void state_alive_enter(BaseState *state);
    void state_alive_exit(BaseState *state);

    ERewardType reward_type_ = kRewardFirst;
    RewardInfo *reward_info_ = nullptr;  // owned by the saved state
    Fsm *fsm_ = nullptr;                 // held by the scheduler while registered
    engine::ui::ImageView *icon_ = nullptr;
    engine::Armature *first_armature_ = nullptr;   // owned by the icon's parent
    engine::Armature *second_armature_ = nullptr;  // owned by the icon's parent
};
