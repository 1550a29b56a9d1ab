/*
 * Links a pet to its row in the pet table, and through the row's shop item to the economy entry
 * that carries its lock.
 */
#include "Implementary/Data/Dynamic/RoleInfo.h"

#include "Implementary/Data/Static/StaticRoleTbl.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Shared/Tools/FailedCheck.h"

RoleInfo *RoleInfo::Create(const EGameRoleType &type) {
    RoleInfo *info = new RoleInfo();
    info->Init(type);
    info->autorelease();
    return info;
}

RoleInfo::~RoleInfo() {
    engine::safeRelease(static_role_);
}

bool RoleInfo::Init(const EGameRoleType &type) {
    type_ = type;
    engine::setRetained(static_role_, StaticRoleTbl::SharedStaticRoleTbl()->static_role(type + 1));
    return true;
}

int RoleInfo::GetRoleEconomyId() const {
    // Two lookups in a chain, row then shop item; a break in either ends in null and shares the
    // one report below.
    StaticShopItem *item =
        static_role_ ? StaticShopTbl::SharedStaticShopTbl()->static_shop_item(static_role_->shop_item_id())
                     : nullptr;
    if (!item) {
        GAME_CHECK_FAILED();
        return 0;
    }
    return item->economy_id();
}
