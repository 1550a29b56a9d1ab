#pragma once
// The four pets by EGameRoleType and the current pet, the one the player chose. Held by value in the
// runtime hub. The pets are created at launch, before every other world object, so their machines
// are the first the scheduler ticks; they are bound to a type and a node later.
#include <vector>

#include "Implementary/Data/EGameRoleType.h"
#include "engine/base/Ref.h"

class GameRole;

class RoleCollection : public engine::Ref {
public:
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
    // The weighted-random order of the pets; empty until something orders them.
    const std::vector<int> &role_descending() const { return role_descending_; }

    // The current pet, set by the pet selection; not retained.
    GameRole *cur_game_role_ = nullptr;

private:
    std::vector<GameRole *> game_roles_;  // each retained
    std::vector<int> role_descending_;
};
