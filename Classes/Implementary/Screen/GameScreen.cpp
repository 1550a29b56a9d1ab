#include "Implementary/Screen/GameScreen.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

GameScreen *GameScreen::Create(int screen_id) {
    GameScreen *screen = new GameScreen(screen_id);
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

void GameScreen::LockUi(bool sticky) {
    if (sticky) sticky_lock_ = true;
    ui_locked_ = true;
    engine::Log::debug(kGameLogTag, "GameScreen::LockUi %s", sticky ? "true" : "false");
}

void GameScreen::UnlockUi(bool force) {
    engine::Log::debug(kGameLogTag, "GameScreen::UnlockUi %s", force ? "true" : "false");
    if (force) {
        sticky_lock_ = false;
    } else if (sticky_lock_) {
        return;
    }
    ui_locked_ = false;
}

GameScreen *GameScreen::RunningScreen() {
    return dynamic_cast<GameScreen *>(engine::Director::getInstance()->getRunningScene());
}
