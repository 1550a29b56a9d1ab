/*
 * Fills the pet map from its file and serves rows by id. Sound and animation lists are kept
 * exactly as long as the file gives them, so a short list shows up later, as a reported -1 from
 * the row's accessors.
 */
#include "Implementary/Data/Static/StaticRoleTbl.h"

StaticRoleTbl *StaticRoleTbl::SharedStaticRoleTbl() {
    static StaticRoleTbl instance;
    return &instance;
}

StaticRoleTbl::~StaticRoleTbl() {
    Clear();
}

bool StaticRoleTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        StaticRole *role = StaticRole::Create(ReadInt(row, "ID"));
        // Storing needs only the id, which Create has already set. The fields below are written
        // through the same pointer.
        StoreRow(static_roles_, role->id_, role);
        role->name_ = ReadString(row, "Name");
        role->ReadEvents(row, "EventsParm");
        role->audios_ = ReadIntList(row, "Audio");
        role->ani_res_ = ReadIntList(row, "AniRes");
        role->random_id_ = ReadInt(row, "RandomID");
        role->shop_item_id_ = ReadInt(row, "ShopItemID");
    });
}

StaticRole *StaticRoleTbl::static_role(int id) const {
    return FindRow(static_roles_, id);
}

void StaticRoleTbl::Clear() {
    ClearDocument();
    ClearRows(static_roles_);
}
