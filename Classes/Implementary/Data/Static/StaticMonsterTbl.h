#pragma once
// The monster table: the interaction targets on the pet, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class StaticMonsterTbl : public StaticData {
public:
    static StaticMonsterTbl *SharedStaticMonsterTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    StaticMonsterTbl() = default;
    ~StaticMonsterTbl() override;
};
