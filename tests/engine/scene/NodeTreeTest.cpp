// The node tree: ownership, visit order, lookup, lifecycle against the running scene, pausing,
// clean-up, cascading opacity and colour, and removal from inside a node's own callbacks.
#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/Action.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Counts its steps; never finishes.
class CountingAction : public Action {
public:
    // The reference from new goes to the current pool. A caller that steps frames needs another
    // owner, here runAction, or the action dies when the pool is cleared.
    static CountingAction *create() {
        auto *action = new CountingAction();
        action->autorelease();
        return action;
    }
    // A clone starts with steps at 0; the count is not carried over.
    CountingAction *clone() const override { return create(); }
    // Ignores the elapsed time, so steps equals the number of frames in which the action was
    // advanced.
    bool step(float) override {
        ++steps;
        return false;
    }
    bool isDone() const override { return false; }
    int steps = 0;
};

// Writes "<name>.enter", ".exit" and ".cleanup" into the test's log, so one vector shows the order
// across several nodes. The log pointer is used unchecked: it must not be null and must outlive
// the node. The destroyed flag is optional, and must outlive the node too.
class TrackedNode : public Node {
public:
    static TrackedNode *create(std::vector<std::string> *log, const std::string &name,
                               bool *destroyed = nullptr) {
        auto *node = new TrackedNode();
        node->log_ = log;
        node->destroyed_ = destroyed;
        node->setName(name);
        node->autorelease();
        return node;
    }
    ~TrackedNode() override {
        if (destroyed_) *destroyed_ = true;
    }
    void onEnter() override {
        Node::onEnter();
        log_->push_back(getName() + ".enter");
    }
    void onExit() override {
        Node::onExit();
        log_->push_back(getName() + ".exit");
    }
    void cleanup() override {
        Node::cleanup();
        log_->push_back(getName() + ".cleanup");
    }

private:
    std::vector<std::string> *log_ = nullptr;
    bool *destroyed_ = nullptr;
};

class NodeTreeTest : public ::testing::Test {
protected:
    // When the constructor returns, the scene is already running: tests add children to it and
    // expect onEnter to have been called at once, without a step of their own.
    NodeTreeTest() {
        resetAll();
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        step();
    }
    // The reset runs in the destructor body, before the members go, so log_ still exists for any
    // hook that a node calls during it.
    ~NodeTreeTest() override { resetAll(); }
    // One step is one frame of 1/60 s. A schedule with interval 0 runs once per step, which is why
    // the tests can compare run counts with frame counts. A step also clears the autorelease pool,
    // so a node without a parent needs a retain to live through it.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    static std::vector<std::string> names(const Node *parent) {
        std::vector<std::string> result;
        for (const Node *child : parent->getChildren()) result.push_back(child->getName());
        return result;
    }
    static Node *named(const std::string &name) {
        Node *node = Node::create();
        node->setName(name);
        return node;
    }

    // Borrowed: the fixture takes no reference of its own.
    Scene *scene_ = nullptr;
    std::vector<std::string> log_;
};

// Children are sorted by z, and equal z keeps the order of arrival. "e0" is added without a z and
// lands among the zeros, behind "b0".
TEST_F(NodeTreeTest, ChildrenVisitByZThenArrival) {
    Node *parent = Node::create();
    parent->addChild(named("a5"), 5);
    parent->addChild(named("b0"), 0);
    parent->addChild(named("c5"), 5);
    parent->addChild(named("d-1"), -1);
    parent->addChild(named("e0"));
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d-1", "b0", "e0", "a5", "c5"}));
    // Moving a child to a z puts it after the children already there.
    parent->getChildByName("a5")->setLocalZOrder(0);
    // A reorder to the z the child already has still counts as a move. After "a5" went to 0 the
    // order was d-1, b0, e0, a5, c5; now "b0" goes behind "a5".
    parent->reorderChild(parent->getChildByName("b0"), 0);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d-1", "e0", "a5", "b0", "c5"}));
    EXPECT_EQ(parent->getChildByName("a5")->getLocalZOrder(), 0);
}

