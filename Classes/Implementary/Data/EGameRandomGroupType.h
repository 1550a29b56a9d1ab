#pragma once
// What a weighted-random entry draws for: the row's "Group".
enum EGameRandomGroupType : int {
    kRandomGroupSystem = 1,  // a uniform value between the row's bounds
    kRandomGroupRole = 2,
    kRandomGroupGood = 3,
    kRandomGroupMonster = 4,
    kRandomGroupMission = 5,
};
