#pragma once
// The animation table: armature and skeleton files and their movements, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class AniTbl : public StaticData {
public:
    static AniTbl *SharedAniTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    AniTbl() = default;
    ~AniTbl() override;
};
