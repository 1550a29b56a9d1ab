/*
 * Loads the sound rows into a shared map that retains them, then serves them by id until Clear.
 */
#include "Implementary/Data/Static/AudioTbl.h"

AudioTbl *AudioTbl::SharedAudioTbl() {
    static AudioTbl instance;
    return &instance;
}

AudioTbl::~AudioTbl() {
    Clear();
}

bool AudioTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        Audio *audio = Audio::Create(ReadInt(row, "ID"));
        StoreRow(audios_, audio->id_, audio);
        audio->name_ = ReadString(row, "Name");
        audio->file_ = ReadString(row, "File");
        audio->play_type_ = ReadInt(row, "PlayType");
        // The column is inverted: 0 gives true, 1 gives false. A missing or mistyped column reads
        // as 0, so that sound loops.
        audio->loop_ = ReadInt(row, "Loop") == 0;
    });
}

Audio *AudioTbl::audio(int id) const {
    if (id == -1) return nullptr;
    return FindRow(audios_, id);
}

void AudioTbl::Clear() {
    ClearDocument();
    ClearRows(audios_);
}
