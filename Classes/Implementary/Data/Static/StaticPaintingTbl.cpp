/*
 * Turns the painting file into row objects keyed by painting id and answers lookups from that map.
 * Load has to run before static_painting can find a row, and Clear drops the parsed document as
 * well as the rows.
 */
#include "Implementary/Data/Static/StaticPaintingTbl.h"

StaticPaintingTbl *StaticPaintingTbl::SharedStaticPaintingTbl() {
    static StaticPaintingTbl instance;
    return &instance;
}

StaticPaintingTbl::~StaticPaintingTbl() {
    Clear();
}

bool StaticPaintingTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        StaticPainting *painting = StaticPainting::Create(ReadInt(row, "ClassID"));
        // The map holds the pointer, so fields set after this line still reach the stored row.
        // Only the id, its key, has to be known by now.
        StoreRow(static_paintings_, painting->class_id_, painting);
        painting->name_ = ReadString(row, "Name");
        painting->native_tex_id_ = ReadInt(row, "NativeTexID");
        painting->fragment_tex_ids_ = ReadIntList(row, "FragmentTexID");
        painting->shop_item_id_ = ReadInt(row, "ShopItemID");
    });
}

StaticPainting *StaticPaintingTbl::static_painting(int id) const {
    return FindRow(static_paintings_, id);
}

void StaticPaintingTbl::Clear() {
    ClearDocument();
    ClearRows(static_paintings_);
}
