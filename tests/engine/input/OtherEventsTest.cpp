/*
 * Exercises the dispatcher with key presses, named custom events and acceleration samples. Each
 * test registers its listeners, feeds events in by hand and compares what the callbacks recorded.
 * Key and acceleration listeners hang on nodes here, so being on the running scene matters to
 * them, while custom listeners are picked by event name.
 */
#include "InputFixture.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventListenerAcceleration.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerKeyboard.h"

using engine::EventKeyboard;
using engine::Node;

TEST_F(InputFixture, BackKeyReleaseCarriesKeyCodeSixToOnScreenListeners) {
    EXPECT_EQ(6, static_cast<int>(EventKeyboard::KeyCode::KEY_BACK));
    auto listen = [this](Node *node) {
        auto *listener = engine::EventListenerKeyboard::create();
        listener->onKeyPressed = [this, node](EventKeyboard::KeyCode code, engine::Event *) {
            log_.push_back(node->getName() + ":pressed:" + std::to_string(static_cast<int>(code)));
        };
        listener->onKeyReleased = [this, node](EventKeyboard::KeyCode code, engine::Event *event) {
            EXPECT_EQ(node, event->getCurrentTarget());
            log_.push_back(node->getName() + ":released:" + std::to_string(static_cast<int>(code)));
        };
        dispatcher_->addEventListenerWithSceneGraphPriority(listener, node);
    };
    listen(addNode(scene_, "screen"));
    Node *detached = Node::create();
    // The node has no parent to keep it alive, so the test holds a reference until the release at
    // the end. Its child is never part of the running scene and must therefore hear neither press
    // nor release.
    detached->retain();
    listen(addNode(detached, "off_screen"));

    dispatcher_->handleKey(EventKeyboard::KeyCode::KEY_BACK, true);
    dispatcher_->handleKey(EventKeyboard::KeyCode::KEY_BACK, false);
    EXPECT_EQ(Log({"screen:pressed:6", "screen:released:6"}), log_);
    detached->release();
}

TEST_F(InputFixture, CustomEventsReachListenersOfTheirNameWithTheData) {
    int data = 42;
    void *seen = nullptr;
    int calls = 0;
    dispatcher_->addCustomEventListener("gift", [&](engine::EventCustom *event) {
        ++calls;
        seen = event->getUserData();
    });
    // Adding 100 makes a misrouted event unmistakable: calls would read 101 instead of 1.
    dispatcher_->addCustomEventListener("other", [&](engine::EventCustom *) { calls += 100; });

    dispatcher_->dispatchCustomEvent("gift", &data);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(&data, seen);

    dispatcher_->removeCustomEventListeners("gift");
    dispatcher_->dispatchCustomEvent("gift", &data);
    EXPECT_EQ(1, calls);
    // Removal by name leaves the "other" listener registered, hence a count of one.
    EXPECT_EQ(1u, dispatcher_->getListenerCount());
}

TEST_F(InputFixture, AccelerationSamplesArriveOnlyWhileEnabled) {
    std::vector<double> ys;
    auto *listener =
        engine::EventListenerAcceleration::create([&](engine::Acceleration *sample, engine::Event *) {
            ys.push_back(sample->y);
            EXPECT_EQ(0.5, sample->x);
            EXPECT_EQ(2.5, sample->timestamp);
        });
    dispatcher_->addEventListenerWithSceneGraphPriority(listener, addNode(scene_, "tool"));
    // These values are exact in binary floating point, so the callback can compare them with plain
    // equality.
    engine::Acceleration sample{0.5, -1.0, 0.25, 2.5};

    // The same sample goes in three times: before enabling, while enabled and after disabling.
    // Just the middle one may arrive, so ys holds a single -1.0, and the first call also shows
    // that samples are off until asked for.
    dispatcher_->handleAcceleration(sample);
    dispatcher_->setAccelerometerEnabled(true);
    dispatcher_->handleAcceleration(sample);
    dispatcher_->setAccelerometerEnabled(false);
    dispatcher_->handleAcceleration(sample);
    EXPECT_EQ(std::vector<double>({-1.0}), ys);
}
