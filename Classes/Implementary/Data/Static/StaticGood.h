#pragma once
// One row of the goods table: a toy or piece of furniture, its trigger area, animations, sounds and
// scripted events, and the random entry, shop item and mission it is tied to.
#include <string>
#include <vector>

#include "Implementary/Data/Static/StaticEvent.h"
#include "engine/base/Rect.h"

class StaticGood : public StaticEvent {
public:
    static StaticGood *Create(int class_id);

    // The good id (EGameGoodType + 1).
    int class_id() const { return class_id_; }
    const std::string &name() const { return name_; }
    const engine::Rect &trigger() const { return trigger_; }
    const std::vector<int> &ani_ids() const { return ani_ids_; }
    const std::vector<int> &sound_ids() const { return sound_ids_; }
    int random_id() const { return random_id_; }
    int shop_item_id() const { return shop_item_id_; }
    int mission_id() const { return mission_id_; }

    // Animation id by EGoodAniType (0 idle, 1 touch, 2 release, 3 trigger, 4 hit, 5 done); -1, reported,
    // outside the list.
    int ani_id(int type) const;
    // Audio id by EGoodSoundType (0 touch, 1 release, 2 trigger, 3 hit); -1, reported, outside the list.
    int sound_id(int type) const;

private:
    friend class StaticGoodTbl;
    explicit StaticGood(int class_id) : class_id_(class_id) {}

    int class_id_;
    std::string name_;
    engine::Rect trigger_;
    std::vector<int> ani_ids_;
    std::vector<int> sound_ids_;
    int random_id_ = 0;
    int shop_item_id_ = 0;
    int mission_id_ = 0;
};
