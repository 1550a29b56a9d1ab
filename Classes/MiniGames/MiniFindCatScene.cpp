/*
 * Plays a shell game: boxes show where the cat is, trade places, and the player taps the one
 * believed to hold it. After the countdown createBoxWave builds a level, randomSwapeBox and
 * onSwapDone call each other until the level's swaps are done, and playState_ 2 then opens the
 * board for one choice. onChoiceDone starts the next wave after a hit or shows the game-over panel
 * after a miss. A box's target is its slot number, the link between the boxes, _points and the
 * touch test. The timers run on the layer, so pausing stops them.
 */
#include "MiniGames/MiniFindCatScene.h"

#include <algorithm>

#include "MiniGames/MiniGTools.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

// Slot positions of the current level, and the z-order and test order of the slots.
Vec2 _points[4];
// Slots 0 and 1 are the lower ones on the screen and are drawn in front of the upper slots 2 and
// 3.
const int _zOrers[4] = {2, 2, 1, 1};
// Front slots are tested first, so where two boxes overlap the tap goes to the one drawn on top.
const int _checkSeq[4] = {0, 1, 2, 3};

const int kCountdownBoxesTag = 1000;

// Clamps at both ends: level 0 reads the first row, and levels past the table go on with the last
// one.
const _CatLevelData &levelRow(int level) {
    return catLevelDatas[std::min(std::max(level, 1), _levelDataCounts) - 1];
}

}  // namespace

// levelRow picks a row by its position and not by its first number, so the rows must stay in level
// order.
const _CatLevelData catLevelDatas[_levelDataCounts] = {
    {1, 2, 1, 0.75f, 1}, {2, 2, 2, 0.75f, 1}, {3, 2, 3, 0.75f, 1}, {4, 2, 3, 0.75f, 2}, {5, 2, 4, 0.75f, 2},
    {6, 3, 4, 0.5f, 2},  {7, 3, 4, 0.5f, 3},  {8, 3, 5, 0.5f, 3},  {9, 3, 5, 0.5f, 3},  {10, 3, 5, 0.5f, 3},
    {11, 3, 5, 0.5f, 3}, {12, 3, 5, 0.5f, 3}, {13, 3, 5, 0.5f, 3}, {14, 3, 6, 0.5f, 3}, {15, 3, 6, 0.5f, 3},
    {16, 4, 6, 0.3f, 4}, {17, 4, 6, 0.3f, 4}, {18, 4, 6, 0.3f, 4}, {19, 4, 7, 0.3f, 4}, {20, 4, 7, 0.3f, 4},
    {21, 4, 7, 0.3f, 4}, {22, 4, 7, 0.3f, 4}, {23, 4, 7, 0.3f, 4}, {24, 4, 7, 0.3f, 4}, {25, 4, 7, 0.3f, 4},
    {26, 4, 8, 0.3f, 4}, {27, 4, 8, 0.3f, 4}, {28, 4, 8, 0.3f, 4}, {29, 4, 8, 0.3f, 4}, {30, 4, 8, 0.3f, 5},
};

// ---- Box ----

Box *Box::create(const std::string &name, BOXSTATE state) {
    auto *box = new Box();
    // A box that fails to initialise is released at once and null returned. A finished one is
    // autoreleased, so the caller must add it to a parent or retain it.
    if (!box->init(name)) {
        box->release();
        return nullptr;
    }
    box->state_ = state;
    box->autorelease();
    return box;
}

Box::Box() : root_(MiniGTools::getInstance()->getRoot()) {}

Box::~Box() {
    // Stops all playing effects, not just this box's own; clearing a wave therefore cuts off any
    // effect still sounding.
    SimpleAudioEngine::getInstance()->stopAllEffects();
}

void Box::playNow(int movement) {
    getAnimation()->stop();
    getAnimation()->playWithIndex(movement);
}

void Box::playAfter(float delay, int movement) {
    // Without a delay the movement starts in this same call. A delayed one is an action on the
    // box, so stopAllActions would drop it.
    if (delay == 0.0f) {
        playNow(movement);
        return;
    }
    runAction(Sequence::create(
        {DelayTime::create(delay), CallFunc::create([this, movement]() { playNow(movement); })}));
}

