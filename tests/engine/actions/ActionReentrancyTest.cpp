// Callbacks inside chains that stop, run or remove things, or drop the last reference to them.
#include <memory>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

namespace {

// Puts callbacks into running chains that pull the ground from under them: they stop the node's
// actions, remove the node or release the action itself. Flags and counters outside the chain
// record what ran and what was destroyed, since the objects may be gone by the time the test
// looks. Reference counts decide the outcome, so the tests take care who holds a reference: the
// scene, the action, the pool or the test. The pool is drained by a harness step, which gives up
// the reference that create left there.
class ActionReentrancyTest : public actiontest::ActionTest {};

// A node that reports its destruction.
class ProbeNode : public Node {
public:
    // The node keeps a pointer to the caller's flag, so the flag has to outlive it. The result is
    // autoreleased: once the pool is drained, a parent or a retain is what keeps it alive.
    static ProbeNode *create(bool *destroyed) {
        auto *node = new ProbeNode();
        node->init();
        node->destroyed_ = destroyed;
        node->autorelease();
        return node;
    }
    ~ProbeNode() override { *destroyed_ = true; }

private:
    bool *destroyed_ = nullptr;
};

// A call target owned elsewhere that drops its owner's reference when called.
class SelfReleasingTarget : public Ref {
public:
    explicit SelfReleasingTarget(bool *destroyed) : destroyed_(destroyed) {}
    ~SelfReleasingTarget() override { *destroyed_ = true; }
    // Counts before it releases, because after release the object may be gone and calls with it.
    void fire() {
        ++calls;
        release();
    }
    int calls = 0;

private:
    bool *destroyed_;
};

TEST_F(ActionReentrancyTest, CallbackThatStopsItsNodesActionsEndsTheRestOfItsChain) {
    bool later_ran = false;
    bool nested_ran = false;
    node_->runAction(MoveBy::create(1.0f, Vec2(600, 0)));
    node_->runAction(Sequence::create({DelayTime::create(0.1f),
                                       Spawn::create({CallFunc::create([&] {
                                                          // Stops both the x move and the chain this call is
                                                          // part of. The new y move belongs to neither, so it
                                                          // must survive, while the sibling in the Spawn and
                                                          // the rest of the Sequence must not run.
                                                          node_->stopAllActions();
                                                          node_->runAction(MoveBy::create(1.0f, Vec2(0, 60)));
                                                      }),
                                                      CallFunc::create([&] { nested_ran = true; })}),
                                       CallFunc::create([&] { later_ran = true; })}));
    step(6);
    EXPECT_FALSE(nested_ran);
    EXPECT_FALSE(later_ran);
    // The one action left is the y move started by the callback.
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    const float x = node_->getPositionX();
    // The new move takes its first step in the frame after the callback, so 60 more frames
    // complete it at exactly y = 60.
    step(60);
    EXPECT_EQ(node_->getPositionX(), x);
    EXPECT_EQ(node_->getPositionY(), 60.0f);
    EXPECT_FALSE(later_ran);
}

TEST_F(ActionReentrancyTest, ChainStoppedByItsOwnCallbackRunsAfreshWhenRunAgain) {
    int calls = 0;
    Sequence *chain =
        Sequence::create({DelayTime::create(0.05f), CallFunc::create([&] {
                              ++calls;
                              node_->stopAllActions();
                          }),
                          CallFunc::create([] { FAIL() << "ran after its chain was stopped"; })});
    // stopAllActions drops the node's reference, so without this one the chain would be freed and
    // could not be run again.
    chain->retain();
    node_->runAction(chain);
    step(3);
    EXPECT_EQ(calls, 1);
    // The wait of 0.05 s is 3 frames. A second call after 3 more frames shows that the delay began
    // from zero and that the earlier stop left no mark on the chain.
    node_->runAction(chain);
    step(3);
    EXPECT_EQ(calls, 2);
    chain->release();
}

TEST_F(ActionReentrancyTest, CallbackMayRemoveItsNodeHoldingTheLastReference) {
    bool destroyed = false;
    ProbeNode *node = ProbeNode::create(&destroyed);
    // After the pool is drained the scene's reference is the last one besides what a running
    // action may hold, so removeFromParent in the callback gives the node up.
    scene_->addChild(node);
    bool after_ran = false;
    node->runAction(Sequence::create({DelayTime::create(0.05f),
                                      CallFuncN::create([](Node *self) { self->removeFromParent(); }),
                                      CallFunc::create([&] { after_ran = true; })}));
    step(3);
    // node may dangle from here on, so the test looks at its own flags.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(after_ran);
}

TEST_F(ActionReentrancyTest, RemoveSelfWithCleanupEndsTheChainAndFreesTheNode) {
    bool destroyed = false;
    ProbeNode *node = ProbeNode::create(&destroyed);
    scene_->addChild(node);
    bool after_ran = false;
    node->runAction(Sequence::create({MoveBy::create(0.05f, Vec2(5, 0)), RemoveSelf::create(),
                                      CallFunc::create([&] { after_ran = true; })}));
    step(3);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(after_ran);
    // The one child left is node_ from the fixture.
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

TEST_F(ActionReentrancyTest, RemoveSelfWithoutCleanupKeepsTheNodeAliveForItsOwner) {
    bool destroyed = false;
    ProbeNode *node = ProbeNode::create(&destroyed);
    // This reference has to keep the node alive once it has left the scene.
    node->retain();
    scene_->addChild(node);
    node->runAction(Sequence::create({DelayTime::create(0.05f), RemoveSelf::create(false)}));
    step(3);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_FALSE(destroyed);
    node->release();
    // Destruction right at this release shows that the scene, the pool and the finished chain hold
    // nothing any more.
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionReentrancyTest, CallTargetIsRetainedUntilTheActionIsGone) {
    bool destroyed = false;
    // The owner's reference is the only one besides the action's; the call drops it.
    auto *target = new SelfReleasingTarget(&destroyed);
    node_->runAction(Sequence::create(
        {DelayTime::create(0.05f), CallFunc::create(target, callfunc_selector(&SelfReleasingTarget::fire)),
         DelayTime::create(0.05f)}));
    // One reference from new, which fire gives up, and one from the call action.
    EXPECT_EQ(target->getReferenceCount(), 2u);
    step(3);
    EXPECT_EQ(target->calls, 1);
    // The chain waits until frame 6, so the action still holds the target after its owner let go
    // in frame 3. That is why calls can be read here; after the next steps target must not be
    // touched.
    EXPECT_FALSE(destroyed);
    step(3);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionReentrancyTest, CallbackMayDropTheLastReferenceToItsOwnAction) {
    int calls = 0;
    CallFunc *stored = nullptr;
    // Captures stored by reference, because it gets its value only after the lambda is built.
    // safeRelease also sets it to null, which the test checks.
    stored = CallFunc::create([&] {
        ++calls;
        node_->stopAllActions();
        safeRelease(stored);
    });
    stored->retain();
    harness_.step();  // drains the pool: the game's reference and the chain's are the only ones
    node_->runAction(Sequence::create({stored, CallFunc::create([] { FAIL() << "ran after stop"; })}));
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stored, nullptr);
}

// The call holds itself while its function runs: the function may drop the action's last reference
// and still use what it captured (the sanitizer build sees any use after the free).
TEST_F(ActionReentrancyTest, AFunctionThatDropsItsOwnActionStillReachesWhatItCaptured) {
    // Shared between the test and the closures, so the results outlive a destroyed action.
    auto seen = std::make_shared<std::vector<std::string>>();
    const std::string name = "a name long enough to live on the heap, not in the small buffer";
    Node *node = node_;
    // Captured by value: node, seen and name live inside the function object. If that were
    // destroyed during stopAllActions, the push_back after it would read freed memory.
    node_->runAction(Sequence::create({DelayTime::create(0.0f), CallFunc::create([node, seen, name] {
                                           node->stopAllActions();
                                           seen->push_back(name);
                                       })}));
    step(2);
    // ASSERT, because front on an empty vector is undefined.
    ASSERT_EQ(seen->size(), 1u);
    EXPECT_EQ(seen->front(), name);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);

    // The same when nothing else holds the call while it runs: its function drops the last reference.
    CallFunc *alone = nullptr;
    alone = CallFunc::create([&alone, seen, name] {
        safeRelease(alone);
        seen->push_back(name);
    });
    alone->retain();
    harness_.step();  // drains the pool: the test's reference is the only one
    // The function sets alone to null during the call, so execute goes through a copy of the
    // pointer. That copy is not used afterwards.
    CallFunc *running = alone;
    running->execute();
    ASSERT_EQ(seen->size(), 2u);
    EXPECT_EQ(seen->back(), name);
}

}  // namespace
