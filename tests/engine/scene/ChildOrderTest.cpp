// A node's children stay in visit order (z, then arrival) through any mix of additions, removals
// from the front, the back and the middle, and reorders: checked against a plain sorted vector.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Arrival breaks ties between equal z values, so siblings on one level are visited in the order
// they were added.
bool VisitsBefore(const Node *a, const Node *b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

class ChildOrder : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        parent_ = Node::create();
        // Keeps the parent alive for the whole test; TearDown gives the reference back before the
        // engine is reset.
        parent_->retain();
    }
    void TearDown() override {
        parent_->release();
        resetAll();
    }
    void Add(int z) {
        Node *child = Node::create();
        parent_->addChild(child, z);
        model_.push_back(child);
        // Sorting comes after addChild(), which gives the child the z and arrival that the
        // comparison reads.
        std::stable_sort(model_.begin(), model_.end(), VisitsBefore);
    }
    void RemoveAt(size_t index) {
        Node *child = model_[index];
        // The model forgets the pointer first, because leaving the parent may destroy the child.
        model_.erase(model_.begin() + static_cast<std::ptrdiff_t>(index));
        child->removeFromParent();
    }
    // A failed ASSERT leaves this function but not its caller, so a long loop has to test for it.
    void Expect(const char *step) {
        const std::vector<Node *> children = parent_->getChildren();
        ASSERT_EQ(children, model_) << step;
        ASSERT_EQ(parent_->getChildrenCount(), model_.size()) << step;
        if (!model_.empty()) {
            EXPECT_EQ(parent_->getChildren().front(), model_.front()) << step;
            EXPECT_EQ(parent_->getChildren().back(), model_.back()) << step;
        }
    }

    Node *parent_ = nullptr;
    std::vector<Node *> model_;
};

TEST_F(ChildOrder, RemovalsInArrivalOrderThenAdditionsBeforeTheFirst) {
    for (int i = 0; i < 8; ++i) Add(0);
    for (int i = 0; i < 5; ++i) {
        RemoveAt(0);
        Expect("front removal");
    }
    // Below-zero children go before the rest, into the room the removals left.
    for (int z : {-1, -3, -2, -1}) {
        // The three remaining zeros end up behind -3, -2, -1, -1, with the later -1 after the
        // earlier one.
        Add(z);
        Expect("addition before the first");
    }
    while (!model_.empty()) {
        RemoveAt(model_.size() - 1);
        Expect("back removal");
    }
    Add(2);
    Add(1);
    Expect("after emptying");
}

TEST_F(ChildOrder, AnyMixOfOperationsKeepsTheOrder) {
    // The fixed seed repeats the same sequence, so a failing step can be reproduced.
    std::mt19937 random(7);
    for (int step = 0; step < 3000; ++step) {
        const unsigned roll = random() % 10;
        // An empty list forces an addition, so the other branches never index an empty model or
        // divide by zero. Additions get 4 rolls in 10 and removals 5, which keeps the list short
        // and lets it run empty often.
        if (model_.empty() || roll < 4) {
            // The cast comes before the subtraction because the remainder is unsigned; the result
            // runs from -2 to 2.
            Add(static_cast<int>(random() % 5) - 2);
        } else if (roll < 6) {
            RemoveAt(0);
        } else if (roll < 8) {
            RemoveAt(random() % model_.size());
        } else if (roll < 9) {
            Node *child = model_[random() % model_.size()];
            parent_->reorderChild(child, static_cast<int>(random() % 5) - 2);
            // The comparison reads z and arrival from the nodes themselves, so the model follows
            // whatever the reorder changed.
            std::stable_sort(model_.begin(), model_.end(), VisitsBefore);
        } else {
            RemoveAt(model_.size() - 1);
        }
        Expect("mixed step");
        // After one mismatch the later steps would mostly repeat it.
        if (HasFatalFailure()) return;
    }
}

}  // namespace
