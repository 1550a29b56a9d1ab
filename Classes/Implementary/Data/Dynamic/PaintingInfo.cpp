/*
 * Ties a painting id to its painting-table row and follows that row through the shop table to an
 * economy id. The row is held from Init until destruction, so later calls need no second search of
 * the painting table.
 */
#include "Implementary/Data/Dynamic/PaintingInfo.h"

#include "Implementary/Data/Static/StaticPaintingTbl.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Shared/Tools/FailedCheck.h"

PaintingInfo *PaintingInfo::Create(const EPaintingId &id) {
    PaintingInfo *info = new PaintingInfo();
    info->Init(id);
    info->autorelease();
    return info;
}

PaintingInfo::~PaintingInfo() {
    engine::safeRelease(static_painting_);
}

bool PaintingInfo::Init(const EPaintingId &id) {
    id_ = id;
    engine::setRetained(static_painting_, StaticPaintingTbl::SharedStaticPaintingTbl()->static_painting(id));
    return true;
}

int PaintingInfo::GetPaintingEconomyId() const {
    // A missing row and a missing shop item both end as null here and share one report.
    StaticShopItem *item =
        static_painting_
            ? StaticShopTbl::SharedStaticShopTbl()->static_shop_item(static_painting_->shop_item_id())
            : nullptr;
    if (!item) {
        GAME_CHECK_FAILED();
        return 0;
    }
    return item->economy_id();
}
