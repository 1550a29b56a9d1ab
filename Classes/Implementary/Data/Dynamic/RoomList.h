#pragma once
// The five rooms: which have been passed and, through their shop items, which are locked.
#include "Implementary/Data/Dynamic/RoomInfo.h"
#include "Implementary/Data/EGameRoomType.h"

class RoomList {
public:
    // A list of its own, apart from the saved state's.
    static RoomList *GetRoomList();

    RoomList() = default;
    ~RoomList();
    RoomList(const RoomList &) = delete;
    RoomList &operator=(const RoomList &) = delete;

    // Makes rooms 0 to 4 in order; always true.
    bool Initialize();
    void Clear();
    void Reset();

    // Null, reported, for a type outside 0 to 4.
    RoomInfo *room(const EGameRoomType &type) const;

    void RoomPass(const EGameRoomType &type);
    // Clears the passed mark again.
    void RoomPassComplate(const EGameRoomType &type);
    bool IsRoomPass(const EGameRoomType &type) const;
    // The first passed room, kRoomNone when none.
    int GetPassRoom() const;

    bool IsRoomLock(const EGameRoomType &type) const;
    bool IsRoomCanUnlock(const EGameRoomType &type) const;
    bool UnlockRoom(const EGameRoomType &type);
    // The first room that could be unlocked now, kRoomNone when none.
    int GetCanUnlockRoom() const;
    // Unlocks, for good, every room's economy entry.
    void RoomEconomyForceUnlock();

private:
    RoomInfo *rooms_[kRoomTypeCount] = {};
};
