#pragma once
// The mini games' service object and their only link to the host game: the host installs function
// objects here (advertisements, the sound switch, the result of a visit); the scenes reach the host
// through the wrappers. Also the module's sounds on the simple audio engine, the return to the host
// and a few utilities.
#include <functional>
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

// The int the result callback receives.
enum MINI_GAME_RESULT {
    MINI_GAME_RESULT_PLAYED = 0,   // left the list after a game was started in this visit
    MINI_GAME_RESULT_SUCCESS = 1,  // quit a game at or above its target score
    MINI_GAME_RESULT_NONE = 2,     // left the list without starting a game
};

// Rows of musicDatas.
enum EFFECT_MUSIC {
    EFFECT_CAT_MIAO = 0,
    EFFECT_COIN1,
    EFFECT_COIN2,
    EFFECT_DECREASE_TIME,
    EFFECT_INCREASE_TIME,
    EFFECT_ESCAPE,
    EFFECT_HIT1,
    EFFECT_HIT2,
    EFFECT_HIT3,
    EFFECT_HIT4,
    EFFECT_HIT_MOUSE,
    EFFECT_ROPE,
    EFFECT_BUTTON,
    EFFECT_321,
    EFFECT_GO,
    EFFECT_DAMAGE,
    EFFECT_JUNK,
    EFFECT_CAT_BG,
    EFFECT_FISH_BG,
    EFFECT_MOUSE_BG,
    EFFECT_GAME_WIN,
    EFFECT_GAME_OVER,
    EFFECT_MUSIC_COUNT
};

struct _MusicEffect {
    std::string mp3Path;
    std::string oggPath;
    int isMusic;
};

struct _MiniGameData {
    const char *gameName;
    const char *listIcon;
    const char *emptyText;
    const char *titleImage;
    const char *previewImage;
    int targetScore;
};

extern const _MusicEffect musicDatas[EFFECT_MUSIC_COUNT];
constexpr int kMiniGameCount = 3;
extern const _MiniGameData miniGameDatas[kMiniGameCount];

class MiniGTools {
public:
    static MiniGTools *getInstance();

    std::function<bool()> isSoundEnabledCallback;
    std::function<bool()> isNativeAdLoadedCallback;
    std::function<void(const engine::Rect &)> showNativeAdCallback;
    std::function<void()> hideNativeAdCallback;
    std::function<void()> showLoadingNativeAdCallback;
    std::function<bool()> isPopAdLoadedCallback;
    std::function<void()> showPop1Callback;
    std::function<void()> showPop2Callback;
    std::function<void()> confirmPopCallback;
    std::function<void()> showNormalPopAdCallback;
    std::function<void()> hidePopAdCallback;
    std::function<void()> showBannerAdCallback;
    std::function<void()> hideBannerAdCallback;
    std::function<bool()> isRejectPopAndNativeCallback;
    std::function<bool()> isShowRandomPopAvailableCallback;
    std::function<void(int)> resultCallback;

    // The instance is never destroyed; tests empty every member and read the root again.
    void reset();
    const std::string &getRoot() const { return root_; }

    // Host wrappers: an unset member answers false or does nothing.
    bool isSoundEnabled();
    bool isNativeAdLoaded();
    void showNativeAd(engine::Node *node);
    void hideNativeAd();
    void showLoadingNativeAd();
    bool isPopAdLoaded();
    void showPop1();
    void showPop2();
    void showPop2AndConfirm();
    void showNormalPopAd();
    void hidePopAd();
    void showBannerAd();
    void hideBannerAd();
    bool isRejectPopAndNative();
    bool isShowRandomPopAvailable();
    // showPop1, and showPop2 after the delay.
    void showPopAd(float delay);

    void SetResultCallback(const std::function<void(int)> &callback);
    // Ends the visit: sounds stopped, banner hidden, the games' sheets and armatures dropped, the
    // result reported once and the module's scene popped. Later calls before the next entry do nothing.
    void returnGameMainScene(int result);
    // The next visit may end again; loadMiniGame(true) calls it.
    void beginVisit() { visitEnded_ = false; }

    static unsigned int playEffect(int id, bool loop = false);
    static void playBgMusic(int id, bool loop = true);
    static void stopEffect(unsigned int soundId);
    static void stopBgMusic(bool release = false);
    static void stopAllSound();
    static void preloadAllEffect();
    static void unloadAllEffect();

    static std::string intToTime(int seconds);
    engine::Vec2 toWorldPoint(engine::Node *node);
    engine::Rect toWorldRect(engine::Node *node);
    static bool addAnimation(const std::string &prefix, const std::string &name, int count);
    static void removeAnimation(const std::string &name);
    void delayEnableWidget(engine::ui::Widget *widget);

private:
    MiniGTools();

    std::string root_;
    bool visitEnded_ = false;
};

// Layout helpers the module's scenes share. A missing file or widget writes the failed-check line
// and answers null; callers skip what is missing.
namespace MiniUi {
// Loads root + file.
engine::Node *loadLayout(const std::string &root, const std::string &file);
engine::ui::Widget *seek(engine::Node *root, const char *name);
// Fills the window: anchor and position (0, 0), scaled to the window.
void fillWindow(engine::Node *node);
// Writes a text-atlas label with "%d"; a null or non-atlas widget is skipped.
void setNumber(engine::ui::Widget *label, int value);
void setText(engine::ui::Widget *label, const std::string &text);
// Calls the function on touch ended only.
void onEnded(engine::ui::Widget *widget, const std::function<void()> &function);
}  // namespace MiniUi
