/*
 * Fills the image map from its file and serves rows by id. Both language variants are loaded into
 * the same row, so a language switch needs no reload.
 */
#include "Implementary/Data/Static/StaticResTbl.h"

StaticResTbl *StaticResTbl::SharedStaticResTbl() {
    static StaticResTbl instance;
    return &instance;
}

StaticResTbl::~StaticResTbl() {
    Clear();
}

bool StaticResTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        StaticRes *res = StaticRes::Create();
        // Create leaves the id at -1, so it has to be set before StoreRow uses it as the key. The
        // remaining fields can follow, because the map refers to this same object.
        res->id_ = ReadInt(row, "ID");
        StoreRow(static_res_tbl_, res->id_, res);
        res->name_ = ReadString(row, "Name");
        res->res_ = ReadString(row, "Res");
        res->texture_res_type_ = ReadInt(row, "TextureResType");
        res->data_ = ReadIntList(row, "Data");
        res->res_cn_ = ReadString(row, "Res_cn");
    });
}

StaticRes *StaticResTbl::static_res(int id) const {
    return FindRow(static_res_tbl_, id);
}

void StaticResTbl::Clear() {
    ClearDocument();
    ClearRows(static_res_tbl_);
}
