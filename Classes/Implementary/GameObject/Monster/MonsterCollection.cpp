/*
 * Makes the monsters from the rows of the monster table, holds one reference to each, and passes
 * lookups and bulk calls on to them. The list index is the monster type, one less than the row id,
 * and the lookups rest on that, so InitGameMonsters has to fill the list before anything else is
 * asked. A separate list holds an order of types: InitRandomMonsterInfo fills it in ascending
 * order, UpdateRandomMonsterInfo redraws it and moves the monsters, and the GetRandomMonsterType
 * calls read it.
 */
#include "Implementary/GameObject/Monster/MonsterCollection.h"

#include "Implementary/Data/Dynamic/RandomList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/StaticMonsterTbl.h"
#include "Implementary/GameObject/Monster/GameControlMonster.h"
#include "Implementary/GameObject/Monster/GameGraphicsMonster.h"
#include "Implementary/GameObject/Monster/GameInvisibilityMonster.h"
#include "Implementary/GameObject/Monster/GameLivelyMonster.h"
#include "Implementary/GameObject/Monster/GameMonster.h"
#include "Implementary/GameObject/Monster/GameSkinMonster.h"
#include "Implementary/GameObject/Monster/GameSpineSlotMonster.h"
#include "Shared/Tools/FailedCheck.h"

namespace {

// The object for a row's SubType; null for a SubType no kind answers to.
GameMonster *CreateBySubType(int sub_type) {
    switch (sub_type) {
        case 0:
            return GameMonster::Create();
        case 1:
            return GameControlMonster::Create();
        case 2:
            return GameLivelyMonster::Create();
        case 3:
            return GameSkinMonster::Create();
        case 4:
            return GameGraphicsMonster::Create();
        case 5:
            return GameInvisibilityMonster::Create();
        case 6:
            return GameSpineSlotMonster::Create();
        default:
            return nullptr;
    }
}

}  // namespace

MonsterCollection::~MonsterCollection() {
    ClearGameMonsters();
}

bool MonsterCollection::InitGameMonsters() {
    // Row ids start at 1 and the list at 0, so row 14 lands at index 13, the first dress-up slot.
    // Entries are appended, so the list must be empty on entry; otherwise the new monsters would
    // sit behind the old ones and the index would no longer be the type.
    for (int row_id = 1; row_id <= kGameMonsterCount; ++row_id) {
        StaticMonster *row = StaticMonsterTbl::SharedStaticMonsterTbl()->static_monster(row_id);
        if (!row) GAME_CHECK_FAILED();
        GameMonster *monster = row ? CreateBySubType(row->sub_type()) : nullptr;
        // The list's own reference, given back in ClearGameMonsters.
        if (monster) monster->retain();
        game_monsters_.push_back(monster);
    }
    return true;
}

void MonsterCollection::ClearGameMonsters() {
    cur_game_monster_ = nullptr;
    std::vector<GameMonster *> old_monsters;
    // The list is emptied before the first release, so code that runs while a monster is destroyed
    // and asks the collection gets null, not a pointer already released.
    old_monsters.swap(game_monsters_);
    for (GameMonster *monster : old_monsters) {
        if (monster) monster->release();
    }
}

GameMonster *MonsterCollection::game_monster(const EGameMonsterType &type) const {
    if (type > kGameMonsterLast) GAME_CHECK_FAILED();
    // The size test also covers the time before InitGameMonsters and after ClearGameMonsters, when
    // the list is empty and every type gives null.
    if (type < 0 || static_cast<size_t>(type) >= game_monsters_.size()) return nullptr;
    return game_monsters_[static_cast<size_t>(type)];
}

// The bulk calls work on a copy: a monster's call may reach the collection again.

void MonsterCollection::MonstersClear() {
    const std::vector<GameMonster *> monsters = game_monsters_;
    for (GameMonster *monster : monsters) {
        if (!monster) {
            GAME_CHECK_FAILED();
            continue;
        }
        monster->Clear();
    }
}

void MonsterCollection::MonstersGoReady() {
    const std::vector<GameMonster *> monsters = game_monsters_;
    for (GameMonster *monster : monsters) {
        if (!monster) {
            GAME_CHECK_FAILED();
            continue;
        }
        monster->GoReady();
    }
}

void MonsterCollection::MonstersGoActive() {
    const std::vector<GameMonster *> monsters = game_monsters_;
    for (GameMonster *monster : monsters) {
        if (!monster) {
            GAME_CHECK_FAILED();
            continue;
        }
        monster->GoActive();
    }
}

