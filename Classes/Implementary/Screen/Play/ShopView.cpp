#include "Implementary/Screen/Play/ShopView.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

void ShopView::EnterUnlock(const int &shop_item, const Callback &done) {
    engine::Log::debug(kGameLogTag, "ShopView::EnterUnlock %d", shop_item);
    unlocked_items_.push_back(shop_item);
    if (done) done();
}

void ShopView::EnterUnlockComplete(const engine::Vec2 &world_point, const Callback &done) {
    engine::Log::debug(kGameLogTag, "ShopView::EnterUnlockComplete %g %g", world_point.x, world_point.y);
    burst_points_.push_back(world_point);
    if (done) done();
}
