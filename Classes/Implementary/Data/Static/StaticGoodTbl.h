#pragma once
// The goods table: the toys and furniture, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class StaticGoodTbl : public StaticData {
public:
    static StaticGoodTbl *SharedStaticGoodTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    StaticGoodTbl() = default;
    ~StaticGoodTbl() override;
};
