// Delayed calls on a node: their timing in frames, the target forms, and that they live and die
// with the node; delayExecute's touch switch; the widget guard of the squash animations.
#include <functional>
#include <string>
#include <vector>

#include "CannedActionSupport.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Widget.h"

using engine::Node;
using engine::Vec2;

namespace canned {
namespace {

// A target that counts how often its member functions ran and with what.
class Listener : public engine::Ref {
public:
    // The listener comes back autoreleased, so a test that reads it after stepping frames must
    // retain it first and release it at the end.
    static Listener *Create() {
        Listener *listener = new Listener();
        listener->autorelease();
        return listener;
    }
    void OnCall() { ++calls; }
    void OnNode(Node *node) { nodes.push_back(node); }
    void OnNodeData(Node *node, void *data) {
        // Shares the nodes list with OnNode, so one call of each leaves two entries in nodes but a
        // single one in datas.
        nodes.push_back(node);
        datas.push_back(data);
    }
    void OnObject(engine::Ref *object) { objects.push_back(object); }

    int calls = 0;
    std::vector<Node *> nodes;
    std::vector<void *> datas;
    std::vector<engine::Ref *> objects;
};

class DelayedCallsTest : public CannedActionTest {
protected:
    // The scene owns the widget and the returned pointer is borrowed. Touch starts switched on, so
    // a test can see it being turned off, and the position is the point that the delayExecute test
    // taps.
    engine::ui::Widget *AddWidget() {
        engine::ui::Widget *widget = engine::ui::Widget::create();
        widget->setContentSize(engine::Size(100, 100));
        widget->setPosition(200, 200);
        widget->setTouchEnabled(true);
        scene_->addChild(widget);
        return widget;
    }
};

TEST_F(DelayedCallsTest, ADelayedCallRunsInTheFirstFrameAtWhoseEndTheDelayHasPassed) {
    const struct {
        float delay;
        // The expected frame is the delay times 60 rounded up, and at least 1: 0.01 s is 0.6 of a
        // frame and runs in frame 1, 0.7 s in frame 42, 2.05 s in frame 123. Zero and negative
        // delays still wait for the first frame.
        int frame;
    } cases[] = {{0.0f, 1}, {-1.0f, 1}, {0.01f, 1}, {0.5f, 30}, {0.7f, 42}, {1.0f, 60}, {2.05f, 123}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.delay);
        std::vector<int> calls;
        // Each round expects its frames counted from 1 again, although the rounds before it have
        // already stepped the same scene.
        ResetClock();
        actions()->DelayTimeFunc(node_, c.delay, engine::CallFunc::create(NoteFrame(calls)));
        // The two frames past the expected one expose a late or repeated call, which would break
        // the comparison with a list of one entry.
        Step(c.frame + 2);
        EXPECT_EQ(calls, std::vector<int>({c.frame}));
    }
}

TEST_F(DelayedCallsTest, DelayedCallsRunSideBySideWithoutStoppingTheNodesOtherActions) {
    node_->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    std::vector<int> calls;
    actions()->DelayTimeFunc(node_, 0.5f, engine::CallFunc::create(NoteFrame(calls)));
    // Started second but due first: 0.25 s is frame 15 and 0.5 s is frame 30. The recorded order
    // therefore follows each call's own delay and not the order in which they were started.
    actions()->DelayTimeFunc(node_, 0.25f, engine::CallFunc::create(NoteFrame(calls)));
    Step(60);
    EXPECT_EQ(calls, std::vector<int>({15, 30}));
    EXPECT_EQ(node_->getPosition(), Vec2(60, 0));
}

TEST_F(DelayedCallsTest, TheTargetFormsCallTheirMemberFunctionsAndKeepTheTargetAlive) {
    Listener *listener = Listener::Create();
    // This is the test's own reference. It keeps the listener readable after the calls have
    // finished, and makes a final count of 1 mean that nobody else still holds it.
    listener->retain();
    // Passed as a bare pointer and later compared by address, so this local has to stay in scope
    // until the call has run.
    int data = 7;
    // Not retained here, unlike the listener. Once the call has finished, the test only compares
    // its address and never reads through it.
    Listener *object = Listener::Create();
    actions()->DelayTimeFunc(node_, 0.1f, listener,
                             static_cast<ActionCollection::SEL_CallFunc>(&Listener::OnCall));
    actions()->DelayTimeFuncN(node_, 0.1f, listener,
                              static_cast<ActionCollection::SEL_CallFuncN>(&Listener::OnNode));
    actions()->DelayTimeFuncND(node_, 0.1f, listener,
                               static_cast<ActionCollection::SEL_CallFuncND>(&Listener::OnNodeData), &data);
    actions()->DelayTimeFuncO(node_, 0.1f, listener,
                              static_cast<ActionCollection::SEL_CallFuncO>(&Listener::OnObject), object);
    // The pending calls hold the listener and the object through the frame's pool drain.
    const unsigned int held = listener->getReferenceCount();
    EXPECT_GT(held, 1u);
    // A delay of 0.1 s is six frames: after two nothing may have run, and after five more, seven
    // in all, each call must have run once.
    Step(2);
    EXPECT_EQ(listener->calls, 0);
    Step(5);
    EXPECT_EQ(listener->calls, 1);
    // One entry comes from the N form and one from the ND form, as both record into this list.
    EXPECT_EQ(listener->nodes, std::vector<Node *>({node_, node_}));
    EXPECT_EQ(listener->datas, std::vector<void *>({&data}));
    EXPECT_EQ(listener->objects, std::vector<engine::Ref *>({object}));
    // One more frame passes before the count is read, by which time the finished calls must have
    // let go of the listener.
    Step();
    EXPECT_EQ(listener->getReferenceCount(), 1u);
    listener->release();
}

TEST_F(DelayedCallsTest, ADelayedCallWaitsOutsideTheRunningSceneAndGoesWithItsNodesCleanUp) {
    Node *away = Node::create();
    // Keeps the node alive while it has no parent: during the first 30 frames, and again between
    // its removal and its second adding.
    away->retain();
    std::vector<int> calls;
    actions()->DelayTimeFunc(away, 0.1f, engine::CallFunc::create(NoteFrame(calls)));
    // Five times the delay of six frames, so a call that counted down outside the scene would have
    // shown up by now.
    Step(30);
    EXPECT_TRUE(calls.empty());
    // It counts from the first frame after it entered: frames 31 to 36.
    scene_->addChild(away);
    // Goes to frame 37, one past the expected call in frame 36 (30 frames waited plus 6 for the
    // delay).
    Step(7);
    EXPECT_EQ(calls, std::vector<int>({36}));

    actions()->DelayTimeFunc(away, 0.1f, engine::CallFunc::create(NoteFrame(calls)));
    // Removal with clean-up drops the pending call for good. Adding the node again does not revive
    // it, so the list keeps its single entry from the first half.
    away->removeFromParentAndCleanup(true);
    scene_->addChild(away);
    Step(30);
    EXPECT_EQ(calls.size(), 1u);
    away->release();
}

TEST_F(DelayedCallsTest, DelayExecuteTurnsAWidgetsTouchOffForTheDelay) {
    engine::ui::Widget *widget = AddWidget();
    std::vector<std::string> seen;
    widget->addTouchEventListener([&](engine::Ref *, engine::ui::Widget::TouchEventType type) {
        // Only the start of a touch is recorded, so one tap adds at most one entry whatever other
        // events it sends.
        if (type == engine::ui::Widget::TouchEventType::BEGAN) seen.push_back("touch");
    });
    // The callback reads the touch flag at the moment it runs, which shows that touch is switched
    // back on before the callback and not after it.
    actions()->delayExecute(widget, 0.5f, [&]() {
        seen.push_back(widget->isTouchEnabled() ? "run, touch on" : "run, touch off");
    });
    // No frame has passed yet: touch goes off within the call itself, leaving no gap in which a
    // tap could get through.
    EXPECT_FALSE(widget->isTouchEnabled());
    harness_.tap(Vec2(200, 200));
    // The delay of 0.5 s is 30 frames. The taps before and after these 29 frames must leave no
    // entry; the next frame runs the callback, and only the third tap is recorded.
    Step(29);
    harness_.tap(Vec2(200, 200));
    Step();
    harness_.tap(Vec2(200, 200));
    EXPECT_EQ(seen, std::vector<std::string>({"run, touch on", "touch"}));
}

TEST_F(DelayedCallsTest, TheWidgetGuardReenablesOnlyWhatItDisabledAndInItsOwnOrder) {
    // Whether the widget is enabled when the callback runs tells the order of the last two steps.
    const struct {
        const char *name;
        std::function<void(Node *, const ActionCollection::Callback &)> run;
        // False means that the callback runs first and the widget is enabled after it; true means
        // that it is enabled first. A new animation needs the value that matches its own order.
        bool enabled_in_callback;
    } cases[] = {
        {"quick squash",
         [](Node *n, const ActionCollection::Callback &cb) { actions()->NodeCuteQuickly(n, cb); }, false},
        {"light squash",
         [](Node *n, const ActionCollection::Callback &cb) { actions()->NodeCuteLightly(n, cb); }, false},
        {"squash pulse",
         [](Node *n, const ActionCollection::Callback &cb) { actions()->NodeCute(n, cb, true); }, false},
        {"delayed squash pulse",
         [](Node *n, const ActionCollection::Callback &cb) { actions()->NodeCute(n, 0.1f, cb); }, false},
        {"appear", [](Node *n, const ActionCollection::Callback &cb) { actions()->NodeAppear(n, cb, true); },
         false},
        {"disappear",
         [](Node *n, const ActionCollection::Callback &cb) { actions()->NodeDisAppear(n, cb, true); }, false},
        {"touch end",
         [](Node *n, const ActionCollection::Callback &cb) { actions()->NodeTouchEnd(n, cb, Vec2(1, 1)); },
         true},
        {"touch cancel",
         [](Node *n, const ActionCollection::Callback &cb) { actions()->NodeTouchCancel(n, cb, Vec2(1, 1)); },
         true},
    };
    for (const auto &c : cases) {
        // The second pass starts from a disabled widget. The guard must then leave it disabled
        // throughout, so that an animation never enables something its owner had switched off.
        for (bool enabled_before : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (enabled_before ? ", enabled" : ", disabled"));
            engine::ui::Widget *widget = AddWidget();
            widget->setEnabled(enabled_before);
            std::vector<bool> in_callback;
            // The lambda refers to locals of this round, so the animation has to finish within the
            // 60 frames below, before they go out of scope.
            c.run(widget, [&]() { in_callback.push_back(widget->isEnabled()); });
            EXPECT_FALSE(widget->isEnabled());
            Step(60);
            // For "touch end" this expects {true} when started enabled and {false} when started
            // disabled; for "quick squash" it is {false} both times. The list's length also proves
            // a single callback.
            EXPECT_EQ(in_callback, std::vector<bool>({enabled_before && c.enabled_in_callback}));
            EXPECT_EQ(widget->isEnabled(), enabled_before);
            // Each round adds a widget at the same place, so the old one goes before the next is
            // made.
            widget->removeFromParent();
        }
    }
}

