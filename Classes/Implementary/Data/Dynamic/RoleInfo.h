#pragma once
// The little state of one pet that changes during play, beside its pet-table row.
#include "Implementary/Data/EGameRoleType.h"
#include "engine/base/Ref.h"

class StaticRole;

class RoleInfo : public engine::Ref {
public:
    // Never null: a pet without a row still gets its state.
    static RoleInfo *Create(const EGameRoleType &type);
    bool Init(const EGameRoleType &type);

    EGameRoleType type() const { return type_; }
    // The pet-table row (id type + 1), or null; held, so a table emptied first cannot pull it away.
    StaticRole *static_role() const { return static_role_; }

    // Set from the start; the lock shown for a pet comes from its economy entry.
    bool locked() const { return locked_; }
    void set_locked(bool locked) { locked_ = locked; }
    // Set when the jigsaw completes during a run; not saved.
    bool jigsaw_unlocked() const { return jigsaw_unlocked_; }
    void set_jigsaw_unlocked(bool unlocked) { jigsaw_unlocked_ = unlocked; }

    // The economy id of the pet's shop item; 0, reported, when the row or the shop item is missing.
    int GetRoleEconomyId() const;

private:
    RoleInfo() = default;
    ~RoleInfo() override;

    EGameRoleType type_ = kGameRoleNone;
    StaticRole *static_role_ = nullptr;
    bool locked_ = true;
    bool jigsaw_unlocked_ = false;
};
