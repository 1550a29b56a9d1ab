#include "Implementary/GameObject/Role/RoleCollection.h"

#include "Implementary/GameObject/Role/GameRole.h"
#include "Shared/Tools/FailedCheck.h"

RoleCollection::~RoleCollection() {
    ClearGameRole();
}

bool RoleCollection::InitGameRole() {
    for (int type = 0; type < kGameRoleCount; ++type) {
        GameRole *role = GameRole::Create();
        role->retain();
        game_roles_.push_back(role);
    }
    return true;
}

void RoleCollection::ClearGameRole() {
    cur_game_role_ = nullptr;
    std::vector<GameRole *> old_roles;
    old_roles.swap(game_roles_);
    for (GameRole *role : old_roles) {
        if (role) {
            role->release();
        } else {
            GAME_CHECK_FAILED();
        }
    }
}

GameRole *RoleCollection::game_role(const EGameRoleType &type) const {
    GameRole *role = nullptr;
    if (type >= 0 && static_cast<size_t>(type) < game_roles_.size())
        role = game_roles_[static_cast<size_t>(type)];
    if (!role) GAME_CHECK_FAILED();
    return role;
}

void RoleCollection::RolesClear() {
    for (GameRole *role : game_roles_) {
        if (role) {
            role->Clear();
        } else {
            GAME_CHECK_FAILED();
        }
    }
}
