/*
 * Keeps the one object through which the mini games call the host, plus their shared helpers. Host
 * calls go through wrappers that test the installed function object first, so the games also run
 * with none installed. The sound functions use an EFFECT_MUSIC value as a row of musicDatas and
 * ask the host's sound switch before they start anything. A visit ends in returnGameMainScene, and
 * beginVisit must run before the next one can end the same way. The MiniUi helpers pass null
 * along, so a screen with a missing widget still builds.
 */
#include "MiniGames/MiniGTools.h"

#include <cstdio>
#include <vector>

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"

using engine::SimpleAudioEngine;

namespace {

// Builds both paths of a row from one bare name: "coin1" gives Minigames/Sound/coin1.mp3 and
// Minigames/Sound/coin1.ogg. The functions below that play and preload use the ogg path.
_MusicEffect soundRow(const char *name, int isMusic) {
    std::string base = std::string("Minigames/Sound/") + name;
    return _MusicEffect{base + ".mp3", base + ".ogg", isMusic};
}

}  // namespace

// The rows stand in the order of EFFECT_MUSIC, because the enum value is the index: EFFECT_ROPE is
// 11 and finds "rope". A new sound needs its enum entry and its row at the same place.
const _MusicEffect musicDatas[EFFECT_MUSIC_COUNT] = {
    soundRow("catmiaomiao", 0),  soundRow("coin1", 0),        soundRow("coin2", 0),
    soundRow("decreasetime", 0), soundRow("increasetime", 0), soundRow("escape", 0),
    soundRow("hit1", 0),         soundRow("hit2", 0),         soundRow("hit3", 0),
    soundRow("hit4", 0),         soundRow("hitmouse", 0),     soundRow("rope", 1),
    soundRow("button", 0),       soundRow("321", 0),          soundRow("go", 0),
    soundRow("damage", 0),       soundRow("junk", 0),         soundRow("catbg", 1),
    soundRow("fishbg", 1),       soundRow("mousebg", 1),      soundRow("gamewin", 1),
    soundRow("gameover", 1),
};

// The row number is a game's identity: the list stores it as an item's tag and the preview's start
// button switches on it, so a change of order here must be made in that switch too.
const _MiniGameData miniGameDatas[kMiniGameCount] = {
    {"HitMouse", "HitMouse/mini_game_hitmouse.png", "", "HitMouse/ui_name_hitmouse.png",
     "HitMouse/mini_preview_hitmouse.png", 40},
    {"FindCat", "FindCat/mini_game_findcat.png", "", "FindCat/ui_name_findcat.png",
     "FindCat/mini_preview_findcat.png", 20},
    {"Fishing", "Fishing/mini_game_fishingt.png", "", "Fishing/ui_name_fishing.png",
     "Fishing/mini_preview_fishing.png", 35},
};

MiniGTools *MiniGTools::getInstance() {
    static MiniGTools *instance = new MiniGTools();
    return instance;
}

// The root is read from the platform's game language once, at the first getInstance; a later
// change of language is seen only after reset.
MiniGTools::MiniGTools() : root_(PlatformInterface::SharedPlatformInterface()->getGameLanguage()) {}

// Assigning a fresh object also clears visitEnded_, while the address stays the same for pointers
// already held.
void MiniGTools::reset() {
    *this = MiniGTools();
}

bool MiniGTools::isSoundEnabled() {
    return isSoundEnabledCallback ? isSoundEnabledCallback() : false;
}
bool MiniGTools::isNativeAdLoaded() {
    return isNativeAdLoadedCallback ? isNativeAdLoadedCallback() : false;
}

void MiniGTools::showNativeAd(engine::Node *node) {
    if (showNativeAdCallback) showNativeAdCallback(toWorldRect(node));
}

void MiniGTools::hideNativeAd() {
    if (hideNativeAdCallback) hideNativeAdCallback();
}
void MiniGTools::showLoadingNativeAd() {
    if (showLoadingNativeAdCallback) showLoadingNativeAdCallback();
}
bool MiniGTools::isPopAdLoaded() {
    return isPopAdLoadedCallback ? isPopAdLoadedCallback() : false;
}
void MiniGTools::showPop1() {
    if (showPop1Callback) showPop1Callback();
}
void MiniGTools::showPop2() {
    if (showPop2Callback) showPop2Callback();
}
void MiniGTools::showPop2AndConfirm() {
    if (showPop2Callback) showPop2Callback();
    if (confirmPopCallback) confirmPopCallback();
}
void MiniGTools::showNormalPopAd() {
    if (showNormalPopAdCallback) showNormalPopAdCallback();
}
void MiniGTools::hidePopAd() {
    if (hidePopAdCallback) hidePopAdCallback();
}
void MiniGTools::showBannerAd() {
    if (showBannerAdCallback) showBannerAdCallback();
}
void MiniGTools::hideBannerAd() {
    if (hideBannerAdCallback) hideBannerAdCallback();
}
bool MiniGTools::isRejectPopAndNative() {
    return isRejectPopAndNativeCallback ? isRejectPopAndNativeCallback() : false;
}
bool MiniGTools::isShowRandomPopAvailable() {
    return isShowRandomPopAvailableCallback ? isShowRandomPopAvailableCallback() : false;
}

