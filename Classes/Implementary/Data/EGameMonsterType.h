#pragma once
// The 78 interaction targets on the pet by index; the monster table's id is the index + 1.
// Based on int: any index from outside is a value the lookups can check and refuse.
enum EGameMonsterType : int {
    kGameMonsterFirst = 0,
    kGameMonsterLast = 77,
    kGameMonsterCount = 78,
};
