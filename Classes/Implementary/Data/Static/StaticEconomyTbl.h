#pragma once
// The economy table: prices, rewards and unlocks, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class StaticEconomyTbl : public StaticData {
public:
    static StaticEconomyTbl *SharedStaticEconomyTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    StaticEconomyTbl() = default;
    ~StaticEconomyTbl() override;
};
