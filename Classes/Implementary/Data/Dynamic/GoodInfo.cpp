/*
 * Ties a good to its goods-table row, kept retained from Init to destruction, and follows the row
 * to its shop item to find the economy id that GoodList unlocks.
 */
#include "Implementary/Data/Dynamic/GoodInfo.h"

#include "Implementary/Data/Static/StaticGoodTbl.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Shared/Tools/FailedCheck.h"

GoodInfo *GoodInfo::Create(const EGameGoodType &type) {
    GoodInfo *info = new GoodInfo();
    info->Init(type);
    info->autorelease();
    return info;
}

GoodInfo::~GoodInfo() {
    engine::safeRelease(static_good_);
}

bool GoodInfo::Init(const EGameGoodType &type) {
    type_ = type;
    engine::setRetained(static_good_, StaticGoodTbl::SharedStaticGoodTbl()->static_good(type + 1));
    return true;
}

int GoodInfo::GetGoodEconomyId() const {
    StaticShopItem *item =
        static_good_ ? StaticShopTbl::SharedStaticShopTbl()->static_shop_item(static_good_->shop_item_id())
                     : nullptr;
    if (!item) {
        GAME_CHECK_FAILED();
        // 0 lies outside the entry ids, so GoodList can take it as nothing to unlock.
        return 0;
    }
    return item->economy_id();
}
