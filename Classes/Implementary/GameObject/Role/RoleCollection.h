#pragma once
// The four pets by EGameRoleType and the current pet, the one the player chose. Held by value in the
// runtime hub. The pets are created at launch, before every other world object, so their machines
// are the first the scheduler ticks; they are bound to a type and a node later. Also the pets'
// weighted-random order and the entries of the dress-up contest.
#include <vector>

#include "Implementary/Data/EGameRoleType.h"
#include "engine/base/Ref.h"

class GameRole;

class RoleCollection : public engine::Ref {
public:
    // One contest entry; the contest view fills and compares contest_value.
    struct RoleDressupInfo {
        EGameRoleType role_type = kGameRoleNone;
        int contest_value = 0;
        int dressup_id = 0;
    };

    RoleCollection() = default;
    ~RoleCollection() override;

    // Four pets; answers true.
    bool InitGameRole();
    // Releases the pets and forgets the current one; their machines stay with the scheduler.
    void ClearGameRole();

    const std::vector<GameRole *> &game_roles() const { return game_roles_; }
    // Null for any type outside the collection.
    GameRole *game_role(const EGameRoleType &type) const;
    // Clear on every pet (the room stage closes).
    void RolesClear();
    void RolesGoReady();
    void RolesGoActive();

    // The weighted-random order of the pets.
    void InitRandomRoleInfo();
    // Orders the pets by weight from n draws; each pet takes the placement of the pet that stood at
    // its position before, and all go there.
    void UpdateRandomRoleInfo(int n);
    // Steps on; whether the position is still inside the order.
    bool UpdateCurRandomRoleIndex();
    // -1 (reported) outside the order.
    int GetRandomRoleType(int index) const;
    int GetCurRandomRoleType() const;
    bool IsCurRandomRole(int index) const { return index == cur_random_role_index_; }
    int GetMaxWeightRandomRole() const;
    // Empty until something orders the pets.
    const std::vector<int> &role_descending() const { return role_descending_; }

    // Appends the twelve contest entries, whatever the count, each with a dress-up id of 200 to 203.
    void GetRandomCompetitionRoles(int count, std::vector<RoleDressupInfo> &entries) const;

    // The current pet, set by the pet selection; not retained.
    GameRole *cur_game_role_ = nullptr;

private:
    int cur_random_role_index_ = -1;
    std::vector<GameRole *> game_roles_;  // each retained
    std::vector<int> role_descending_;
};
