#pragma once
// One row of the pet table: a pet's sounds and animations by slot, its scripted events, and its random
// entry and shop item.
#include <string>
#include <vector>

#include "Implementary/Data/Static/StaticEvent.h"

class StaticRole : public StaticEvent {
public:
    static StaticRole *Create(int id);

    // The pet id (EGameRoleType + 1).
    int id() const { return id_; }
    const std::string &name() const { return name_; }
    const std::vector<int> &audios() const { return audios_; }
    const std::vector<int> &ani_res() const { return ani_res_; }
    int random_id() const { return random_id_; }
    int shop_item_id() const { return shop_item_id_; }

    // Animation id by ERoleAniType (18 slots, 0 to 17); -1, reported, outside the list.
    int ani_id(int type) const;
    // Audio id by ERoleAudioType; -1, reported, outside the list.
    int audio_id(int type) const;

private:
    friend class StaticRoleTbl;
    explicit StaticRole(int id) : id_(id) {}

    int id_;
    std::string name_;
    std::vector<int> audios_;
    std::vector<int> ani_res_;
    int random_id_ = 0;
    int shop_item_id_ = 0;
};
