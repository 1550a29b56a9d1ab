/*
 * Creates, retains and drives the pets, and keeps their weighted-random order. InitGameRole has to
 * run before anything looks a pet up or drives one; lookups by type go through game_role, which
 * reports and answers null when it finds no pet. The order is a list of type numbers that
 * UpdateRandomRoleInfo rewrites and a cursor walks. The cursor rests at -1, so a walk steps with
 * UpdateCurRandomRoleIndex first and reads with GetCurRandomRoleType after.
 */
#include "Implementary/GameObject/Role/RoleCollection.h"

#include "Implementary/Data/Dynamic/RandomList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/EGameRandomGroupType.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Random.h"

namespace {

// The contest's twelve entrants, in order.
const EGameRoleType kCompetitionRoles[] = {kGameRole0, kGameRole1, kGameRole2, kGameRole3,
                                           kGameRole0, kGameRole3, kGameRole1, kGameRole2,
                                           kGameRole0, kGameRole2, kGameRole1, kGameRole3};
// A draw is added to the base, so a draw of 2 gives dress-up id 202.
const int kDressupIdBase = 200;
const int kDressupIdSpread = 3;

}  // namespace

RoleCollection::~RoleCollection() {
    ClearGameRole();
}

bool RoleCollection::InitGameRole() {
    for (int type = 0; type < kGameRoleCount; ++type) {
        GameRole *role = GameRole::Create();
        if (!role) {
            GAME_CHECK_FAILED();
            continue;
        }
        role->retain();
        // Pushing in type order is what lets game_role use the type as an index. The vector holds
        // raw pointers, so the retain above is the reference that ClearGameRole gives back.
        game_roles_.push_back(role);
    }
    return true;
}

void RoleCollection::ClearGameRole() {
    cur_game_role_ = nullptr;
    std::vector<GameRole *> old_roles;
    // The member vector is emptied before the first release, so code reached from a dying pet
    // finds an empty collection and not pointers that are already released.
    old_roles.swap(game_roles_);
    for (GameRole *role : old_roles) {
        if (role) {
            role->release();
        } else {
            GAME_CHECK_FAILED();
        }
    }
}

GameRole *RoleCollection::game_role(const EGameRoleType &type) const {
    GameRole *role = nullptr;
    // With an empty collection the size test fails for every type, so a lookup after ClearGameRole
    // answers null.
    if (type >= 0 && static_cast<size_t>(type) < game_roles_.size())
        role = game_roles_[static_cast<size_t>(type)];
    if (!role) GAME_CHECK_FAILED();
    return role;
}

// Unlike ClearGameRole, this leaves the pets in the collection and retained.
void RoleCollection::RolesClear() {
    for (GameRole *role : game_roles_) {
        if (role) {
            role->Clear();
        } else {
            GAME_CHECK_FAILED();
        }
    }
}

void RoleCollection::RolesGoReady() {
    for (GameRole *role : game_roles_) {
        if (role) {
            role->GoReady();
        } else {
            GAME_CHECK_FAILED();
        }
    }
}

void RoleCollection::RolesGoActive() {
    for (GameRole *role : game_roles_) {
        if (role) {
            role->GoActive();
        } else {
            GAME_CHECK_FAILED();
        }
    }
}

void RoleCollection::InitRandomRoleInfo() {
    // One before the start, so that the first UpdateCurRandomRoleIndex lands on position 0.
    cur_random_role_index_ = -1;
    role_descending_ = {kGameRole0, kGameRole1, kGameRole2, kGameRole3};
}

void RoleCollection::UpdateRandomRoleInfo(int n) {
    // Copied before InitRandomRoleInfo overwrites the order, as the placements below are taken
    // from it. With old order 0,1,2,3 and new order 2,0,1,3, pet 2 takes the placement of pet 0,
    // pet 0 that of pet 1, pet 1 that of pet 2, and pet 3 keeps its own.
    const std::vector<int> old_order = role_descending_;
    InitRandomRoleInfo();
    UserInfo::SharedUserInfo()->GetRandomList()->CountGroupRandomForDescending(kRandomGroupRole,
                                                                               role_descending_, n);
    // On the first ordering the old order may still be empty; then no placement changes hands and
    // the pets only go to their initial state below.
    for (size_t position = 0; position < role_descending_.size() && position < old_order.size(); ++position) {
        GameRole *role = game_role(static_cast<EGameRoleType>(role_descending_[position]));
        GameRole *old_role = game_role(static_cast<EGameRoleType>(old_order[position]));
        if (!role || !old_role) {
            GAME_CHECK_FAILED();
            continue;
        }
        role->Copy2Initial(old_role);
    }
    // A second pass, so no pet is sent off before all the placements are handed over.
    for (GameRole *role : game_roles_) {
        if (role) {
            role->GoInitial();
        } else {
            GAME_CHECK_FAILED();
        }
    }
}

// With four pets ordered, the first four steps answer true (positions 0 to 3) and the fifth false.
// The cursor stays past the end until InitRandomRoleInfo puts it back.
bool RoleCollection::UpdateCurRandomRoleIndex() {
    ++cur_random_role_index_;
    return cur_random_role_index_ >= 0 &&
           static_cast<size_t>(cur_random_role_index_) < role_descending_.size();
}

int RoleCollection::GetRandomRoleType(int index) const {
    if (index < 0 || index >= kGameRoleCount || static_cast<size_t>(index) >= role_descending_.size()) {
        GAME_CHECK_FAILED();
        return kGameRoleNone;
    }
    return role_descending_[static_cast<size_t>(index)];
}

int RoleCollection::GetCurRandomRoleType() const {
    // Before the first step the position is -1: checked like any other index.
    return GetRandomRoleType(cur_random_role_index_);
}

int RoleCollection::GetMaxWeightRandomRole() const {
    // Asks the random list directly, so the answer depends neither on role_descending_ nor on the
    // cursor.
    return UserInfo::SharedUserInfo()->GetRandomList()->GetGroupMaxWeightRandom(
        kRandomGroupRole, {kGameRole0, kGameRole1, kGameRole2, kGameRole3});
}

void RoleCollection::GetRandomCompetitionRoles(int, std::vector<RoleDressupInfo> &entries) const {
    // Entries already in the vector stay in front. Each pet comes up three times, with its own
    // dress-up draw each time, and contest_value is left at 0.
    for (EGameRoleType type : kCompetitionRoles) {
        RoleDressupInfo entry;
        entry.role_type = type;
        entry.dressup_id = kDressupIdBase + engine::Random::uniformInt(0, kDressupIdSpread);
        entries.push_back(entry);
    }
}
