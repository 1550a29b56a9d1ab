// When actions step, when waits are over and how composites pass leftover time on.
#include <iterator>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

namespace {

// Counts frames to pin down in which one an action steps, calls or ends. Callbacks store frame(),
// which step raises before the engine runs, so a stored number is the frame in progress. A time
// border that falls inside a frame belongs to that frame, and what is left of the frame goes to
// the next action or round. The tests use long waits and long chains, because a small error per
// step would only there grow into a whole frame.
class ActionTimingTest : public actiontest::ActionTest {};

TEST_F(ActionTimingTest, DelayThenCallFiresInTheFirstFrameAtWhoseEndTheWaitIsOver) {
    struct Case {
        float delay;
        int frame;
    };
    // The frame is the delay times 60, rounded up, and at least 1: 0.016 s is 0.96 frames and
    // fires in frame 1, 0.017 s is 1.02 and fires in frame 2. Delays such as 0.7 s end right on a
    // frame, here 42, so rounding in the summed time must not push them into the next.
    const Case cases[] = {{0.0f, 1},   {1.0f / 60.0f, 1}, {0.016f, 1},   {0.017f, 2},
                          {0.05f, 3},  {0.1f, 6},         {0.5f, 30},    {0.56f, 34},
                          {0.7f, 42},  {0.85f, 51},       {1.0f, 60},    {2.5f, 150},
                          {4.5f, 270}, {11.0f, 660},      {20.0f, 1200}, {25.0f, 1500}};
    // -1 marks a call or an end that has not happened, as frames count from 1.
    std::vector<int> called(std::size(cases), -1);
    std::vector<int> delay_gone(std::size(cases), -1);
    std::vector<Node *> lone_delays;
    for (size_t i = 0; i < std::size(cases); ++i) {
        addNode()->runAction(
            Sequence::create({DelayTime::create(cases[i].delay),
                              CallFunc::create([&called, i, this] { called[i] = frame(); })}));
        lone_delays.push_back(addNode());
        lone_delays.back()->runAction(DelayTime::create(cases[i].delay));
    }
    // Ten frames more than the longest case needs, so a late end is reported with its frame.
    for (int f = 1; f <= 1510; ++f) {
        step();
        for (size_t i = 0; i < std::size(cases); ++i) {
            // Keeps the first frame in which the lone delay is gone; its removal must come in the
            // same frame as the call in the chain.
            if (delay_gone[i] < 0 && lone_delays[i]->getNumberOfRunningActions() == 0) delay_gone[i] = f;
        }
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(called[i], cases[i].frame) << "delay then call, " << cases[i].delay << " s";
        EXPECT_EQ(delay_gone[i], cases[i].frame) << "delay alone, " << cases[i].delay << " s";
    }
}

TEST_F(ActionTimingTest, FirstStepComesNextFrameWithThatFramesTime) {
    node_->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    EXPECT_EQ(node_->getPositionX(), 0.0f);
    step();
    EXPECT_NEAR(node_->getPositionX(), 1.0f, 1e-4f);

    // Run from a callback in frame 2: its first step is frame 3.
    Node *other = addNode();
    // Started after frame 1, so the one-frame wait ends in frame 2.
    node_->runAction(Sequence::create({DelayTime::create(1.0f / 60.0f), CallFunc::create([&] {
                                           other->runAction(MoveBy::create(1.0f, Vec2(0, 60)));
                                       })}));
    step();
    EXPECT_EQ(other->getPositionY(), 0.0f);
    step();
    EXPECT_NEAR(other->getPositionY(), 1.0f, 1e-4f);
}

TEST_F(ActionTimingTest, SequenceHandsLeftoverTimeToTheNextActionInTheSameFrame) {
    node_->runAction(Sequence::create({DelayTime::create(0.01f), MoveBy::create(0.1f, Vec2(60, 0))}));
    step();
    // 1/60 s - 0.01 s of the move happened in frame 1.
    EXPECT_NEAR(node_->getPositionX(), (1.0f / 60.0f - 0.01f) / 0.1f * 60.0f, 1e-3f);
    // Frame 7 ends at about 0.117 s, past the chain's 0.11 s. Frame 1 already gave the move 0.0067
    // s, which is 4 of its 60 units.
    step(6);
    EXPECT_EQ(node_->getPositionX(), 60.0f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// 0.025 s steps at 1/60 s: the k-th step ends at frame ceil(1.5 k), not at frame 2 k.
std::vector<int> expectedQuarterFrameSteps(int count) {
    std::vector<int> frames;
    // Whole-number division rounds 1.5 k up: k = 1, 2, 3, 4 gives frames 2, 3, 5, 6.
    for (int k = 1; k <= count; ++k) frames.push_back((3 * k + 1) / 2);
    return frames;
}

TEST_F(ActionTimingTest, ChainOfShortStepsDoesNotDriftAFramePerStep) {
    std::vector<int> seen;
    std::vector<FiniteTimeAction *> chain;
    for (int k = 0; k < 20; ++k) {
        chain.push_back(DelayTime::create(0.025f));
        chain.push_back(CallFunc::create([&] { seen.push_back(frame()); }));
    }
    node_->runAction(Sequence::create(chain));
    // If leftover time were lost, a step would take 2 frames and the last call would come in frame
    // 40 instead of 30. Running 40 frames lets such a drift show as wrong numbers, not as missing
    // ones.
    step(40);
    EXPECT_EQ(seen, expectedQuarterFrameSteps(20));
}

TEST_F(ActionTimingTest, RepeatAndRepeatForeverCarryLeftoverTimeBetweenRounds) {
    std::vector<int> repeat_seen;
    std::vector<int> forever_seen;
    node_->runAction(Repeat::create(Sequence::create({DelayTime::create(0.025f), CallFunc::create([&] {
                                                          repeat_seen.push_back(frame());
                                                      })}),
                                    12));
    addNode()->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(0.025f), CallFunc::create([&] { forever_seen.push_back(frame()); })})));
    // Twelve rounds end in frame 18, so the Repeat is long gone; 30 frames are 0.5 s, exactly 20
    // rounds of the endless one.
    step(30);
    EXPECT_EQ(repeat_seen, expectedQuarterFrameSteps(12));
    EXPECT_EQ(forever_seen, expectedQuarterFrameSteps(20));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, RepeatForeverOfAnInstantRunsOncePerFrame) {
    int calls = 0;
    // A round without duration uses up no time, so handing on leftovers as above would find no end
    // within a frame.
    node_->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    step(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionTimingTest, SpawnLastsAsLongAsItsLongestAction) {
    node_->runAction(Spawn::create({MoveBy::create(0.5f, Vec2(30, 0)), FadeTo::create(1.0f, 0)}));
    step(30);
    EXPECT_EQ(node_->getPositionX(), 30.0f);
    EXPECT_NEAR(node_->getOpacity(), 127, 1);
    // Frame 59 of 60: the move ended at frame 30, but the Spawn stays until the fade is done.
    step(29);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(node_->getOpacity(), 0);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

}  // namespace
