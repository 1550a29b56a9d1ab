// The desktop window on a private X server: the picture it shows, the mouse as a finger, the keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Window.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/VirtualDisplay.h"

namespace {

// Opens a window on a private display, shows a scene drawn by the software renderer, and feeds it
// SDL events. One test reads the window's pixels back and compares them with the renderer's; the
// other pushes mouse and key events into SDL's queue and lets pollEvents turn them into engine
// touches and keys. Window and design size are equal, so one pixel is one point and only the
// direction of y differs. The engine's state is shared, so it is reset before and after each test.
const int kWidth = 160;
const int kHeight = 120;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip returns from SetUp and the test body is not run, but TearDown still is, so it has
        // to cope with an empty window_.
        if (!display_.ok()) GTEST_SKIP() << "no virtual display: " << display_.why();
        engine::resetAll();
        engine::Director *director = engine::Director::getInstance();
        engine::GLView *view =
            engine::GLView::createWithRect("window-test", engine::Rect(0, 0, kWidth, kHeight));
        director->setOpenGLView(view);
        view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::SHOW_ALL);
        scene_ = engine::Scene::create();
        // Left half red, right half blue, so a flipped or shifted picture shows.
        engine::LayerColor *left =
            engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), kWidth / 2, kHeight);
        // The blue covers just the lower half of its side. With the upper right left uncovered the
        // rows differ, so a picture turned upside down shows too.
        engine::LayerColor *right =
            engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), kWidth / 2, kHeight / 2);
        right->setPosition(engine::Vec2(kWidth / 2, 0));
        scene_->addChild(left);
        scene_->addChild(right);
        director->runWithScene(scene_);
        director->mainLoop(1.0f / 60);
        std::string why;
        window_.reset(engine::Window::open("window test", kWidth, kHeight, &why));
        if (!window_) GTEST_SKIP() << "no window on the virtual display: " << why;
    }

    void TearDown() override {
        // Closed while the engine's state still exists, before it is reset.
        window_.reset();
        engine::resetAll();
    }

    // Only queues the event; nothing reaches the engine before pollEvents. SDL_Event is a union,
    // so just the member that belongs to the type is filled.
    void pushMouse(Uint32 type, int x, int y) {
        SDL_Event event = {};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        SDL_PushEvent(&event);
    }

    // Declared before window_ so that it is destroyed after it, and already built when SetUp asks
    // whether it is ok.
    VirtualDisplay display_;
    engine::Scene *scene_ = nullptr;
    std::unique_ptr<engine::Window> window_;
};

TEST_F(WindowTest, ShowsTheSamePixelsAsAScreenshotAndUploadsOnlyChangedRows) {
    engine::SoftwareRenderer renderer;
    renderer.drawScene(engine::Director::getInstance()->getDrawnScene());
    window_->present(renderer);
    // Nothing was presented before, so the whole picture counts as changed.
    EXPECT_EQ(window_->lastUploadedRows(), kHeight);

    std::vector<unsigned char> shown;
    int width = 0, height = 0;
    ASSERT_TRUE(window_->readPixels(&shown, &width, &height));
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
    // The screenshot's rows are top first, as the window's.
    for (int y = 0; y < kHeight; y += 7) {
        for (int x = 0; x < kWidth; x += 5) {
            // The renderer counts rows from the bottom, so window row 7 is compared with its row
            // 120 - 1 - 7 = 112. Each pixel takes four bytes, of which the fourth is not compared.
            engine::Color4B expected = renderer.getPixel(x, kHeight - 1 - y);
            const unsigned char *got = &shown[(static_cast<size_t>(y) * kWidth + x) * 4];
            ASSERT_EQ(got[0], expected.r) << x << "," << y;
            ASSERT_EQ(got[1], expected.g) << x << "," << y;
            ASSERT_EQ(got[2], expected.b) << x << "," << y;
        }
    }

    // An unchanged picture uploads nothing; a change in the lower quarter uploads only its rows.
    window_->present(renderer);
    EXPECT_EQ(window_->lastUploadedRows(), 0);
    engine::LayerColor *spot = engine::LayerColor::create(engine::Color4B(0, 255, 0, 255), 10, 10);
    // Covers y 5 to 14, that is window rows 105 to 114. The upload is counted in rows, however
    // little of the width has changed.
    spot->setPosition(engine::Vec2(5, 5));
    scene_->addChild(spot);
    renderer.drawScene(scene_);
    window_->present(renderer);
    EXPECT_EQ(window_->lastUploadedRows(), 10);
}

TEST_F(WindowTest, TheMouseIsOneFingerAndEscapeIsTheBackKey) {
    engine::SoftwareRenderer renderer;
    renderer.drawScene(scene_);
    window_->present(renderer);

    std::vector<std::string> seen;
    auto *touches = engine::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [&](engine::Touch *touch, engine::Event *) {
        seen.push_back("began " + std::to_string(int(touch->getLocation().x)) + "," +
                       std::to_string(int(touch->getLocation().y)));
        // True claims the touch; otherwise no moved or ended would follow.
        return true;
    };
    touches->onTouchMoved = [&](engine::Touch *touch, engine::Event *) {
        seen.push_back("moved " + std::to_string(int(touch->getLocation().x)) + "," +
                       std::to_string(int(touch->getLocation().y)));
    };
    touches->onTouchEnded = [&](engine::Touch *, engine::Event *) { seen.push_back("ended"); };
    touches->onTouchCancelled = [&](engine::Touch *, engine::Event *) { seen.push_back("cancelled"); };
    auto *keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [&](engine::EventKeyboard::KeyCode code, engine::Event *) {
        if (code == engine::EventKeyboard::KeyCode::KEY_BACK) seen.push_back("back");
    };
    engine::EventDispatcher *dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touches, scene_);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, scene_);

    // Window pixels are top-left based; the world's points bottom-left.
    pushMouse(SDL_MOUSEBUTTONDOWN, 20, 100);
    // In a height of 120, window y 100 becomes 20 and 90 becomes 30.
    pushMouse(SDL_MOUSEMOTION, 60, 90);
    pushMouse(SDL_MOUSEBUTTONUP, 60, 90);
    SDL_Event key = {};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    key.type = SDL_KEYUP;
    // SDL copies an event when it is pushed, so one struct serves for both. "back" is logged by
    // this release, as no listener is set for the press.
    SDL_PushEvent(&key);
    EXPECT_TRUE(window_->pollEvents());
    EXPECT_EQ(seen, (std::vector<std::string>{"began 20,20", "moved 60,30", "ended", "back"}));

    // Leaving the window with the button held loses the finger.
    seen.clear();
    pushMouse(SDL_MOUSEBUTTONDOWN, 20, 20);
    SDL_Event leave = {};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    SDL_PushEvent(&leave);
    // The finger is already gone by now, so letting the button go adds no "ended" after
    // "cancelled".
    pushMouse(SDL_MOUSEBUTTONUP, 20, 20);
    EXPECT_TRUE(window_->pollEvents());
    EXPECT_EQ(seen, (std::vector<std::string>{"began 20,100", "cancelled"}));

    // Closing the window is reported once the events are read.
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window_->pollEvents());
    EXPECT_TRUE(window_->closeRequested());
}

}  // namespace
