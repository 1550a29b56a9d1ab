/*
 * Runs a timed fishing round in which a rope swings under a boat, a tap casts the hook along it,
 * and a caught fish pays out coins or changes the clock. Scheduled callbacks do the work: one
 * spawns waves of fish, one counts down the seconds, and a per-frame tick fits the rope to the
 * hook, tests for hits and clears fish that have swum across. playState_ ties them together: 0
 * until the countdown ends, 1 while a cast is allowed, 2 while the hook is out. caughtRow_ carries
 * the caught fish's data from the hit to the payout at the boat.
 */
#include "MiniGames/MiniFishingScene.h"

#include <algorithm>
#include <cmath>

#include "MiniGames/MiniGTools.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animate.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ParticleBatchNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

// A placement that keeps colliding with the last fish stops redrawing here and keeps the last draw.
const int kMaxRedraws = 16;

// Maps a draw from 0 to 99 to a fish through cumulative limits, so the gap between two limits is
// the chance in percent: 10 to 29 gives FISH_ID_1, a 20% chance, while FISH_ID_8 gets the last 5%.
// The result indexes fishLevelDatas, so a new kind needs both a limit here and a row there.
FISH_ID kindFor(long r) {
    if (r < 10) return FISH_ID_0;
    if (r < 30) return FISH_ID_1;
    if (r < 40) return FISH_ID_2;
    if (r < 50) return FISH_ID_3;
    if (r < 55) return FISH_ID_4;
    if (r < 70) return FISH_ID_5;
    if (r < 80) return FISH_ID_6;
    if (r < 95) return FISH_ID_7;
    return FISH_ID_8;
}

}  // namespace

// Rows are looked up by position, with the fish id as index, so row n must hold id n. Effect type
// 0 pays the value in coins, 1 takes that many seconds off the clock and 2 adds them. For types 1
// and 2 the value must be 5 or 10, since the badge art exists in just those two forms.
const _FishData fishLevelDatas[_fishDataCounts] = {
    {0, "fishing_ani_fiah_01.png", 12.0f, 0, 2, 0.1f, 0.3f, 90, 1.0f},
    {1, "fishing_ani_fiah_02.png", 15.0f, 0, 1, 0.1f, 0.3f, 90, 1.0f},
    {2, "fishing_ani_fiah_03.png", 9.0f, 0, 2, 0.4f, 0.9f, 0, 1.0f},
    {3, "fishing_ani_fiah_04.png", 12.0f, 1, 5, 0.1f, 0.2f, 90, 1.0f},
    {4, "fishing_ani_fiah_05.png", 7.5f, 1, 10, 0.1f, 0.2f, 90, 1.0f},
    {5, "fishing_ani_fiah_06.png", 10.5f, 2, 5, 0.1f, 0.2f, 90, 1.0f},
    {6, "fishing_ani_fiah_07.png", 7.5f, 2, 10, 0.1f, 0.2f, 90, 1.0f},
    {7, "fishing_ani_fiah_08.png", 6.0f, 0, 3, 0.4f, 0.9f, 0, 1.0f},
    {8, "fishing_ani_fiah_09.png", 4.5f, 0, 7, 0.1f, 0.4f, 90, 2.0f},
};

// ---- Fish ----

Fish *Fish::create(const std::string &frameName, FISH_ID id) {
    auto *fish = new Fish();
    // The frame is looked up first, so a name that is not in the cache gives null, and the
    // half-built fish is released here.
    if (!SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName) ||
        !fish->initWithSpriteFrameName(frameName)) {
        fish->release();
        return nullptr;
    }
    fish->fishId_ = id;
    // The caller gets an autoreleased fish and has to add it to a parent or retain it to keep it.
    fish->autorelease();
    return fish;
}

Fish::Fish() : root_(MiniGTools::getInstance()->getRoot()) {}

Fish::~Fish() {
    SimpleAudioEngine::getInstance()->stopAllEffects();
}

// ---- MiniFishingScene ----

Scene *MiniFishingScene::createScene() {
    return createGameScene<MiniFishingScene>();
}

MiniFishingScene::MiniFishingScene() {
    gameIndex_ = 2;
    playState_ = 0;
    // Loading belongs in the constructor because init() builds the boat and hook from frame names
    // that must already be in the cache.
    preLoadResource();
}

MiniFishingScene::~MiniFishingScene() {
    unloadResource();
    MiniGTools::stopAllSound();
}

