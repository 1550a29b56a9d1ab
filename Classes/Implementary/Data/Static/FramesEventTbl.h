#pragma once
// The frame-event table: names of the animation frame events, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class FramesEventTbl : public StaticData {
public:
    static FramesEventTbl *SharedFramesEventTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    FramesEventTbl() = default;
    ~FramesEventTbl() override;
};
