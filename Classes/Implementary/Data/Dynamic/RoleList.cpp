/*
 * Owns one retained RoleInfo per pet, filled from Create and handed out by a range-checked lookup.
 */
#include "Implementary/Data/Dynamic/RoleList.h"

#include "Shared/Tools/FailedCheck.h"

RoleList *RoleList::GetRoleList() {
    static RoleList list;
    return &list;
}

RoleList::~RoleList() {
    Clear();
}

bool RoleList::Initialize() {
    // Releases the infos of an earlier call first; otherwise a second Initialize would overwrite
    // the pointers and leak them.
    Clear();
    for (int type = 0; type < kGameRoleCount; ++type) {
        roles_[type] = RoleInfo::Create(static_cast<EGameRoleType>(type));
        roles_[type]->retain();
    }
    Check();
    return true;
}

void RoleList::Check() {
    for (RoleInfo *info : roles_) {
        if (!info) GAME_CHECK_FAILED();
    }
}

void RoleList::Clear() {
    for (RoleInfo *&info : roles_) engine::safeRelease(info);
}

RoleInfo *RoleList::role(const EGameRoleType &type) const {
    if (type < 0 || type >= kGameRoleCount) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    return roles_[type];
}
