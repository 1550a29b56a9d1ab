/*
 * Turns sound-table ids into calls on AudioManager and keeps the two sound switches in step with
 * their save slots. Each id operation goes through PlayableRow, which filters out rows that cannot
 * be heard or have the wrong play type, and then passes the row's file path and loop flag on. The
 * first use applies the saved switches and starts the audio engine; the purge ends the engine
 * before AudioManager itself goes.
 */
#include "GameAudioManager.h"

#include "AudioManager.h"
#include "Implementary/Data/Static/Audio.h"
#include "Implementary/Data/Static/AudioTbl.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

namespace {

// Screen ids whose music the sound front end restarts.
const int kHomePageScreen = 3;
// This screen and the play screen share one track in SetMusicOn; the home page has its own.
const int kGameSelectScreen = 4;
const int kGamePlayScreen = 5;

AudioManager *Audios() {
    return AudioManager::SharedAudioManager();
}

}  // namespace

GameAudioManager *GameAudioManager::s_instance_ = nullptr;

GameAudioManager *GameAudioManager::SharedGameAudioManager() {
    if (!s_instance_) {
        s_instance_ = new GameAudioManager();
        engine::Log::debug(kGameLogTag, "GameAudioManager created");
        // AudioManager begins with both switches off, so without this step effects would be
        // dropped and music only remembered.
        s_instance_->RefreshRecordMusicState();
        Audios()->Start();
    }
    return s_instance_;
}

void GameAudioManager::PrugeGameAudioManager() {
    if (s_instance_) {
        // The destructor still calls AudioManager to end the audio engine, so AudioManager is
        // purged after this; the other way round, the destructor would create it again.
        delete s_instance_;
        s_instance_ = nullptr;
        engine::Log::debug(kGameLogTag, "GameAudioManager purged");
    }
    AudioManager::PurgeAudioManager();
}

GameAudioManager::~GameAudioManager() {
    Audios()->End();
}

void GameAudioManager::RefreshRecordMusicState() {
    GameRecordManager *records = GameRecordManager::SharedGameRecordManager();
    // A slot with no saved value counts as on. SetMusicOn and SetEffectOn save what they apply, so
    // the default is written back as well.
    SetMusicOn(records->GetRecord(kRecordMusicOn, true));
    SetEffectOn(records->GetRecord(kRecordEffectOn, true));
}

void GameAudioManager::SetMusicOn(bool on) {
    Audios()->SetMusicOn(on);
    GameRecordManager::SharedGameRecordManager()->SetRecord(kRecordMusicOn, on);
    // Music that was paused has resumed by now and keeps its position. The rest of the method is
    // for the case where there was nothing to resume; on a screen not listed, it stays silent.
    if (!on || Audios()->IsMusicPlaying()) return;
    // Nothing resumed (music never started, or a stop-all ended it): the screen's music anew.
    const int screen = ScreenManager::SharedSceneManager()->running_screen_id();
    if (screen == kHomePageScreen) {
        PlayMusic(kAudioHomePageMusic);
    } else if (screen == kGameSelectScreen || screen == kGamePlayScreen) {
        PlayMusic(kAudioGameMusic);
    }
}

void GameAudioManager::SetEffectOn(bool on) {
    Audios()->SetEffectOn(on);
    GameRecordManager::SharedGameRecordManager()->SetRecord(kRecordEffectOn, on);
}

bool GameAudioManager::IsMusicOn() const {
    return Audios()->IsMusicOn();
}

bool GameAudioManager::IsEffectOn() const {
    return Audios()->IsEffectOn();
}

const Audio *GameAudioManager::PlayableRow(const EAudioId &id, int play_type) {
    const Audio *row = AudioTbl::SharedAudioTbl()->audio(id);
    // The null test has to come first, since an id without a row gives no object to ask for a
    // file.
    if (!row || row->file() == "null" || row->play_type() != play_type) return nullptr;
    return row;
}

void GameAudioManager::PlayMusic(const EAudioId &id) {
    const Audio *row = PlayableRow(id, Audio::kPlayMusic);
    if (row) Audios()->PlayMusic(row->GetFullFilePath(), row->loop());
}

void GameAudioManager::PlayEffect(const EAudioId &id, bool remember) {
    const Audio *row = PlayableRow(id, Audio::kPlayEffect);
    if (row) Audios()->PlayEffect(row->GetFullFilePath(), row->loop(), remember);
}

void GameAudioManager::PlayEffectAutoSaveLoop(const EAudioId &id) {
    const Audio *row = PlayableRow(id, Audio::kPlayEffect);
    // The loop flag is passed twice, as the loop setting and as the remember setting, so a
    // one-shot effect is played but not remembered.
    if (row) Audios()->PlayEffect(row->GetFullFilePath(), row->loop(), row->loop());
}

void GameAudioManager::StopEffect(const EAudioId &id) {
    const Audio *row = PlayableRow(id, Audio::kPlayEffect);
    // The match is by file path among remembered effects, so one played with remember false is not
    // found, and two ids that share a file are not told apart.
    if (row) Audios()->StopEffect(row->GetFullFilePath());
}

void GameAudioManager::StopLoopEffect(const EAudioId &id) {
    const Audio *row = PlayableRow(id, Audio::kPlayEffect);
    // A one-shot effect is left to play to its end.
    if (row && row->loop()) Audios()->StopEffect(row->GetFullFilePath());
}

bool GameAudioManager::IsEffectLoop(const EAudioId &id) const {
    const Audio *row = PlayableRow(id, Audio::kPlayEffect);
    return row && row->loop();
}

void GameAudioManager::Preload(const EAudioId &id) {
    if (const Audio *music = PlayableRow(id, Audio::kPlayMusic)) {
        Audios()->PreloadMusic(music->GetFullFilePath());
    } else if (const Audio *effect = PlayableRow(id, Audio::kPlayEffect)) {
        Audios()->PreloadEffect(effect->GetFullFilePath());
    }
}

void GameAudioManager::StopMusic() {
    Audios()->StopMusic();
}

void GameAudioManager::StopAllEffect() {
    Audios()->StopAllEffect();
}

void GameAudioManager::StopAll() {
    // This also clears the music path, which StopAllEffect alone would keep, so a later switch-on
    // has no old music to resume.
    StopMusic();
    StopAllEffect();
}

void GameAudioManager::SetBackgroundMusicVolume(float volume) {
    Audios()->SetBackgroundMusicVolume(volume);
}

float GameAudioManager::GetBackgroundMusicVolume() const {
    return Audios()->GetBackgroundMusicVolume();
}

void GameAudioManager::SetEffectVolume(float volume) {
    Audios()->SetEffectVolume(volume);
}

float GameAudioManager::GetEffectVolume() const {
    return Audios()->GetEffectVolume();
}
