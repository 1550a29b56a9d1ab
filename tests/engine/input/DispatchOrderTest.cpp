// The order touches are offered in is kept between touches: each change to the scene graph must show
// in the next touch, whether it came between touches or from a callback during one.
#include <functional>

#include "InputFixture.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventListenerCustom.h"

using engine::Node;
using engine::Vec2;

// The steps build on each other, so their order matters and each expected list reflects all
// changes so far. Touches are offered front to back: higher z first, the later sibling first at
// equal z, and a child before its parent unless its z is negative. At the start b has z 1, c came
// after a, and a_child lies over a, which gives b, c, a_child, a.
TEST_F(InputFixture, EachChangeToTheSceneGraphShowsInTheNextTouch) {
    Node *a = addNode(scene_, "a");
    Node *b = addNode(scene_, "b", 1);
    Node *c = addNode(scene_, "c");
    Node *a_child = addNode(a, "a_child");
    // No listener claims or swallows, so a touch is offered to all visible nodes and each logs one
    // "began" line.
    for (Node *node : {a, b, c, a_child}) listenTouches(node, false, false);
    Node *d = nullptr;

    struct Step {
        const char *change;
        std::function<void()> apply;
        Log expected;
    };
    const Step steps[] = {
        {"nothing yet", [] {}, {"b", "c", "a_child", "a"}},
        {"a raised over b", [&] { a->setLocalZOrder(2); }, {"a_child", "a", "b", "c"}},
        {"a child put under its parent", [&] { a->reorderChild(a_child, -1); }, {"a", "a_child", "b", "c"}},
        {"a new node on top",
         [&] {
             d = addNode(scene_, "d", 3);
             listenTouches(d, false, false);
         },
         {"d", "a", "a_child", "b", "c"}},
        {"a hidden", [&] { a->setVisible(false); }, {"d", "b", "c"}},
        {"a shown again", [&] { a->setVisible(true); }, {"d", "a", "a_child", "b", "c"}},
        {"c removed", [&] { c->removeFromParent(); }, {"d", "a", "a_child", "b"}},
        {"b moved under a's child",
         [&] {
             // The extra reference keeps b alive while it has no parent. Its listener is not added
             // again, yet b must show up at its new place, ahead of a_child.
             b->retain();
             b->removeFromParent();
             a_child->addChild(b);
             b->release();
         },
         {"d", "a", "b", "a_child"}},
    };
    for (const Step &step : steps) {
        step.apply();
        // Cleared after the change and before the touch, so the log holds this step's touch alone.
        log_.clear();
        dispatcher_->handleTouchBegan(0, Vec2(1, 1));
        dispatcher_->handleTouchEnded(0, Vec2(1, 1));
        Log names;
        // Keeps the part before the first colon, so "a_child:began:0" becomes "a_child". Node
        // names must not contain a colon.
        for (const std::string &entry : log_) names.push_back(entry.substr(0, entry.find(':')));
        EXPECT_EQ(step.expected, names) << step.change;
    }
}

TEST_F(InputFixture, ATouchKeepsTheOrderItStartedWithAndTheNextOneSeesWhatItChanged) {
    Node *top = addNode(scene_, "top", 2);
    Node *middle = addNode(scene_, "middle", 1);
    Node *bottom = addNode(scene_, "bottom");
    auto *top_listener = listenTouches(top, false, false);
    listenTouches(middle, false, false);
    listenTouches(bottom, false, false);
    bool changed = false;
    // This replaces the logging callback that listenTouches installed, so it has to call record
    // itself.
    top_listener->onTouchBegan = [&, this](engine::Touch *touch, engine::Event *event) {
        record(event, "began", touch);
        // The second touch reaches this callback too; the flag keeps it from adding another
        // newcomer or removing the middle again.
        if (changed) return false;
        changed = true;
        // During the touch: the bottom goes over everything, a newcomer arrives, the middle leaves.
        bottom->setLocalZOrder(5);
        listenTouches(addNode(scene_, "newcomer", 4), false, false);
        middle->removeFromParent();
        return false;
    };
    // Touch 0 starts with top, middle, bottom. The middle is skipped once it is removed, the
    // bottom keeps its last place and the newcomer is not offered it. Touch 1 follows the new z
    // values: bottom 5, newcomer 4, top 2.
    dispatcher_->handleTouchBegan(0, Vec2(1, 1));
    dispatcher_->handleTouchBegan(1, Vec2(1, 1));
    EXPECT_EQ(Log({"top:began:0", "bottom:began:0", "bottom:began:1", "newcomer:began:1", "top:began:1"}),
              log_);
}

// A listener removed and added again from a callback during a dispatch joins from the next event on:
// the event being dispatched never reaches it.
TEST_F(InputFixture, AListenerAddedAgainDuringADispatchGetsOnlyTheNextEvent) {
    Log seen;
    auto *late = engine::EventListenerCustom::create(
        "ping", [&seen](engine::EventCustom *) { seen.push_back("late"); });
    // The test's own reference keeps the listener usable between its removal and its return in the
    // callback below; it is given back at the end.
    late->retain();
    bool readd = true;
    auto *first = engine::EventListenerCustom::create("ping", [&](engine::EventCustom *) {
        seen.push_back("first");
        if (!readd) return;
        readd = false;
        dispatcher_->removeEventListener(late);
        dispatcher_->addEventListenerWithFixedPriority(late, 2);
    });
    // The lower number is called first, so `first` can remove and add `late` before its turn
    // comes.
    dispatcher_->addEventListenerWithFixedPriority(first, 1);
    dispatcher_->addEventListenerWithFixedPriority(late, 2);

    dispatcher_->dispatchCustomEvent("ping");
    EXPECT_EQ(seen, (Log{"first"}));
    seen.clear();
    // `readd` is now false, so this event leaves the listeners alone and reaches both.
    dispatcher_->dispatchCustomEvent("ping");
    EXPECT_EQ(seen, (Log{"first", "late"}));
    dispatcher_->removeEventListener(first);
    dispatcher_->removeEventListener(late);
    late->release();
}
