#pragma once
// The 78 interaction targets on the pet by index; the monster table's id is the index + 1.
enum EGameMonsterType {
    kGameMonsterFirst = 0,
    kGameMonsterLast = 77,
    kGameMonsterCount = 78,
};