TEST_F(NodeTreeTest, LookupByTagAndNameFindsDirectChildrenOnly) {
    Node *parent = Node::create();
    Node *child = Node::create();
    parent->addChild(child, 0, 4325435);
    // A string as third argument sets the name, where an int sets the tag.
    child->addChild(Node::create(), 0, "deep");
    // -1 can be looked up like other tags: the search below must find this child, not treat -1 as
    // "no tag".
    parent->addChild(Node::create(), 0, -1);
    EXPECT_EQ(parent->getChildByTag(4325435), child);
    EXPECT_NE(parent->getChildByTag(-1), nullptr);
    EXPECT_EQ(parent->getChildByName("deep"), nullptr);
    EXPECT_NE(child->getChildByName("deep"), nullptr);
    parent->removeChildByTag(4325435);
    EXPECT_EQ(parent->getChildByTag(4325435), nullptr);
    // The child may still be read after its removal, because no step has run and the pool still
    // holds the reference from create().
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(NodeTreeTest, ParentRetainsChildrenAndRefusesASecondParentOrACycle) {
    Node *parent = Node::create();
    Node *other = Node::create();
    Node *child = Node::create();
    child->retain();
    parent->retain();
    other->retain();
    // Drops the references from create(), so each of the three nodes is left with a count of 1,
    // the test's own. Without this the exact counts below would be one higher.
    PoolManager::getInstance()->getCurrentPool()->clear();
    parent->addChild(child);
    EXPECT_EQ(child->getReferenceCount(), 2u);
    // The second parent is refused and the first link stays as it was.
    other->addChild(child);
    EXPECT_EQ(child->getParent(), parent);
    // parent is already above child, so this would close a loop; it is refused and parent stays
    // without a parent.
    child->addChild(parent);
    EXPECT_EQ(parent->getParent(), nullptr);
    parent->removeChild(child);
    EXPECT_EQ(child->getReferenceCount(), 1u);
    child->release();
    parent->release();
    other->release();
}

TEST_F(NodeTreeTest, JoiningAndLeavingTheRunningSceneRunsTheLifecycleOnTheSubtree) {
    Node *branch = TrackedNode::create(&log_, "branch");
    branch->addChild(TrackedNode::create(&log_, "leaf"));
    // Having a child does not make a node a root: outside a scene the answer is null.
    EXPECT_EQ(branch->getRootNode(), nullptr);
    scene_->addChild(branch);
    EXPECT_TRUE(branch->getChildren()[0]->isRunning());
    EXPECT_EQ(branch->getChildren()[0]->getRootNode(), scene_);
    // The subtree is taken through exit as a whole before clean-up starts, so both exits are
    // logged ahead of the first clean-up.
    scene_->removeChild(branch, true);
    // Each override logs after the base has gone through the children.
    EXPECT_EQ(log_, (std::vector<std::string>{"leaf.enter", "branch.enter", "leaf.exit", "branch.exit",
                                              "leaf.cleanup", "branch.cleanup"}));
}

TEST_F(NodeTreeTest, ActionsAndSchedulesAdvanceOnlyInTheRunningScene) {
    Node *node = Node::create();
    // The node has no parent during the first steps, and the pool is cleared in them.
    node->retain();
    CountingAction *action = CountingAction::create();
    int timer_runs = 0;
    node->runAction(action);
    node->schedule([&](float) { ++timer_runs; }, 0.0f, "t");
    step(2);
    EXPECT_EQ(action->steps, 0);
    EXPECT_EQ(timer_runs, 0);

    scene_->addChild(node);
    step(2);
    // Two frames on stage give two steps. The two frames spent outside the scene are not made up
    // for.
    EXPECT_EQ(action->steps, 2);
    EXPECT_EQ(timer_runs, 2);

    // Off the stage without clean-up: kept, standing still, and back when re-added.
    node->removeFromParentAndCleanup(false);
    step(2);
    EXPECT_EQ(action->steps, 2);
    // The action still counts as running while it stands still: leaving the stage pauses it, only
    // clean-up would drop it.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    scene_->addChild(node);
    step();
    EXPECT_EQ(action->steps, 3);
    EXPECT_EQ(timer_runs, 3);
    node->release();
}

TEST_F(NodeTreeTest, PausedNodeStaysPausedThroughEnterAndDoesNotPauseItsChildren) {
    Node *parent = Node::create();
    Node *child = Node::create();
    parent->addChild(child);
    CountingAction *own = CountingAction::create();
    CountingAction *childs = CountingAction::create();
    parent->runAction(own);
    child->runAction(childs);
    // Paused before it enters. Entering the scene must not undo this, or own would have 2 steps
    // below.
    parent->pause();
    scene_->addChild(parent);
    step(2);
    EXPECT_TRUE(parent->isPaused());
    EXPECT_EQ(own->steps, 0);
    EXPECT_EQ(childs->steps, 2);
    // Schedules made while paused wait too.
    int timer_runs = 0;
    parent->schedule([&](float) { ++timer_runs; }, 0.0f, "t");
    step();
    EXPECT_EQ(timer_runs, 0);
    // One resume frees both the action started before the pause and the schedule made during it.
    parent->resume();
    step();
    EXPECT_EQ(own->steps, 1);
    EXPECT_EQ(timer_runs, 1);
}

// Clean-up is called directly, so the nodes stay in the scene and only lose their actions and
// schedules. No step runs, so the 1 second timer cannot have ended by itself.
TEST_F(NodeTreeTest, CleanupStopsActionsAndSchedulesRecursively) {
    Node *parent = Node::create();
    Node *child = Node::create();
    parent->addChild(child);
    scene_->addChild(parent);
    child->runAction(CountingAction::create());
    child->scheduleUpdate();
    child->schedule([](float) {}, 1.0f, "t");
    parent->runAction(CountingAction::create());
    parent->cleanup();
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("t"));
}

