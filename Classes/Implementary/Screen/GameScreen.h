#pragma once
// One screen of the game: an engine scene with the input lock that views, the economy and the play
// views take while something must not be touched. A shell so far: it keeps the lock itself (the
// lock view's panel comes with the screens) and writes each lock and unlock to the game log.
#include "engine/scene/Scene.h"

class GameScreen : public engine::Scene {
public:
    // Autoreleased.
    static GameScreen *Create(int screen_id);

    int screen_id() const { return screen_id_; }

    // A sticky lock survives every non-forced unlock until a forced one.
    void LockUi(bool sticky);
    void UnlockUi(bool force);
    bool ui_locked() const { return ui_locked_; }
    bool sticky_lock() const { return sticky_lock_; }

    // The running scene when it is a game screen, else null.
    static GameScreen *RunningScreen();

private:
    explicit GameScreen(int screen_id) : screen_id_(screen_id) {}

    int screen_id_ = 0;
    bool ui_locked_ = false;
    bool sticky_lock_ = false;
};
