/*
 * Ties two types together: a mouse that knows its kind and whether it was struck, and a scene that
 * spawns mice, judges taps and keeps time and score. The scene reads a mouse's kind to price a hit
 * or an escape, and its state to decide whether it can still be struck. Lane geometry is computed
 * once while the board is built and then shared by spawning, hammer placement and hit tests.
 */
#pragma once
// Hit the mouse: mice run up four lanes towards the house; a tap moves the hammer to that lane and
// strikes; a mouse inside the lane's strike zone pays stars, one that escapes costs seconds.
#include <string>
#include <vector>

#include "MiniGames/MiniBaseLayer.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureAnimation.h"
#include "engine/base/Rect.h"

namespace engine {
class Event;
class ParticleBatchNode;
class Scene;
class Touch;
namespace ui {
class Widget;
}
}  // namespace engine

// The values serve as indexes into the table of kinds in the source file, so order and numbering
// must match its rows.
enum MOUSE {
    MOUSE_STRAIGHT = 0,
    MOUSE_ZIGZAG = 1,
    MOUSE_FAST = 2,
};

// A mouse starts in RUN and the scene moves it to HIT once; nothing in the scene sets it back.
enum MOUSESTATE {
    MOUSESTATE_RUN = 0,
    MOUSESTATE_HIT = 1,
};

class Mouse : public engine::Armature {
public:
    // Null when the armature cannot be made.
    static Mouse *create(const std::string &name, MOUSE type);
    // Stops every playing effect: a mouse leaving the board silences what still plays.
    ~Mouse() override;

    virtual MOUSE getMouse() const { return type_; }
    virtual void setMouse(MOUSE type) { type_ = type; }
    virtual MOUSESTATE getState() const { return state_; }
    virtual void setState(MOUSESTATE state) { state_ = state; }

    void playRunAnimation();
    void playDieAnimation();
    engine::Rect collisionRect() const;

private:
    // Private, so mice come from create, which also handles the reference count.
    Mouse();
    void playMovement(int index);

    std::string root_;
    MOUSE type_ = MOUSE_STRAIGHT;
    MOUSESTATE state_ = MOUSESTATE_RUN;
};

class MiniHitMouseScene : public MiniBaseLayer {
public:
    static engine::Scene *createScene();
    MiniHitMouseScene();
    ~MiniHitMouseScene() override;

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
    void createMouseWave(float dt);
    void hitCheck();
    void onMouseFinishAction(engine::Node *mouse);
    void removeMouse(engine::Node *mouse);
    void movementCallback(engine::Armature *armature, engine::MovementEventType type, const std::string &id);

    int getSecondsLeft() const { return secondsLeft_; }
    void setSecondsLeft(int seconds) { secondsLeft_ = seconds; }
    int getSelectedLane() const { return selectedLane_; }
    // No range check: k must be 0 to 4, as four lanes have five edges.
    float getLaneEdge(int k) const { return laneEdges_[k]; }
    // No range check: lane must be 0 to 3, so the -1 of an unset selection must not be passed in.
    float getLaneCentre(int lane) const { return laneCentres_[lane]; }
    engine::Armature *getHammer() const { return hammer_; }
    float getBoardHeight() const { return boardHeight_; }
    void setBoardHeight(float height) { boardHeight_ = height; }

private:
    bool createUI();
    void advanceCountdown();

    engine::ui::Widget *timeLabel_ = nullptr;
    engine::ui::Widget *coinLabel_ = nullptr;
    float boardHeight_ = 0.0f;
    float laneWidth_ = 0.0f;
    float laneEdges_[5] = {};
    float laneCentres_[4] = {};
    engine::Rect laneHitRects_[4];
    int waveCount_ = 0;
    int countdownStep_ = 0;
    // Stays -1 from the start of a round until the first tap inside the lanes.
    int selectedLane_ = -1;
    int secondsLeft_ = 0;
    // Lanes taken by the current wave only; each new wave empties it.
    std::vector<int> waveLanes_;
    // Not retained here: the hammer lives as a child of the scene, and stays null if its armature
    // could not be made.
    engine::Armature *hammer_ = nullptr;
    engine::ParticleBatchNode *burstBatch_ = nullptr;
    engine::ParticleBatchNode *starBatch_ = nullptr;
};
