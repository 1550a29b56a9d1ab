/*
 * Fills the room map from its file and serves rows by id. Until Load has run the map is empty, so
 * callers of static_room have to handle null.
 */
#include "Implementary/Data/Static/StaticRoomTbl.h"

StaticRoomTbl *StaticRoomTbl::SharedStaticRoomTbl() {
    static StaticRoomTbl instance;
    return &instance;
}

StaticRoomTbl::~StaticRoomTbl() {
    Clear();
}

bool StaticRoomTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        // The id is kept as the file gives it, starting at 1 for the first room type; room_type()
        // takes the one off again, so ClassID 3 is type 2.
        StaticRoom *room = StaticRoom::Create(ReadInt(row, "ClassID"));
        StoreRow(static_rooms_, room->class_id_, room);
        room->name_ = ReadString(row, "Name");
        room->shop_item_id_ = ReadInt(row, "ShopItemID");
        room->tips_str_id_ = ReadInt(row, "TipsStrID");
    });
}

StaticRoom *StaticRoomTbl::static_room(int id) const {
    return FindRow(static_rooms_, id);
}

void StaticRoomTbl::Clear() {
    ClearDocument();
    ClearRows(static_rooms_);
}
