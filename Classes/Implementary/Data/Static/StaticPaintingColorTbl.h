#pragma once
// The painting-colour table: brush colours, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class StaticPaintingColorTbl : public StaticData {
public:
    static StaticPaintingColorTbl *SharedStaticPaintingColorTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    StaticPaintingColorTbl() = default;
    ~StaticPaintingColorTbl() override;
};
