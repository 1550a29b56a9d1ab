// The one per-frame update: state machines first, then the advertisement pacing, every frame.
#include <gtest/gtest.h>

#include <vector>

#include "Shared/Tools/BaseState.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/FsmScheduler.h"
#include "Shared/Tools/GlobalSchedule.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "support/GameFixture.h"

namespace {

// The tests compare with this exactly: one tick from zero gives this very float, and two ticks
// give exactly its double.
constexpr float kFrame = engine::Harness::kFrameTime;

PlatformInterface *bridge() {
    return PlatformInterface::SharedPlatformInterface();
}

// A state-machine update that notes the pacing timer as it finds it, then restarts the pacing.
class PacingProbe : public engine::Ref {
public:
    void Update(float, BaseState *) {
        seen.push_back(bridge()->pop_ad_timer());
        bridge()->ResetPopAdLimit();
    }
    std::vector<float> seen;
};

class GlobalScheduleTest : public GameFixture {
protected:
    // The instance is tested first, because it is null before Start and after Stop and there is
    // then nothing to ask the scheduler about.
    static bool Scheduled() {
        return GlobalSchedule::p_schedule_instance_ &&
               engine::Director::getInstance()->getScheduler()->isScheduled(
                   engine::schedule_selector(&GlobalSchedule::globalUpdate),
                   GlobalSchedule::p_schedule_instance_);
    }
};

TEST_F(GlobalScheduleTest, StateMachinesTickBeforeThePacingTimerEveryFrame) {
    PacingProbe *probe = new PacingProbe();
    Fsm *fsm = FsmScheduler::SharedFsmScheduler()->AddFsm();
    fsm->state_info().AddUpdateInfo(probe, &PacingProbe::Update);
    GlobalSchedule::Start(0.0f, 0.0f);

    // In the first frame the probe sees the initial 200 and sets the timer to zero, and the pacing
    // tick then makes it one frame time. The second and third frames see that value. If the pacing
    // ticked first, the timer would end at zero.
    harness_.step(3);
    ASSERT_EQ(probe->seen.size(), 3u);
    EXPECT_EQ(probe->seen[0], 200.0f);
    EXPECT_EQ(probe->seen[2], kFrame);
    // The machine restarted the pacing; the pacing tick came after it within the same frame.
    EXPECT_EQ(bridge()->pop_ad_timer(), kFrame);
    // The machine still has the probe as its target, so the machines are cleared before the test
    // gives up its reference to it.
    FsmScheduler::SharedFsmScheduler()->Clear();
    probe->release();
}

TEST_F(GlobalScheduleTest, StartTicksFromTheFirstFrameAndStopEndsIt) {
    GlobalSchedule::Start(0.0f, 0.0f);
    ASSERT_TRUE(Scheduled());
    // The timer starts at its top value, where a tick changes nothing. Setting it to zero makes
    // each tick visible.
    bridge()->ResetPopAdLimit();
    harness_.step(1);
    EXPECT_EQ(bridge()->pop_ad_timer(), kFrame);

    GlobalSchedule::Stop();
    EXPECT_EQ(GlobalSchedule::p_schedule_instance_, nullptr);
    harness_.step(5);
    EXPECT_EQ(bridge()->pop_ad_timer(), kFrame);
    // Stopping again, with no instance, is harmless.
    GlobalSchedule::Stop();
    GlobalSchedule::Dispose();
}

TEST_F(GlobalScheduleTest, DisposeWithoutStopLeavesTheSchedulerNothingOfIt) {
    GlobalSchedule::Start(0.0f, 0.0f);
    // Kept as a key for the scheduler query; the test never reads through it after the dispose.
    const GlobalSchedule *gone = GlobalSchedule::p_schedule_instance_;
    GlobalSchedule::Dispose();
    EXPECT_EQ(GlobalSchedule::p_schedule_instance_, nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(
        engine::schedule_selector(&GlobalSchedule::globalUpdate), gone));
    bridge()->ResetPopAdLimit();
    harness_.step(2);
    EXPECT_EQ(bridge()->pop_ad_timer(), 0.0f) << "nothing ticks after the dispose";
}

TEST_F(GlobalScheduleTest, ASecondStartLeavesOneUpdatePerFrame) {
    GlobalSchedule::Start(0.0f, 0.0f);
    // A second registration would add two frame times in a single step. One Stop must also be
    // enough to end the update, which the unchanged value at the end shows.
    GlobalSchedule::Start(0.0f, 0.0f);
    bridge()->ResetPopAdLimit();
    harness_.step(1);
    EXPECT_EQ(bridge()->pop_ad_timer(), kFrame);
    GlobalSchedule::Stop();
    harness_.step(1);
    EXPECT_EQ(bridge()->pop_ad_timer(), kFrame);
}

TEST_F(GlobalScheduleTest, PauseHoldsTheUpdateUntilResume) {
    GlobalSchedule::Start(0.0f, 0.0f);
    bridge()->ResetPopAdLimit();
    GlobalSchedule::Pause();
    harness_.step(10);
    EXPECT_EQ(bridge()->pop_ad_timer(), 0.0f);
    GlobalSchedule::Resume();
    // The ten paused frames are not made up for: two frames after the resume give two frame times,
    // not twelve.
    harness_.step(2);
    EXPECT_EQ(bridge()->pop_ad_timer(), 2 * kFrame);
}

TEST_F(GlobalScheduleTest, ThePacingTimerNeverRunsPast200Seconds) {
    GlobalSchedule::Start(0.0f, 0.0f);
    bridge()->ResetPopAdLimit();
    EXPECT_FALSE(bridge()->CheckPopAdShow());
    harness_.advance(61.0);
    EXPECT_TRUE(bridge()->CheckPopAdShow());
    // 61 + 120 = 181 seconds have passed since the reset, yet the timer reads exactly 200. It does
    // not simply count up to its limit, so a reading of 200 means a long wait and not an exact
    // time.
    harness_.advance(120.0);
    EXPECT_EQ(bridge()->pop_ad_timer(), 200.0f);
}

}  // namespace
