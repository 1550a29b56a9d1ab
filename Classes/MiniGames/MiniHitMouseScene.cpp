/*
 * Builds the four-lane board, then runs a timed round on it: a countdown starts one timer that
 * takes off seconds and another that sends out waves of mice. Each mouse carries an action
 * sequence ending in the escape handler, while a tap picks a lane and strikes the running mice
 * whose box meets that lane's hit rectangle. Both ways out, struck or escaped, end in removeMouse,
 * which takes the mouse off the scene tree and the shared node list. Score and remaining seconds
 * are plain counters that refresh copies to the labels, and the round ends on the first tick that
 * finds no seconds left.
 */
#include "MiniGames/MiniHitMouseScene.h"

#include <algorithm>

#include "MiniGames/MiniGTools.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ParticleBatchNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

// One row of figures per kind of mouse: the movement indexes to run and to die, the stars a hit
// pays and the seconds an escape costs.
struct MouseKind {
    int runMovement;
    int dieMovement;
    int stars;
    int seconds;
    const char *badge;
};

// Indexed directly by the MOUSE value, so rows must stay in enum order. A MOUSE_FAST escape, for
// example, reads row 2 and costs 10 seconds, while hitting it pays 3 stars.
const MouseKind kMouseKinds[3] = {
    {6, 7, 1, 2, "ani_suzi_2s.png"},
    {2, 3, 2, 5, "ani_suzi_5s.png"},
    {4, 5, 3, 10, "ani_suzi_10s.png"},
};

const char *const kBurstFile = "HitMouse/effect_dalaoshu_bao_add.plist";
const char *const kSprayFile = "HitMouse/effect_dalaoshu_star.plist";

}  // namespace

// ---- Mouse ----

Mouse *Mouse::create(const std::string &name, MOUSE type) {
    auto *mouse = new Mouse();
    // The object is not yet autoreleased here, so a failed init has to give back the reference
    // from new by hand.
    if (!mouse->init(name)) {
        mouse->release();
        return nullptr;
    }
    mouse->type_ = type;
    mouse->autorelease();
    return mouse;
}

Mouse::Mouse() : root_(MiniGTools::getInstance()->getRoot()) {}

Mouse::~Mouse() {
    SimpleAudioEngine::getInstance()->stopAllEffects();
}

// Clears the movement callback after starting the clip, so a caller that wants to hear about its
// end must set its own callback afterwards, as hitCheck does.
void Mouse::playMovement(int index) {
    getAnimation()->stop();
    getAnimation()->playWithIndex(index);
    getAnimation()->setMovementEventCallFunc(nullptr);
}

void Mouse::playRunAnimation() {
    playMovement(kMouseKinds[type_].runMovement);
}

void Mouse::playDieAnimation() {
    playMovement(kMouseKinds[type_].dieMovement);
}

// Gives a box smaller than the artwork, in the parent's space. For a 100 by 100 mouse at (200,
// 600) it runs from 175 to 225 across and from 570 to 620 upwards, so it sits slightly below the
// position.
Rect Mouse::collisionRect() const {
    const Size &size = getContentSize();
    return Rect(getPositionX() - 0.25f * size.width, getPositionY() - 0.3f * size.height, 0.5f * size.width,
                0.5f * size.height);
}

// ---- MiniHitMouseScene ----

Scene *MiniHitMouseScene::createScene() {
    return createGameScene<MiniHitMouseScene>();
}

MiniHitMouseScene::MiniHitMouseScene() {
    gameIndex_ = 0;
    playState_ = 0;
    // Frames and armature data have to be registered before init, because createUI makes the
    // hammer from that armature by name.
    preLoadResource();
}

MiniHitMouseScene::~MiniHitMouseScene() {
    waveLanes_.clear();
    unloadResource();
    MiniGTools::stopAllSound();
}

void MiniHitMouseScene::preLoadResource() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(root_ + "HitMouse/hitmouse.plist");
    ArmatureDataManager::getInstance()->addArmatureFileInfo(root_ + "HitMouse/HitMouseAni.json");
}

// The frames and the armature file go with the return to the host.
void MiniHitMouseScene::unloadResource() {}

bool MiniHitMouseScene::init() {
    if (!Layer::init()) return false;
    return createUI();
}