// The two animation names registered here are the keys createWaveFish() uses for the markers on
// time-changing fish, so they have to change together.
void MiniFishingScene::preLoadResource() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(root_ + "Fishing/Fishing.plist");
    MiniGTools::addAnimation("fish_ani_zengyi_", "ANI_ZENGYI", 99);
    MiniGTools::addAnimation("fish_ani_jianyi_", "ANI_JIANYI", 99);
}

// The frames go with the return to the host.
void MiniFishingScene::unloadResource() {}

bool MiniFishingScene::init() {
    if (!Layer::init()) return false;
    return createUI();
}

bool MiniFishingScene::createUI() {
    Node *ui = MiniUi::loadLayout(root_, "Mini_Game_Fishing.json");
    if (!ui) return false;
    addChild(ui, 0);
    Size win = Director::getInstance()->getWinSize();
    setUpTopBar(ui, ui);
    float seaHeight = 0;
    // Without a sea widget the height stays 0 and the sky is stretched over the whole window;
    // otherwise the sky reaches 40 units past the space the sea leaves, so no gap shows between
    // them.
    if (ui::Widget *sea = MiniUi::seek(ui, "Image_Sea")) {
        sea->setScaleX(win.width / sea->getContentSize().width);
        seaHeight = sea->getContentSize().height;
    }
    if (ui::Widget *sky = MiniUi::seek(ui, "Image_Sky")) {
        sky->setScale(win.width / sky->getContentSize().width,
                      (win.height - seaHeight + 40) / sky->getContentSize().height);
        sky->setPositionY(win.height);
    }
    boat_ = Sprite::createWithSpriteFrameName("fishing_ani_chuang.png");
    if (boat_) {
        boat_->setAnchorPoint(Vec2(0, 0));
        boat_->setPosition(win.width * 0.5f, 670);
        ui->addChild(boat_, 2);
    }
    timeLabel_ = MiniUi::seek(ui, "Label_Time");
    coinLabel_ = MiniUi::seek(ui, "Label_Coin");
    MiniUi::setNumber(MiniUi::seek(ui, "Label_Target"), 35);
    auto *listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch *touch, Event *event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    if (ParticleSystem *bubbles = ParticleSystem::create(root_ + "Fishing/effect_diaoyu_paopao.plist")) {
        ParticleBatchNode *batch = ParticleBatchNode::createWithTexture(bubbles->getTexture(), 500);
        ui->addChild(batch, 10);
        bubbles->setPosition(win.width * 0.5f, 0);
        batch->addChild(bubbles);
    }
    // The boat sprite is optional. The fallback repeats its position, so the rope and the drop
    // point end up in the same place with or without it.
    const Vec2 boatPosition = boat_ ? boat_->getPosition() : Vec2(win.width * 0.5f, 670);
    ropeAnchor_ = boatPosition + Vec2(5, 165);
    dropPoint_ = boatPosition + Vec2(188, 88);
    // The inset leaves a one-unit cap at both ends, and just the six units between them stretch as
    // the rope changes length.
    rope_ = Scale9Sprite::create(root_ + "Fishing/fishrope.png", Rect(0, 0, 8, 2), Rect(1, 0, 6, 2));
    if (!rope_) return false;
    // 100 is the rope's length at rest. The casts and reel-ins return the hook to x = 100, and
    // their times are worked out from the length beyond it.
    rope_->setContentSize(Size(100, 2));
    // The anchor in the middle of the left edge makes the rope turn around ropeAnchor_ while its
    // far end swings.
    rope_->setAnchorPoint(Vec2(0, 0.5f));
    if (rope_->getSprite() && rope_->getSprite()->getTexture())
        rope_->getSprite()->getTexture()->setAliasTexParameters();
    addChild(rope_, 10);
    rope_->setPosition(ropeAnchor_);
    rope_->setColor(Color3B(0, 0, 0));
    // Rotation is clockwise, so 90 hangs straight down and the swing runs between 45 (down and
    // right) and 135 (down and left). The first leg covers just half the arc, 90 to 135, in the
    // same 2.5 seconds.
    rope_->setRotation(90);
    rope_->runAction(
        RepeatForever::create(Sequence::create({RotateTo::create(2.5f, 135), RotateTo::create(2.5f, 45)})));
    hook_ = Sprite::createWithSpriteFrameName("fishing_ani_hook.png");
    if (!hook_) return false;
    hook_->setAnchorPoint(Vec2(0.5f, 1));
    // Cancels the rope's 90 degrees, so the hook art is upright when the rope hangs straight.
    hook_->setRotation(-90);
    hook_->setPosition(rope_->getContentSize().width, rope_->getContentSize().height * 0.5f);
    rope_->addChild(hook_);
    schedule(schedule_selector(&MiniFishingScene::tick));
    startGame();
    return true;
}

