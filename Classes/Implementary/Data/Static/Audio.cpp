/*
 * Makes autoreleased sound rows and builds each file path on first request: file "click" gives
 * "sound/android/click.ogg".
 */
#include "Implementary/Data/Static/Audio.h"

Audio *Audio::Create(int id) {
    Audio *audio = new Audio(id);
    audio->autorelease();
    return audio;
}

const std::string &Audio::GetFullFilePath() const {
    if (full_file_path_.empty()) full_file_path_ = "sound/android/" + file_ + ".ogg";
    return full_file_path_;
}
