#include "Implementary/Screen/ScreenManager.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

ScreenManager *ScreenManager::SharedSceneManager() {
    static ScreenManager instance;
    return &instance;
}

void ScreenManager::GoToLogoScreen() {
    engine::Log::debug(kGameLogTag, "ScreenManager::GoToLogoScreen");
}

void ScreenManager::Clear() {}

void ScreenManager::EnterMiniGame(const std::function<void()> &success, const std::function<void()> &other) {
    engine::Log::debug(kGameLogTag, "ScreenManager::EnterMiniGame");
    in_mini_game_ = true;
    mini_game_success_ = success;
    mini_game_other_ = other;
}

void ScreenManager::HandleMiniGameResult(int result) {
    engine::Log::debug(kGameLogTag, "ScreenManager::HandleMiniGameResult %d", result);
    // Copied: a callback may enter the mini games again and replace the stored ones.
    std::function<void()> callback;
    if (result == 1) {
        callback = mini_game_success_;
    } else if (result == 0 || result == 2) {
        callback = mini_game_other_;
    }
    if (callback) callback();
    in_mini_game_ = false;
}
