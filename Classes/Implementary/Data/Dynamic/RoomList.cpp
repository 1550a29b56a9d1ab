/*
 * Owns the five room infos and turns questions by room type into calls on them. Methods given a
 * type go through room(), which reports a type out of range, and its null then reads as false or
 * as nothing to do. The searches walk the slots in type order and skip empty ones, so the lowest
 * matching type wins. Passed marks live in the infos, while locks live in the shared economy list.
 */
#include "Implementary/Data/Dynamic/RoomList.h"

#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Shared/Tools/FailedCheck.h"

RoomList *RoomList::GetRoomList() {
    static RoomList list;
    return &list;
}

RoomList::~RoomList() {
    Clear();
}

bool RoomList::Initialize() {
    Clear();
    for (int type = 0; type < kRoomTypeCount; ++type) {
        rooms_[type] = RoomInfo::Create(static_cast<EGameRoomType>(type));
        rooms_[type]->retain();
    }
    return true;
}

void RoomList::Clear() {
    for (RoomInfo *&info : rooms_) engine::safeRelease(info);
}

void RoomList::Reset() {
    for (RoomInfo *info : rooms_) {
        if (info) info->Reset();
    }
}

RoomInfo *RoomList::room(const EGameRoomType &type) const {
    if (type < 0 || type >= kRoomTypeCount) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    return rooms_[type];
}

void RoomList::RoomPass(const EGameRoomType &type) {
    RoomInfo *info = room(type);
    if (info) info->RoomPass();
}

void RoomList::RoomPassComplate(const EGameRoomType &type) {
    RoomInfo *info = room(type);
    // Reset touches only the passed mark; the room's unlock is kept in its economy entry and
    // stays.
    if (info) info->Reset();
}

bool RoomList::IsRoomPass(const EGameRoomType &type) const {
    RoomInfo *info = room(type);
    return info && info->passed();
}

int RoomList::GetPassRoom() const {
    for (int type = 0; type < kRoomTypeCount; ++type) {
        if (rooms_[type] && rooms_[type]->passed()) return type;
    }
    return kRoomNone;
}

bool RoomList::IsRoomLock(const EGameRoomType &type) const {
    RoomInfo *info = room(type);
    return info && info->IsRoomLock();
}

bool RoomList::IsRoomCanUnlock(const EGameRoomType &type) const {
    RoomInfo *info = room(type);
    return info && info->IsCanUnlock();
}

bool RoomList::UnlockRoom(const EGameRoomType &type) {
    RoomInfo *info = room(type);
    return info && info->UnlockRoom();
}

int RoomList::GetCanUnlockRoom() const {
    for (int type = 0; type < kRoomTypeCount; ++type) {
        if (rooms_[type] && rooms_[type]->IsCanUnlock()) return type;
    }
    return kRoomNone;
}

void RoomList::RoomEconomyForceUnlock() {
    EconomyList *economy = UserInfo::SharedUserInfo()->GetEconomyList();
    for (RoomInfo *info : rooms_) {
        // An empty slot and a room without an economy entry both come out as id 0 and are passed
        // over.
        int id = info ? info->GetRoomEconomyId() : 0;
        if (id != 0) economy->EconomyForceUnlock(static_cast<EGameEconomyId>(id), true);
    }
}