// Lays out the board from the loaded widgets and then starts the round, so everything startGame
// uses must be ready by its last lines. Only a missing layout makes it fail; most single widgets
// are checked and skipped when absent.
bool MiniHitMouseScene::createUI() {
    Node *ui = MiniUi::loadLayout(root_, "Mini_Game_HitMouse.json");
    if (!ui) return false;
    addChild(ui, 0);
    Size win = Director::getInstance()->getWinSize();
    gamePanel_ = MiniUi::seek(ui, "Panel_Game");
    setUpTopBar(ui, gamePanel_);
    ui::Widget *house = MiniUi::seek(ui, "Image_House");
    if (house) {
        house->setPositionX(win.width * 0.5f);
        house->setScaleX(win.width / house->getContentSize().width);
    }
    if (ui::Widget *bg = MiniUi::seek(ui, "Image_Bg")) {
        bg->setScaleX(win.width / bg->getContentSize().width);
        boardHeight_ = bg->getContentSize().height;
    }
    // Waits until the background has given boardHeight_, since the house fills the rest of the
    // window above it. With a window 960 high and a board of 700, the house is scaled to a height
    // of 260.
    if (house) {
        house->setPositionY(win.height);
        house->setScale(win.width / house->getContentSize().width,
                        (win.height - boardHeight_) / house->getContentSize().height);
    }
    if (ui::Widget *line = MiniUi::seek(ui, "Image_Line")) {
        line->setPositionX(win.width * 0.5f);
        line->setScaleX(win.width / line->getContentSize().width);
    }
    ui::Widget *board = MiniUi::seek(ui, "Image_Board");
    if (board) board->setPositionX(win.width * 0.5f);
    hammer_ = Armature::create("HitMouseAni");
    if (hammer_) {
        hammer_->setPosition(win.width * 0.5f, boardHeight_ + 10);
        addChild(hammer_, 8);
        hammer_->getAnimation()->playWithIndex(1);
    }
    // Lanes split the board into quarters, or the window when there is no board. A board 640 wide
    // centred at 320 gives lanes of 160, edges at 0, 160, 320, 480 and 640, and centres at 80,
    // 240, 400 and 560.
    laneWidth_ = board ? board->getContentSize().width * 0.25f : win.width * 0.25f;
    const float left = (board ? board->getPositionX() : win.width * 0.5f) - 2 * laneWidth_;
    for (int k = 0; k < 5; ++k) laneEdges_[k] = left + float(k) * laneWidth_;
    for (int k = 0; k < 4; ++k) {
        laneCentres_[k] = laneEdges_[k] + laneWidth_ * 0.5f;
        // The strike zone of every lane is the same band, from 540 to 640 upwards; only its
        // horizontal place differs.
        laneHitRects_[k] = Rect(laneEdges_[k], 540, laneWidth_, 100);
    }
    timeLabel_ = MiniUi::seek(ui, "Label_Time");
    coinLabel_ = MiniUi::seek(ui, "Label_Coin");
    MiniUi::setNumber(MiniUi::seek(ui, "Label_Target"), 40);
    // Pairs hold the addresses of the two batch members, so the loop can fill them in. A throwaway
    // system is created just to learn the texture that the batch must share with the systems
    // hitCheck adds later.
    for (auto entry : {std::make_pair(&burstBatch_, kBurstFile), std::make_pair(&starBatch_, kSprayFile)}) {
        ParticleSystem *system = ParticleSystem::create(root_ + entry.second);
        *entry.first = ParticleBatchNode::createWithTexture(system ? system->getTexture() : nullptr, 500);
        addChild(*entry.first, 9);
    }
    auto *listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch *touch, Event *event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    startGame();
    return true;
}

// Resets the counters before the countdown begins, so the labels already show 120 seconds and no
// score while it runs. No timer is scheduled yet; advanceCountdown does that.
void MiniHitMouseScene::startGame() {
    selectedLane_ = -1;
    waveCount_ = 0;
    secondsLeft_ = 120;
    score_ = 0;
    countdownStep_ = 0;
    refresh();
    playState_ = 0;
    runCountdown(EFFECT_MOUSE_BG, [this]() { advanceCountdown(); });
}

// Counts its own calls: the third sets playState_ to 2, and the fourth starts the timers. Earlier
// calls only move the counter.
void MiniHitMouseScene::advanceCountdown() {
    ++countdownStep_;
    // The "go" shows in this same instant.
    if (countdownStep_ == 3) playState_ = 2;
    if (countdownStep_ <= 3) return;
    // Dropping old timers first keeps one of each running, whatever was scheduled before.
    unschedule(schedule_selector(&MiniHitMouseScene::tick));
    unschedule(schedule_selector(&MiniHitMouseScene::createMouseWave));
    schedule(schedule_selector(&MiniHitMouseScene::tick), 1.0f);
    schedule(schedule_selector(&MiniHitMouseScene::createMouseWave), 4.0f);
    // The repeating timer fires first after four seconds, so the opening wave is sent by hand.
    createMouseWave(0);
}

