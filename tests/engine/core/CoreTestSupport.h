#pragma once
// Helpers the core tests share: a fresh engine per test stepped at 1/60 s, a delayed call,
// an action that records its steps, scenes that record their lifecycle, and a Ref that reports its
// destruction.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace coretest {

const float kFrame = 1.0f / 60.0f;

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { engine::resetAll(); }
    ~EngineTest() override { engine::resetAll(); }

    engine::Director *director() { return engine::Director::getInstance(); }
    // Steps frames and returns the number of the last one (frames counted from 1 per test).
    int step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame_;
            director()->mainLoop(kFrame);
        }
        return frame_;
    }
    int frame() const { return frame_; }
    // Runs a fresh scene and lets it enter.
    engine::Scene *runScene() {
        engine::Scene *scene = engine::Scene::create();
        director()->runWithScene(scene);
        step();
        return scene;
    }

    std::vector<std::string> events_;
    int frame_ = 0;
};

// The game's delayed call: a delay, then a call.
inline engine::Action *delayThenCall(float delay, const std::function<void()> &callback) {
    return engine::Sequence::create({engine::DelayTime::create(delay), engine::CallFunc::create(callback)});
}

// Calls back on every step; done after `steps` steps (never when negative). Records stop().
class TickAction : public engine::Action {
public:
    static TickAction *create(std::function<void()> on_step, int steps = -1) {
        auto *action = new TickAction();
        action->on_step_ = std::move(on_step);
        action->limit_ = steps;
        action->autorelease();
        return action;
    }
    TickAction *clone() const override { return create(on_step_, limit_); }
    bool step(float) override {
        ++steps_;
        if (on_step_) on_step_();
        return isDone();
    }
    bool isDone() const override { return limit_ >= 0 && steps_ >= limit_; }
    void stop() override {
        stopped_ = true;
        Action::stop();
    }
    int steps() const { return steps_; }
    bool stopped() const { return stopped_; }

private:
    std::function<void()> on_step_;
    int limit_ = -1;
    int steps_ = 0;
    bool stopped_ = false;
};

// A scene that writes "<name>.enter", ".exit", ".finish" (transition did finish) into a list.
class LoggingScene : public engine::Scene {
public:
    static LoggingScene *create(const std::string &name, std::vector<std::string> *log) {
        auto *scene = new LoggingScene();
        scene->init();
        scene->name_tag_ = name;
        scene->log_ = log;
        scene->autorelease();
        return scene;
    }
    void onEnter() override {
        engine::Scene::onEnter();
        log_->push_back(name_tag_ + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        engine::Scene::onEnterTransitionDidFinish();
        log_->push_back(name_tag_ + ".finish");
    }
    void onExit() override {
        engine::Scene::onExit();
        log_->push_back(name_tag_ + ".exit");
    }

private:
    std::string name_tag_;
    std::vector<std::string> *log_ = nullptr;
};

// Sets a flag when destroyed.
class Probe : public engine::Ref {
public:
    explicit Probe(bool *destroyed) : destroyed_(destroyed) {}
    ~Probe() override { *destroyed_ = true; }
    void tick(float) {
        ++ticks;
        if (on_tick) on_tick();
    }
    int ticks = 0;
    std::function<void()> on_tick;

private:
    bool *destroyed_;
};

}  // namespace coretest
