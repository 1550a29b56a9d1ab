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

    // The id of the running screen (1 logo, 2 loading, 3 home page, 4 game select, 5 game play);
    // 0 while none runs. The sound front end picks the screen's music by it.
    int running_screen_id() const { return running_screen_id_; }
    void set_running_screen_id(int id) { running_screen_id_ = id; }

private:
    ScreenManager() = default;
    ~ScreenManager() override = default;

    int running_screen_id_ = 0;
};
