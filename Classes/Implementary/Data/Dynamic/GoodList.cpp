/*
 * Owns one GoodInfo per good type in an array indexed by the type. Initialize fills it, good looks
 * an entry up, and GoodEconomyForceUnlock passes the economy ids on to the saved state's
 * EconomyList.
 */
#include "Implementary/Data/Dynamic/GoodList.h"

#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Shared/Tools/FailedCheck.h"

GoodList *GoodList::GetGoodList() {
    static GoodList list;
    return &list;
}

GoodList::~GoodList() {
    Clear();
}

bool GoodList::Initialize() {
    Clear();
    for (int type = 0; type < kGoodTypeCount; ++type) {
        goods_[type] = GoodInfo::Create(static_cast<EGameGoodType>(type));
        // Create hands back an autoreleased object; without this reference the slot would dangle
        // once the pool drains.
        goods_[type]->retain();
    }
    return true;
}

void GoodList::Clear() {
    for (GoodInfo *&info : goods_) engine::safeRelease(info);
}

void GoodList::Reset() {
    for (GoodInfo *info : goods_) {
        if (info) info->Reset();
    }
}

GoodInfo *GoodList::good(const EGameGoodType &type) const {
    if (type < 0 || type >= kGoodTypeCount) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    return goods_[type];
}

void GoodList::GoodEconomyForceUnlock() {
    EconomyList *economy = UserInfo::SharedUserInfo()->GetEconomyList();
    for (GoodInfo *info : goods_) {
        int id = info ? info->GetGoodEconomyId() : 0;
        if (id != 0) economy->EconomyForceUnlock(static_cast<EGameEconomyId>(id), true);
    }
}
