#pragma once
// The thin wrapper over the engine's audio engine: the music and effect switches, the one music
// instance and the effects remembered by file, so that they can be stopped by name later.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class AudioManager : public engine::Ref {
public:
    // What is remembered of an effect instance.
    struct AudioSaveInfo {
        std::string path;
    };

    static AudioManager *SharedAudioManager();
    static void PurgeAudioManager();

    // The audio engine's lazy start and its end (all audio released).
    void Start();
    void End();

    bool IsMusicOn() const { return music_on_; }
    bool IsEffectOn() const { return effect_on_; }
    bool IsMusicPlaying() const;

    // Off pauses the music (or stops it when none was asked for); on resumes it.
    void SetMusicOn(bool on);
    // With music off the path is only remembered, so a later switch-on knows there is music.
    void PlayMusic(const std::string &path, bool loop);
    // Forgets the path; the instance id stays.
    void StopMusic();
    void SetBackgroundMusicVolume(float volume);
    float GetBackgroundMusicVolume() const;

    // Off stops every sound, the music included.
    void SetEffectOn(bool on);
    void PlayEffect(const std::string &path, bool loop, bool remember);
    // Stops the remembered instance of the file with the lowest id that still plays, and only that one.
    void StopEffect(const std::string &path);
    // The audio engine's stop-all: every instance stops, the music too; the music path and id stay.
    void StopAllEffect();
    void PauseAll();
    void ResumeAll();

    // Nothing to do with this engine; kept for the callers.
    void PreloadMusic(const std::string &path);
    void PreloadEffect(const std::string &path);
    void SetEffectVolume(float volume);
    float GetEffectVolume() const { return 1.0f; }

    int music_id() const { return music_id_; }
    const std::string &music_path() const { return music_path_; }
    const std::map<int, AudioSaveInfo> &saved_effects() const { return saved_effects_; }

private:
    AudioManager() = default;
    ~AudioManager() override = default;

    // Forgets remembered instances that have stopped or ended, so none is chosen to stop and the
    // map stays as small as what actually plays.
    void DropEndedEffects();
    // Remembers a playing effect in a node an ended one left, so a hit's sound allocates nothing.
    void RememberEffect(int id, const std::string &path);
    void ForgetEffect(std::map<int, AudioSaveInfo>::iterator it);

    // Set from the save slots when the game's audio front end is made, before anything reads them.
    bool music_on_ = false;
    bool effect_on_ = false;
    int music_id_ = -1;
    std::string music_path_;
    std::map<int, AudioSaveInfo> saved_effects_;
    std::vector<std::map<int, AudioSaveInfo>::node_type> spare_effects_;

    static AudioManager *s_instance_;
};
