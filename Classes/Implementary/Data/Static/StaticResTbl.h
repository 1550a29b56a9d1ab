#pragma once
// The image table: image files and their kind, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class StaticResTbl : public StaticData {
public:
    static StaticResTbl *SharedStaticResTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    StaticResTbl() = default;
    ~StaticResTbl() override;
};
