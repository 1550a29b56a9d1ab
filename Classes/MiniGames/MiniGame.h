#pragma once
// The mini games' list, and the module's entry point for the host.
#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
}

class MiniGame : public engine::Layer {
public:
    // The first scene of a visit (the loading scene). With reset, "HAS_RUN_MINIGAME" goes back to
    // false and is flushed: the host's entry.
    static engine::Scene *loadMiniGame(bool reset);
    static engine::Scene *createScene();
    static MiniGame *create();
    ~MiniGame() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event *event) override;

    void onListItemClick(engine::Ref *sender, engine::ui::Widget::TouchEventType type);
    void onQuitMiniGameClick(engine::Ref *sender, engine::ui::Widget::TouchEventType type);

private:
    MiniGame();
    void createUI();
    // 0 when a game was started during this visit, else 2.
    static int visitResult();

    std::string root_;
};
