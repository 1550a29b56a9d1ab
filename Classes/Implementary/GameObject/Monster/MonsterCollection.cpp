#include "Implementary/GameObject/Monster/MonsterCollection.h"

#include "Implementary/GameObject/GameNegativeObject.h"
#include "Shared/Tools/FailedCheck.h"

MonsterCollection::~MonsterCollection() {
    ClearGameMonsters();
}

bool MonsterCollection::InitGameMonsters() {
    for (int type = 0; type < kGameMonsterCount; ++type) {
        GameNegativeObject *monster = GameNegativeObject::Create();
        monster->retain();
        game_monsters_.push_back(monster);
    }
    return true;
}

void MonsterCollection::ClearGameMonsters() {
    cur_game_monster_ = nullptr;
    std::vector<GameNegativeObject *> old_monsters;
    old_monsters.swap(game_monsters_);
    for (GameNegativeObject *monster : old_monsters) {
        if (monster) monster->release();
    }
}

GameNegativeObject *MonsterCollection::game_monster(const EGameMonsterType &type) const {
    if (type > kGameMonsterLast) GAME_CHECK_FAILED();
    if (type < 0 || static_cast<size_t>(type) >= game_monsters_.size()) return nullptr;
    return game_monsters_[static_cast<size_t>(type)];
}

void MonsterCollection::MonstersClear() {
    for (GameNegativeObject *monster : game_monsters_) {
        if (monster) monster->Clear();
    }
}

void MonsterCollection::MonstersGoReady() {
    for (GameNegativeObject *monster : game_monsters_) {
        if (monster) monster->GoReady();
    }
}

void MonsterCollection::MonstersGoActive() {
    for (GameNegativeObject *monster : game_monsters_) {
        if (monster) monster->GoActive();
    }
}
