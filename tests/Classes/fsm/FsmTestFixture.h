#pragma once
// Shared fixture: probes that log, machines registered with the scheduler, frames stepped through
// FsmScheduler::Tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FsmTestProbe.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/FsmScheduler.h"
#include "engine/base/AutoreleasePool.h"

class FsmTest : public ::testing::Test {
public:
    void TearDown() override {
        Scheduler()->Clear();
        Drain();
        for (FsmTestProbe *probe : probes_) probe->release();
    }

    static FsmScheduler *Scheduler() { return FsmScheduler::SharedFsmScheduler(); }
    static void Drain() { engine::PoolManager::getInstance()->getCurrentPool()->clear(); }
    static void Frame(float dt = 1 / 60.f) { Scheduler()->Tick(dt); }

    // Released by the fixture at the end of the test.
    FsmTestProbe *Probe(const std::string &name) {
        probes_.push_back(new FsmTestProbe(name, &log_));
        return probes_.back();
    }

    // Registered and drained, so the scheduler holds the only reference.
    Fsm *AddFsm() {
        Fsm *fsm = Scheduler()->AddFsm();
        Drain();
        return fsm;
    }

    // A leaf whose enter, exit and update callbacks go to the probe.
    static NativeState *AddWatchedState(NestedState *parent, int state_id, FsmTestProbe *probe) {
        NativeState *state = parent->AddNativeState(state_id);
        Watch(state, probe);
        return state;
    }

    static void Watch(NativeState *state, FsmTestProbe *probe) {
        state->state_info().AddOnEnterInfo(probe, &FsmTestProbe::Enter);
        state->state_info().AddOnExitInfo(probe, &FsmTestProbe::Exit);
        state->state_info().AddUpdateInfo(probe, &FsmTestProbe::Update);
    }

    void AddCondition(NativeState *state, FsmTestProbe *probe, NestedState *owner, int to_state) {
        state->state_info().AddConditionInfo(probe, &FsmTestProbe::Condition, owner, to_state);
    }

    std::string TakeLog() {
        std::string text = JoinLog(log_);
        log_.clear();
        return text;
    }

    std::vector<std::string> log_;
    std::vector<FsmTestProbe *> probes_;
};
