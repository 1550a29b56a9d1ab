// The layer's keyboard switch: keys reach the virtual handlers only while it is on, and the listener
// goes when it is switched off, when the layer is destroyed, and when switched off from a handler.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class KeyLayer : public Layer {
public:
    static KeyLayer *create() {
        auto *layer = new KeyLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
    void onKeyPressed(EventKeyboard::KeyCode key, Event *) override { pressed.push_back(int(key)); }
    void onKeyReleased(EventKeyboard::KeyCode key, Event *) override {
        released.push_back(int(key));
        if (off_on_release) setKeyboardEnabled(false);
    }
    std::vector<int> pressed, released;
    bool off_on_release = false;
};

class LayerKeyboardTest : public ::testing::Test {
protected:
    LayerKeyboardTest() {
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        harness_.step();
    }
    Harness harness_;
    Scene *scene_ = nullptr;
};

TEST_F(LayerKeyboardTest, KeysReachHandlersOnlyWhileSwitchedOn) {
    KeyLayer *layer = KeyLayer::create();
    scene_->addChild(layer);
    EXPECT_FALSE(layer->isKeyboardEnabled());
    harness_.pressBack();
    EXPECT_TRUE(layer->released.empty());

    layer->setKeyboardEnabled(true);
    layer->setKeyboardEnabled(true);  // a second switch-on adds no second listener
    harness_.pressBack();
    EXPECT_EQ(layer->pressed, std::vector<int>{6});
    EXPECT_EQ(layer->released, std::vector<int>{6});

    layer->setKeyboardEnabled(false);
    EXPECT_FALSE(layer->isKeyboardEnabled());
    harness_.pressBack();
    EXPECT_EQ(layer->released.size(), 1u);
}

TEST_F(LayerKeyboardTest, SwitchingOffInsideTheHandlerAndDestructionDropTheListener) {
    KeyLayer *layer = KeyLayer::create();
    scene_->addChild(layer);
    layer->setKeyboardEnabled(true);
    layer->off_on_release = true;
    harness_.pressBack();
    harness_.pressBack();
    EXPECT_EQ(layer->released.size(), 1u);

    layer->setKeyboardEnabled(true);
    layer->removeFromParent();  // destroyed here: the listener must not call into freed memory
    harness_.pressBack();
    SUCCEED();
}

}  // namespace