void MiniFishingScene::startGame() {
    secondsLeft_ = 120;
    score_ = 0;
    playState_ = 0;
    countdownStep_ = 0;
    waveCount_ = 0;
    refresh();
    // Fish already swim during the countdown, but playState_ stays 0, so onTouchBegan() turns taps
    // away until advanceCountdown() opens the game.
    runCountdown(EFFECT_FISH_BG, [this]() { advanceCountdown(); });
    // The clock runs during the countdown.
    unschedule(schedule_selector(&MiniFishingScene::createWaveFish));
    schedule(schedule_selector(&MiniFishingScene::createWaveFish), 2.0f);
    unschedule(schedule_selector(&MiniFishingScene::cunDownTick));
    schedule(schedule_selector(&MiniFishingScene::cunDownTick), 1.0f);
}

// The first three calls just count; the fourth sets playState_ to 1 and so allows casting.
void MiniFishingScene::advanceCountdown() {
    ++countdownStep_;
    if (countdownStep_ > 3) playState_ = 1;
}

// The single place where running out of time ends the round. A time penalty that brings the clock
// to 0 therefore takes effect at the next one-second tick, and a bonus landing before that tick
// keeps the round going.
void MiniFishingScene::cunDownTick(float) {
    secondsLeft_ = std::max(secondsLeft_ - 1, 0);
    refresh();
    if (secondsLeft_ > 0) return;
    unschedule(schedule_selector(&MiniFishingScene::createWaveFish));
    unschedule(schedule_selector(&MiniFishingScene::cunDownTick));
    showGameOverPanel();
}

// Picks the height of a fish's centre so that its body stays between 100 and 630. With h = 130 the
// range is 400 and y falls between 165 and 564, which puts the top edge at 629 at most. The early
// return also keeps a zero out of the modulo below.
float MiniFishingScene::placeFish(float h) {
    // Tall art leaves no band to draw in: the fish goes at the lowest place without a draw.
    const int range = int(680 - h - 50 - 100);
    if (range < 1) return h * 0.5f + 100;
    // Two fish overlap in height when their centres are closer than the sum of their half heights.
    // The comparison is with the last fish placed, which may come from the wave before, not with
    // the others still swimming.
    float y = float(Random::rand48() % range) + h * 0.5f + 100;
    for (int redraw = 0; redraw < kMaxRedraws && std::fabs(y - lastFishY_) < lastFishHalfHeight_ + h * 0.5f;
         ++redraw)
        y = float(Random::rand48() % range) + h * 0.5f + 100;
    return y;
}

void MiniFishingScene::createWaveFish(float) {
    int count = 1;
    // Waves counted 3, 6, 9 and so on bring two or three fish with equal chance; the others, the
    // very first included, bring one.
    if (waveCount_ > 0 && waveCount_ % 3 == 0) count = Random::rand48() % 2 == 1 ? 3 : 2;
    const float width = Director::getInstance()->getWinSize().width;
    for (int i = 0; i < count; ++i) {
        const _FishData row = fishLevelDatas[kindFor(Random::rand48() % 100)];
        Fish *fish = Fish::create(row.frameName, FISH_ID(row.fishId));
        if (!fish) {
            Log::error(kGameLogTag, "fishing: no frame %s", row.frameName.c_str());
            // A missing frame costs this one fish; the rest of the wave still appears.
            continue;
        }
        addChild(fish, 5);
        const Size size = fish->getContentSize();
        if (row.effectType == 1 || row.effectType == 2) {
            Animation *animation = AnimationCache::getInstance()->getAnimation(
                row.effectType == 1 ? "ANI_JIANYI" : "ANI_ZENGYI");
            // The marker is decoration: without its animation the fish still swims and keeps its
            // effect on the clock.
            if (animation && !animation->getFrames().empty()) {
                Sprite *marker = Sprite::createWithSpriteFrame(animation->getFrames().front());
                marker->setPosition(row.effectType == 1 ? Vec2(0.7f * size.width, 0.44f * size.height)
                                                        : Vec2(0.5f * size.width, 0.5f * size.height));
                marker->runAction(RepeatForever::create(Animate::create(animation)));
                fish->addChild(marker);
            }
        }
        // The height must be drawn before the two lines below overwrite the last fish's values, or
        // the fish would be compared with itself.
        const float y = placeFish(size.height);
        lastFishY_ = y;
        lastFishHalfHeight_ = size.height * 0.5f;
        // The path runs from just outside one edge to just outside the other. With a window of 640
        // and a fish 100 wide, a left-bound fish starts at 690 and moves by -740 to end at -50.
        float travel = -(width + size.width);
        if (Random::rand48() % 10 > 4) {
            fish->setDirection(FISH_DIRECTION_RIGHT);
            // Mirrors the art for swimming right; catchFish() sets the scale back to 1 before
            // hanging the fish on the hook.
            fish->setScaleX(-1);
            fish->setPosition(-size.width * 0.5f, y);
            travel = -travel;
        } else {
            fish->setDirection(FISH_DIRECTION_LEFT);
            fish->setPosition(width + size.width * 0.5f, y);
        }
        // The first fish starts at once, the others 0.10 to 0.39 seconds later.
        const float delay = i == 0 ? 0.0f : 0.1f + float(Random::rand48() % 30) / 100.0f;
        fish->runAction(
            Sequence::create({DelayTime::create(delay), MoveBy::create(row.swimTime, Vec2(travel, 0)),
                              CallFuncN::create([this](Node *node) { onFishFinishAction(node); })}));
        // tick() finds fish through this list, so a fish left out could be neither caught nor
        // cleared away.
        appendNode(fish);
    }
    ++waveCount_;
}

