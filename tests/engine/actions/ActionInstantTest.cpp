// Instant actions: calls in their forms, visibility, placing and the instant setters.
#include "ActionTestSupport.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/AutoreleasePool.h"

using namespace engine;

namespace {

// Runs zero-length actions in sequences and checks that one step is enough to carry out the whole
// chain in order. The call actions are checked through Counter, a reference-counted target whose
// count shows who still holds it. Tests that create a Counter own its first reference and give it
// back with release at their end.
class ActionInstantTest : public actiontest::ActionTest {};

// Derives from Ref because a member call retains its target. hit suits the form without arguments,
// hitNode the one that passes the node.
class Counter : public Ref {
public:
    void hit() { ++hits; }
    void hitNode(Node *node) { nodes.push_back(node); }
    int hits = 0;
    std::vector<Node *> nodes;
};

TEST_F(ActionInstantTest, SettersApplyInOrderWithinOneFrame) {
    node_->runAction(Sequence::create({Place::create(Vec2(10, 20)), SetScale::create(2.0f, 3.0f),
                                       SetRotation::create(45.0f), SetOpacity::create(100), Hide::create()}));
    step();
    EXPECT_EQ(node_->getPosition(), Vec2(10, 20));
    EXPECT_EQ(node_->getScaleX(), 2.0f);
    EXPECT_EQ(node_->getScaleY(), 3.0f);
    EXPECT_EQ(node_->getRotation(), 45.0f);
    EXPECT_EQ(node_->getOpacity(), 100);
    EXPECT_FALSE(node_->isVisible());
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);

    // The node is hidden from the chain above: Show makes it visible and the toggle hides it
    // again, so a skipped or swapped step would show. SetScale with one value sets both axes.
    node_->runAction(Sequence::create({Show::create(), SetScale::create(0.5f), ToggleVisibility::create()}));
    step();
    EXPECT_FALSE(node_->isVisible());
    EXPECT_EQ(node_->getScaleX(), 0.5f);
    EXPECT_EQ(node_->getScaleY(), 0.5f);
    node_->runAction(ToggleVisibility::create());
    step();
    EXPECT_TRUE(node_->isVisible());
}

TEST_F(ActionInstantTest, EmptyFunctionObjectRunsAndDoesNothing) {
    bool next_ran = false;
    // Calling an empty std::function throws, so the action has to check it before the call; the
    // second action proves that the chain goes on.
    CallFunc *empty = CallFunc::create(std::function<void()>());
    ASSERT_NE(empty, nullptr);
    node_->runAction(Sequence::create({empty, CallFunc::create([&] { next_ran = true; })}));
    step();
    EXPECT_TRUE(next_ran);
}

TEST_F(ActionInstantTest, CallFormsReachTheirFunctionOrMemberWithTheRunningNode) {
    auto *counter = new Counter();
    Node *seen = nullptr;
    node_->runAction(Sequence::create({CallFunc::create(counter, callfunc_selector(&Counter::hit)),
                                       CallFuncN::create(counter, callfuncN_selector(&Counter::hitNode)),
                                       CallFuncN::create([&](Node *node) { seen = node; })}));
    step();
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(counter->nodes, std::vector<Node *>{node_});
    EXPECT_EQ(seen, node_);
    counter->release();
}

TEST_F(ActionInstantTest, MemberCallWithoutTargetOrMethodIsRefused) {
    auto *counter = new Counter();
    EXPECT_EQ(CallFunc::create(nullptr, callfunc_selector(&Counter::hit)), nullptr);
    EXPECT_EQ(CallFunc::create(counter, nullptr), nullptr);
    EXPECT_EQ(CallFuncN::create(nullptr, callfuncN_selector(&Counter::hitNode)), nullptr);
    // A refused create must not leave a retain behind: the test's own reference is the only one.
    EXPECT_EQ(counter->getReferenceCount(), 1u);
    counter->release();
}

TEST_F(ActionInstantTest, MemberCallRetainsItsTargetAndSoDoesItsClone) {
    auto *counter = new Counter();
    CallFunc *call = CallFunc::create(counter, callfunc_selector(&Counter::hit));
    CallFunc *copy = call->clone();
    // One reference from new, one from call and one from its clone.
    EXPECT_EQ(counter->getReferenceCount(), 3u);
    EXPECT_EQ(copy->getTargetCallback(), counter);
    // Both actions are autoreleased, so clearing the pool frees them and their references to the
    // target. call and copy must not be used after this.
    PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_EQ(counter->getReferenceCount(), 1u);
    counter->release();
}

}  // namespace
