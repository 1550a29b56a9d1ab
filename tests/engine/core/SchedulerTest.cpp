// Timers and update targets, stepped through the director's frame at 1/60 s.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"

using namespace engine;
using coretest::delayThenCall;
using coretest::Probe;

namespace {

class SchedulerTest : public coretest::EngineTest {
protected:
    Scheduler *scheduler() { return director()->getScheduler(); }
    // Only the address matters: it identifies the owner of a timer, and the value is not read.
    int target_ = 0;  // a plain (non-Ref) target
};

struct TimerCase {
    const char *name;
    float interval;
    // Counts the runs after the first one, so 0 fires once and 2 fires three times.
    unsigned int repeat;
    float delay;
    std::vector<int> frames;  // the frames in which it fires, within the first 130
};

class TimerFiringTest : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerFiringTest, FiresInTheExpectedFrames) {
    const TimerCase &c = GetParam();
    std::vector<int> fired;
    // The callback stores the number of the frame it runs in, so the comparison below checks both
    // how often and when the timer fired.
    scheduler()->schedule([&](float) { fired.push_back(frame()); }, &target_, c.interval, c.repeat, c.delay,
                          false, "timer");
    step(130);
    EXPECT_EQ(fired, c.frames);
    // A timer with a finite repeat count must have removed itself after its last run; one that
    // repeats forever must still be registered under its key.
    const bool finite = c.repeat != Scheduler::REPEAT_FOREVER;
    EXPECT_EQ(scheduler()->isScheduled("timer", &target_), !finite);
}

// Frames are seconds times 60: a delay of 0.7 s ends in frame 42, and an interval of 0.2 s is 12
// frames. With a delay, the first run comes when the delay ends, not one interval later: 0.5 s
// gives frame 30, then 30 + 12 = 42. The one-second timer would next fire in frame 180, beyond the
// 130 stepped.
INSTANTIATE_TEST_SUITE_P(
    Timers, TimerFiringTest,
    ::testing::Values(TimerCase{"OneShotNoDelayRunsNextFrame", 0.0f, 0, 0.0f, {1}},
                      TimerCase{"OneShotOfPoint7IsFrame42", 0.0f, 0, 0.7f, {42}},
                      TimerCase{"EveryFrameRepeatTwiceFiresThreeTimes", 0.0f, 2, 0.0f, {1, 2, 3}},
                      TimerCase{"IntervalFiresOneIntervalAfterSetting", 0.2f, 2, 0.0f, {12, 24, 36}},
                      TimerCase{"DelayComesFirstThenInterval", 0.2f, 1, 0.5f, {30, 42}},
                      TimerCase{"ForeverEverySecond", 1.0f, Scheduler::REPEAT_FOREVER, 0.0f, {60, 120}}),
    [](const ::testing::TestParamInfo<TimerCase> &info) { return std::string(info.param.name); });

// Timers, updates and the action are registered in mixed order, so the expected sequence can come
// only from the frame's own phases. Lower priorities run first, equal ones in order of arrival,
// which is what the two entries at priority 0 show.
TEST_F(SchedulerTest, UpdatesRunByPriorityAfterActionsAndBeforeTimers) {
    std::vector<std::string> order;
    struct Updater {
        std::vector<std::string> *order;
        std::string name;
        void update(float) { order->push_back(name); }
    };
    Updater late{&order, "update 5"}, early{&order, "update -3"}, first_zero{&order, "update 0 a"},
        second_zero{&order, "update 0 b"};
    scheduler()->schedule([&](float) { order.push_back("timer 1"); }, &target_, 0.0f, false, "t1");
    scheduler()->scheduleUpdate(&late, 5, false);
    scheduler()->scheduleUpdate(&first_zero, 0, false);
    scheduler()->scheduleUpdate(&early, -3, false);
    scheduler()->scheduleUpdate(&second_zero, 0, false);
    scheduler()->schedule([&](float) { order.push_back("timer 2"); }, &target_, 0.0f, false, "t2");
    Node *node = Node::create();
    director()->getActionManager()->addAction(
        coretest::TickAction::create([&] { order.push_back("action"); }), node, false);
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"action", "update -3", "update 0 a", "update 0 b", "update 5",
                                               "timer 1", "timer 2"}));
    // The updaters are locals known to the scheduler by address, so they are taken out before they
    // go out of scope.
    scheduler()->unscheduleAllForTarget(&late);
    scheduler()->unscheduleAllForTarget(&early);
    scheduler()->unscheduleAllForTarget(&first_zero);
    scheduler()->unscheduleAllForTarget(&second_zero);
}

