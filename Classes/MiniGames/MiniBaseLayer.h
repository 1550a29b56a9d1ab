#pragma once
// The base of the three game scenes: score, play state, the nodes pausing stops, the pause and
// game-over panels with their advertisement decisions, the back key, muting while paused, restart
// and quit.
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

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
