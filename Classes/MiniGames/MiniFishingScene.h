#pragma once
// Fishing: a hook swings under the boat; a tap casts it along the rope; fish of nine kinds cross the
// sea in waves; a hooked fish is reeled in and pays coins or takes or gives seconds of the clock.
#include <string>

#include "MiniGames/MiniBaseLayer.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Event;
class Scale9Sprite;
class Scene;
class Touch;
namespace ui {
class Widget;
}
}  // namespace engine

enum FISH_ID {
    FISH_ID_0 = 0,
    FISH_ID_1,
    FISH_ID_2,
    FISH_ID_3,
    FISH_ID_4,
    FISH_ID_5,
    FISH_ID_6,
    FISH_ID_7,
    FISH_ID_8,
};

enum FISH_DIRECTION {
    FISH_DIRECTION_LEFT = 0,   // enters at the right edge
    FISH_DIRECTION_RIGHT = 1,  // enters at the left edge, mirrored
};

struct _FishData {
    int fishId;
    std::string frameName;
    float swimTime;
    int effectType;  // 0 coins, 1 seconds lost, 2 seconds gained
    int effectValue;
    float hookAnchorX;
    float hookAnchorY;
    float hookRotation;
    float reelWeight;
};

constexpr int _fishDataCounts = 9;
extern const _FishData fishLevelDatas[_fishDataCounts];

class Fish : public engine::Sprite {
public:
    // Null when the sprite frame is missing.
    static Fish *create(const std::string &frameName, FISH_ID id);
    // Stops every playing effect, the rope's loop included.
    ~Fish() override;

    virtual FISH_ID getFishID() const { return fishId_; }
    virtual void setFishID(FISH_ID id) { fishId_ = id; }
    virtual FISH_DIRECTION getDirection() const { return direction_; }
    virtual void setDirection(FISH_DIRECTION direction) { direction_ = direction; }
    virtual bool getIsFinishMove() const { return isFinishMove_; }
    virtual void setIsFinishMove(bool finished) { isFinishMove_ = finished; }

private:
    Fish();

    std::string root_;
    FISH_ID fishId_ = FISH_ID_0;
    FISH_DIRECTION direction_ = FISH_DIRECTION_LEFT;
    bool isFinishMove_ = false;
};

class MiniFishingScene : public MiniBaseLayer {
public:
    static constexpr int kCastTag = 1000;
    static constexpr int kReturnTag = 1001;

    static engine::Scene *createScene();
    MiniFishingScene();
    ~MiniFishingScene() override;

    bool init() override;
    void refresh() override;
    void restartGame() override;
    void pauseMiniGame() override;
    void resumeMiniGame() override;
    bool onTouchBegan(engine::Touch *touch, engine::Event *event);

    void preLoadResource();
    void unloadResource();
    void startGame();
    void tick(float dt);
    void createWaveFish(float dt);
    void cunDownTick(float dt);
    void onFishFinishAction(engine::Node *fish);
    void removeFish(engine::Node *fish);
    void removePoolFish(engine::Node *fish);
    void onAddCoinCallback(engine::Node *star);
    void onAddTimeCallback(engine::Node *badge, int seconds);
    void onSubTimeCallback(engine::Node *badge, int seconds);

    int getSecondsLeft() const { return secondsLeft_; }
    void setSecondsLeft(int seconds) { secondsLeft_ = seconds; }
    engine::Scale9Sprite *getRope() const { return rope_; }
    engine::Sprite *getHook() const { return hook_; }
    const engine::Vec2 &getRopeAnchor() const { return ropeAnchor_; }
    int getRopeSoundId() const { return ropeSoundId_; }

private:
    bool createUI();
    void advanceCountdown();
    void restartRopeSound(bool logged);
    void stopRopeSound();
    void resumeRope();
    void catchFish(Fish *fish);
    void resolveCatch();
    void endReturn();
    float placeFish(float height);

    engine::ui::Widget *timeLabel_ = nullptr;
    engine::ui::Widget *coinLabel_ = nullptr;
    int secondsLeft_ = 0;
    int countdownStep_ = 0;
    engine::Sprite *boat_ = nullptr;
    engine::Scale9Sprite *rope_ = nullptr;
    engine::Sprite *hook_ = nullptr;
    engine::Vec2 ropeAnchor_;
    engine::Vec2 dropPoint_;
    int waveCount_ = 0;
    int ropeSoundId_ = -1;
    float lastFishY_ = 0.0f;
    float lastFishHalfHeight_ = 0.0f;
    _FishData caughtRow_{};
};