void MiniGTools::showPopAd(float delay) {
    if (!showPop1Callback) return;
    showPop1Callback();
    // Repeat 0 makes this a single run after the delay. The callback is tested again inside
    // because it can be unset while the timer waits. The key differs in case from the
    // "schedule_clear" of returnGameMainScene on the same target, so the two timers do not share a
    // key.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float) {
            if (showPop2Callback) showPop2Callback();
        },
        this, 0.0f, 0, delay, false, "SCHEDULE_CLEAR");
}

void MiniGTools::SetResultCallback(const std::function<void(int)> &callback) {
    resultCallback = callback;
}

void MiniGTools::returnGameMainScene(int result) {
    // The back key and a close tap can both land in one frame; the visit is handed back once.
    if (visitEnded_) return;
    // Set before any other work, so a host callback that calls this method again returns at the
    // check above.
    visitEnded_ = true;
    stopAllSound();
    hideBannerAd();
    engine::SpriteFrameCache *frames = engine::SpriteFrameCache::getInstance();
    engine::ArmatureDataManager *armatures = engine::ArmatureDataManager::getInstance();
    frames->removeSpriteFramesFromFile(root_ + "FindCat/FindCatAni.plist");
    armatures->removeArmatureFileInfo(root_ + "FindCat/FindCatAni.json");
    frames->removeSpriteFramesFromFile(root_ + "Fishing/Fishing.plist");
    frames->removeSpriteFramesFromFile(root_ + "HitMouse/hitmouse.plist");
    armatures->removeArmatureFileInfo(root_ + "HitMouse/HitMouseAni.json");
    // Textures of the scene still on screen are in use at this point and removeUnusedTextures
    // would keep them. The one-shot timer of 0.02 seconds leaves the pop below time to release
    // them first.
    engine::Director::getInstance()->getScheduler()->schedule(
        [](float) { engine::TextureCache::getInstance()->removeUnusedTextures(); }, this, 0.0f, 0, 0.02f,
        false, "schedule_clear");
    // Taken out before the call, so a callback that installs a new one keeps it.
    std::function<void(int)> callback;
    callback.swap(resultCallback);
    // The host hears the result before the module's scene is popped.
    if (callback) callback(result);
    engine::Director::getInstance()->popScene();
}

unsigned int MiniGTools::playEffect(int id, bool loop) {
    if (id < 0 || id >= EFFECT_MUSIC_COUNT || !getInstance()->isSoundEnabled()) return 0;
    unsigned int soundId =
        SimpleAudioEngine::getInstance()->playEffect(musicDatas[id].oggPath, loop, 1.0f, 0.0f, 1.0f);
    engine::Log::debug(kGameLogTag, "GTools::playEffect SoundId=%d  , key=%d", int(soundId), id);
    return soundId;
}

void MiniGTools::playBgMusic(int id, bool loop) {
    if (id < 0 || id >= EFFECT_MUSIC_COUNT || !getInstance()->isSoundEnabled()) return;
    SimpleAudioEngine *audio = SimpleAudioEngine::getInstance();
    audio->stopBackgroundMusic();
    audio->playBackgroundMusic(musicDatas[id].oggPath, loop);
}

void MiniGTools::stopEffect(unsigned int soundId) {
    SimpleAudioEngine::getInstance()->stopEffect(soundId);
}

void MiniGTools::stopBgMusic(bool release) {
    SimpleAudioEngine::getInstance()->stopBackgroundMusic(release);
}

void MiniGTools::stopAllSound() {
    SimpleAudioEngine *audio = SimpleAudioEngine::getInstance();
    audio->stopAllEffects();
    audio->stopBackgroundMusic();
}