TEST_F(SchedulerTest, EntriesAddedDuringAFrameRunNextFrameAndRemovedOnesNotAtAll) {
    std::vector<std::string> order;
    int other = 0;
    scheduler()->schedule(
        [&](float) {
            order.push_back("first@" + std::to_string(frame()));
            // The changes are made in frame 1 only. `first` has a repeat count of 1 and runs again
            // in frame 2, where it just logs. `second` is removed before its turn and never logs,
            // while `added` is in the list during frame 1 but must wait for frame 2.
            if (frame() != 1) return;
            scheduler()->unschedule("second", &other);
            scheduler()->schedule([&](float) { order.push_back("added@" + std::to_string(frame())); }, &other,
                                  0.0f, 0, 0.0f, false, "added");
        },
        &target_, 0.0f, 1, 0.0f, false, "first");
    scheduler()->schedule([&](float) { order.push_back("second"); }, &other, 0.0f, false, "second");
    step(3);
    EXPECT_EQ(order, (std::vector<std::string>{"first@1", "first@2", "added@2"}));
}

TEST_F(SchedulerTest, UpdateTargetUnscheduledByAnEarlierOneDoesNotRunThatFrame) {
    struct Updater {
        std::function<void()> body;
        int runs = 0;
        void update(float) {
            ++runs;
            if (body) body();
        }
    };
    Updater second;
    // `first` has the lower priority number, so it runs ahead of `second` in the same frame. In
    // frame 2 it unschedules a target that is already gone, which must do nothing.
    Updater first{[&] { scheduler()->unscheduleUpdate(&second); }};
    scheduler()->scheduleUpdate(&first, 0, false);
    scheduler()->scheduleUpdate(&second, 1, false);
    step(2);
    EXPECT_EQ(first.runs, 2);
    EXPECT_EQ(second.runs, 0);
    scheduler()->unscheduleUpdate(&first);
}

TEST_F(SchedulerTest, OneShotRearmedFromItsOwnCallbackRunsOncePerFrame) {
    int runs = 0;
    // The function captures itself by reference so that it can schedule itself again. It must
    // therefore be a named std::function that outlives the timers made from it.
    std::function<void(float)> load_next = [&](float) {
        ++runs;
        // The key is taken again while the one-shot that owns it is still running. The new timer
        // must neither run in this frame nor be removed when the old one finishes. With the limit
        // of 3, the third run schedules nothing and the key becomes free.
        if (runs < 3) scheduler()->schedule(load_next, &target_, 0.0f, 0, 0.0f, false, "load");
    };
    scheduler()->schedule(load_next, &target_, 0.0f, 0, 0.0f, false, "load");
    for (int expected = 1; expected <= 3; ++expected) {
        step();
        EXPECT_EQ(runs, expected);
    }
    step(2);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(scheduler()->isScheduled("load", &target_));
}

TEST_F(SchedulerTest, SelectorCallbackMayUnscheduleItselfAndDropItsTargetsLastReference) {
    bool destroyed = false;
    Probe *probe = new Probe(&destroyed);
    // The callback is stored in the probe it releases. If the release destroyed the probe at once,
    // the captures used by the next check would go with it, so the scheduler has to keep the
    // target alive until the call returns.
    probe->on_tick = [&] {
        scheduler()->unschedule(schedule_selector(&Probe::tick), probe);
        probe->release();
        // Held by the scheduler for the rest of the call.
        EXPECT_FALSE(destroyed);
    };
    scheduler()->schedule(schedule_selector(&Probe::tick), probe, 0.0f, false);
    EXPECT_TRUE(scheduler()->isScheduled(schedule_selector(&Probe::tick), probe));
    // The first frame runs the callback; the other two show that nothing calls the probe after its
    // destruction.
    step(3);
    EXPECT_TRUE(destroyed);
}

