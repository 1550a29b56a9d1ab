#pragma once
// One row of the prop table: a care tool or wardrobe category, the handler or dress-up row that
// details it, the objects it acts on, its sounds, scripted events, shop item, missions and its place
// in the order in which the care tools open.
#include <vector>

#include "Implementary/Data/Static/StaticEvent.h"

class StaticProp : public StaticEvent {
public:
    static StaticProp *Create(int class_id);

    // The prop id (EGamePropType + 1).
    int class_id() const { return class_id_; }
    // EPropSubType: 1 lively prop, 2 cells (wardrobe) prop, 3 graphics (drawing) prop.
    int sub_type() const { return sub_type_; }
    // The handler-prop row (sub types 1 and 3) or dress-up-prop row (sub type 2).
    int sub_id() const { return sub_id_; }
    // Target groups: an EGameObjectType followed by the ids of the objects of that kind.
    const std::vector<std::vector<int>> &targets() const { return targets_; }
    const std::vector<int> &sound_ids() const { return sound_ids_; }
    int shop_item_id() const { return shop_item_id_; }
    // Mission ids (EGameMissionType + 1) the prop serves.
    const std::vector<int> &mission_ids() const { return mission_ids_; }
    int order() const { return order_; }

    // Audio id by EItemSoundType (0 touch, 1 hit, 2 trigger, 3 release); -1, reported, outside the list.
    int sound_id(int type) const;
    // Appends the ids of every target group of the object type, groups in file order, duplicates kept.
    // An empty group is reported and skipped.
    void GetTargets(int object_type, std::vector<int> &out) const;
    bool exist_target(int object_type, int id) const;

private:
    friend class StaticPropTbl;
    explicit StaticProp(int class_id) : class_id_(class_id) {}

    int class_id_;
    int sub_type_ = 0;
    int sub_id_ = 0;
    std::vector<std::vector<int>> targets_;
    std::vector<int> sound_ids_;
    int shop_item_id_ = 0;
    std::vector<int> mission_ids_;
    int order_ = 0;
};
