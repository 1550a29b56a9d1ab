// The action manager: stepping order, timing, finishing, tags, pausing and re-entrant callbacks.
#include <iterator>
#include <sstream>

#include "CoreTestSupport.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/ActionManager.h"
#include "engine/scene/Node.h"

using namespace engine;
using coretest::delayThenCall;
using coretest::TickAction;

namespace {

// Drives the action manager through whole frames: nodes under a running scene get recording
// actions, step() runs the director's loop, and the tests compare the order of steps, the frame
// numbers and the reference counts. Many callbacks change the manager's lists while it walks them,
// by stopping, running, pausing or removing nodes, or by starting a nested pass. The shared frame
// counter lets such a callback make its change in frame 1 and merely record afterwards. Objects
// come from the autorelease pool, which a frame drains, so a test that looks at one after its
// owner may have dropped it retains it first.
class ActionManagerTest : public coretest::EngineTest {
protected:
    // Frames are counted from the scene's first one.
    ActionManagerTest() {
        scene_ = runScene();
        // runScene has already stepped once to let the scene enter. Without this reset the first
        // step() of a test would be frame 2 and the callbacks that wait for frame 1 would do
        // nothing.
        frame_ = 0;
    }
    // The returned pointer is borrowed: the scene holds the node, and the pool's reference goes
    // with the next drain. Retain the node to use it after removeFromParent.
    Node *addNode() {
        Node *node = Node::create();
        scene_->addChild(node);
        return node;
    }
    Scene *scene_ = nullptr;
};

TEST_F(ActionManagerTest, TargetsStepInOrderOfTheirFirstActionAndActionsInOrderRun) {
    std::vector<std::string> order;
    Node *a = addNode();
    Node *b = addNode();
    // b gets its first action before a does, so it leads the pass although a was added to the
    // scene first. b2 is run after a1 but still steps with b.
    b->runAction(TickAction::create([&] { order.push_back("b1"); }));
    a->runAction(TickAction::create([&] { order.push_back("a1"); }));
    b->runAction(TickAction::create([&] { order.push_back("b2"); }));
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"b1", "b2", "a1"}));
}

TEST_F(ActionManagerTest, DelaysEndInTheFirstFrameAtWhoseEndTheyAreOver) {
    struct Case {
        float delay;
        int frame;
    };
    // The frame is the delay times 60, so 0.7 s gives 42, and a zero delay still needs one step.
    // Sums of 1/60 in float need not hit 0.7 exactly, yet frame 43 would be a failure.
    const Case cases[] = {{0.0f, 1}, {1.0f / 60.0f, 1}, {0.1f, 6}, {0.7f, 42}, {1.4f, 84}};
    // -1 stands for a call that never came; the 90 frames below reach past the longest case, 84.
    std::vector<int> fired(std::size(cases), -1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // i is captured by value because the loop goes on changing it before the callback runs.
        addNode()->runAction(delayThenCall(cases[i].delay, [&fired, i, this] { fired[i] = frame(); }));
    }
    step(90);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(fired[i], cases[i].frame) << "delay " << cases[i].delay;
    }
}

