#pragma once
// Switches among the game's five screens with a fade, every switch after the logo through the
// loading screen, and holds the running one. Each screen opens a fixed list of views; the loading
// view unloads the resources of the screen left and loads those of the next, from the lists here.
#include <functional>
#include <vector>

#include "Implementary/Screen/EGameScreenID.h"
#include "Implementary/Screen/EViewId.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

class GameScreen;
class LoadRes;

// One resource for the loading view to load or unload.
struct LoadingMsg {
    LoadRes *res;
    bool load;
};

class ScreenManager : public engine::Ref {
public:
    static ScreenManager *SharedSceneManager();

    void GoToLogoScreen();
    void GoToLoadingScreen();
    void GoToHomePageScreen();
    void GoToGameSelectScreen();
    void GoToGamePlayScreen();
    // The matching one of the five; other ids do nothing.
    void GoToScreen(int screen_id);
    // Through the loading screen to the target (3, 4 or 5).
    void LoadingAndGoToScreen(int target);

    // The steps of a switch.
    void Begin(int screen_id);
    void CloseRunningLayouts();
    void OpenLayout(EViewId id);
    void CloseLayout(EViewId id);
    // The fade to the new screen, the old one released a fade later; the first switch runs directly.
    void End();

    // The running screen; null before the first switch.
    GameScreen *current_scene() const { return current_scene_; }
    float fade_time() const { return fade_time_; }

    // The resource lists of the loading view: the view's background, its further resources and its
    // layout last, each added once (a later flag wins, the first place stays).
    void GetViewLoadRes(EViewId id, std::vector<LoadingMsg> &list, bool load);
    void GetScreenLoadRes(int screen_id, std::vector<LoadingMsg> &list);
    void GetScreenUnLoadRes(int screen_id, std::vector<LoadingMsg> &list);
    static void AddLoadingMsg(std::vector<LoadingMsg> &list, const LoadingMsg &message);

    // Shutdown: lets go of the running screen.
    void Clear();

    // The id of the running screen (1 logo, 2 loading, 3 home page, 4 game select, 5 game play), set
    // by every switch; 0 before the first. The sound front end picks the screen's music by it.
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
    void SwitchTo(int screen_id, const char *name);
    // The old screen's end: its children go with clean-up, then it is let go.
    void ReleaseLeaving(GameScreen *screen);

    int running_screen_id_ = 0;
    float fade_time_ = 1.4f;
    GameScreen *current_scene_ = nullptr;   // retained
    GameScreen *building_scene_ = nullptr;  // retained between Begin and End
    std::vector<GameScreen *> leaving_scenes_;  // retained until a fade after they were left
    bool in_mini_game_ = false;
    std::function<void()> mini_game_success_;
    std::function<void()> mini_game_other_;
    int mini_game_visit_ = 0;
    bool loading_lent_ = false;
    engine::Node *loading_parent_ = nullptr;    // retained while the view is lent
    engine::Node *mini_game_screen_ = nullptr;  // the covered screen, retained during a visit
};
