/*
 * Works out a room's lock and price by going from its room row to the shop item, to the economy id
 * and then to the entry in the shared UserInfo's economy list. The info stores no lock or price
 * itself, so each query asks the economy list afresh. Id 0 stands for a room without an economy
 * entry and ends a query before that list is asked.
 */
#include "Implementary/Data/Dynamic/RoomInfo.h"

#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/StaticRoomTbl.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Shared/Tools/FailedCheck.h"

namespace {

EconomyList *Economy() {
    return UserInfo::SharedUserInfo()->GetEconomyList();
}

}  // namespace

RoomInfo *RoomInfo::Create(const EGameRoomType &type) {
    RoomInfo *info = new RoomInfo();
    info->Init(type);
    info->autorelease();
    return info;
}

RoomInfo::~RoomInfo() {
    engine::safeRelease(static_room_);
}

bool RoomInfo::Init(const EGameRoomType &type) {
    type_ = type;
    engine::setRetained(static_room_, StaticRoomTbl::SharedStaticRoomTbl()->static_room(type + 1));
    return true;
}

int RoomInfo::GetRoomEconomyId() const {
    // No row is the usual case in play, not a fault.
    if (!static_room_) return 0;
    StaticShopItem *item =
        StaticShopTbl::SharedStaticShopTbl()->static_shop_item(static_room_->shop_item_id());
    if (!item) {
        GAME_CHECK_FAILED();
        return 0;
    }
    return item->economy_id();
}

EconomyInfo *RoomInfo::GetRoomEconomy() const {
    int id = GetRoomEconomyId();
    if (id == 0) return nullptr;
    EconomyInfo *info = Economy()->GetEconomyInfo(static_cast<EGameEconomyId>(id));
    if (!info) GAME_CHECK_FAILED();
    return info;
}

bool RoomInfo::IsRoomLock() const {
    int id = GetRoomEconomyId();
    return id != 0 && Economy()->IsEconomyInfoLock(static_cast<EGameEconomyId>(id));
}

bool RoomInfo::IsCanUnlock() const {
    EconomyInfo *info = GetRoomEconomy();
    if (!info || info->unlocked()) return false;
    // Both balances must reach: prices of 100 coins and 2 gems against 150 coins and 1 gem give
    // false.
    return Economy()->coins() >= info->Consume(kWealthCoin) && Economy()->gems() >= info->Consume(kWealthGem);
}

bool RoomInfo::UnlockRoom() {
    int id = GetRoomEconomyId();
    if (id == 0) return false;
    EconomyList::WealthChange paid = Economy()->EconomyConsume(static_cast<EGameEconomyId>(id), true);
    // The change is signed, so a payment is negative: (-100, 0) answers true, and (0, 0), nothing
    // paid, answers false.
    return paid.coins < 0 || paid.gems < 0;
}

EconomyList::WealthChange RoomInfo::GetRoomConsume() const {
    EconomyList::WealthChange price;
    EconomyInfo *info = GetRoomEconomy();
    if (info) {
        price.coins = info->Consume(kWealthCoin);
        price.gems = info->Consume(kWealthGem);
    }
    return price;
}
