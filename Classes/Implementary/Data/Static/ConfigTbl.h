#pragma once
// The configuration "data/config.json": which file each table is read from, by configuration id 1 to 23.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class ConfigTbl : public StaticData {
public:
    static constexpr int kMinId = 1;
    static constexpr int kMaxId = 23;

    static ConfigTbl *SharedConfigTbl();

    // Parses the configuration and takes the "File" of every entry whose "ID" is 1 to 23 (a later entry
    // under the same id wins). Entries whose "ID" is not an integer or whose "File" is not a string are
    // ignored. False, logged, when the file is missing, not JSON or not an array.
    bool Load(const std::string &path);
    // The path named for the id; empty when the configuration names none.
    const std::string &path(int id) const;
    // Forgets every path (a fresh start); shutdown keeps the configuration.
    void Clear();

private:
    ConfigTbl() = default;
    ~ConfigTbl() override = default;

    std::string paths_[kMaxId + 1];
};
