#pragma once
// One screen of the game: an engine scene whose one game layer holds the roots of the views it opens.
// Entering the stage opens its views in order; leaving it closes them. It owns the back-key rules
// and the input lock, which shows the lock view's touch-blocking panel.
#include <vector>

#include "Implementary/Screen/EViewId.h"
#include "engine/input/EventKeyboard.h"
#include "engine/scene/Scene.h"

namespace engine {
class Event;
class EventListenerKeyboard;
class Layer;
}  // namespace engine

enum EHandleType { kHandleOpen = 0, kHandleClose = 1 };

struct ViewRecord {
    EViewId id;
    EHandleType type;
};

class GameScreen : public engine::Scene {
public:
    static constexpr int kGameLayerTag = 1;

    // Autoreleased; null when the scene does not initialise.
    static GameScreen *Create(int screen_id);
    ~GameScreen() override;

    int screen_id() const { return screen_id_; }
    int game_layer_tag() const { return game_layer_tag_; }
    void set_game_layer_tag(int tag) { game_layer_tag_ = tag; }
    // The layer the views' roots go into; null before it is added.
    engine::Node *game_layer() const;

    // The views opened on this screen, in order, duplicates kept.
    void AddLayout(EViewId id);
    void AddTranslate(const ViewRecord &record);
    // One close record for every view of the layout list.
    void TranslateCloseAll();
    void ClearLayouts() { layouts_.clear(); }
    void ClearTranslate() { translates_.clear(); }
    const std::vector<EViewId> &layouts() const { return layouts_; }
    const std::vector<ViewRecord> &translates() const { return translates_; }

    // A sticky lock survives every non-forced unlock until a forced one; the flag is this screen's,
    // the panel's visibility the lock view's.
    void LockUi(bool sticky);
    void UnlockUi(bool force);
    // Whether the lock view's panel shows.
    bool IsUiLock() const;
    bool sticky_lock() const { return sticky_lock_; }

    void onEnter() override;
    void onExit() override;

    // The screen manager's running screen while it is on the stage (during a fade too); otherwise the
    // director's running scene when it is a game screen.
    static GameScreen *RunningScreen();

private:
    explicit GameScreen(int screen_id) : screen_id_(screen_id) {}

    void OpenView(EViewId id);
    void OpenBackground();
    void onKeyReleased(engine::EventKeyboard::KeyCode key_code, engine::Event *event);
    void HandleBackKey();

    int screen_id_ = 0;
    int game_layer_tag_ = kGameLayerTag;
    std::vector<EViewId> layouts_;
    std::vector<ViewRecord> translates_;
    engine::EventListenerKeyboard *keyboard_listener_ = nullptr;
    bool sticky_lock_ = false;
};
