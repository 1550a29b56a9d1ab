/*
 * Checks how the notification center delivers posts, filters them by sender object and forgets
 * observers on reset. The fixture's watchers append their names to one shared log, so a single
 * vector comparison shows both who was called and in what order. The center is a singleton that
 * outlives a test, which is why the engine is reset before and after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/NotificationCenter.h"

using engine::NotificationCenter;
using engine::Ref;

namespace {

class Watcher : public Ref {
public:
    Watcher(std::vector<std::string> *log, const std::string &name) : log_(log), name_(name) {}
    void onNotice(Ref *object) {
        log_->push_back(name_);
        last_object_ = object;
        // Runs after the name is logged, so whatever the callback does to the center cannot hide
        // this call.
        if (on_notice_) on_notice_();
    }
    void observe(const std::string &notice, Ref *object = nullptr) {
        NotificationCenter::getInstance()->addObserver(this, engine::callfuncO_selector(&Watcher::onNotice),
                                                       notice, object);
    }

    std::vector<std::string> *log_;
    std::string name_;
    Ref *last_object_ = nullptr;
    std::function<void()> on_notice_;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override { engine::resetAll(); }
    void TearDown() override { engine::resetAll(); }

    std::vector<std::string> log_;
    Watcher a_{&log_, "a"};
    Watcher b_{&log_, "b"};
    Watcher c_{&log_, "c"};
};

}  // namespace

TEST_F(NotificationCenterTest, DeliversAtOnceInRegistrationOrderSkippingObserversRemovedMeanwhile) {
    NotificationCenter *center = NotificationCenter::getInstance();
    c_.observe("gift");
    a_.observe("gift");
    a_.observe("gift");  // a second add of the same observation is ignored
    b_.observe("gift");
    b_.observe("other");
    // Runs in the middle of the post. The order is c, a, b, so b_ is still waiting its turn when
    // its observation goes, and it must be skipped.
    a_.on_notice_ = [&] { center->removeObserver(&b_, "gift"); };

    center->postNotification("gift");
    EXPECT_EQ(std::vector<std::string>({"c", "a"}), log_);

    // The return value counts what was removed: "gift" already went during the post, so "other"
    // makes 1, and a second call finds 0.
    EXPECT_EQ(1, center->removeAllObservers(&b_));
    EXPECT_EQ(0, center->removeAllObservers(&b_));
    log_.clear();
    center->postNotification("other");
    EXPECT_TRUE(log_.empty());
}

TEST_F(NotificationCenterTest, ObserverOfAnObjectHearsOnlyPostsOfThatObject) {
    NotificationCenter *center = NotificationCenter::getInstance();
    Watcher sender(&log_, "sender");
    Watcher stranger(&log_, "stranger");
    a_.observe("n", &sender);
    b_.observe("n");

    center->postNotification("n", &stranger);
    center->postNotification("n", &sender);
    // The stranger's post reaches b_ alone, since it registered with a null object; the sender's
    // post then reaches a_ and b_ in registration order.
    EXPECT_EQ(std::vector<std::string>({"b", "a", "b"}), log_);
    EXPECT_EQ(&sender, a_.last_object_);
}

TEST_F(NotificationCenterTest, ResetLeavesNoObserverBehind) {
    a_.observe("gift");
    engine::resetAll();
    NotificationCenter::getInstance()->postNotification("gift");
    EXPECT_TRUE(log_.empty());
}
