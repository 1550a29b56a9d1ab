#pragma once
// The pet table: the four pets, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class StaticRoleTbl : public StaticData {
public:
    static StaticRoleTbl *SharedStaticRoleTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    StaticRoleTbl() = default;
    ~StaticRoleTbl() override;
};
