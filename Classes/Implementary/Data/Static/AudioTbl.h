#pragma once
// The sound table: sound files with their play type and loop flag, by id.
// Its rows are not read yet: a load checks that the file is a table of rows.
#include <string>

#include "Implementary/Data/Static/StaticData.h"

class AudioTbl : public StaticData {
public:
    static AudioTbl *SharedAudioTbl();

    // False, logged, when the file does not load.
    bool Load(const std::string &path);
    void Clear();

private:
    AudioTbl() = default;
    ~AudioTbl() override;
};
