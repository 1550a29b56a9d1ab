#pragma once
// One room's state beside its room-table row: whether it has been passed, and its lock through the
// economy entry of its shop item. The room table is not loaded in play, so a room has no row, no
// economy entry and no lock.
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/EGameRoomType.h"
#include "engine/base/Ref.h"

class StaticRoom;

class RoomInfo : public engine::Ref {
public:
    // Never null: a room without a row still gets its state.
    static RoomInfo *Create(const EGameRoomType &type);
    bool Init(const EGameRoomType &type);
    void Reset() { passed_ = false; }

    EGameRoomType type() const { return type_; }
    // The room-table row (id type + 1), or null.
    StaticRoom *static_room() const { return static_room_; }
    bool passed() const { return passed_; }
    void RoomPass() { passed_ = true; }

    // The economy id of the room's shop item; 0 without a row, and 0, reported, without the shop item.
    int GetRoomEconomyId() const;
    // The economy entry; null for economy id 0, and null, reported, when the entry is missing.
    EconomyInfo *GetRoomEconomy() const;
    // Whether the room's entry is still locked; false without one.
    bool IsRoomLock() const;
    // Whether the room is locked and the balances cover both its prices.
    bool IsCanUnlock() const;
    // Pays for the room and keeps the unlock for later runs; answers whether anything was paid.
    bool UnlockRoom();
    // (coin price, gem price); (0, 0) without an entry.
    EconomyList::WealthChange GetRoomConsume() const;

private:
    RoomInfo() = default;
    ~RoomInfo() override;

    EGameRoomType type_ = kRoomInteractive;
    StaticRoom *static_room_ = nullptr;
    bool passed_ = false;
};
