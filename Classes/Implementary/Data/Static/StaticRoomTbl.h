#pragma once
// The room table: the rooms, by id. Nothing loads it at start-up.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class StaticRoomTbl : public StaticData {
public:
    static StaticRoomTbl *SharedStaticRoomTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    StaticRoomTbl() = default;
    ~StaticRoomTbl() override;
};
