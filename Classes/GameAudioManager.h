#pragma once
// The game's sound front end: plays audio-table ids and keeps the music and effect switches in their
// save slots.
class GameAudioManager {
public:
    // The first call restores the two switches from their save slots and starts the audio manager.
    static GameAudioManager *SharedGameAudioManager();
    // Deletes the instance (ending the audio engine), then purges the audio manager.
    static void PrugeGameAudioManager();

    // Reads the music and effect switches from their save slots and applies them.
    void RefreshRecordMusicState();
    void SetMusicOn(bool on);
    void SetEffectOn(bool on);
    bool IsMusicOn() const;
    bool IsEffectOn() const;

    void StopMusic();
    void StopAllEffect();
    // The music, then every effect.
    void StopAll();

private:
    GameAudioManager() = default;
    ~GameAudioManager();

    static GameAudioManager *s_instance_;
};
