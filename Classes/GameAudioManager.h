#pragma once
// The game's sound front end: plays sound-table ids (music or effect, as the row says), keeps the
// music and effect switches in their save slots, and restarts the screen's music when music comes on.

// A row id of the sound table; -1 means no sound.
using EAudioId = int;

// Sound ids the framework itself plays.
const EAudioId kAudioNone = -1;
const EAudioId kAudioButtonClick = 1;
const EAudioId kAudioPanelShow = 2;
const EAudioId kAudioPanelHide = 3;
const EAudioId kAudioHomePageMusic = 100;
const EAudioId kAudioGameMusic = 300;

class Audio;

class GameAudioManager {
public:
    // The first call restores the two switches from their save slots and starts the audio manager.
    static GameAudioManager *SharedGameAudioManager();
    // Deletes the instance (ending the audio engine), then purges the audio manager.
    static void PrugeGameAudioManager();
    // Whether the instance exists; asking does not make it (making it reads and writes save slots).
    static bool HasGameAudioManager() { return s_instance_ != nullptr; }

    // Reads the music and effect switches from their save slots and applies them.
    void RefreshRecordMusicState();
    // Saves the switch; switched on with nothing playing, the running screen's music starts.
    void SetMusicOn(bool on);
    void SetEffectOn(bool on);
    bool IsMusicOn() const;
    bool IsEffectOn() const;

    // Every id operation is silent for -1, an id without a row, a "null" file and a row of the
    // other play type.
    void PlayMusic(const EAudioId &id);
    void PlayEffect(const EAudioId &id, bool remember = false);
    // Looping effects are remembered, so they can be stopped later.
    void PlayEffectAutoSaveLoop(const EAudioId &id);
    void StopEffect(const EAudioId &id);
    void StopLoopEffect(const EAudioId &id);
    bool IsEffectLoop(const EAudioId &id) const;
    void Preload(const EAudioId &id);

    void StopMusic();
    // The audio engine's stop-all: the music stops too.
    void StopAllEffect();
    // The music, then every effect.
    void StopAll();

    void SetBackgroundMusicVolume(float volume);
    float GetBackgroundMusicVolume() const;
    void SetEffectVolume(float volume);
    float GetEffectVolume() const;

private:
    GameAudioManager() = default;
    ~GameAudioManager();

    // The row when it can be heard and is of the play type; otherwise null.
    static const Audio *PlayableRow(const EAudioId &id, int play_type);

    static GameAudioManager *s_instance_;
};
