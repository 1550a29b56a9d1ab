#include "Implementary/GameObject/Role/GameRole.h"

#include "Implementary/GameObject/Role/ERoleFsmState.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/FsmScheduler.h"
#include "engine/base/Log.h"

namespace {

const int kRoleStates[] = {kRoleStateReady,       kRoleStateAlive,   kRoleStateInteractive, kRoleStateShower,
                           kRoleStatePhotography, kRoleStateDressup, kRoleStateCompetition};

}  // namespace

GameRole *GameRole::Create() {
    GameRole *role = new GameRole();
    role->autorelease();
    role->regist_role_fsm();
    return role;
}

GameRole::GameRole() {
    object_type_ = kGameObjectRole;
}

GameRole::~GameRole() = default;

void GameRole::regist_role_fsm() {
    if (role_fsm_) return;
    role_fsm_ = FsmScheduler::SharedFsmScheduler()->AddFsm();
    if (!role_fsm_) {
        GAME_CHECK_FAILED();
        return;
    }
    for (int state_id : kRoleStates) role_fsm_->AddNativeState(state_id);
    role_fsm_->set_current_state_id(kRoleStateReady);
}

bool GameRole::CheckRoleAniPriority(int) {
    return true;
}

void GameRole::PlayRoleAni(int ani, bool loop, const std::function<void()> &on_end, bool) {
    engine::Log::debug(kGameLogTag, "GameRole::PlayRoleAni %d %s", ani, loop ? "true" : "false");
    if (on_end) on_end();
}

void GameRole::RoleOnPass(const std::function<void()> &on_end) {
    PlayRoleAni(3, false, on_end, true);
}

void GameRole::CheckRoleRest() {
    engine::Log::debug(kGameLogTag, "GameRole::CheckRoleRest");
}
