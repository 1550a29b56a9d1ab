#pragma once
// A fresh engine with a running scene and one node on it, stepped at 1/60 s, for the action tests.
#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace actiontest {

class ActionTest : public ::testing::Test {
protected:
    ActionTest() {
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        harness_.step();
        node_ = addNode();
    }

    engine::Node *addNode() {
        engine::Node *node = engine::Node::create();
        scene_->addChild(node);
        return node;
    }
    // Steps frames; frames are counted from 1 after the set-up.
    int step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame_;
            harness_.step();
        }
        return frame_;
    }
    int frame() const { return frame_; }

    engine::Harness harness_;
    engine::Scene *scene_ = nullptr;
    engine::Node *node_ = nullptr;
    int frame_ = 0;
};

// An interval action of our own that records the progress it is given and whether it stopped.
class ProgressProbe : public engine::ActionInterval {
public:
    static ProgressProbe *create(float duration) {
        auto *probe = new ProgressProbe();
        probe->initWithDuration(duration);
        probe->autorelease();
        return probe;
    }
    void update(float t) override { last = t; }
    ProgressProbe *clone() const override { return create(duration_); }
    float last = -1.0f;
};

}  // namespace actiontest
