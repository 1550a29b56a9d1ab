#pragma once
// The reward table: the rewards, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class StaticRewardTbl : public StaticData {
public:
    static StaticRewardTbl *SharedStaticRewardTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    StaticRewardTbl() = default;
    ~StaticRewardTbl() override;
};
