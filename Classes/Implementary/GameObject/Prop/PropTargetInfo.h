#pragma once
// One target of a prop: a monster on the pet or a good, by kind and 1-based row id, with the marks
// the prop keeps while it works on it (hit once, done for good).
#include "Implementary/GameObject/EGameObjectType.h"

struct PropTargetInfo {
    PropTargetInfo(EGameObjectType target_type, int target_id) : type(target_type), id(target_id) {}

    void Reset() {
        hit = false;
        done = false;
    }

    EGameObjectType type;  // kGameObjectMonster or kGameObjectGood
    int id;                // EGameMonsterType + 1 or EGameGoodType + 1
    bool hit = false;
    bool done = false;
};
