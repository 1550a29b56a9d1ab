#pragma once
// The shop table: everything that can be unlocked or bought, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class StaticShopTbl : public StaticData {
public:
    static StaticShopTbl *SharedStaticShopTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    StaticShopTbl() = default;
    ~StaticShopTbl() override;
};
