#pragma once
// The pet table: the four pets, by id (EGameRoleType + 1).
#include <map>
#include <string>

#include "Implementary/Data/Static/StaticData.h"
#include "Implementary/Data/Static/StaticRole.h"

class StaticRoleTbl : public StaticData {
public:
    static StaticRoleTbl *SharedStaticRoleTbl();

    // Reads the rows "ID", "Name", "EventsParm", "Audio", "AniRes", "RandomID", "ShopItemID"; false,
    // logged, when the file does not load.
    bool Load(const std::string &path);
    // The row, or null.
    StaticRole *static_role(int id) const;
    const std::map<int, StaticRole *> &static_roles() const { return static_roles_; }
    void Clear();

private:
    StaticRoleTbl() = default;
    ~StaticRoleTbl() override;

    std::map<int, StaticRole *> static_roles_;
};