// Runs inside the fish's own action, so it just hides and flags the fish; tick() does the removal.
void MiniFishingScene::onFishFinishAction(Node *node) {
    auto *fish = static_cast<Fish *>(node);
    fish->setIsFinishMove(true);
    fish->setVisible(false);
}

void MiniFishingScene::removePoolFish(Node *fish) {
    // The extra reference keeps the pointer valid for eraseNode() even if the parent held the last
    // one.
    fish->retain();
    fish->removeFromParentAndCleanup(true);
    eraseNode(fish);
    fish->release();
}

// For a caught fish that has finished its jump to the boat. catchFish() already took it off the
// list, so leaving the parent is enough.
void MiniFishingScene::removeFish(Node *fish) {
    fish->removeFromParentAndCleanup(true);
}

bool MiniFishingScene::onTouchBegan(Touch *, Event *) {
    if (playState_ != 1 || !rope_ || !hook_) return false;
    // Freezes the swing, so the hook travels along the angle the rope had at the tap.
    getActionManager()->pauseTarget(rope_);
    playState_ = 2;
    const float half = rope_->getContentSize().height * 0.5f;
    // The hook moves in the rope's own space, so changing x alone sends it out along the rope: 700
    // units out and 700 back. This ending runs when the cast meets neither a fish nor a side edge,
    // and no rope sound has been started in that case.
    Action *cast = Sequence::create({MoveTo::create(3.0f, Vec2(800, half)),
                                     MoveTo::create(3.0f, Vec2(100, half)), CallFunc::create([this]() {
                                         resumeRope();
                                         playState_ = 1;
                                     })});
    cast->setTag(kCastTag);
    hook_->runAction(cast);
    return true;
}

void MiniFishingScene::resumeRope() {
    getActionManager()->resumeTarget(rope_);
}

void MiniFishingScene::stopRopeSound() {
    // -1 means no rope sound; the clamp keeps it from turning into a huge unsigned id.
    MiniGTools::stopEffect(unsigned(std::max(ropeSoundId_, 0)));
    ropeSoundId_ = -1;
}

void MiniFishingScene::restartRopeSound(bool logged) {
    // A fish can be hit while the hook is already returning from an edge with the sound looping.
    // The old loop has to stop before its id is overwritten, or it could no longer be stopped by
    // id.
    if (ropeSoundId_ >= 0) {
        MiniGTools::stopEffect(unsigned(ropeSoundId_));
        if (logged) Log::debug(kGameLogTag, "_soundid stop step20 =%d", ropeSoundId_);
    }
    ropeSoundId_ = int(MiniGTools::playEffect(EFFECT_ROPE, true));
    if (logged) Log::debug(kGameLogTag, "_soundid  2 =%d", ropeSoundId_);
}

