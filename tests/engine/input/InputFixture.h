/*
 * Gives each input test a reset engine with a scene that has already run one frame, and turns
 * touch callbacks into lines of text. Tests hang named nodes under the scene, attach listeners to
 * them and feed touches to the dispatcher. The callbacks write to one shared log, whose order is
 * the order of the calls and is what tests compare.
 */
#pragma once
// A running scene and a log the test listeners write to, on a fresh engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

class InputFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The pointers are fetched after the reset, so they belong to the fresh engine. The fixture
    // does not retain them.
    void SetUp() override {
        engine::resetAll();
        director_ = engine::Director::getInstance();
        scene_ = engine::Scene::create();
        director_->runWithScene(scene_);
        director_->mainLoop(kFrame);
        dispatcher_ = director_->getEventDispatcher();
    }

    // The listener callbacks capture the fixture, so the engine is reset while the fixture still
    // exists.
    void TearDown() override { engine::resetAll(); }

    engine::Node *addNode(engine::Node *parent, const std::string &name, int z = 0) {
        engine::Node *node = engine::Node::create();
        node->setName(name);
        parent->addChild(node, z);
        return node;
    }

    // Logs "<target name>:<phase>:<touch id>" for every call; began claims when `claims` is set.
    engine::EventListenerTouchOneByOne *listenTouches(engine::Node *node, bool claims, bool swallows) {
        auto *listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // `claims` is captured by value because the callback runs after this method has returned.
        // A test may replace any of the callbacks through the returned listener.
        listener->onTouchBegan = [this, claims](engine::Touch *touch, engine::Event *event) {
            record(event, "began", touch);
            return claims;
        };
        listener->onTouchMoved = [this](engine::Touch *touch, engine::Event *event) {
            record(event, "moved", touch);
        };
        listener->onTouchEnded = [this](engine::Touch *touch, engine::Event *event) {
            record(event, "ended", touch);
        };
        listener->onTouchCancelled = [this](engine::Touch *touch, engine::Event *event) {
            record(event, "cancelled", touch);
        };
        dispatcher_->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    void record(engine::Event *event, const char *phase, engine::Touch *touch) {
        engine::Node *target = event->getCurrentTarget();
        // An event without a current target is logged as "?" rather than dereferencing null.
        log_.push_back((target ? target->getName() : std::string("?")) + ":" + phase + ":" +
                       std::to_string(touch->getId()));
    }

    void tap(int id = 0, engine::Vec2 at = engine::Vec2(10, 10)) {
        dispatcher_->handleTouchBegan(id, at);
        dispatcher_->handleTouchEnded(id, at);
    }

    engine::Director *director_ = nullptr;
    engine::Scene *scene_ = nullptr;
    engine::EventDispatcher *dispatcher_ = nullptr;
    // Starts empty for each test and is not cleared by the helpers, so a test that checks several
    // touches separately clears it between them.
    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;
