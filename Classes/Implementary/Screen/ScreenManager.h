#pragma once
// Switches among the game's screens and holds the current one.
#include "engine/base/Ref.h"

class ScreenManager : public engine::Ref {
public:
    static ScreenManager *SharedSceneManager();

    // The first screen of a launch.
    void GoToLogoScreen();
    // Shutdown: lets go of the screens.
    void Clear();

private:
    ScreenManager() = default;
    ~ScreenManager() override = default;
};