TEST_F(DelayedCallsTest, PopInsSwitchTheWidgetOnlyWhenAsked) {
    engine::ui::Widget *widget = AddWidget();
    widget->setEnabled(false);
    // The last argument decides whether the widget's enabled state is touched. With false, a
    // disabled widget stays disabled even though it pops in.
    actions()->NodeCuteAppear(widget, nullptr, 0.0f, true, false);
    EXPECT_FALSE(widget->isEnabled());
    // With true the widget is enabled as the pop-in starts, before any frame has run; the pop-out
    // below disables it just as early.
    actions()->NodeCuteAppear(widget, nullptr, 0.0f, true, true);
    EXPECT_TRUE(widget->isEnabled());
    Step(40);
    actions()->NodeCuteDisAppear(widget, nullptr, 0.0f, true, false);
    EXPECT_TRUE(widget->isEnabled());
    actions()->NodeCuteDisAppear(widget, nullptr, 0.0f, true, true);
    EXPECT_FALSE(widget->isEnabled());
    // The state set at the start of the pop-out must still hold 40 frames later, so nothing may
    // enable the widget again on the way.
    Step(40);
    EXPECT_FALSE(widget->isEnabled());
}

// An animation given no node cannot run: it writes the failed-check line and calls back at once, so
// a flow waiting on it (a prop locked until the animation ends) goes on. A delayed call is dropped.
TEST_F(DelayedCallsTest, ANullNodeRunsNoAnimationButCallsBackOnceAfterTheFailedCheck) {
    int calls = 0;
    size_t checks_at_call = 0;
    const ActionCollection::Callback callback = [&]() {
        ++calls;
        // Keeps the number of failed checks at the moment of the callback, which makes the order
        // testable: had the callback come first, the number would still be the one from before the
        // call.
        checks_at_call = FailedChecks();
    };
    auto call = [&]() { return engine::CallFunc::create(callback); };
    ActionCollection *a = actions();
    const std::vector<std::function<void()>> animations = {
        [&] { a->MoveTo(nullptr, Vec2(), Vec2(), 0.0f, call()); },
        [&] { a->MoveToSmooth(nullptr, 0.1f, Vec2(), Vec2(), Vec2(), Vec2(), call()); },
        [&] { a->SwapSlot(node_, nullptr, call()); },
        [&] { a->SwapSlot(nullptr, node_, call()); },
        [&] { a->JeteNode2Angle(nullptr, true, 0.0f, true, call()); },
        [&] { a->PulseNode(nullptr, 1.0f, 1.0f, 0.1f, false, true, call()); },
        [&] { a->FadeInNode(nullptr, true, 0.1f, call(), true); },
        [&] { a->FadeOutNode(nullptr, 0.1f, call(), true); },
        [&] { a->NodeCuteAppear(nullptr, callback, 0.0f, true, true); },
        [&] { a->NodeCuteDisAppear(nullptr, callback, 0.0f, true, true); },
        [&] { a->NodeElasticAppear(nullptr, callback, 0.0f, true); },
        [&] { a->NodeElasticDisAppear(nullptr, callback, 0.0f, true); },
        [&] { a->NodeAppear(nullptr, callback, true); },
        [&] { a->NodeDisAppear(nullptr, callback, true); },
        [&] { a->NodeTouchEnd(nullptr, callback, Vec2(1, 1)); },
        [&] { a->MenuIn(nullptr, Vec2(), Vec2(), Vec2(), Vec2(), call(), 0.0f); },
        [&] { a->MenuOut(nullptr, Vec2(), Vec2(), Vec2(), Vec2(), call(), 0.0f, true, 0.1f); },
    };
    for (size_t i = 0; i < animations.size(); ++i) {
        SCOPED_TRACE(i);
        calls = 0;
        const size_t checks_before = FailedChecks();
        // No frame is stepped between this call and the checks, so the callback has to come from
        // inside the call.
        animations[i]();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(checks_at_call, checks_before + 1) << "the failed-check line comes first";
    }

    // The loop leaves the counter at 1. From here on the callback must not run at all, not even
    // during the 60 frames that follow.
    calls = 0;
    Listener *listener = Listener::Create();
    listener->retain();
    a->DelayTimeFunc(nullptr, 0.0f, call());
    a->DelayTimeFunc(nullptr, 0.0f, listener, static_cast<ActionCollection::SEL_CallFunc>(&Listener::OnCall));
    a->delayExecute(nullptr, 0.0f, callback);
    a->RockNode(nullptr, 3.0f, false, 0.1f, true);
    a->NodeFlutter(nullptr, Vec2(), engine::Size(10, 10), true);
    a->ShakeNode(nullptr, 0.1f, 1.0f, 1.0f);
    a->restoreWidgetPosition(nullptr, 0.0f, 1);
    a->showWidgetItem(nullptr);
    a->addParticleOnNode("particles/star.json", nullptr, Vec2(), 0);
    Step(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(listener->calls, 0);
    // Only the test's own reference is left, so the dropped call keeps no hold on its target.
    EXPECT_EQ(listener->getReferenceCount(), 1u);
    listener->release();
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace canned
