#pragma once
// The text table: every text in English and Chinese, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class GameStringTbl : public StaticData {
public:
    static GameStringTbl *SharedGameStringTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    GameStringTbl() = default;
    ~GameStringTbl() override;
};
