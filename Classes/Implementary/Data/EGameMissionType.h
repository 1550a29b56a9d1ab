#pragma once
// The 52 missions (the pet's needs) by index; the mission table's id is the index + 1.
enum EGameMissionType {
    kGameMissionFirst = 0,
    kGameMissionLast = 51,
    kGameMissionCount = 52,
};
