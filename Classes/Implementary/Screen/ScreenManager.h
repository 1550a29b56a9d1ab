#pragma once
// Switches among the game's screens and holds the current one.
#include <functional>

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

    // Into the mini games: remembers both callbacks (replacing earlier ones) and the mini-game flag.
    // The mini games' own scenes come with their module; until then nothing is pushed.
    void EnterMiniGame(const std::function<void()> &success, const std::function<void()> &other);
    // The mini games' result: 1 runs the success callback, 0 and 2 the other one, any other result
    // neither; then the flag is cleared.
    void HandleMiniGameResult(int result);
    bool in_mini_game() const { return in_mini_game_; }

    // Kept here for the world objects, which write and read them: the prop type of the care tool
    // touched last (-1000 before any) and a mark the tools leave for the pet's slots.
    int touch_prop_type_ = -1000;
    int touch_prop_mark_ = 0;

private:
    ScreenManager() = default;
    ~ScreenManager() override = default;

    int running_screen_id_ = 0;
    bool in_mini_game_ = false;
    std::function<void()> mini_game_success_;
    std::function<void()> mini_game_other_;
};
