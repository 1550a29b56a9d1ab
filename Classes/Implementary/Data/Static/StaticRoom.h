#pragma once
// One row of the room table: a room, the shop item that unlocks it and the text of its tip.
#include <string>

#include "engine/base/Ref.h"

class StaticRoom : public engine::Ref {
public:
    static StaticRoom *Create(int class_id);

    // The room id (EGameRoomType + 1).
    int class_id() const { return class_id_; }
    const std::string &name() const { return name_; }
    int shop_item_id() const { return shop_item_id_; }
    // Text id of the room's tip.
    int tips_str_id() const { return tips_str_id_; }
    // EGameRoomType: the id less one.
    int room_type() const { return class_id_ - 1; }

private:
    friend class StaticRoomTbl;
    explicit StaticRoom(int class_id) : class_id_(class_id) {}

    int class_id_;
    std::string name_;
    int shop_item_id_ = 0;
    int tips_str_id_ = 0;
};
