#include "Implementary/Data/Static/AudioTbl.h"

AudioTbl *AudioTbl::SharedAudioTbl() {
    static AudioTbl instance;
    return &instance;
}

AudioTbl::~AudioTbl() {
    Clear();
}

bool AudioTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void AudioTbl::Clear() {}
