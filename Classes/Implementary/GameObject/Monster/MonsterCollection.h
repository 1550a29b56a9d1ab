#pragma once
// The 78 monsters (the interaction targets on the pet) by EGameMonsterType, made at launch by their
// rows' SubType and bound to the pet by the room stage, the current monster, and a random order of
// monster types. Held by value in the runtime hub.
#include <vector>

#include "Implementary/Data/EGameMonsterType.h"
#include "Implementary/GameObject/Monster/EMonsterRadomType.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

class GameMonster;

class MonsterCollection : public engine::Ref {
public:
    // The dress-up slot monsters, asked in this order whether one shows an item.
    static constexpr int kFirstDressupSlot = 13;
    static constexpr int kLastDressupSlot = 18;

    MonsterCollection() = default;
    ~MonsterCollection() override;

    // One entry per row id 1 to 78, made by the row's SubType; a missing row or an unknown SubType
    // leaves a null entry, so the index stays the type. Answers true.
    bool InitGameMonsters();
    // Releases every monster and forgets the current one.
    void ClearGameMonsters();

    const std::vector<GameMonster *> &game_monsters() const { return game_monsters_; }
    // Null for any type outside the collection (a type above 77 is also logged).
    GameMonster *game_monster(const EGameMonsterType &type) const;

    // Clear, GoReady, GoActive on every monster in index order. Null entries are logged and skipped,
    // kinds still waiting for their behaviour are skipped.
    void MonstersClear();
    void MonstersGoReady();
    void MonstersGoActive();
    // The same as the two above over types 0 to 77.
    void ReadyMonsters();
    void ActivateMonsters();
    void UpdateMonstersPos() {}
    void ReadyDressupMonsters() {}

    void SetCurGameMonster(GameMonster *monster) { cur_game_monster_ = monster; }
    GameMonster *current_game_monster() const { return cur_game_monster_; }

    // Whether a dress-up slot monster (13 to 18) shows an item; the first that does answers.
    bool IsSlotMonsterApear() const;

    // The random order of monster types.
    const std::vector<EGameMonsterType> &monster_descending() const { return monster_descending_; }
    EMonsterRadomType random_type() const { return random_type_; }
    void InitRandomMonsterInfo(EMonsterRadomType type);
    // Appends the types 0 to 77; the kind is not used.
    void GetRandomMonsterInfo(EMonsterRadomType type, std::vector<EGameMonsterType> &types) const;
    // Draws a new order by the monsters' random weights; each monster of the new order takes the
    // placement of the one that held its position in the old order.
    void UpdateRandomMonsterInfo();
    // -1 (logged) for an index outside the order.
    EGameMonsterType GetRandomMonsterType(int index) const;
    // The first control monster of the order, or -1.
    EGameMonsterType GetRandomMonsterTypeForCabin(int index) const;
    // Nothing moves the eyes any more.
    void MoveEyesMonster(const engine::Vec2 & /*position*/) const {}

private:
    GameMonster *cur_game_monster_ = nullptr;  // not retained
    EMonsterRadomType random_type_ = kMonsterRadomUnset;
    std::vector<GameMonster *> game_monsters_;  // each retained
    std::vector<EGameMonsterType> monster_descending_;
};
