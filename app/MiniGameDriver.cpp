/*
 * Steers the game into a mini game by looking at its state once before each frame instead of
 * waiting in place. BeforeFrame presses the back keys that are due, then works through three flags
 * in order (entered, item tapped, started), at most one stage a call, because each stage needs a
 * screen that the one before it opens. TapNode does the tapping and Running tells whether the
 * wanted screen is up.
 */
#include "MiniGameDriver.h"

#include "Implementary/Screen/ScreenManager.h"
#include "MiniGames/MiniGame.h"
#include "MiniGames/MiniGamePreview.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace {

const char *const kTag = "runner";

// Looks only at the direct children of the running scene, so a T nested deeper does not count.
template <typename T>
bool Running() {
    engine::Scene *scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return false;
    for (engine::Node *child : scene->getChildren()) {
        if (dynamic_cast<T *>(child)) return true;
    }
    return false;
}

}  // namespace

int MiniGameDriver::GameIndex(const std::string &name) {
    if (name == "hitmouse") return 0;
    if (name == "findcat") return 1;
    if (name == "fishing") return 2;
    return -1;
}

bool MiniGameDriver::TapNode(const std::string &name) {
    engine::Node *node = engine::Harness::findIn(engine::Director::getInstance()->getRunningScene(), name);
    if (!node) return false;
    const engine::Size &size = node->getContentSize();
    const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    engine::EventDispatcher *dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->handleTouchBegan(0, at);
    dispatcher->handleTouchEnded(0, at);
    engine::Log::debug(kTag, "tapped %s at (%g, %g)", name.c_str(), at.x, at.y);
    return true;
}

void MiniGameDriver::BeforeFrame(long frame) {
    engine::Director *director = engine::Director::getInstance();
    for (long back : back_frames_) {
        // The loop does not stop at a match, so a frame added twice presses the key twice.
        if (back != frame) continue;
        director->getEventDispatcher()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
        director->getEventDispatcher()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
        engine::Log::debug(kTag, "back key");
    }
    if (enter_frame_ < 0) return;
    if (!entered_) {
        const int screen = ScreenManager::SharedSceneManager()->running_screen_id();
        if (frame < enter_frame_ || screen < 3 || screen > 5 || director->isInTransition()) return;
        entered_ = true;
        engine::Log::debug(kTag, "entering the mini games");
        ScreenManager::SharedSceneManager()->EnterMiniGameForCoin(nullptr, nullptr);
        return;
    }
    if (game_ < 0 || started_) return;
    // A tap that finds no node leaves its flag false and is tried again next frame; index 1
    // (findcat) taps Item_2.
    if (!item_tapped_ && Running<MiniGame>())
        item_tapped_ = TapNode("Item_" + std::to_string(game_ + 1));
    else if (item_tapped_ && Running<MiniGamePreview>())
        started_ = TapNode("Button_Start");
}
