#pragma once
// The room table: the rooms, by id (EGameRoomType + 1). Nothing loads it at start-up, so every lookup
// is null in play; the rooms' own state works without rows.
#include <map>
#include <string>

#include "Implementary/Data/Static/StaticData.h"
#include "Implementary/Data/Static/StaticRoom.h"

class StaticRoomTbl : public StaticData {
public:
    static StaticRoomTbl *SharedStaticRoomTbl();

    // Reads the rows "ClassID", "Name", "ShopItemID", "TipsStrID"; false, logged, when the file does not
    // load.
    bool Load(const std::string &path);
    // The row, or null.
    StaticRoom *static_room(int id) const;
    const std::map<int, StaticRoom *> &static_rooms() const { return static_rooms_; }
    void Clear();

private:
    StaticRoomTbl() = default;
    ~StaticRoomTbl() override;

    std::map<int, StaticRoom *> static_rooms_;
};
