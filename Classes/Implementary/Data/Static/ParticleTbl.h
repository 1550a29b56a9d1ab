#pragma once
// The particle table: particle effect files, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class ParticleTbl : public StaticData {
public:
    static ParticleTbl *SharedParticalTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    ParticleTbl() = default;
    ~ParticleTbl() override;
};