TEST_F(NodeTreeTest, DestroyedNodeLeavesNoScheduleBehind) {
    bool destroyed = false;
    int runs = 0;
    Node *node = TrackedNode::create(&log_, "n", &destroyed);
    scene_->addChild(node);
    node->schedule([&](float) { ++runs; }, 0.0f, "t");
    node->scheduleUpdate();
    // Lets the timer run once and clears the pool, which leaves the scene as the node's only
    // owner.
    step();
    // Without clean-up, the removal itself does not take the schedules off. It drops the last
    // reference, so they have to go with the node; a timer left behind would raise runs above 1 in
    // the next two frames.
    scene_->removeChild(node, false);
    EXPECT_TRUE(destroyed);
    step(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(NodeTreeTest, NodeMayRemoveItselfFromItsOwnCallbacks) {
    bool timer_node_destroyed = false;
    bool action_node_destroyed = false;
    Node *by_timer = TrackedNode::create(&log_, "timer", &timer_node_destroyed);
    Node *by_action = TrackedNode::create(&log_, "action", &action_node_destroyed);
    scene_->addChild(by_timer);
    scene_->addChild(by_action);
    int timer_runs = 0;
    by_timer->schedule(
        [&](float) {
            ++timer_runs;
            by_timer->removeFromParent();
            // Uses the node after its removal from the scene, so the node must stay alive until
            // its running callback has returned.
            by_timer->unschedule("self");
        },
        0.0f, "self");
    by_action->runAction(CallFunc::create([&] { by_action->removeFromParent(); }));
    // The callbacks run in the first frame. The further frames would show a timer that fires again
    // or a node that something still holds.
    step(3);
    EXPECT_EQ(timer_runs, 1);
    EXPECT_TRUE(timer_node_destroyed);
    EXPECT_TRUE(action_node_destroyed);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(NodeTreeTest, RemovingAllChildrenCleansEachUp) {
    Node *parent = Node::create();
    scene_->addChild(parent);
    for (const char *name : {"a", "b", "c"}) parent->addChild(TrackedNode::create(&log_, name));
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // Here each child exits and is cleaned up before the next one's turn, unlike a removed
    // subtree, where the exits come first.
    EXPECT_EQ(log_, (std::vector<std::string>{"a.enter", "b.enter", "c.enter", "a.exit", "a.cleanup",
                                              "b.exit", "b.cleanup", "c.exit", "c.cleanup"}));
}

TEST_F(NodeTreeTest, ClearingAllChildrenCopesWithExitsThatRemoveOrBringBackSiblings) {
    // a's exit takes c away; b's exit puts a back under the same parent.
    struct Hook : public Node {
        std::function<void()> on_exit;
        void onExit() override {
            Node::onExit();
            if (on_exit) on_exit();
        }
    };
    Node *parent = Node::create();
    scene_->addChild(parent);
    auto *a = new Hook();
    auto *b = new Hook();
    Node *c = TrackedNode::create(&log_, "c");
    parent->addChild(a);
    parent->addChild(b);
    parent->addChild(c);
    // The parent is now the only owner of a and b. As b's exit puts a back after a has been taken
    // out, the clearing must keep a alive beyond its own turn.
    a->release();
    b->release();
    a->on_exit = [&] { parent->removeChild(c); };
    bool brought_back = false;
    // Acts only once, so a further exit of b would not add a again.
    b->on_exit = [&] {
        if (brought_back) return;
        brought_back = true;
        parent->addChild(a);
    };
    parent->removeAllChildren();
    // Must stop the test on failure, since the next line reads the first child.
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(parent->getChildren()[0], a);
    EXPECT_EQ(a->getParent(), parent);
    EXPECT_TRUE(a->isRunning());
    EXPECT_EQ(c->getParent(), nullptr);
    // c goes through exit and clean-up once, though a's hook removes it while the parent is being
    // cleared.
    EXPECT_EQ(log_, (std::vector<std::string>{"c.enter", "c.exit", "c.cleanup"}));
    // The hook captures this test's locals by reference. a is still in the scene and may exit
    // during the fixture's reset, when those locals are gone.
    a->on_exit = nullptr;
}

TEST_F(NodeTreeTest, OpacityAndColourCascadeUnlessSwitchedOff) {
    Node *parent = Node::create();
    Node *child = Node::create();
    Node *grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    child->setOpacity(128);
    // Own and inherited opacity multiply: 128 * 128 / 255 is 64. The grandchild's own 255 leaves
    // that value unchanged, and getOpacity() keeps returning the own value.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getOpacity(), 255);
    parent->setColor(Color3B(120, 120, 120));
    EXPECT_EQ(grandchild->getDisplayedColor(), Color3B(120, 120, 120));

    // The switch governs what the parent hands down. The child falls back to its own 128, and
    // still passes that on to the grandchild.
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);
    parent->setCascadeColorEnabled(false);
    EXPECT_EQ(grandchild->getDisplayedColor(), Color3B::WHITE);

    // A child added later picks up its new parent's displayed values.
    Node *late = Node::create();
    child->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    // Switching back on reaches the whole branch at once, without a step: late goes from 128 to
    // 64.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(late->getDisplayedOpacity(), 64);
}

TEST_F(NodeTreeTest, UserObjectIsRetainedUntilReplaced) {
    Node *node = Node::create();
    Node *object = Node::create();
    object->retain();
    node->retain();
    PoolManager::getInstance()->getCurrentPool()->clear();
    node->setUserObject(object);
    // One reference is the test's, the other the node's; setting null gives the node's back.
    EXPECT_EQ(object->getReferenceCount(), 2u);
    node->setUserObject(nullptr);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    node->setAttribute("pos", "{1.000000,2.000000}");
    EXPECT_EQ(node->getAttribute("pos"), "{1.000000,2.000000}");
    EXPECT_EQ(node->getAttribute("missing"), "");
    object->release();
    node->release();
}

}  // namespace
