#pragma once
// One row of the monster table: an interaction target on the pet, the object class made for it, its
// trigger area, animations, sounds and scripted events (how many hits and triggers it takes).
#include <string>
#include <vector>

#include "Implementary/Data/Static/StaticEvent.h"
#include "engine/base/Rect.h"

class StaticMonster : public StaticEvent {
public:
    // Events whose first parameter is the number of hits or triggers the monster takes.
    static constexpr int kEventHitNum = 107;
    static constexpr int kEventTriggerNum = 115;

    static StaticMonster *Create(int class_id);

    // The monster id (EGameMonsterType + 1).
    int class_id() const { return class_id_; }
    // Object class made for the monster: 0 plain, 1 control, 2 lively, 3 skin, 4 graphics,
    // 5 invisibility, 6 skeleton slot.
    int sub_type() const { return sub_type_; }
    const std::string &name() const { return name_; }
    const engine::Rect &trigger() const { return trigger_; }
    const std::vector<int> &ani_ids() const { return ani_ids_; }
    const std::vector<int> &sound_ids() const { return sound_ids_; }
    int random_id() const { return random_id_; }

    // Animation id by EMonsterAniType (0 trigger, 1 idle, 2 action, 3 hit, 4 done); -1, reported,
    // outside the list.
    int ani_id(int type) const;
    // Audio id by EMonsterSoundType (0 hit, 1 trigger, 2 done); -1, reported, outside the list.
    int sound_id(int type) const;
    // Hits needed: parameter 1 of event 107, -1 without the event.
    int hit_num() const;
    // Triggers needed: parameter 1 of event 115, -1 without the event.
    int trigger_num() const;

private:
    friend class StaticMonsterTbl;
    explicit StaticMonster(int class_id) : class_id_(class_id) {}

    int class_id_;
    int sub_type_ = 0;
    std::string name_;
    engine::Rect trigger_;
    std::vector<int> ani_ids_;
    std::vector<int> sound_ids_;
    int random_id_ = 0;
};
