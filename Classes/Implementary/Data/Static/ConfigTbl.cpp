/*
 * Keeps the table file paths in a fixed array indexed by configuration id, filled from a JSON
 * array.
 */
#include "Implementary/Data/Static/ConfigTbl.h"

ConfigTbl *ConfigTbl::SharedConfigTbl() {
    static ConfigTbl instance;
    return &instance;
}

// A second load overwrites only the ids it names; the other paths stay until Clear.
bool ConfigTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &entry) {
        auto id = entry.FindMember("ID");
        auto file = entry.FindMember("File");
        if (id == entry.MemberEnd() || !id->value.IsInt()) return;
        if (file == entry.MemberEnd() || !file->value.IsString()) return;
        int value = id->value.GetInt();
        // The id becomes an array index, so the range is checked before the write; slot 0 stays
        // unused.
        if (value < kMinId || value > kMaxId) return;
        paths_[value].assign(file->value.GetString(), file->value.GetStringLength());
    });
}

const std::string &ConfigTbl::path(int id) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string kNone;
    if (id < kMinId || id > kMaxId) return kNone;
    return paths_[id];
}

void ConfigTbl::Clear() {
    ClearDocument();
    for (std::string &entry : paths_) entry.clear();
}
