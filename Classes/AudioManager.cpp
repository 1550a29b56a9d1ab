/*
 * Plays sounds through the engine's audio engine and keeps the little state needed to control them
 * later. Music is one instance id plus a path, where an empty path means that no music is wanted.
 * Effects played with the remember flag sit in a map from instance id to path, which StopEffect
 * searches. Entries of ended effects are swept out on the next remembered play or StopEffect, and
 * their map nodes go to a spare list for reuse.
 */
#include "AudioManager.h"

#include "engine/audio/AudioEngine.h"

using engine::AudioEngine;
using engine::AudioState;

AudioManager *AudioManager::s_instance_ = nullptr;

AudioManager *AudioManager::SharedAudioManager() {
    if (!s_instance_) s_instance_ = new AudioManager();
    return s_instance_;
}

void AudioManager::PurgeAudioManager() {
    engine::safeRelease(s_instance_);
}

void AudioManager::Start() {
    AudioEngine::lazyInit();
}

void AudioManager::End() {
    AudioEngine::end();
}

bool AudioManager::IsMusicPlaying() const {
    return AudioEngine::getState(music_id_) == AudioState::PLAYING;
}

void AudioManager::SetMusicOn(bool on) {
    music_on_ = on;
    if (!on) {
        if (!music_path_.empty()) {
            AudioEngine::pause(music_id_);
        } else {
            StopMusic();
        }
        return;
    }
    // Resumes the last instance only. If the path was merely remembered while music was off, no
    // instance was started for it, so the caller has to check IsMusicPlaying and start the music
    // itself.
    if (!music_path_.empty()) AudioEngine::resume(music_id_);
}

void AudioManager::PlayMusic(const std::string &path, bool loop) {
    if (path.empty()) return;
    if (music_on_) {
        // StopMusic clears music_path_, so the new path has to be stored after this call.
        StopMusic();
        music_id_ = AudioEngine::play2d(path, loop, 1.0f);
    }
    music_path_ = path;
}

void AudioManager::StopMusic() {
    AudioEngine::stop(music_id_);
    music_path_.clear();
}

void AudioManager::SetBackgroundMusicVolume(float volume) {
    AudioEngine::setVolume(music_id_, volume);
}

float AudioManager::GetBackgroundMusicVolume() const {
    return AudioEngine::getVolume(music_id_);
}

void AudioManager::SetEffectOn(bool on) {
    effect_on_ = on;
    if (!on) StopAllEffect();
}

void AudioManager::PlayEffect(const std::string &path, bool loop, bool remember) {
    if (!effect_on_) return;
    int id = AudioEngine::play2d(path, loop, 1.0f);
    if (!remember || id == AudioEngine::INVALID_AUDIO_ID) return;
    // Sweeping before remembering lets the new effect take a node that an ended one has just given
    // up.
    DropEndedEffects();
    RememberEffect(id, path);
}

void AudioManager::RememberEffect(int id, const std::string &path) {
    if (spare_effects_.empty()) {
        std::string &saved = saved_effects_[id].path;
        // Room for any sound path, so the node takes the next one without growing.
        saved.reserve(64);
        saved = path;
        return;
    }
    std::map<int, AudioSaveInfo>::node_type node = std::move(spare_effects_.back());
    spare_effects_.pop_back();
    // The key of an extracted node may be changed, which is what allows it to return to the map
    // under a new id.
    node.key() = id;
    node.mapped().path = path;  // into the room the old path had
    auto placed = saved_effects_.insert(std::move(node));
    // If the id is already in the map, the insert leaves that entry alone, so its path is updated
    // here and the spare node is freed with the result.
    if (!placed.inserted) placed.position->second.path = path;
}

void AudioManager::ForgetEffect(std::map<int, AudioSaveInfo>::iterator it) {
    // The first spare slots are made while the game warms up; later ones reuse them.
    if (spare_effects_.capacity() == 0) spare_effects_.reserve(16);
    // Pushing only below capacity keeps the list from growing: once it is full, further ended
    // nodes are simply erased.
    if (spare_effects_.size() < spare_effects_.capacity()) {
        spare_effects_.push_back(saved_effects_.extract(it));
    } else {
        saved_effects_.erase(it);
    }
}

void AudioManager::StopEffect(const std::string &path) {
    if (!effect_on_ || path.empty()) return;
    DropEndedEffects();
    for (auto it = saved_effects_.begin(); it != saved_effects_.end(); ++it) {
        if (it->second.path != path) continue;
        AudioEngine::stop(it->first);
        // The iterator is invalid after this call, so the loop must end here.
        ForgetEffect(it);
        return;
    }
}

void AudioManager::StopAllEffect() {
    AudioEngine::stopAll();
    saved_effects_.clear();
}

void AudioManager::PauseAll() {
    AudioEngine::pauseAll();
}

void AudioManager::ResumeAll() {
    AudioEngine::resumeAll();
}

void AudioManager::PreloadMusic(const std::string &) {}

void AudioManager::PreloadEffect(const std::string &) {}

void AudioManager::SetEffectVolume(float) {}

void AudioManager::DropEndedEffects() {
    for (auto it = saved_effects_.begin(); it != saved_effects_.end();) {
        // An instance the audio engine reports as ERROR counts as ended; a paused one stays
        // remembered.
        if (AudioEngine::getState(it->first) == AudioState::ERROR) {
            // Step past the entry first, because ForgetEffect invalidates the iterator it is
            // given.
            auto ended = it++;
            ForgetEffect(ended);
        } else {
            ++it;
        }
    }
}