// Escapes also lower secondsLeft_, but the round is closed only here. If an escape brings it to 0,
// the game over panel appears at the next tick.
void MiniHitMouseScene::tick(float) {
    secondsLeft_ = std::max(secondsLeft_ - 1, 0);
    refresh();
    if (secondsLeft_ > 0) return;
    unschedule(schedule_selector(&MiniHitMouseScene::tick));
    unschedule(schedule_selector(&MiniHitMouseScene::createMouseWave));
    showGameOverPanel();
}

void MiniHitMouseScene::createMouseWave(float) {
    int count = 1;
    // A second mouse is possible on waves 4, 8, 12 and so on, and then only half the time; the
    // count starts at 0, and wave 0 is excluded explicitly.
    if (waveCount_ > 0 && waveCount_ % 4 == 0 && Random::rand48() % 2 == 1) count = 2;
    waveLanes_.clear();
    const float distance = boardHeight_ + 150;
    for (int i = 0; i < count; ++i) {
        MOUSE type = MOUSE_STRAIGHT;
        // The first four waves hold straight runners only. After that a draw of 0 to 49 stays
        // straight, 50 to 79 zigzags and 80 to 99 is fast.
        if (waveCount_ > 3) {
            const long r = Random::rand48() % 100;
            type = r < 50 ? MOUSE_STRAIGHT : r < 80 ? MOUSE_ZIGZAG : MOUSE_FAST;
        }
        Mouse *mouse = Mouse::create("HitMouseAni", type);
        if (!mouse) {
            Log::error(kGameLogTag, "hit the mouse: no mouse armature");
            continue;
        }
        mouse->playRunAnimation();
        int lane = int(Random::rand48() % 4);
        // Draws again until the lane is free within this wave. It ends because a wave has at most
        // two mice for four lanes.
        while (std::find(waveLanes_.begin(), waveLanes_.end(), lane) != waveLanes_.end())
            lane = int(Random::rand48() % 4);
        waveLanes_.push_back(lane);
        mouse->setPosition(laneCentres_[lane], -100);
        // The second mouse starts 0.2 to 1.19 seconds after the first, so a pair does not run
        // level.
        const float delay = i == 0 ? 0.0f : float(Random::rand48() % 100) / 100.0f + 0.2f;
        FiniteTimeAction *run = nullptr;
        if (type == MOUSE_STRAIGHT) {
            run = MoveBy::create(6.0f, Vec2(0, distance));
        } else if (type == MOUSE_FAST) {
            run = MoveBy::create(1.5f, Vec2(0, distance));
        } else {
            // The zigzag turns somewhere from half to just under three quarters of the board
            // height. A spread below 1 would make the remainder divide by zero, hence the guard.
            const int spread = int(boardHeight_ * 0.25f);
            const float up = boardHeight_ * 0.5f + (spread < 1 ? 0.0f : float(Random::rand48() % spread));
            float side = Random::rand48() % 2 == 1 ? 1.0f : -1.0f;
            // Outer lanes override the random side, because a sideways step the other way would
            // leave the board.
            if (lane == 0) side = 1.0f;
            if (lane == 3) side = -1.0f;
            // All three legs share one speed, distance / 3 per second. With distance 900, up 450
            // and lanes of 150, they last 1.5, 0.5 and 1.5 seconds.
            run =
                Sequence::create({MoveBy::create(up / distance * 3.0f, Vec2(0, up)),
                                  MoveBy::create(laneWidth_ / distance * 3.0f, Vec2(side * laneWidth_, 0)),
                                  MoveBy::create((distance - up) / distance * 3.0f, Vec2(0, distance - up))});
        }
        if (gamePanel_)
            gamePanel_->addChild(mouse, 3);
        else
            addChild(mouse, 3);
        // The final call reports an escape. It runs only if the sequence is left to finish, so a
        // hit must stop the actions.
        mouse->runAction(
            Sequence::create({DelayTime::create(delay), run,
                              CallFuncN::create([this](Node *node) { onMouseFinishAction(node); })}));
        appendNode(mouse);
    }
    ++waveCount_;
}

bool MiniHitMouseScene::onTouchBegan(Touch *touch, Event *) {
    const float x = touch->getLocation().x;
    // A tap beside the lanes is still claimed but neither moves the hammer nor strikes.
    if (x < laneEdges_[0] || x > laneEdges_[4]) return true;
    int lane = 3;
    // Finds the first inner edge to the right of the tap; with none, lane 3 stands. A tap exactly
    // on an inner edge counts for the lane to its right.
    for (int k = 1; k < 4; ++k) {
        if (x < laneEdges_[k]) {
            lane = k - 1;
            break;
        }
    }
    selectedLane_ = lane;
    if (hammer_) hammer_->setPositionX(laneCentres_[lane]);
    hitCheck();
    return true;
}