TEST_F(ActionManagerTest, FinishedActionIsStoppedAndReleasedAndSoIsItsTarget) {
    Node *node = addNode();
    node->retain();
    // Drops the pool's reference to the node now, so that the drain inside step() can't shift the
    // count between the two readings.
    PoolManager::getInstance()->getCurrentPool()->clear();
    const unsigned int before = node->getReferenceCount();
    TickAction *action = TickAction::create(nullptr, 2);
    action->retain();
    node->runAction(action);
    EXPECT_EQ(node->getReferenceCount(), before + 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(2);
    EXPECT_TRUE(action->stopped());
    EXPECT_EQ(action->steps(), 2);
    // Creation, retain and runAction made three references. The drain took the pool's and
    // finishing took the manager's, which leaves the test's own.
    EXPECT_EQ(action->getReferenceCount(), 1u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getReferenceCount(), before);
    action->release();
    node->release();
}

TEST_F(ActionManagerTest, CallbackMayStopItsNodesActionsAndRunNewOnes) {
    Node *node = addNode();
    std::vector<std::string> order;
    TickAction *later = TickAction::create([&] { order.push_back("later"); });
    node->runAction(TickAction::create([&] {
        order.push_back("first@" + std::to_string(frame()));
        // Limits the change to frame 1. If the stopped action did step again, it would log first@2
        // and fail the comparison.
        if (frame() != 1) return;
        node->stopAllActions();
        node->runAction(TickAction::create([&] { order.push_back("new@" + std::to_string(frame())); }));
    }));
    node->runAction(later);
    step(2);
    // The stopped action never steps again, and the new one starts next frame.
    EXPECT_EQ(order, (std::vector<std::string>{"first@1", "new@2"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, CallbackMayRemoveItsNodeHoldingTheLastReference) {
    Node *doomed = addNode();
    Node *other = addNode();
    int other_steps = 0;
    doomed->runAction(TickAction::create([&] { doomed->removeFromParent(); }));
    // FAIL returns from this lambda only, so the pass and the checks below still run.
    doomed->runAction(TickAction::create([] { FAIL() << "a cleaned-up node's action stepped"; }));
    other->runAction(TickAction::create([&] { ++other_steps; }));
    step(2);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    EXPECT_EQ(other_steps, 2);
}

TEST_F(ActionManagerTest, CallFuncMayRemoveItsOwnNode) {
    Node *node = addNode();
    bool called = false;
    // CallFunc is over after this one step, so the manager meets an action that is finished and
    // whose node has just been removed.
    node->runAction(CallFunc::create([&] {
        called = true;
        node->removeFromParent();
    }));
    step(2);
    EXPECT_TRUE(called);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(ActionManagerTest, TagsFindAndRemoveActions) {
    Node *node = addNode();
    // No frame is stepped in this test, so the pool keeps its reference and the three pointers
    // stay valid after the actions are taken off the node.
    TickAction *first = TickAction::create(nullptr);
    TickAction *second = TickAction::create(nullptr);
    TickAction *untagged = TickAction::create(nullptr);
    first->setTag(7);
    second->setTag(7);
    node->runAction(first);
    node->runAction(second);
    node->runAction(untagged);
    EXPECT_EQ(node->getActionByTag(7), first);
    EXPECT_EQ(node->getActionByTag(8), nullptr);
    // Takes off one match, the earliest, where stopAllActionsByTag below takes off both.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), second);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    // first goes back in behind second, so the list holds two actions tagged 7 and the untagged
    // one.
    node->runAction(first);
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAction(untagged);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Removal takes the action off its target without stop().
    EXPECT_FALSE(untagged->stopped());
    EXPECT_EQ(untagged->getTarget(), nullptr);
}

TEST_F(ActionManagerTest, AnActionRunsInOnePlaceAtATime) {
    Node *first = addNode();
    Node *second = addNode();
    TickAction *action = TickAction::create(nullptr);
    // step() drains the pool and stopAction drops the manager's reference, so without this one the
    // action would be gone before it runs on second.
    action->retain();
    first->runAction(action);
    // Running it again on the same node, or on another while it is still in use, has no effect:
    // one step a frame, and the target stays first.
    first->runAction(action);
    second->runAction(action);
    step();
    EXPECT_EQ(action->steps(), 1);
    EXPECT_EQ(action->getTarget(), first);
    EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
    // Once taken off, it may run again.
    first->stopAction(action);
    second->runAction(action);
    EXPECT_EQ(action->getTarget(), second);
    action->release();
}

TEST_F(ActionManagerTest, PausedTargetDoesNotStep) {
    Node *node = addNode();
    TickAction *action = TickAction::create(nullptr);
    node->runAction(action);
    director()->getActionManager()->pauseTarget(node);
    step(3);
    EXPECT_EQ(action->steps(), 0);
    director()->getActionManager()->resumeTarget(node);
    step(3);
    // Frames spent paused are not made up: six frames have passed and the action has stepped three
    // times.
    EXPECT_EQ(action->steps(), 3);
}

// Three targets with two, two and one actions; in frame 1 one of them changes the lists. Whatever
// changed, every other action steps once a frame, in order.
TEST_F(ActionManagerTest, AChangeDuringAPassLeavesTheRestOfItsOrder) {
    struct Case {
        const char *name;
        const char *changer;  // "<action> [<verb> <what>]...": what it does in frame 1
        std::vector<std::string> frame1;
        std::vector<std::string> frame2;
    };
    const std::vector<std::string> all = {"a1", "a2", "b1", "b2", "c1"};
    const Case cases[] = {
        {"nothing", "", all, all},
        {"first finishes", "a1", all, {"a2", "b1", "b2", "c1"}},
        {"middle finishes", "b1", all, {"a1", "a2", "b2", "c1"}},
        {"last finishes", "c1", all, {"a1", "a2", "b1", "b2"}},
        {"a later action stopped", "a2 stops b1", {"a1", "a2", "b2", "c1"}, {"a1", "a2", "b2", "c1"}},
        {"a later target paused", "a1 pauses c", {"a1", "a2", "b1", "b2"}, {"a1", "a2", "b1", "b2"}},
        {"its own target paused", "b1 pauses b", {"a1", "a2", "b1", "c1"}, {"a1", "a2", "c1"}},
        // An action run during the pass waits for the next one wherever its target stands in the
        // pass, also once an earlier change has the rest of the pass walk the lists.
        {"a later target runs one", "a1 runs c2", all, {"a1", "a2", "b1", "b2", "c1", "c2"}},
        {"a later target runs one after a change",
         "a2 stops b1 runs c2",
         {"a1", "a2", "b2", "c1"},
         {"a1", "a2", "b2", "c1", "c2"}},
        {"its own target runs one", "c1 runs c2", all, {"a1", "a2", "b1", "b2", "c1", "c2"}},
        {"an earlier target runs one", "b2 runs a3", all, {"a1", "a2", "a3", "b1", "b2", "c1"}},
    };
    // Each round builds its own three nodes and reads its changer anew, so the cases share nothing
    // but the scene.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string changer = c.changer;
        std::vector<std::string> order;
        Node *a = addNode();
        Node *b = addNode();
        Node *c_node = addNode();
        TickAction *b1 = nullptr;
        // Runs a named action that logs its name on each step. In frame 1 the action whose name
        // opens the changer also carries out the verbs after it.
        auto run = [&](Node *node, const std::string &name) {
            // True when the changer is a bare name such as "b1": that action gets a limit of one
            // step and so finishes in frame 1. "b1 pauses b" is a different string, so there b1
            // has no limit.
            const bool finishes = changer == name;
            // name is copied because it refers to a temporary that is gone once run() returns. The
            // rest is captured by reference, so a2's callback sees the b1 that is assigned only
            // after a2 was made.
            TickAction *action = TickAction::create(
                [&, name] {
                    order.push_back(name);
                    if (frame() != 1) return;
                    std::istringstream words(changer);
                    std::string who, verb, what;
                    // An empty changer yields no word and ends here, as does the callback of an
                    // action not named first.
                    if (!(words >> who) || who != name) return;
                    // "a2 stops b1 runs c2" leaves two pairs after the name: stops b1, then runs
                    // c2.
                    while (words >> verb >> what) {
                        // Only the first letter picks the node, so "c" and "c2" both mean c_node.
                        Node *subject = what[0] == 'a' ? a : what[0] == 'b' ? b : c_node;
                        // The verb stops b1 itself, whatever digit the word carries; the subject
                        // must be b.
                        if (verb == "stops") subject->stopAction(b1);
                        if (verb == "pauses") director()->getActionManager()->pauseTarget(subject);
                        if (verb == "runs") {
                            // what is copied because the loop overwrites it and it ends with this
                            // call, while the new action logs it in later frames.
                            subject->runAction(TickAction::create([&order, what] { order.push_back(what); }));
                        }
                    }
                },
                finishes ? 1 : -1);
            node->runAction(action);
            return action;
        };
        run(a, "a1");
        run(a, "a2");
        b1 = run(b, "b1");
        run(b, "b2");
        run(c_node, "c1");
        // The case before has moved the counter on, and the changer acts in frame 1 only.
        frame_ = 0;
        step();
        EXPECT_EQ(order, c.frame1);
        order.clear();
        step();
        EXPECT_EQ(order, c.frame2);
        // The callbacks refer to locals of this round, so the nodes and their actions have to go
        // before the next case steps a frame.
        for (Node *node : {a, b, c_node}) node->removeFromParent();
    }
}

TEST_F(ActionManagerTest, ActionsAddedToANewTargetDuringAFrameFirstStepNextFrame) {
    Node *first = addNode();
    Node *second = addNode();
    TickAction *added = TickAction::create(nullptr);
    first->runAction(TickAction::create([&] {
        // second has no action until now, so it joins the manager's targets in the middle of the
        // pass.
        if (frame() == 1) second->runAction(added);
    }));
    step();
    EXPECT_EQ(added->steps(), 0);
    step();
    EXPECT_EQ(added->steps(), 1);
}

TEST_F(ActionManagerTest, ActionTakenOffAndRunAgainDuringItsOwnStepKeepsItsReferences) {
    Node *node = addNode();
    node->retain();
    PoolManager::getInstance()->getCurrentPool()->clear();
    const unsigned int node_before = node->getReferenceCount();
    TickAction *action = nullptr;
    // action is captured by reference and is still null while the lambda is made; by the first
    // step it holds the pointer.
    action = TickAction::create([&] {
        if (frame() != 1) return;
        node->stopAction(action);
        node->runAction(action);
        // The second round takes off an action that was added during this very pass and has not
        // stepped since.
        node->stopAction(action);
        node->runAction(action);
    });
    action->retain();
    node->runAction(action);
    step(2);
    // Run again during the pass, it waits for the next frame like any added action.
    EXPECT_EQ(action->steps(), 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // One reference is the test's and one the manager's, so the two rounds of stopping and running
    // have neither leaked nor lost one.
    EXPECT_EQ(action->getReferenceCount(), 2u);
    node->stopAllActions();
    EXPECT_EQ(action->getReferenceCount(), 1u);
    EXPECT_EQ(node->getReferenceCount(), node_before);
    action->release();
    node->release();
}

TEST_F(ActionManagerTest, PassRunFromAStepMayReleaseWhatTheOuterPassIsStepping) {
    Node *doomed = addNode();
    Node *other = addNode();
    int depth = 0;
    int other_steps = 0;
    // The inner pass steps the same action again, which drops the node and with it the last
    // references to the node and the action whose outer step is still running.
    doomed->runAction(TickAction::create([&] {
        if (depth++ == 0) {
            // depth is already 1 when the inner pass calls this lambda again, so that call removes
            // the node and the nesting ends there.
            director()->getActionManager()->update(0.0f);
        } else {
            doomed->removeFromParent();
        }
    }));
    other->runAction(TickAction::create([&] { ++other_steps; }));
    step(2);
    EXPECT_EQ(depth, 2);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    // Once in the inner pass, twice in the outer ones.
    EXPECT_EQ(other_steps, 3);
}

// A pass run from a step is part of the same frame: an action run earlier in the frame, on a target
// later in the order, waits for the next frame there too.
TEST_F(ActionManagerTest, PassRunFromAStepLeavesActionsRunDuringTheFrameForTheNext) {
    Node *first = addNode();
    Node *later = addNode();
    TickAction *added = TickAction::create(nullptr);
    bool ran = false;
    first->runAction(TickAction::create([&] {
        // The inner pass steps this action too, and frame() is still 1 there because update()
        // bypasses step(). Without ran the lambda would call itself without end.
        if (frame() != 1 || ran) return;
        ran = true;
        later->runAction(added);
        director()->getActionManager()->update(0.0f);
    }));
    // Gives later a place in the order before the frame starts, so both the outer and the inner
    // pass reach it after added has joined its list.
    later->runAction(TickAction::create(nullptr));
    step();
    EXPECT_EQ(added->steps(), 0);
    step();
    EXPECT_EQ(added->steps(), 1);
}

}  // namespace