void Box::playInitAnimation() {
    // The numbers are positions in the armature's movement list, here and in the two methods
    // below, so that list cannot be reordered without changing them.
    playNow(state_ == BOXSTATE_CAT ? 0 : 1);
}

void Box::playOpenAnimation(float delay) {
    playAfter(delay, state_ == BOXSTATE_CAT ? 4 : 5);
}

void Box::playOpenWrongAnimation(float delay) {
    playAfter(delay, 6);
}

// In the parent's space and centred on the position: a box of 100 by 80 at (300, 200) starts at
// (250, 160). The box's own scale is left out.
Rect Box::collisionRect() const {
    const Size &size = getContentSize();
    return Rect(getPositionX() - size.width * 0.5f, getPositionY() - size.height * 0.5f, size.width,
                size.height);
}

// ---- MiniFindCatScene ----

Scene *MiniFindCatScene::createScene() {
    return createGameScene<MiniFindCatScene>();
}

MiniFindCatScene::MiniFindCatScene() {
    gameIndex_ = 1;
    playState_ = 0;
    // The frames and the armature must be registered before init, which already creates the
    // countdown's boxes.
    preLoadResource();
}

MiniFindCatScene::~MiniFindCatScene() {
    unloadResource();
    MiniGTools::stopAllSound();
}

void MiniFindCatScene::preLoadResource() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(root_ + "FindCat/FindCatAni.plist");
    ArmatureDataManager::getInstance()->addArmatureFileInfo(root_ + "FindCat/FindCatAni.json");
}

// The frames and the armature file go with the return to the host.
void MiniFindCatScene::unloadResource() {}

bool MiniFindCatScene::init() {
    if (!Layer::init()) return false;
    return createUI();
}

bool MiniFindCatScene::createUI() {
    Node *ui = MiniUi::loadLayout(root_, "Mini_Game_FindCat.json");
    // A false here passes through init and makes createGameScene drop the game.
    if (!ui) return false;
    addChild(ui, 0);
    Size win = Director::getInstance()->getWinSize();
    gamePanel_ = MiniUi::seek(ui, "Panel_Game");
    setUpTopBar(ui, gamePanel_);
    if (ui::Widget *bg = MiniUi::seek(ui, "Image_Bg")) {
        bg->setPosition(win.width * 0.5f, win.height * 0.5f);
        bg->setScale(win.width / bg->getContentSize().width, win.height / bg->getContentSize().height);
    }
    levelLabel_ = MiniUi::seek(ui, "Label_Round");
    coinLabel_ = MiniUi::seek(ui, "Label_Coin");
    // An invisible layer that carries the boxes, so a whole wave can be scaled at once.
    board_ = LayerColor::create(Color4B(0, 0, 0, 0));
    board_->setCascadeOpacityEnabled(false);
    addChild(board_, 10);
    // This number is only displayed; the outcome follows the target in the game's miniGameDatas
    // row, so the two have to agree.
    MiniUi::setNumber(MiniUi::seek(ui, "Label_Target"), 20);
    auto *listener = EventListenerTouchOneByOne::create();
    // Touches are passed on, so this listener does not keep them from others.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch *touch, Event *event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // Comes last because it uses the labels and adds the first boxes.
    startGame();
    return true;
}

void MiniFindCatScene::startGame() {
    countdownStep_ = 0;
    level_ = 1;
    score_ = 0;
    // State 1 ignores taps, so the boxes shown during the countdown cannot be chosen.
    playState_ = 1;
    refresh();
    Size win = Director::getInstance()->getWinSize();
    Layer *shown = Layer::create();
    addChild(shown, 9, kCountdownBoxesTag);
    for (float x : {0.25f, 0.75f}) {
        Box *box = Box::create("FindCatAni", BOXSTATE_EMPTY);
        if (!box) {
            Log::error(kGameLogTag, "find the cat: no box armature");
            continue;
        }
        box->setPosition(win.width * x, win.height * 0.4f);
        shown->addChild(box);
    }
    runCountdown(EFFECT_CAT_BG, [this]() { advanceCountdown(); });
}

