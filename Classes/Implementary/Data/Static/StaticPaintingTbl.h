#pragma once
// The painting table: the paintings, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class StaticPaintingTbl : public StaticData {
public:
    static StaticPaintingTbl *SharedStaticPaintingTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    StaticPaintingTbl() = default;
    ~StaticPaintingTbl() override;
};
