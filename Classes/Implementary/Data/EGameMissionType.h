#pragma once
// The 52 missions (the pet's needs) by index; the mission table's id is the index + 1.
// Based on int: any index from outside is a value the lookups can check and refuse.
enum EGameMissionType : int {
    kGameMissionFirst = 0,
    kGameMissionLast = 51,
    kGameMissionCount = 52,
};
