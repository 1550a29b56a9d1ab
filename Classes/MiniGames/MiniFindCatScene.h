#pragma once
// Find the cat: a cat hides in one of two to four boxes, the boxes swap places, the player taps the
// box with the cat. Thirty levels of more boxes and faster swaps; the first wrong guess ends the game.
#include <string>

#include "MiniGames/MiniBaseLayer.h"
#include "engine/anim/Armature.h"
#include "engine/base/Rect.h"

namespace engine {
class Event;
class LayerColor;
class Scene;
class Touch;
namespace ui {
class Widget;
}
}  // namespace engine

enum BOXSTATE {
    BOXSTATE_CAT = 0,
    BOXSTATE_EMPTY = 1,
};

struct _CatLevelData {
    int level;
    int boxCount;
    int swapCount;
    float swapTime;
    int starCount;
};

constexpr int _levelDataCounts = 30;
extern const _CatLevelData catLevelDatas[_levelDataCounts];

class Box : public engine::Armature {
public:
    // Null when the armature cannot be made.
    static Box *create(const std::string &name, BOXSTATE state);
    // Stops every playing effect: a new level, the end of the countdown and leaving all silence them.
    ~Box() override;

    virtual BOXSTATE getState() const { return state_; }
    virtual void setState(BOXSTATE state) { state_ = state; }
    virtual int getTarget() const { return target_; }
    virtual void setTarget(int target) { target_ = target; }
    virtual bool getSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }

    void playInitAnimation();
    void playOpenAnimation(float delay);
    void playOpenWrongAnimation(float delay);
    // The box's rectangle around its position, in its parent's space.
    engine::Rect collisionRect() const;

private:
    Box();
    void playNow(int movement);
    void playAfter(float delay, int movement);

    std::string root_;
    BOXSTATE state_ = BOXSTATE_EMPTY;
    int target_ = 0;
    bool selected_ = false;
};

class MiniFindCatScene : public MiniBaseLayer {
public:
    static engine::Scene *createScene();
    MiniFindCatScene();
    ~MiniFindCatScene() override;

    bool init() override;
    void refresh() override;
    void restartGame() override;
    void pauseMiniGame() override;
    void resumeMiniGame() override;
    bool onTouchBegan(engine::Touch *touch, engine::Event *event);

    void preLoadResource();
    void unloadResource();
    void startGame();
    void createBoxWave();
    void randomSwapeBox();
    Box *getBoxByIndex(int slot);

    engine::LayerColor *getBoard() const { return board_; }
    int getLevel() const { return level_; }

private:
    bool createUI();
    void advanceCountdown();
    void onSwapDone();
    void onChoiceDone();

    engine::ui::Widget *levelLabel_ = nullptr;
    engine::ui::Widget *coinLabel_ = nullptr;
    int countdownStep_ = 0;
    int level_ = 1;
    int boxCount_ = 2;
    float swapTime_ = 1.0f;
    int swapTotal_ = 1;
    int swapsDone_ = 0;
    bool catFound_ = false;
    int catIndex_ = 0;
    engine::LayerColor *board_ = nullptr;
};
