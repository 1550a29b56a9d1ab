#pragma once
// One row of the handler-prop file: how a care tool or drawing prop is handled on screen (its trigger,
// display and drag areas, animations, scripted events and the shop items of its skins). The row keeps
// no id; the prop table's map key is its id.
#include <vector>

#include "Implementary/Data/Static/StaticEvent.h"
#include "engine/base/Rect.h"

class StaticHandlerProp : public StaticEvent {
public:
    static StaticHandlerProp *Create();

    const engine::Rect &trigger() const { return trigger_; }
    const engine::Rect &display_rect() const { return display_rect_; }
    // The area the prop may be dragged in; an open right or top edge was widened to the visible area
    // when the table loaded.
    const engine::Rect &move_range() const { return move_range_; }
    const std::vector<int> &ani_ids() const { return ani_ids_; }
    const std::vector<int> &shop_item_ids() const { return shop_item_ids_; }

    // Animation id by EItemAniType (0 idle, 1 touch, 2 trigger, 3 hit, 4 release, 5 done); -1, reported,
    // outside the list.
    int ani_id(int type) const;
    // Shop item of the skin at the index; -1, reported, outside the list.
    int skin_item_id(int index) const;

private:
    friend class StaticPropTbl;
    StaticHandlerProp() = default;

    engine::Rect trigger_;
    engine::Rect display_rect_;
    engine::Rect move_range_;
    std::vector<int> ani_ids_;
    std::vector<int> shop_item_ids_;
};
