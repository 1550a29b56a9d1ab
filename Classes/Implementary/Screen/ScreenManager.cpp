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
