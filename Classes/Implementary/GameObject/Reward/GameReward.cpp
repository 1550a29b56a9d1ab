/*
 * Ties a reward's image, icon and armatures to its saved received flag through a two-state
 * machine. InitReward gathers the parts and only then registers and activates the machine.
 * Entering idle runs Reset, which hides the reward and sends the event that matches the flag; the
 * event's handler asks the machine for the new state, and entering alive shows the reward and
 * plays the second armature. The handlers are bound to the object itself, so the machine works on
 * the members that InitReward filled.
 */
#include "Implementary/GameObject/Reward/GameReward.h"

#include <vector>

#include "Implementary/Data/Dynamic/RewardInfo.h"
#include "Implementary/Data/Dynamic/RewardList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/StaticReward.h"
#include "Implementary/GameObject/GameObjectFsm.h"
#include "Implementary/Screen/AnimationTools.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/FsmScheduler.h"
#include "engine/anim/Armature.h"
#include "engine/ui/ImageView.h"

namespace {

// The animation of the armature that plays once the reward is alive.
const int kAliveAniId = 1;

// Slot of the row's animation list; 0 (no animation) outside it.
int RowAniId(const StaticReward *row, size_t slot) {
    // Covers a missing row as well as a short list, so InitReward can treat 0 as the single sign
    // for no animation.
    if (!row || slot >= row->anis().size()) return 0;
    return row->anis()[slot];
}

}  // namespace

GameReward *GameReward::Create() {
    GameReward *reward = new GameReward();
    reward->autorelease();
    return reward;
}

GameReward::GameReward() {
    object_type_ = kGameObjectReward;
}

GameReward::~GameReward() = default;

// The machine comes last because its state handlers read the saved state and both armatures.
// Without an icon, or with an icon that has no parent, no armature is built, since there is no
// node to add it to.
void GameReward::InitReward(engine::ui::ImageView *image, engine::ui::ImageView *icon,
                            const ERewardType &type) {
    InitObj(image, true);
    icon_ = icon;
    reward_type_ = type;
    reward_info_ = UserInfo::SharedUserInfo()->GetRewardList()->reward(type);
    if (!reward_info_) GAME_CHECK_FAILED();
    const StaticReward *row = reward_info_ ? reward_info_->static_reward() : nullptr;
    engine::Node *parent = icon_ ? icon_->getParent() : nullptr;
    AnimationTools *tools = AnimationTools::SharedAnimationTools();
    const int first_ani = RowAniId(row, 0);
    if (first_ani != 0 && parent) {
        // This one plays from the start and shares the icon's depth, standing in for the icon that
        // Reset then makes transparent.
        first_armature_ = tools->AddAnimationAndPlay(first_ani, parent, icon_->getPosition());
        if (first_armature_) {
            first_armature_->setLocalZOrder(icon_->getLocalZOrder());
        } else {
            GAME_CHECK_FAILED();
        }
    }
    const int second_ani = RowAniId(row, 1);
    if (second_ani != 0 && parent) {
        // Added without playing; state_alive_enter starts it. It lies one level above the icon:
        // with the icon at 3, the first armature is at 3 and this one at 4.
        second_armature_ = tools->AddAnimation(second_ani, parent, icon_->getPosition());
        if (second_armature_) {
            second_armature_->setLocalZOrder(icon_->getLocalZOrder() + 1);
        } else {
            GAME_CHECK_FAILED();
        }
    }
    regist_reward_fsm();
    if (fsm_) fsm_->set_active(true);
}

void GameReward::regist_reward_fsm() {
    if (fsm_) return;
    using Self = GameReward;
    fsm_ = GameObjectFsm::Create(
        {
            {kStateIdle, {this, &Self::state_idle_enter}, {this, &Self::state_idle_exit}},
            {kStateAlive, {this, &Self::state_alive_enter}, {this, &Self::state_alive_exit}},
        },
        kStateIdle);
    if (!fsm_) {
        GAME_CHECK_FAILED();
        return;
    }
    fsm_->state_info().AddEventInfo(kEventIdle, this, &GameReward::turn_state_idle);
    fsm_->state_info().AddEventInfo(kEventAlive, this, &GameReward::turn_state_alive);
    fsm_->state_info().AddEventInfo(kEventShowUi, this, &GameReward::event_onalive_showui);
}

void GameReward::reset_reward_fsm() {
    if (fsm_) fsm_->set_current_state_id(kStateIdle);
}

void GameReward::dispose_reward_fsm() {
    GameObjectFsm::Dispose(fsm_);
}

// Before the machine is registered the answer is false, the same as for a reward that is already
// alive.
bool GameReward::CanReward() const {
    return fsm_ && fsm_->current_state_id() == kStateIdle;
}

void GameReward::Reset() {
    // Hiding comes before the event, because entering the alive state sets the opacity back to
    // 255.
    SetOpacity(0);
    if (icon_) icon_->setOpacity(first_armature_ ? 0 : 255);
    if (!fsm_) return;
    const bool received = reward_info_ && reward_info_->received();
    fsm_->HandleEvent(received ? kEventAlive : kEventIdle);
}

void GameReward::turn_state_idle(int) {
    if (fsm_) fsm_->GoState(kStateIdle);
}

void GameReward::turn_state_alive(int) {
    if (fsm_) fsm_->GoState(kStateAlive);
}

void GameReward::event_onalive_showui(int) {
    // Only asks whether the row carries the event; showing more is not settled.
    const StaticReward *row = reward_info_ ? reward_info_->static_reward() : nullptr;
    if (row) row->ExistEventId(kEventShowUi);
}

void GameReward::state_idle_enter(BaseState *) {
    // Reads the received flag again on entry, so a reward that was already received asks for the
    // alive state from here.
    Reset();
}

void GameReward::state_idle_exit(BaseState *) {}

void GameReward::state_alive_enter(BaseState *) {
    SetOpacity(255);
    if (second_armature_)
        AnimationTools::SharedAnimationTools()->PlayAnimation(second_armature_, kAliveAniId);
    if (fsm_) fsm_->HandleEvent(kEventShowUi);
}

void GameReward::state_alive_exit(BaseState *) {}
