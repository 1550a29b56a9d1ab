#pragma once
// The load-resource table: the files each screen loads and unloads, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class LoadResTbl : public StaticData {
public:
    static LoadResTbl *SharedLoadResTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    LoadResTbl() = default;
    ~LoadResTbl() override;
};
