/*
 * Puts a music-and-effects interface on top of AudioEngine, where the sounds themselves live.
 * Music is a single slot, an id with its path and volume; effects are a map from engine id to the
 * gain they were played with and a pause flag. Nothing reports back when an effect ends, so most
 * effect methods first sweep out the ids the engine no longer knows.
 */
#include "engine/audio/SimpleAudioEngine.h"

#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine {

namespace {

SimpleAudioEngine *g_instance = nullptr;

float clampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;  // NaN too
    return volume > 1.0f ? 1.0f : volume;
}

}  // namespace

SimpleAudioEngine *SimpleAudioEngine::getInstance() {
    if (!g_instance) g_instance = new SimpleAudioEngine();
    return g_instance;
}

// Both stops must come before reset, which drops the ids and with them the means of stopping those
// sounds from here.
void SimpleAudioEngine::end() {
    if (!g_instance) return;
    g_instance->stopAllEffects();
    g_instance->stopBackgroundMusic(false);
    reset();
}

void SimpleAudioEngine::reset() {
    delete g_instance;
    g_instance = nullptr;
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string &path) {
    AudioEngine::preload(path);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string &path, bool loop) {
    // An empty path returns before the stop, so the current music plays on. Playing the same path
    // again starts it over.
    if (path.empty()) return;
    stopBackgroundMusic(false);
    music_id_ = AudioEngine::play2d(path, loop, music_volume_);
    music_path_ = path;
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
    // With no music the id is INVALID_AUDIO_ID, which matches no instance, so the engine ignores
    // it. The same holds for pause, resume and volume.
    AudioEngine::stop(music_id_);
    music_id_ = AudioEngine::INVALID_AUDIO_ID;
    // The path is kept when a track ends by itself, so a later stop can still release its data.
    if (releaseData && !music_path_.empty()) AudioEngine::uncache(music_path_);
    music_path_.clear();
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    AudioEngine::pause(music_id_);
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    AudioEngine::resume(music_id_);
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const {
    return AudioEngine::getState(music_id_) == AudioState::PLAYING;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    music_volume_ = clampVolume(volume);
    AudioEngine::setVolume(music_id_, music_volume_);
}

unsigned int SimpleAudioEngine::playEffect(const std::string &path, bool loop, float pitch, float pan,
                                           float gain) {
    forgetFinishedEffects();
    AudioPlay request;
    request.file = path;
    request.loop = loop;
    // The gain is folded into the volume: 0.5 with gain 1.5 plays at 0.75, while 1.0 with gain 1.5
    // is cut to 1.
    request.volume = clampVolume(effects_volume_ * gain);
    request.pitch = pitch;
    request.pan = pan;
    request.gain = gain;
    int id = AudioEngine::play(request);
    // Audio engine ids start at 1, so a real play never gives 0.
    if (id <= 0) return 0;
    unsigned int sound_id = static_cast<unsigned int>(id);
    effects_[sound_id].gain = gain;
    return sound_id;
}

void SimpleAudioEngine::stopEffect(unsigned int soundId) {
    // Besides unknown ids this turns away the music's id, which is not in effects_.
    if (!findEffect(soundId)) return;
    AudioEngine::stop(static_cast<int>(soundId));
    effects_.erase(soundId);
}

void SimpleAudioEngine::pauseEffect(unsigned int soundId) {
    Effect *effect = findEffect(soundId);
    if (!effect) return;
    // An effect paused on its own, even after pauseAllEffects, is then left alone by
    // resumeAllEffects.
    effect->paused_by_all = false;
    AudioEngine::pause(static_cast<int>(soundId));
}

void SimpleAudioEngine::resumeEffect(unsigned int soundId) {
    Effect *effect = findEffect(soundId);
    if (!effect) return;
    effect->paused_by_all = false;
    AudioEngine::resume(static_cast<int>(soundId));
}

void SimpleAudioEngine::pauseAllEffects() {
    forgetFinishedEffects();
    for (auto &entry : effects_) {
        int id = static_cast<int>(entry.first);
        // Skips effects that are already paused, so their flag stays as it was.
        if (AudioEngine::getState(id) != AudioState::PLAYING) continue;
        AudioEngine::pause(id);
        entry.second.paused_by_all = true;
    }
}

void SimpleAudioEngine::resumeAllEffects() {
    forgetFinishedEffects();
    for (auto &entry : effects_) {
        if (!entry.second.paused_by_all) continue;
        entry.second.paused_by_all = false;
        AudioEngine::resume(static_cast<int>(entry.first));
    }
}

void SimpleAudioEngine::stopAllEffects() {
    for (const auto &entry : effects_) AudioEngine::stop(static_cast<int>(entry.first));
    effects_.clear();
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
    effects_volume_ = clampVolume(volume);
    forgetFinishedEffects();
    // Works from the stored gain, not the current volume, so clamping loses nothing: gain 1.5
    // gives 1 at full volume and 0.75 again at 0.5.
    for (const auto &entry : effects_) {
        AudioEngine::setVolume(static_cast<int>(entry.first),
                               clampVolume(effects_volume_ * entry.second.gain));
    }
}

void SimpleAudioEngine::preloadEffect(const std::string &path) {
    AudioEngine::preload(path);
}

void SimpleAudioEngine::unloadEffect(const std::string &path) {
    AudioEngine::uncache(path);
}

void SimpleAudioEngine::forgetFinishedEffects() {
    for (auto it = effects_.begin(); it != effects_.end();) {
        // ERROR covers effects that ended and those stopped directly through AudioEngine. Paused
        // ones stay.
        if (AudioEngine::getState(static_cast<int>(it->first)) == AudioState::ERROR) {
            it = effects_.erase(it);
        } else {
            ++it;
        }
    }
}

SimpleAudioEngine::Effect *SimpleAudioEngine::findEffect(unsigned int soundId) {
    // Sweeping before the search keeps the returned pointer from being erased under the caller; it
    // holds until that effect is erased.
    forgetFinishedEffects();
    auto found = effects_.find(soundId);
    return found != effects_.end() ? &found->second : nullptr;
}

}  // namespace engine
