#pragma once
// The mini games on the shipped resources, over a plain host scene: a 640 x 960 window, the module's
// service object emptied, the sound switch on, and a spy result callback. Helpers enter a visit, tap
// widgets at their centres and read the running module layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniGames/MiniBaseLayer.h"
#include "MiniGames/MiniGTools.h"
#include "MiniGames/MiniGame.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Widget.h"
#include "support/GameFixture.h"

inline std::string ShippedResources() {
    return std::string(PET_RESOURCES_DIR);
}

class MiniGameFixture : public ::testing::Test {
protected:
    MiniGameFixture() : harness_(ShippedResources()) {
        ResetGameState();
        engine::GLView *view = engine::GLView::createWithRect("pet", engine::Rect(0, 0, 640, 960), 1.0f);
        view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->setOpenGLView(view);
        MiniGTools *tools = MiniGTools::getInstance();
        tools->reset();
        tools->isSoundEnabledCallback = [this]() { return sound_on_; };
        host_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(host_);
        harness_.step();
    }
    ~MiniGameFixture() override {
        // The shipped mini-game files load cleanly: no error line unless a test expects some.
        if (!expect_errors_) {
            for (const engine::LogEntry &entry : harness_.logs())
                EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
        }
        MiniGTools::getInstance()->reset();
        ResetGameState();
    }

    engine::Scene *running() const { return engine::Director::getInstance()->getRunningScene(); }
    // The host's entry: push the loading scene, then install the spy.
    void enter() {
        engine::Director::getInstance()->pushScene(MiniGame::loadMiniGame(true));
        MiniGTools::getInstance()->SetResultCallback([this](int result) {
            results_.push_back(result);
            scene_at_result_ = running();
        });
        harness_.step();
    }
    engine::ui::Widget *widget(const std::string &path) const {
        return dynamic_cast<engine::ui::Widget *>(harness_.find(path));
    }
    engine::Vec2 centre(engine::Node *node) const {
        const engine::Size &size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    }
    // Taps a widget at its centre and runs a frame; false when it is missing.
    bool tapWidget(const std::string &path) {
        engine::ui::Widget *target = widget(path);
        if (!target) return false;
        harness_.tap(centre(target));
        harness_.step();
        return true;
    }
    // The module's first layer in the running scene, as the given kind.
    template <typename T>
    T *layer() const {
        for (engine::Node *child : running()->getChildren()) {
            if (auto *found = dynamic_cast<T *>(child)) return found;
        }
        return nullptr;
    }
    // From the list: item of the game, then the preview's start button.
    void startGame(int index) {
        ASSERT_TRUE(tapWidget("Item_" + std::to_string(index + 1)));
        harness_.step();
        ASSERT_TRUE(tapWidget("Button_Start"));
        harness_.step();
        ASSERT_NE(layer<MiniBaseLayer>(), nullptr);
    }
    // Scripted lrand48 draws, in order; then 1, 2, 3, ... (a swap's redraw must end).
    void script(const std::vector<long> &draws) {
        draws_.insert(draws_.end(), draws.begin(), draws.end());
        engine::Random::setRand48Source([this]() {
            if (draws_.empty()) return ++after_script_;
            long next = draws_.front();
            draws_.erase(draws_.begin());
            return next;
        });
    }
    // Enters a visit and replaces the loading scene with the game's own; steps until its countdown
    // starts (its first sound), so times count from the game's 0 s.
    template <typename T>
    T *play() {
        enter();
        engine::Director::getInstance()->replaceScene(T::createScene());
        for (int i = 0; i < 5 && countOf("321") == 0; ++i) harness_.step();
        EXPECT_EQ(countOf("321"), 1u);
        return layer<T>();
    }
    // Starts of a sound by its name in the table ("coin1", "321").
    size_t countOf(const std::string &name) const {
        return harness_.sounds()->countStarts("Minigames/Sound/" + name + ".ogg");
    }
    std::vector<std::string> effectFiles() const {
        std::vector<std::string> files;
        for (const engine::AudioCall &call : harness_.sounds()->starts()) files.push_back(call.file);
        return files;
    }

    engine::Harness harness_;
    engine::Scene *host_ = nullptr;
    bool sound_on_ = true;
    bool expect_errors_ = false;
    std::vector<int> results_;
    std::vector<long> draws_;
    long after_script_ = 0;
    engine::Scene *scene_at_result_ = nullptr;
};
