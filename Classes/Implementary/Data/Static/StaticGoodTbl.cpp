/*
 * Loads the goods rows into a process-wide map keyed by the file's ClassID and looks them up
 * there; Load has to come first, since static_good does not call it.
 */
#include "Implementary/Data/Static/StaticGoodTbl.h"

StaticGoodTbl *StaticGoodTbl::SharedStaticGoodTbl() {
    static StaticGoodTbl instance;
    return &instance;
}

StaticGoodTbl::~StaticGoodTbl() {
    Clear();
}

bool StaticGoodTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        StaticGood *good = StaticGood::Create(ReadInt(row, "ClassID"));
        // Stored before its fields are filled; the map holds pointers, so the later assignments
        // reach the same row.
        StoreRow(static_goods_, good->class_id_, good);
        good->name_ = ReadString(row, "Name");
        good->trigger_ = ReadRect(row, "Trigger");
        good->ani_ids_ = ReadIntList(row, "AniID");
        good->ReadEvents(row, "EventsParm");
        good->sound_ids_ = ReadIntList(row, "SoundID");
        good->random_id_ = ReadInt(row, "RandomID");
        good->shop_item_id_ = ReadInt(row, "ShopItemID");
        good->mission_id_ = ReadInt(row, "MissionID");
    });
}

StaticGood *StaticGoodTbl::static_good(int id) const {
    return FindRow(static_goods_, id);
}

void StaticGoodTbl::Clear() {
    ClearDocument();
    ClearRows(static_goods_);
}
