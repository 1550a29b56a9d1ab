#pragma once
// The thin wrapper over the engine's audio engine: the music and effect switches, the one music
// instance and the effects remembered by file.
#include "engine/base/Ref.h"

class AudioManager : public engine::Ref {
public:
    static AudioManager *SharedAudioManager();
    static void PurgeAudioManager();

    // The audio engine's lazy start and its end.
    void Start();
    void End();

    bool IsMusicOn() const { return music_on_; }
    bool IsEffectOn() const { return effect_on_; }
    void SetMusicOn(bool on);
    void SetEffectOn(bool on);

    void StopMusic();
    void StopAllEffect();
    void PauseAll();
    void ResumeAll();

private:
    AudioManager() = default;
    ~AudioManager() override = default;

    // Set from the save slots when the game's audio front end is made, before anything reads them.
    bool music_on_ = false;
    bool effect_on_ = false;

    static AudioManager *s_instance_;
};
