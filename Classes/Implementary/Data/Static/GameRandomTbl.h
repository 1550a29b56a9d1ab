#pragma once
// The weighted-random table: the entries of the game's weighted draws, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class GameRandomTbl : public StaticData {
public:
    static GameRandomTbl *SharedGameRandomTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    GameRandomTbl() = default;
    ~GameRandomTbl() override;
};
