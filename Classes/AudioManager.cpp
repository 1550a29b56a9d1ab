#include "AudioManager.h"

AudioManager *AudioManager::s_instance_ = nullptr;

AudioManager *AudioManager::SharedAudioManager() {
    if (!s_instance_) s_instance_ = new AudioManager();
    return s_instance_;
}

void AudioManager::PurgeAudioManager() {
    engine::safeRelease(s_instance_);
}

void AudioManager::Start() {}

void AudioManager::End() {}

void AudioManager::SetMusicOn(bool on) {
    music_on_ = on;
}

void AudioManager::SetEffectOn(bool on) {
    effect_on_ = on;
}

void AudioManager::StopMusic() {}

void AudioManager::StopAllEffect() {}

void AudioManager::PauseAll() {}

void AudioManager::ResumeAll() {}
