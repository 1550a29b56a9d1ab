#pragma once
// The state of the 78 interaction targets on the pet, one info per monster, made from the monster
// table at start-up.
#include "Implementary/Data/Dynamic/MonsterInfo.h"
#include "Implementary/Data/EGameMonsterType.h"

class MonsterList {
public:
    // A list of its own, apart from the saved state's.
    static MonsterList *GetMonsterList();

    MonsterList() = default;
    ~MonsterList();
    MonsterList(const MonsterList &) = delete;
    MonsterList &operator=(const MonsterList &) = delete;

    // Makes monsters 0 to 77 in order; always true.
    bool Initialize();
    void Clear();
    void Reset();

    // Null, reported, for a type outside 0 to 77.
    MonsterInfo *monster(const EGameMonsterType &type) const;

private:
    MonsterInfo *monsters_[kGameMonsterCount] = {};
};
