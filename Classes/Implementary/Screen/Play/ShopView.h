#pragma once
// The unlock celebration (view 10): the icon of a freshly unlocked shop item, and the unlock burst at
// the unlocked object. A shell so far: it writes what it is asked to the game log, keeps the items
// it celebrated and runs each done callback at once.
#include <functional>
#include <vector>

#include "Implementary/Screen/ViewLogic.h"
#include "engine/base/Vec2.h"

class ShopView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewShop;
    using Callback = std::function<void()>;

    explicit ShopView(EViewId id) : ViewLogic(id) {}

    void EnterUnlock(const int &shop_item, const Callback &done);
    void EnterUnlockComplete(const engine::Vec2 &world_point, const Callback &done);

    // Celebrated shop items in order, and the bursts' points.
    const std::vector<int> &unlocked_items() const { return unlocked_items_; }
    const std::vector<engine::Vec2> &burst_points() const { return burst_points_; }

private:
    std::vector<int> unlocked_items_;
    std::vector<engine::Vec2> burst_points_;
};
