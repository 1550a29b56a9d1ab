#pragma once
// The four pets by index; the pet table's id is the index + 1.
// Based on int: any index from outside is a value the lookups can check and refuse.
enum EGameRoleType : int {
    kGameRoleNone = -1,  // no pet chosen
    kGameRole0 = 0,
    kGameRole1 = 1,  // the pet the finished jigsaw unlocks
    kGameRole2 = 2,
    kGameRole3 = 3,
    kGameRoleCount = 4,
};