void MiniGTools::preloadAllEffect() {
    SimpleAudioEngine *audio = SimpleAudioEngine::getInstance();
    for (const _MusicEffect &row : musicDatas) {
        if (row.isMusic == 1)
            audio->preloadBackgroundMusic(row.oggPath);
        else
            audio->preloadEffect(row.oggPath);
    }
}

void MiniGTools::unloadAllEffect() {
    SimpleAudioEngine *audio = SimpleAudioEngine::getInstance();
    for (const _MusicEffect &row : musicDatas) {
        if (row.isMusic == 0) audio->unloadEffect(row.oggPath);
    }
}

std::string MiniGTools::intToTime(int seconds) {
    char text[32];
    // Minutes wrap at 60 and hours are dropped: 75 gives "1:15", and 3725 is 62 minutes and 5
    // seconds, shown as "2:05".
    std::snprintf(text, sizeof(text), "%d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

// A node's position is in its parent's space, so the parent converts it; without a parent the
// position is returned as it is.
engine::Vec2 MiniGTools::toWorldPoint(engine::Node *node) {
    engine::Node *parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

engine::Rect MiniGTools::toWorldRect(engine::Node *node) {
    engine::Rect box = node->getBoundingBox();
    engine::Node *parent = node->getParent();
    if (parent) box.origin = parent->convertToWorldSpace(box.origin);
    return box;
}

// The count is an exclusive bound: prefix "a_" and count 4 ask for a_01.png, a_02.png and
// a_03.png. The loop stops at the first missing frame and the animation uses those before it; with
// none found, nothing is registered and the answer is false. The frames' sheet must already be in
// SpriteFrameCache.
bool MiniGTools::addAnimation(const std::string &prefix, const std::string &name, int count) {
    engine::SpriteFrameCache *cache = engine::SpriteFrameCache::getInstance();
    std::vector<engine::SpriteFrame *> frames;
    for (int i = 1; i < count; ++i) {
        char frameName[256];
        std::snprintf(frameName, sizeof(frameName), "%s%02d.png", prefix.c_str(), i);
        engine::SpriteFrame *frame = cache->getSpriteFrameByName(frameName);
        if (!frame) break;
        frames.push_back(frame);
    }
    if (frames.empty()) return false;
    engine::AnimationCache::getInstance()->addAnimation(
        engine::Animation::createWithSpriteFrames(frames, 0.1f, 1), name);
    return true;
}

void MiniGTools::removeAnimation(const std::string &name) {
    engine::AnimationCache *cache = engine::AnimationCache::getInstance();
    if (cache->getAnimation(name)) cache->removeAnimation(name);
}

// Blocks repeated taps for half a second. The action runs on the widget itself and hands it to the
// callback, so no pointer has to be captured.
void MiniGTools::delayEnableWidget(engine::ui::Widget *widget) {
    widget->setEnabled(false);
    widget->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.5f), engine::CallFuncN::create([](engine::Node *node) {
             static_cast<engine::ui::Widget *>(node)->setEnabled(true);
         })}));
}

namespace MiniUi {

engine::Node *loadLayout(const std::string &root, const std::string &file) {
    engine::Node *node = engine::ui::LayoutReader::createNode(root + file);
    if (!node) GAME_CHECK_FAILED();
    return node;
}

engine::ui::Widget *seek(engine::Node *root, const char *name) {
    engine::ui::Widget *widget = root ? engine::ui::Helper::seekWidgetByName(root, name) : nullptr;
    if (!widget) {
        engine::Log::error(kGameLogTag, "mini game widget missing: %s", name);
        GAME_CHECK_FAILED();
    }
    return widget;
}

void fillWindow(engine::Node *node) {
    if (!node) return;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size &size = node->getContentSize();
    node->setAnchorPoint(engine::Vec2(0, 0));
    node->setPosition(0, 0);
    // The axes scale separately, so proportions can change: a 640 by 960 node in a 1280 by 960
    // window gets 2 and 1. The size test avoids a division by zero.
    if (size.width > 0 && size.height > 0) node->setScale(win.width / size.width, win.height / size.height);
}

void setNumber(engine::ui::Widget *label, int value) {
    setText(label, std::to_string(value));
}

void setText(engine::ui::Widget *label, const std::string &text) {
    if (auto *atlas = dynamic_cast<engine::ui::TextAtlas *>(label)) atlas->setString(text);
}

// The function is copied into the listener, so whatever it captures must live as long as the
// widget can still be touched.
void onEnded(engine::ui::Widget *widget, const std::function<void()> &function) {
    if (!widget) return;
    widget->addTouchEventListener([function](engine::Ref *, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) function();
    });
}

}  // namespace MiniUi
