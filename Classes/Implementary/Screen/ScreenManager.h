#pragma once
// Switches among the game's screens and holds the current one.
#include <functional>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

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

    // Into the mini games: the flag set, the loading view lent, all sound stopped, both callbacks
    // stored (replacing earlier ones), the mini games' first scene pushed over the running screen.
    void EnterMiniGame(const std::function<void()> &success, const std::function<void()> &other);
    // The same with a success of its own: the coins of economy entry 83 shown and paid as progress.
    // The first callback is not used.
    void EnterMiniGameForCoin(const std::function<void()> &ignored, const std::function<void()> &other);
    // No caller; they do nothing.
    void EnterMiniGameForItem(int shop_item, const std::function<void()> &success,
                              const std::function<void()> &other);
    void ExitMiniGame();
    // The mini games' result handled now: the music switch again, 1 runs the success callback, 0
    // and 2 the other one, any other result neither; then the loading view back and the flag cleared.
    void HandleMiniGameResult(int result);
    bool in_mini_game() const { return in_mini_game_; }
    // The loading view's root lent to the running screen while the mini games run, and given back.
    void BorrowLoadingView();
    void ReverLoadingView();
    // The 14 host callbacks of the mini games' service object; the constructor installs them, a
    // test that emptied the service object installs them again.
    void InstallMiniGameCallbacks();

    // Kept here for the world objects, which write and read them: the prop type of the care tool
    // touched last (-1000 before any) and a mark the tools leave for the pet's slots.
    int touch_prop_type_ = -1000;
    int touch_prop_mark_ = 0;

private:
    ScreenManager();
    ~ScreenManager() override = default;
    // The module's result callback: both callbacks are taken out now and handled on the covered
    // screen one frame after the pop at the earliest.
    void OnMiniGameResult(int visit, int result);
    // Only the visit still running clears the flag and takes the loading view back.
    void FinishMiniGame(int visit, int result, const std::function<void()> &success,
                        const std::function<void()> &other);
    void ReleaseMiniGameHolds();

    int running_screen_id_ = 0;
    bool in_mini_game_ = false;
    std::function<void()> mini_game_success_;
    std::function<void()> mini_game_other_;
    int mini_game_visit_ = 0;
    bool loading_lent_ = false;
    engine::Node *loading_parent_ = nullptr;    // retained while the view is lent
    engine::Node *mini_game_screen_ = nullptr;  // the covered screen, retained during a visit
};
