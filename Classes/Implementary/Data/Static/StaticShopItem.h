#pragma once
// One row of the shop table: an object that can be unlocked, how it is unlocked, for how long, and the
// economy entry that holds its price and lock state.
#include <string>

#include "engine/base/Ref.h"

class StaticShopItem : public engine::Ref {
public:
    static StaticShopItem *Create(int class_id);

    // The shop item id (EShopItemId).
    int class_id() const { return class_id_; }
    // Kind of the object (EGameObjectType: 1 room, 2 pet, 3 prop, 4 monster, 5 good, 9 painting).
    int object_type() const { return object_type_; }
    // The object's id in its own table.
    int object_id() const { return object_id_; }
    int object_index() const { return object_index_; }
    // 0 unlocked from the start, 1 by coins, 2 by a mini game, 3 by a rewarded video.
    int unlock_type() const { return unlock_type_; }
    // 1 for good, 2 until the end of the run, 3 for one use.
    int limit_type() const { return limit_type_; }
    int economy_id() const { return economy_id_; }
    // Image-table id of the icon.
    int icon_tex_id() const { return icon_tex_id_; }
    const std::string &cost_id() const { return cost_id_; }

private:
    friend class StaticShopTbl;
    explicit StaticShopItem(int class_id) : class_id_(class_id) {}

    int class_id_;
    int object_type_ = 0;
    int object_id_ = 0;
    int object_index_ = 0;
    int unlock_type_ = 0;
    int limit_type_ = 0;
    int economy_id_ = 0;
    int icon_tex_id_ = 0;
    std::string cost_id_;
};
