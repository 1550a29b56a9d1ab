#include "Implementary/Data/Static/Audio.h"

Audio *Audio::Create(int id) {
    Audio *audio = new Audio(id);
    audio->autorelease();
    return audio;
}

std::string Audio::GetFullFilePath() const {
    return "sound/android/" + file_ + ".ogg";
}