void MiniFindCatScene::advanceCountdown() {
    ++countdownStep_;
    // Called once per countdown step: the first three calls just count, and the fourth clears the
    // display boxes and starts level 1.
    if (countdownStep_ <= 3) return;
    removeChildByTag(kCountdownBoxesTag);
    createBoxWave();
}

void MiniFindCatScene::createBoxWave() {
    // The old boxes leave the board before the list drops its references; clearing the list alone
    // would leave them on display.
    for (auto it = nodeList_.rbegin(); it != nodeList_.rend(); ++it) {
        if ((*it)->getParent()) (*it)->removeFromParent();
    }
    clearNodeList();
    const _CatLevelData &row = levelRow(level_);
    boxCount_ = row.boxCount;
    swapTime_ = row.swapTime;
    swapTotal_ = row.swapCount;
    Size win = Director::getInstance()->getWinSize();
    float scale = 1.0f;
    if (boxCount_ == 2) {
        _points[0] = Vec2(win.width * 0.25f, win.height * 0.4f);
        _points[1] = Vec2(win.width * 0.75f, win.height * 0.4f);
    } else if (boxCount_ == 3) {
        _points[0] = Vec2(win.width * 0.25f, win.height * 0.2f);
        _points[1] = Vec2(win.width * 0.75f, win.height * 0.2f);
        _points[2] = Vec2(win.width * 0.5f, win.height * 0.6f);
        scale = 0.9f;
    } else {
        _points[0] = Vec2(win.width * 0.2f, win.height * 0.2f);
        _points[1] = Vec2(win.width * 0.8f, win.height * 0.2f);
        _points[2] = Vec2(win.width * 0.2f, win.height * 0.6f);
        _points[3] = Vec2(win.width * 0.8f, win.height * 0.6f);
        scale = 0.8f;
    }
    board_->runAction(ScaleTo::create(0.2f, scale));
    // The remainder gives a slot from 0 to boxCount_ - 1.
    catIndex_ = int(Random::rand48() % boxCount_);
    for (int i = 0; i < boxCount_; ++i) {
        Box *box = Box::create("FindCatAni", i == catIndex_ ? BOXSTATE_CAT : BOXSTATE_EMPTY);
        if (!box) {
            Log::error(kGameLogTag, "find the cat: no box armature for slot %d", i);
            continue;
        }
        box->setPosition(_points[i]);
        // The slot number, not the place in nodeList_, identifies a box from now on, as swaps
        // change it.
        box->setTarget(i);
        board_->addChild(box, _zOrers[i]);
        appendNode(box);
    }
    playState_ = 1;
    catFound_ = false;
    swapsDone_ = 0;
    for (Node *node : nodeList_) static_cast<Box *>(node)->playInitAnimation();
    // Two seconds to see where the cat is before the first swap.
    runAction(Sequence::create({DelayTime::create(2.0f), CallFunc::create([this]() { randomSwapeBox(); })}));
    // From here level_ is one ahead of the wave in play, so code that needs the current row asks
    // for level_ - 1.
    ++level_;
}

// Targets change when a swap starts, so a moving box is found under the slot it is heading for.
// The cast relies on this scene appending nothing but boxes to the list.
Box *MiniFindCatScene::getBoxByIndex(int slot) {
    for (Node *node : nodeList_) {
        auto *box = static_cast<Box *>(node);
        if (box->getTarget() == slot) return box;
    }
    return nullptr;
}

void MiniFindCatScene::randomSwapeBox() {
    const long r = Random::rand48();
    // The first swap moves the cat's box for certain; later ones take any slot. With three boxes a
    // draw of 7 gives slot 1.
    const int a = swapsDone_ == 0 ? catIndex_ : int(r % boxCount_);
    // Drawn again until it differs from a, which needs at least two boxes; with one the loop would
    // not end.
    int b = int(Random::rand48() % boxCount_);
    while (b == a) b = int(Random::rand48() % boxCount_);
    Box *boxA = getBoxByIndex(a);
    Box *boxB = getBoxByIndex(b);
    // The layer's timer and a box's move last equally long, so a move may be unfinished here. Such
    // a box is put straight into its target slot before it sets off again.
    for (Box *box : {boxA, boxB}) {
        if (!box || box->getNumberOfRunningActions() == 0) continue;
        box->stopAllActions();
        box->setPosition(_points[box->getTarget()]);
        box->setLocalZOrder(_zOrers[box->getTarget()]);
    }
    // A missing box: no swap, and the level waits.
    if (!boxA || !boxB) return;
    ++swapsDone_;
    // The slots are exchanged at once and the movement follows, so lookups are right during the
    // swap as well.
    boxA->setTarget(b);
    boxB->setTarget(a);
    boxA->runAction(MoveTo::create(swapTime_, _points[b]));
    boxA->setLocalZOrder(_zOrers[b]);
    boxB->runAction(MoveTo::create(swapTime_, _points[a]));
    boxB->setLocalZOrder(_zOrers[a]);
    runAction(Sequence::create({DelayTime::create(swapTime_), CallFunc::create([this]() { onSwapDone(); })}));
}

