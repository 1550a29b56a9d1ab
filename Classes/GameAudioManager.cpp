#include "GameAudioManager.h"

#include "AudioManager.h"
#include "Implementary/GameRecordManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

GameAudioManager *GameAudioManager::s_instance_ = nullptr;

GameAudioManager *GameAudioManager::SharedGameAudioManager() {
    if (!s_instance_) {
        s_instance_ = new GameAudioManager();
        engine::Log::debug(kGameLogTag, "GameAudioManager created");
        s_instance_->RefreshRecordMusicState();
        AudioManager::SharedAudioManager()->Start();
    }
    return s_instance_;
}

void GameAudioManager::PrugeGameAudioManager() {
    if (s_instance_) {
        delete s_instance_;
        s_instance_ = nullptr;
        engine::Log::debug(kGameLogTag, "GameAudioManager purged");
    }
    AudioManager::PurgeAudioManager();
}

GameAudioManager::~GameAudioManager() {
    AudioManager::SharedAudioManager()->End();
}

void GameAudioManager::RefreshRecordMusicState() {
    GameRecordManager *records = GameRecordManager::SharedGameRecordManager();
    SetMusicOn(records->GetRecord(kRecordMusicOn, true));
    SetEffectOn(records->GetRecord(kRecordEffectOn, true));
}

void GameAudioManager::SetMusicOn(bool on) {
    AudioManager::SharedAudioManager()->SetMusicOn(on);
    GameRecordManager::SharedGameRecordManager()->SetRecord(kRecordMusicOn, on);
}

void GameAudioManager::SetEffectOn(bool on) {
    AudioManager::SharedAudioManager()->SetEffectOn(on);
    GameRecordManager::SharedGameRecordManager()->SetRecord(kRecordEffectOn, on);
}

bool GameAudioManager::IsMusicOn() const {
    return AudioManager::SharedAudioManager()->IsMusicOn();
}

bool GameAudioManager::IsEffectOn() const {
    return AudioManager::SharedAudioManager()->IsEffectOn();
}

void GameAudioManager::StopMusic() {
    AudioManager::SharedAudioManager()->StopMusic();
}

void GameAudioManager::StopAllEffect() {
    AudioManager::SharedAudioManager()->StopAllEffect();
}

void GameAudioManager::StopAll() {
    StopMusic();
    StopAllEffect();
}