void MiniFishingScene::tick(float) {
    if (!rope_ || !hook_) return;
    // The actions move the hook, and the rope's length follows its x in each frame.
    rope_->setContentSize(Size(hook_->getPositionX(), rope_->getContentSize().height));
    if (playState_ == 2) {
        // Turns the clockwise rotation into a direction, with the minus sign because y points up.
        // At 45 degrees and a length of 300 the tip lies about 212 right of and 212 below the
        // anchor.
        const float theta = rope_->getRotation() * 0.017453292f;
        const float length = rope_->getContentSize().width + hook_->getContentSize().height * 0.5f;
        const Vec2 tip = ropeAnchor_ + Vec2(length * std::cos(theta), -length * std::sin(theta));
        const float width = Director::getInstance()->getWinSize().width;
        const float half = rope_->getContentSize().height * 0.5f;
        // The tag check limits this to the outward-and-back cast; a return already under way has
        // another tag and is not started again at the edge.
        if (hook_->getActionByTag(kCastTag) && (tip.x <= 0 || tip.x >= width)) {
            hook_->stopActionByTag(kCastTag);
            // The speed is 140 units a second: a rope 450 long has 350 to go and takes 2.5
            // seconds.
            Action *back = Sequence::create(
                {MoveTo::create((rope_->getContentSize().width - 100) / 700 * 5, Vec2(100, half)),
                 CallFunc::create([this]() { endReturn(); })});
            back->setTag(kReturnTag);
            hook_->runAction(back);
            restartRopeSound(false);
        }
        const float side = hook_->getContentSize().height;
        const Rect hookSquare(tip.x - side * 0.5f, tip.y - side * 0.5f, side, side);
        // A copy, because catchFish() erases from nodeList_ during the loop.
        std::vector<Node *> fishes(nodeList_.rbegin(), nodeList_.rend());
        for (Node *node : fishes) {
            // A child on the hook is a caught fish, so one cast brings in at most one.
            if (hook_->getChildrenCount() > 0) break;
            const float fishSide = node->getContentSize().height;
            const Vec2 &at = node->getPosition();
            const Rect fishSquare(at.x - fishSide * 0.5f, at.y - fishSide * 0.5f, fishSide, fishSide);
            if (hookSquare.intersectsRect(fishSquare)) catchFish(static_cast<Fish *>(node));
        }
    }
    // Copied afresh, so a fish caught above, now off the list, is not visited.
    std::vector<Node *> fishes(nodeList_.rbegin(), nodeList_.rend());
    for (Node *node : fishes) {
        if (static_cast<Fish *>(node)->getIsFinishMove()) removePoolFish(node);
    }
}

// Moves a fish from the sea to the hook and replaces whatever the hook was doing with a reel-in
// that ends in resolveCatch().
void MiniFishingScene::catchFish(Fish *fish) {
    caughtRow_ = fishLevelDatas[fish->getFishID()];
    fish->retain();
    // The cleanup stops the swim, so the fish no longer moves on its own or gets flagged as
    // finished.
    fish->removeFromParentAndCleanup(true);
    fish->setAnchorPoint(Vec2(caughtRow_.hookAnchorX, caughtRow_.hookAnchorY));
    fish->setPosition(0, hook_->getContentSize().height * 0.5f);
    fish->setScaleX(1);
    fish->setRotation(caughtRow_.hookRotation);
    hook_->addChild(fish);
    eraseNode(fish);
    fish->removeAllChildren();  // the marker
    fish->release();
    // Drops the cast or edge return together with its closing callback, which would otherwise
    // allow a new cast before the fish is in.
    hook_->stopAllActions();
    const float half = rope_->getContentSize().height * 0.5f;
    // The same pace as an empty return, multiplied by the weight: from a length of 450, weight 1
    // takes 2.5 seconds and weight 2 takes 5.
    const float time = caughtRow_.reelWeight * 5 * (rope_->getContentSize().width - 100) / 700;
    Action *reel = Sequence::create(
        {MoveTo::create(time, Vec2(100, half)), CallFunc::create([this]() { resolveCatch(); })});
    reel->setTag(kReturnTag);
    hook_->runAction(reel);
    restartRopeSound(true);
}

