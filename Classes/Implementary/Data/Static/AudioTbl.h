#pragma once
// The sound table: sound files with their play type and loop flag, by id (EAudioId).
#include <map>
#include <string>

#include "Implementary/Data/Static/Audio.h"
#include "Implementary/Data/Static/StaticData.h"

class AudioTbl : public StaticData {
public:
    static AudioTbl *SharedAudioTbl();

    // Reads the rows "ID", "Name", "File", "PlayType", "Loop"; false, logged, when the file does not load.
    bool Load(const std::string &path);
    // The row, or null for -1 (no sound) or an id without a row.
    Audio *audio(int id) const;
    const std::map<int, Audio *> &audios() const { return audios_; }
    void Clear();

private:
    AudioTbl() = default;
    ~AudioTbl() override;

    std::map<int, Audio *> audios_;
};