void MonsterCollection::ReadyMonsters() {
    for (int type = kGameMonsterFirst; type <= kGameMonsterLast; ++type) {
        // Looks each type up afresh instead of walking a copy, so a change that GoReady makes to
        // the list is seen by the next step.
        GameMonster *monster = game_monster(static_cast<EGameMonsterType>(type));
        if (!monster) {
            GAME_CHECK_FAILED();
            continue;
        }
        monster->GoReady();
    }
}

void MonsterCollection::ActivateMonsters() {
    for (int type = kGameMonsterFirst; type <= kGameMonsterLast; ++type) {
        GameMonster *monster = game_monster(static_cast<EGameMonsterType>(type));
        if (!monster) {
            GAME_CHECK_FAILED();
            continue;
        }
        monster->GoActive();
    }
}

bool MonsterCollection::IsSlotMonsterApear() const {
    for (int type = kFirstDressupSlot; type <= kLastDressupSlot; ++type) {
        // The cast gives null both for an empty entry and for a monster of another kind, so the
        // one test below covers the two cases.
        auto *slot = dynamic_cast<GameSpineSlotMonster *>(game_monster(static_cast<EGameMonsterType>(type)));
        if (!slot) {
            GAME_CHECK_FAILED();
            continue;
        }
        if (slot->IsAppear()) return true;
    }
    return false;
}

void MonsterCollection::InitRandomMonsterInfo(EMonsterRadomType type) {
    random_type_ = type;
    monster_descending_.clear();
    GetRandomMonsterInfo(type, monster_descending_);
}

void MonsterCollection::GetRandomMonsterInfo(EMonsterRadomType /*type*/,
                                             std::vector<EGameMonsterType> &types) const {
    // Appends without clearing; InitRandomMonsterInfo empties the list first.
    for (int type = kGameMonsterFirst; type <= kGameMonsterLast; ++type) {
        types.push_back(static_cast<EGameMonsterType>(type));
    }
}

void MonsterCollection::UpdateRandomMonsterInfo() {
    if (random_type_ == kMonsterRadomUnset) GAME_CHECK_FAILED();
    // Both old values are saved here because InitRandomMonsterInfo overwrites them, and the draw
    // and the pairing below still need them.
    const std::vector<EGameMonsterType> previous = monster_descending_;
    const EMonsterRadomType previous_type = random_type_;
    InitRandomMonsterInfo(kMonsterRadomDefault);

    std::vector<int> ids(monster_descending_.begin(), monster_descending_.end());
    RandomList *random_list = UserInfo::SharedUserInfo()->GetRandomList();
    random_list->CountGroupRandomForDescending(kRandomGroupMonster, ids,
                                               previous_type == kMonsterRadomDefault ? 3 : 1);
    // Writes by the size of ids, so it relies on the draw leaving no more entries than it was
    // given.
    for (size_t i = 0; i < ids.size(); ++i) monster_descending_[i] = static_cast<EGameMonsterType>(ids[i]);

    // Only positions the previous order had are paired; the first order has nothing to pass on.
    for (size_t i = 0; i < monster_descending_.size() && i < previous.size(); ++i) {
        // With an old order of 0, 1, 2 and a new one of 2, 0, 1, monster 2 takes over from 0,
        // monster 0 from 1 and monster 1 from 2.
        GameMonster *monster = game_monster(monster_descending_[i]);
        GameMonster *former = game_monster(previous[i]);
        if (!monster || !former) {
            GAME_CHECK_FAILED();
            continue;
        }
        monster->Copy2Initial(former);
    }
    // A second loop, so that no monster goes to its initial state while another still has to copy
    // from it.
    for (EGameMonsterType type : monster_descending_) {
        if (GameMonster *monster = game_monster(type)) monster->GoInitial();
    }
}

EGameMonsterType MonsterCollection::GetRandomMonsterType(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= monster_descending_.size()) {
        GAME_CHECK_FAILED();
        // game_monster answers null for this -1, so the result can be passed on to it.
        return static_cast<EGameMonsterType>(-1);
    }
    return monster_descending_[static_cast<size_t>(index)];
}

EGameMonsterType MonsterCollection::GetRandomMonsterTypeForCabin(int index) const {
    // The index is only checked here and does not choose the answer; the search runs from the
    // start of the order either way.
    if (index < 0 || static_cast<size_t>(index) >= monster_descending_.size()) GAME_CHECK_FAILED();
    for (EGameMonsterType type : monster_descending_) {
        if (type < 0) continue;
        // Back from type to row id, the reverse of the step in InitGameMonsters.
        StaticMonster *row = StaticMonsterTbl::SharedStaticMonsterTbl()->static_monster(type + 1);
        if (row && row->sub_type() == 1) return type;
    }
    return static_cast<EGameMonsterType>(-1);
}