void MiniFindCatScene::onSwapDone() {
    // With three swaps due, the first two calls start another and the third opens the board.
    if (swapsDone_ < swapTotal_) {
        randomSwapeBox();
        return;
    }
    playState_ = 2;
    for (Node *node : nodeList_)
        node->runAction(Sequence::create({ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.0f)}));
}

bool MiniFindCatScene::onTouchBegan(Touch *touch, Event *) {
    if (playState_ != 2) return false;
    // Tested in the board's space, so the board's scale about the centre is undone.
    const Vec2 location = board_->convertToNodeSpace(touch->getLocation());
    Box *chosen = nullptr;
    for (int slot : _checkSeq) {
        Box *box = getBoxByIndex(slot);
        if (box && box->collisionRect().containsPoint(location)) {
            chosen = box;
            break;
        }
    }
    // A tap beside the boxes costs nothing: the state stays 2 and the player may try again.
    if (!chosen) return true;
    // Closes the board at once, so a second tap cannot choose another box.
    playState_ = 1;
    chosen->setSelected(true);
    if (chosen->getState() == BOXSTATE_EMPTY)
        chosen->playOpenWrongAnimation(0);
    else
        chosen->playOpenAnimation(0);
    if (chosen->getState() == BOXSTATE_CAT) {
        catFound_ = true;
        MiniGTools::playEffect(EFFECT_CAT_MIAO);
        // Where the box is drawn, in this layer's space.
        const Vec2 from = convertToNodeSpace(board_->convertToWorldSpace(chosen->getPosition()));
        const int stars = levelRow(level_ - 1).starCount;
        for (int i = 0; i < stars; ++i) {
            // A star lands 1.6 s after the tap, ahead of the 2 s timer below, so the points are in
            // before the next wave. Each star adds one point on landing.
            flyStar(from, coinLabel_, 0.5f, true, [this]() {
                if (playState_ == 6) return;
                ++score_;
                refresh();
                MiniGTools::playEffect(EFFECT_COIN1);
            });
        }
    } else {
        MiniGTools::playEffect(EFFECT_JUNK);
        // The other boxes open half a second after the wrong one, which shows where the cat was.
        for (Node *node : nodeList_) {
            auto *box = static_cast<Box *>(node);
            if (!box->getSelected()) box->playOpenAnimation(0.5f);
        }
    }
    runAction(Sequence::create({DelayTime::create(2.0f), CallFunc::create([this]() { onChoiceDone(); })}));
    return true;
}

// A miss ends the round but not always in failure: the panel judges the score, so a player who had
// already reached the target still gets the success view.
void MiniFindCatScene::onChoiceDone() {
    if (catFound_)
        createBoxWave();
    else
        showGameOverPanel();
}

void MiniFindCatScene::refresh() {
    MiniUi::setNumber(levelLabel_, level_);
    MiniUi::setNumber(coinLabel_, score_);
}

void MiniFindCatScene::restartGame() {
    // The base part goes first, to bring the volumes back before this layer is replaced. The new
    // scene starts from level 1 with no points.
    MiniBaseLayer::restartGame();
    Director::getInstance()->replaceScene(createScene());
}

void MiniFindCatScene::pauseMiniGame() {
    MiniBaseLayer::pauseMiniGame();
}

void MiniFindCatScene::resumeMiniGame() {
    MiniBaseLayer::resumeMiniGame();
}