TEST_F(SchedulerTest, PausedTargetStandsStillAndKeepsItsElapsedTime) {
    std::vector<int> fired;
    scheduler()->schedule([&](float) { fired.push_back(frame()); }, &target_, 0.5f, false, "half");
    // 20 frames are a third of a second, short of the 30 that the half-second timer needs, so it
    // is paused partway through its interval.
    step(20);
    scheduler()->pauseTarget(&target_);
    EXPECT_TRUE(scheduler()->isTargetPaused(&target_));
    // A timer added to a paused target waits with it.
    scheduler()->schedule([&](float) { fired.push_back(-frame()); }, &target_, 0.0f, false, "late");
    // These frames bring the count to 120 without adding to the elapsed time of either timer.
    step(100);
    EXPECT_TRUE(fired.empty());
    scheduler()->resumeTarget(&target_);
    step(10);
    // front() on an empty vector is undefined, so the test stops here if nothing fired.
    ASSERT_FALSE(fired.empty());
    // The late timer logs negative frame numbers to tell it from the other one. Its first run is
    // in frame 121, the first after the resume.
    EXPECT_EQ(fired.front(), -121);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), 130), 1);  // 20 + 10 frames of running = 0.5 s
}

TEST_F(SchedulerTest, NullTargetsAndEmptyCallbacksAreIgnored) {
    scheduler()->schedule([](float) { FAIL(); }, nullptr, 0.0f, false, "key");
    scheduler()->schedule(schedule_selector(&Probe::tick), nullptr, 0.0f, false);
    scheduler()->schedule(std::function<void(float)>(), &target_, 0.0f, false, "empty");
    // The cast gives the null a type, since the target's type is deduced from the argument and a
    // bare nullptr has none.
    scheduler()->scheduleUpdate(static_cast<Node *>(nullptr), 0, false);
    scheduler()->pauseTarget(nullptr);
    step(2);
    EXPECT_FALSE(scheduler()->isScheduled("key", nullptr));
    EXPECT_FALSE(scheduler()->isScheduled("empty", &target_));
}

TEST_F(SchedulerTest, UnscheduleAllLeavesTheActionManagerRunning) {
    int timer_runs = 0;
    bool called = false;
    scheduler()->schedule([&](float) { ++timer_runs; }, &target_, 0.0f, false, "t");
    Node *node = Node::create();
    director()->getActionManager()->addAction(delayThenCall(0.0f, [&] { called = true; }), node, false);
    // The timer goes before its first frame, but the action added above must still run in the next
    // step.
    scheduler()->unscheduleAll();
    step();
    EXPECT_EQ(timer_runs, 0);
    EXPECT_TRUE(called);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesTheTimer) {
    std::vector<std::string> fired;
    scheduler()->schedule([&](float) { fired.push_back("old"); }, &target_, 0.0f, false, "k");
    // The replacement also brings its own repeat count of 0. Three frames give a single "new": a
    // surviving old timer would log "old", and an inherited repeat count would log "new" more than
    // once.
    scheduler()->schedule([&](float) { fired.push_back("new"); }, &target_, 0.0f, 0, 0.0f, false, "k");
    step(3);
    EXPECT_EQ(fired, std::vector<std::string>{"new"});
}

// Enough entries that removals sweep the lists while the rest keep their places.
constexpr int kManyEntries = 200;

// Logs its name when the last copy of the callback holding it goes.
struct GoneMark {
    GoneMark(std::vector<std::string> *log, const std::string &name) : log(log), name(name) {}
    ~GoneMark() { log->push_back(name); }
    std::vector<std::string> *log;
    std::string name;
};

