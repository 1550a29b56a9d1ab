#pragma once
// The mission table: the missions and the pet's needs, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class StaticMissionTbl : public StaticData {
public:
    static StaticMissionTbl *SharedStaticMissionTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    StaticMissionTbl() = default;
    ~StaticMissionTbl() override;
};
