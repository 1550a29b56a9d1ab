#pragma once
// The weighted-random table: the entries of the game's weighted draws, by id (EGameRandomId).
#include <map>
#include <string>

#include "Implementary/Data/Static/GameRandom.h"
#include "Implementary/Data/Static/StaticData.h"

class GameRandomTbl : public StaticData {
public:
    static GameRandomTbl *SharedGameRandomTbl();

    // Reads the rows "ClassID", "Name", "Group", "WeightMin", "WeightMax", "WeightConsume",
    // "WeightDefault"; false, logged, when the file does not load.
    bool Load(const std::string &path);
    // The row, or null.
    GameRandom *game_random(int id) const;
    const std::map<int, GameRandom *> &game_random_tbl() const { return game_random_tbl_; }
    void Clear();

private:
    GameRandomTbl() = default;
    ~GameRandomTbl() override;

    std::map<int, GameRandom *> game_random_tbl_;
};