TEST_F(SchedulerTest, KeyedTimersFireInScheduleOrderThroughRemovalsAndReplacements) {
    std::vector<std::string> fired;
    auto schedule = [&](const std::string &key) {
        scheduler()->schedule([&fired, key](float) { fired.push_back(key); }, &target_, 0.0f, false, key);
    };
    for (int i = 0; i < kManyEntries; ++i) schedule("t" + std::to_string(i));
    std::vector<std::string> expected;
    for (int i = 0; i < kManyEntries; ++i) {
        // Indices go by remainder: 0 is removed, 1 stays where it is, 2 is replaced in the loop
        // below. The expected order is thus t1, t4, ... t199, followed by t2, t5, ... t197.
        if (i % 3 == 0) {
            scheduler()->unschedule("t" + std::to_string(i), &target_);
        } else if (i % 3 == 1) {
            expected.push_back("t" + std::to_string(i));
        }
    }
    // A replaced key goes to the end, as a new timer does.
    for (int i = 2; i < kManyEntries; i += 3) {
        schedule("t" + std::to_string(i));
        expected.push_back("t" + std::to_string(i));
    }
    step();
    EXPECT_EQ(fired, expected);
    EXPECT_FALSE(scheduler()->isScheduled("t0", &target_));
    EXPECT_TRUE(scheduler()->isScheduled("t1", &target_));
}

TEST_F(SchedulerTest, UpdatesKeepPriorityThenArrivalThroughRemovals) {
    struct Logger {
        std::vector<int> *log;
        int id;
        void update(float) { log->push_back(id); }
    };
    std::vector<int> ran;
    std::vector<Logger> loggers;
    // The scheduler is given the addresses of the elements. Room for the one added later is
    // reserved now, because a reallocation would move loggers that are already scheduled.
    loggers.reserve(kManyEntries + 1);
    for (int i = 0; i < kManyEntries; ++i) loggers.push_back(Logger{&ran, i});
    // Priorities 1, 0, -1 in turn; then every other one leaves and one arrives at priority 0.
    for (int i = 0; i < kManyEntries; ++i) scheduler()->scheduleUpdate(&loggers[i], 1 - i % 3, false);
    for (int i = 0; i < kManyEntries; i += 2) scheduler()->unscheduleUpdate(&loggers[i]);
    loggers.push_back(Logger{&ran, kManyEntries});
    scheduler()->scheduleUpdate(&loggers.back(), 0, false);
    std::vector<int> expected;
    // Builds the order independently of the scheduler: odd ids only, grouped by priority and
    // ascending within a group. Priority -1 gives 5, 11, ..., priority 0 gives 1, 7, ... and then
    // the newcomer 200, priority 1 gives 3, 9, ...
    for (int priority = -1; priority <= 1; ++priority) {
        for (int i = 1; i < kManyEntries; i += 2) {
            if (1 - i % 3 == priority) expected.push_back(i);
        }
        if (priority == 0) expected.push_back(kManyEntries);
    }
    step();
    EXPECT_EQ(ran, expected);
}

TEST_F(SchedulerTest, WhatAnUnscheduledCallbackHoldsGoesAtOnceAndInScheduleOrder) {
    std::vector<std::string> gone;
    auto schedule = [&](const std::string &key) {
        // Copies of the callback share one mark, so copying it logs nothing. The local pointer
        // ends with this lambda, which leaves the scheduled callback as the holder.
        auto mark = std::make_shared<GoneMark>(&gone, key);
        scheduler()->schedule([mark](float) {}, &target_, 0.0f, false, key);
    };
    for (const char *key : {"b", "a", "c"}) schedule(key);
    step();
    scheduler()->unschedule("a", &target_);
    EXPECT_EQ(gone, std::vector<std::string>{"a"}) << "not kept until the next sweep";
    // The key is free again, so this timer joins at the end. Removing all of them then logs b, c,
    // a after the first "a".
    schedule("a");
    scheduler()->unscheduleAllForTarget(&target_);
    EXPECT_EQ(gone, (std::vector<std::string>{"a", "b", "c", "a"}));
}

}  // namespace
