/*
 * Loads the shop rows by item id and sorts items into kinds for the callers. The kind tests go
 * through static_shop_item and compare the row's object type, so they depend on Load having run.
 * An unknown id is reported and answered with false, which a caller cannot tell from an item of
 * another kind.
 */
#include "Implementary/Data/Static/StaticShopTbl.h"

#include "Shared/Tools/FailedCheck.h"

namespace {

// Object kinds of the "ObjectType" column.
const int kObjectRoom = 1;
const int kObjectProp = 3;
const int kObjectGood = 5;

}  // namespace

StaticShopTbl *StaticShopTbl::SharedStaticShopTbl() {
    static StaticShopTbl instance;
    return &instance;
}

StaticShopTbl::~StaticShopTbl() {
    Clear();
}

bool StaticShopTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        StaticShopItem *item = StaticShopItem::Create(ReadInt(row, "ClassID"));
        // The row is stored under the shop item's own id, not under object_id_, which counts
        // within the object's table and can repeat between kinds.
        StoreRow(static_shop_tbl_, item->class_id_, item);
        item->object_type_ = ReadInt(row, "ObjectType");
        item->object_id_ = ReadInt(row, "ObjectID");
        item->object_index_ = ReadInt(row, "ObjectIndex");
        item->unlock_type_ = ReadInt(row, "UnlockType");
        item->limit_type_ = ReadInt(row, "LimitType");
        item->economy_id_ = ReadInt(row, "EconomyID");
        item->icon_tex_id_ = ReadInt(row, "IconTexID");
        item->cost_id_ = ReadString(row, "costID");
    });
}

StaticShopItem *StaticShopTbl::static_shop_item(int id) const {
    return FindRow(static_shop_tbl_, id);
}

// Props and goods both count as tools: object type 3 or 5 gives true, while a room (1) or a pet
// (2) gives false.
bool StaticShopTbl::IsToolsItem(int id) const {
    const StaticShopItem *item = static_shop_item(id);
    // The check keeps a null row from being dereferenced below.
    if (!item) {
        GAME_CHECK_FAILED();
        return false;
    }
    return item->object_type() == kObjectProp || item->object_type() == kObjectGood;
}

// Only rooms count as buildings, so no item is both a tool and a building.
bool StaticShopTbl::IsBuildingItem(int id) const {
    const StaticShopItem *item = static_shop_item(id);
    if (!item) {
        GAME_CHECK_FAILED();
        return false;
    }
    return item->object_type() == kObjectRoom;
}

bool StaticShopTbl::IsDrawingItem(int) const {
    return false;
}

void StaticShopTbl::Clear() {
    ClearDocument();
    ClearRows(static_shop_tbl_);
}
