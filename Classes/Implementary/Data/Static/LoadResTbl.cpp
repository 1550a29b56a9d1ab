/*
 * Reads the load-resource rows into one shared map and finds them by id; the loading itself is
 * done elsewhere.
 */
#include "Implementary/Data/Static/LoadResTbl.h"

LoadResTbl *LoadResTbl::SharedLoadResTbl() {
    static LoadResTbl instance;
    return &instance;
}

LoadResTbl::~LoadResTbl() {
    Clear();
}

bool LoadResTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        LoadRes *res = LoadRes::Create(ReadInt(row, "ID"));
        StoreRow(load_res_tbl_, res->id_, res);
        res->name_ = ReadString(row, "Name");
        // A missing or mistyped type reads as 0, which is the image type.
        res->type_ = ReadInt(row, "Type");
        res->file_ = ReadString(row, "File");
    });
}

LoadRes *LoadResTbl::load_res(int id) const {
    return FindRow(load_res_tbl_, id);
}

void LoadResTbl::Clear() {
    ClearDocument();
    ClearRows(load_res_tbl_);
}
