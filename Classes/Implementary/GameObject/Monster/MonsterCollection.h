#pragma once
// The 78 monsters (the interaction targets on the pet) by EGameMonsterType, created at launch and
// bound to the pet by the room stage, and the current monster. Held by value in the runtime hub.
// Until the monster kinds arrive every index holds a plain target object, which carries no row.
#include <vector>

#include "Implementary/Data/EGameMonsterType.h"
#include "engine/base/Ref.h"

class GameNegativeObject;

class MonsterCollection : public engine::Ref {
public:
    MonsterCollection() = default;
    ~MonsterCollection() override;

    // One monster per index 0 to 77; answers true.
    bool InitGameMonsters();
    // Releases every monster and forgets the current one.
    void ClearGameMonsters();

    const std::vector<GameNegativeObject *> &game_monsters() const { return game_monsters_; }
    // Null for any type outside the collection.
    GameNegativeObject *game_monster(const EGameMonsterType &type) const;

    // Clear, GoReady, GoActive on every monster in index order; null entries are skipped.
    void MonstersClear();
    void MonstersGoReady();
    void MonstersGoActive();

    void SetCurGameMonster(GameNegativeObject *monster) { cur_game_monster_ = monster; }
    GameNegativeObject *current_game_monster() const { return cur_game_monster_; }

private:
    GameNegativeObject *cur_game_monster_ = nullptr;     // not retained
    std::vector<GameNegativeObject *> game_monsters_;  // each retained
};
