#pragma once
// The state of the four pets, one info per pet, made from the pet table at start-up.
#include "Implementary/Data/Dynamic/RoleInfo.h"
#include "Implementary/Data/EGameRoleType.h"

class RoleList {
public:
    // A list of its own, apart from the saved state's.
    static RoleList *GetRoleList();

    RoleList() = default;
    ~RoleList();
    RoleList(const RoleList &) = delete;
    RoleList &operator=(const RoleList &) = delete;

    // Makes pets 0 to 3 in order; always true.
    bool Initialize();
    // Reports every pet without its info.
    void Check();
    void Clear();

    // Null, reported, for a type outside 0 to 3 (kGameRoleNone included).
    RoleInfo *role(const EGameRoleType &type) const;

private:
    RoleInfo *roles_[kGameRoleCount] = {};
};
