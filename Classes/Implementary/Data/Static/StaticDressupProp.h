#pragma once
// One row of the dress-up-prop file: the choices of a wardrobe category (icon, resource, shop item and
// contest score of each). The row keeps no id; the prop table's map key is its id.
#include <vector>

#include "Implementary/Data/Static/StaticEvent.h"

class StaticDressupProp : public StaticEvent {
public:
    static StaticDressupProp *Create();

    const std::vector<int> &icons() const { return icons_; }
    const std::vector<int> &res() const { return res_; }
    const std::vector<int> &shop_item_ids() const { return shop_item_ids_; }
    const std::vector<int> &scores() const { return scores_; }

    // The number of choices.
    int icon_size() const { return static_cast<int>(icons_.size()); }
    // Elements of the choice at the index; -1, reported, outside that list.
    int icon_id(int index) const;
    int res_id(int index) const;
    int skin_item_id(int index) const;
    int score(int index) const;
    // The choice's score over 25 (a score of 100 is 4.0); -1.0, reported, outside the list.
    float score_percent(int index) const;

private:
    friend class StaticPropTbl;
    StaticDressupProp() = default;

    std::vector<int> icons_;
    std::vector<int> res_;
    std::vector<int> shop_item_ids_;
    std::vector<int> scores_;
};
