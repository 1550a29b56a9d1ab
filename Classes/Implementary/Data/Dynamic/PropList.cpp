/*
 * Owns one info per prop, stored at the index equal to its type, and applies locks, resets and
 * economy unlocks across them. Initialize must run before lookups can find anything; until then,
 * and after Clear, the slots are null and the loops pass over them.
 */
#include "Implementary/Data/Dynamic/PropList.h"

#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Shared/Tools/FailedCheck.h"

PropList *PropList::GetPropList() {
    static PropList list;
    return &list;
}

PropList::~PropList() {
    Clear();
}

bool PropList::Initialize() {
    Clear();
    for (int type = 0; type < kPropTypeCount; ++type) {
        items_[type] = PropInfo::Create(static_cast<EGamePropType>(type));
        // Keeps the autoreleased info alive for the list until Clear releases it.
        items_[type]->retain();
    }
    return true;
}

void PropList::Check() {
    for (PropInfo *info : items_) {
        if (info) info->set_locked(false);
    }
}

void PropList::Clear() {
    for (PropInfo *&info : items_) engine::safeRelease(info);
}

void PropList::Reset() {
    for (PropInfo *info : items_) {
        if (info) info->Reset();
    }
}

PropInfo *PropList::item(const EGamePropType &type) const {
    if (type < 0 || type >= kPropTypeCount) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    return items_[type];
}

PropInfo *PropList::UnlockOneItem() {
    // Goes in type order, so repeated calls open props from the lowest type up. After Check it
    // finds none until a lock is set again.
    for (PropInfo *info : items_) {
        if (info && info->locked()) {
            info->set_locked(false);
            return info;
        }
    }
    return nullptr;
}

void PropList::PropEconomyForceUnlock() {
    EconomyList *economy = UserInfo::SharedUserInfo()->GetEconomyList();
    for (PropInfo *info : items_) {
        int id = info ? info->GetPropEconomyId() : 0;
        // An id of 0 means there is no economy entry to unlock; the other props still get theirs.
        if (id != 0) economy->EconomyForceUnlock(static_cast<EGameEconomyId>(id), true);
    }
}