// Tests every running mouse against the chosen lane, so one strike can hit several. Each running
// mouse outside the zone plays the lane's miss sound, EFFECT_HIT1 plus the lane number.
void MiniHitMouseScene::hitCheck() {
    if (hammer_) hammer_->getAnimation()->playWithIndex(0);
    if (selectedLane_ < 0) return;
    // Works on a reversed copy of the node list, so a change to that list during the loop cannot
    // upset the iteration.
    std::vector<Node *> mice(nodeList_.rbegin(), nodeList_.rend());
    for (Node *node : mice) {
        auto *mouse = static_cast<Mouse *>(node);
        if (mouse->getState() != MOUSESTATE_RUN) continue;
        if (!laneHitRects_[selectedLane_].intersectsRect(mouse->collisionRect())) {
            MiniGTools::playEffect(EFFECT_HIT1 + selectedLane_);
            continue;
        }
        // Cancels the run together with its closing escape call; otherwise a struck mouse would
        // also cost seconds. The new state keeps later taps from paying for it again while it
        // dies.
        mouse->stopAllActions();
        mouse->setState(MOUSESTATE_HIT);
        mouse->playDieAnimation();
        // Has to follow playDieAnimation, which clears this callback. Without it the mouse would
        // stay on the board after its death clip.
        mouse->getAnimation()->setMovementEventCallFunc(
            [this](Armature *armature, MovementEventType type, const std::string &id) {
                movementCallback(armature, type, id);
            });
        MiniGTools::playEffect(EFFECT_HIT_MOUSE);
        const Vec2 at = mouse->getPosition();
        for (auto entry : {std::make_pair(burstBatch_, kBurstFile), std::make_pair(starBatch_, kSprayFile)}) {
            ParticleSystem *system = ParticleSystem::create(root_ + entry.second);
            if (!system) continue;
            system->setPosition(at);
            system->setAutoRemoveOnFinish(true);
            entry.first->addChild(system);
        }
        MiniGTools::playEffect(EFFECT_COIN2);
        for (int i = 0; i < kMouseKinds[mouse->getMouse()].stars; ++i) {
            flyStar(at, coinLabel_, 0.0f, false, [this]() {
                // The score grows in this callback, not at the strike, one star at a time. Once
                // playState_ is 6, a star still under way no longer counts.
                if (playState_ == 6) return;
                ++score_;
                refresh();
                MiniGTools::playEffect(EFFECT_COIN1);
            });
        }
    }
}

void MiniHitMouseScene::movementCallback(Armature *armature, MovementEventType type, const std::string &) {
    if (type == MovementEventType::COMPLETE) removeMouse(armature);
}

void MiniHitMouseScene::onMouseFinishAction(Node *node) {
    auto *mouse = static_cast<Mouse *>(node);
    MiniGTools::playEffect(EFFECT_ESCAPE);
    const MouseKind &kind = kMouseKinds[mouse->getMouse()];
    // Copied out so the later callback holds a plain number and needs nothing from the mouse,
    // which is removed below.
    const int seconds = kind.seconds;
    flyBadge(mouse->getPosition(), kind.badge, timeLabel_, 0.0f, Vec2(1.0f, 0.5f), [this, seconds]() {
        secondsLeft_ = std::max(secondsLeft_ - seconds, 0);
        refresh();
        MiniGTools::playEffect(EFFECT_DECREASE_TIME);
    });
    removeMouse(mouse);
}

void MiniHitMouseScene::removeMouse(Node *mouse) {
    // Held until both the scene and the node list have let go.
    mouse->retain();
    mouse->removeFromParentAndCleanup(true);
    eraseNode(mouse);
    mouse->release();
}

void MiniHitMouseScene::refresh() {
    MiniUi::setText(timeLabel_, MiniGTools::intToTime(secondsLeft_));
    MiniUi::setNumber(coinLabel_, score_);
}

void MiniHitMouseScene::restartGame() {
    MiniBaseLayer::restartGame();
    // Starts over with a wholly new scene instead of resetting this one.
    Director::getInstance()->replaceScene(createScene());
}

void MiniHitMouseScene::pauseMiniGame() {
    MiniBaseLayer::pauseMiniGame();
}

void MiniHitMouseScene::resumeMiniGame() {
    MiniBaseLayer::resumeMiniGame();
}
