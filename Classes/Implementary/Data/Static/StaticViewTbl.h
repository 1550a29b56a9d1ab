#pragma once
// The view table: each view's layout and background, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class StaticViewTbl : public StaticData {
public:
    static StaticViewTbl *SharedStaticViewTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    StaticViewTbl() = default;
    ~StaticViewTbl() override;
};
