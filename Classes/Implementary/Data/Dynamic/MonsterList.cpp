/*
 * Owns one MonsterInfo per monster type in an array indexed by the type. Reset restores the
 * counters in place, so pointers handed out by monster stay good, while Initialize releases the
 * old objects and makes new ones.
 */
#include "Implementary/Data/Dynamic/MonsterList.h"

#include "Shared/Tools/FailedCheck.h"

MonsterList *MonsterList::GetMonsterList() {
    static MonsterList list;
    return &list;
}

MonsterList::~MonsterList() {
    Clear();
}

bool MonsterList::Initialize() {
    Clear();
    for (int type = 0; type < kGameMonsterCount; ++type) {
        monsters_[type] = MonsterInfo::Create(static_cast<EGameMonsterType>(type));
        // Create autoreleases its result, so the list takes a reference that Clear gives back.
        monsters_[type]->retain();
    }
    return true;
}

void MonsterList::Clear() {
    for (MonsterInfo *&info : monsters_) engine::safeRelease(info);
}

void MonsterList::Reset() {
    for (MonsterInfo *info : monsters_) {
        if (info) info->Reset();
    }
}

MonsterInfo *MonsterList::monster(const EGameMonsterType &type) const {
    if (type < 0 || type >= kGameMonsterCount) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    return monsters_[type];
}