void MiniFishingScene::resolveCatch() {
    if (hook_->getChildrenCount() > 0) {
        Node *fish = hook_->getChildren().front();
        // Held from the hook to the scene and released after, so the move neither leaks nor destroys it.
        fish->retain();
        // The position is relative to the hook, so it has to be converted while the fish still
        // hangs there.
        const Vec2 at = convertToNodeSpace(hook_->convertToWorldSpace(fish->getPosition()));
        fish->removeFromParentAndCleanup(false);
        fish->setPosition(at);
        addChild(fish, 5);
        const int value = caughtRow_.effectValue;
        if (caughtRow_.effectType == 0) {
            MiniGTools::playEffect(EFFECT_COIN2);
            // One star flies per coin and adds 1 on landing, so a value of 3 raises the score in
            // three steps.
            for (int i = 0; i < value; ++i) {
                flyStar(at, coinLabel_, 0.2f, false, [this]() { onAddCoinCallback(nullptr); });
            }
        } else if (caughtRow_.effectType == 1) {
            if (Sprite *flash = Sprite::createWithSpriteFrameName("fish_attack_effect.png")) {
                Size win = Director::getInstance()->getWinSize();
                flash->setPosition(win.width * 0.5f, win.height * 0.5f);
                flash->setScale(win.width / flash->getContentSize().width,
                                win.height / flash->getContentSize().height);
                addChild(flash, 10);
                flash->runAction(Sequence::create(
                    {Repeat::create(Sequence::create({FadeOut::create(0.1f), FadeIn::create(0.1f)}), 3),
                     RemoveSelf::create()}));
            }
            MiniGTools::playEffect(EFFECT_DAMAGE);
            flyBadge(at, value == 5 ? "fish_sub_5s.png" : "fish_sub_10s.png", timeLabel_, 0.2f,
                     Vec2(0.5f, 0.5f), [this, value]() { onSubTimeCallback(nullptr, value); });
        } else if (caughtRow_.effectType == 2) {
            flyBadge(at, value == 5 ? "fish_add_5s.png" : "fish_add_10s.png", timeLabel_, 0.2f,
                     Vec2(0.5f, 0.5f), [this, value]() { onAddTimeCallback(nullptr, value); });
        }
        fish->runAction(
            Sequence::create({Spawn::create({JumpTo::create(1.0f, dropPoint_, 200, 1),
                                             ScaleTo::create(1.0f, 0), RotateBy::create(1.0f, 360)}),
                              CallFuncN::create([this](Node *node) { removeFish(node); })}));
        fish->release();
    }
    // Casting is possible again at once, while the fish is still jumping to the boat and the stars
    // or badge are in flight.
    endReturn();
}

void MiniFishingScene::endReturn() {
    resumeRope();
    playState_ = 1;
    stopRopeSound();
}

void MiniFishingScene::onAddCoinCallback(Node *) {
    // Stars and badges land some time after the catch; in state 6 they no longer change the score
    // or the clock.
    if (playState_ == 6) return;
    ++score_;
    refresh();
    MiniGTools::playEffect(EFFECT_COIN1);
}

void MiniFishingScene::onAddTimeCallback(Node *, int seconds) {
    if (playState_ == 6) return;
    // The clock is capped at its starting value: 117 plus 10 gives 120.
    secondsLeft_ = std::min(secondsLeft_ + seconds, 120);
    refresh();
    MiniGTools::playEffect(EFFECT_INCREASE_TIME);
}

void MiniFishingScene::onSubTimeCallback(Node *, int seconds) {
    if (playState_ == 6) return;
    secondsLeft_ = std::max(secondsLeft_ - seconds, 0);
    refresh();
    MiniGTools::playEffect(EFFECT_DECREASE_TIME);
}

void MiniFishingScene::refresh() {
    MiniUi::setText(timeLabel_, MiniGTools::intToTime(secondsLeft_));
    MiniUi::setNumber(coinLabel_, score_);
}

void MiniFishingScene::restartGame() {
    MiniBaseLayer::restartGame();
    // A restart builds a new scene instead of resetting this one, so fish, actions and timers
    // start fresh.
    Director::getInstance()->replaceScene(createScene());
}

void MiniFishingScene::pauseMiniGame() {
    MiniBaseLayer::pauseMiniGame();
    // Paused rather than stopped, so a cast goes on after the resume.
    for (Node *node : {static_cast<Node *>(rope_), static_cast<Node *>(hook_)}) {
        if (!node) continue;
        getActionManager()->pauseTarget(node);
        getScheduler()->pauseTarget(node);
    }
}

void MiniFishingScene::resumeMiniGame() {
    MiniBaseLayer::resumeMiniGame();
    if (!hook_ || !rope_) return;
    // The rope stays still until a cast or reel-in under way has ended.
    Node *moving = hook_->getNumberOfRunningActions() > 0 ? static_cast<Node *>(hook_) : rope_;
    // With a cast under way just the hook is resumed, and the action's closing callback sets the
    // rope swinging again through resumeRope().
    getActionManager()->resumeTarget(moving);
    getScheduler()->resumeTarget(moving);
}
