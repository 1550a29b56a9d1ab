#include "AppInit.h"

#include "AppDelegate.h"
#include "engine/base/Log.h"

void GameApplicationInit() {
    engine::Log::debug("main", "GameApplicationInit: creating the application delegate");
    // The engine owns the delegate from here on (Application::getInstance) and deletes it at exit;
    // a second call must not make a second game.
    if (engine::Application::getInstance()) return;
    new AppDelegate();
}
