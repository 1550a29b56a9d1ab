#pragma once
// The base of the three game scenes: score, play state, the nodes pausing stops, the pause and
// game-over panels with their advertisement decisions, the back key, muting while paused, restart
// and quit.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace ui {
class Widget;
}
}  // namespace engine

// Step time of the panels' pop-in.
enum MINI_FORM_SHOW_SPEED {
    MINI_FORM_SHOW_FAST = 0,
    MINI_FORM_SHOW_NORMAL = 1,
    MINI_FORM_SHOW_SLOW = 2,
};

class MiniBaseLayer : public engine::Layer {
public:
    ~MiniBaseLayer() override;

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event *event) override;

    virtual void showPausePanel();
    virtual void showGameOverPanel();
    virtual void resumeGame();
    virtual void restartGame();
    virtual void quitGame();
    virtual void refresh();
    virtual void pauseMiniGame();
    virtual void resumeMiniGame();

    void delayShowNode(engine::Node *node, float delay, int speed);

    int getScore() const { return score_; }
    void setScore(int score) { score_ = score; }
    int getPlayState() const { return playState_; }
    int getUiState() const { return uiState_; }
    int getGameIndex() const { return gameIndex_; }
    const std::vector<engine::Node *> &getNodeList() const { return nodeList_; }

protected:
    MiniBaseLayer();

    // A new scene holding a new, initialised game; a game whose init fails is dropped and the scene
    // stays empty.
    template <typename T>
    static engine::Scene *createGameScene() {
        engine::Scene *scene = engine::Scene::create();
        T *layer = new T();
        if (layer->init()) {
            layer->autorelease();
            scene->addChild(layer);
        } else {
            layer->release();
        }
        return scene;
    }
    // The games' top bar: pinned to the top, its background across the window, the pause button at
    // the right edge opening the pause panel, and that button's world position remembered.
    void setUpTopBar(engine::Node *ui, engine::Node *barParent);

    // The node list retains its nodes.
    void appendNode(engine::Node *node);
    void eraseNode(engine::Node *node);
    void clearNodeList();
    // The running scene, where the panels go (the layer's parent while no scene runs yet).
    engine::Node *panelParent();
    // The panels' shared frame: centred, the board's opacity not cascading, and its two halves moved
    // apart when a native advertisement shows in the board.
    engine::Node *loadPanel(const char *file, bool native, engine::ui::Widget **board);
    // The score at or above the row's target.
    bool reachedTarget() const;

    // The games' start countdown on this layer: four steps of 0.6 s showing 3, 2, 1 and "go" (effect
    // 13, 13, 13, 14; the music starts looped with the first), each followed by the game's advance.
    void runCountdown(int music, const std::function<void()> &advance);
    // A star from a point of this layer to the world position of the label: three draws for the
    // jump, a 0.3 s wait, 0.5 s to the label while shrinking to 0.2, then the landing. With a delay
    // it waits hidden first, then shows (and plays effect 2 when asked).
    void flyStar(const engine::Vec2 &from, engine::Node *label, float delay, bool effectOnShow,
                 const std::function<void()> &landing);
    // A time badge with its label frame flying to the clock the same way (two draws).
    void flyBadge(const engine::Vec2 &from, const std::string &labelFrame, engine::Node *label, float delay,
                  const engine::Vec2 &anchor, const std::function<void()> &landing);

    std::string root_;
    float savedMusicVolume_ = 1.0f;
    float savedEffectsVolume_ = 1.0f;
    int score_ = 0;
    int uiState_ = 0;
    bool audioSaved_ = false;
    int gameIndex_ = 0;
    engine::ui::Widget *gamePanel_ = nullptr;
    engine::Node *pausePanel_ = nullptr;
    engine::Node *gameOverPanel_ = nullptr;
    std::vector<engine::Node *> nodeList_;
    engine::Vec2 pauseButtonPos_;
    int playState_ = 0;

private:
    void restoreVolumes();
    void pauseTargets(bool pause);
};
