#pragma once
// The simple audio engine the mini games use: one background music and any number of effects, each
// effect with an unsigned id (0 is never a real play, so it can stand for "nothing played"). It
// plays through the audio engine, so clips end and get recorded the same way.
#include <map>
#include <string>

namespace engine {

class SimpleAudioEngine {
public:
    static SimpleAudioEngine *getInstance();
    // Stops what it plays and deletes the instance; the next getInstance makes a new one.
    static void end();
    // Deletes the instance without touching the audio engine (between tests).
    static void reset();

    void preloadBackgroundMusic(const std::string &path);
    // Replaces the music that plays; an empty path plays nothing.
    void playBackgroundMusic(const std::string &path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // False while paused.
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const { return music_volume_; }
    // Clamped to [0, 1]; applies to the music that plays and the next one.
    void setBackgroundMusicVolume(float volume);

    // The effect plays at the effects volume times gain; 0 when nothing could be played.
    unsigned int playEffect(const std::string &path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    // Ids that are 0, unknown or already over are ignored.
    void stopEffect(unsigned int soundId);
    void pauseEffect(unsigned int soundId);
    void resumeEffect(unsigned int soundId);
    // Pauses the effects that play; resumeAllEffects resumes only those.
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    float getEffectsVolume() const { return effects_volume_; }
    // Clamped to [0, 1]; applies to the effects that play and the next ones.
    void setEffectsVolume(float volume);
    void preloadEffect(const std::string &path);
    void unloadEffect(const std::string &path);

private:
    struct Effect {
        float gain = 1.0f;
        bool paused_by_all = false;
    };

    SimpleAudioEngine() = default;
    ~SimpleAudioEngine() = default;
    // Drops effects that ended or were stopped behind our back (the audio engine's stopAll).
    void forgetFinishedEffects();
    Effect *findEffect(unsigned int soundId);

    int music_id_ = -1;
    std::string music_path_;
    float music_volume_ = 1.0f;
    float effects_volume_ = 1.0f;
    std::map<unsigned int, Effect> effects_;
};

}  // namespace engine
