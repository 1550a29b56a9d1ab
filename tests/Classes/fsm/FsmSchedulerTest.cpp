/*
 * Changes machines and callback lists from inside running callbacks and checks who is still
 * called. A probe's hook makes the change in the middle of a pass, after the probe has written its
 * own line, and the joined log then shows which callbacks ran and in what order. Reference counts
 * show whether removed entries let go of their targets. Most hooks run again on a later frame
 * unless a flag or a removal stops them, so the tests guard the changes that may happen once.
 */
#include <functional>

#include "FsmTestFixture.h"

using FsmSchedulerTest = FsmTest;

namespace {

// A machine whose own update writes to the probe's log.
Fsm *AddUpdatingFsm(FsmTest &t, const std::string &name) {
    Fsm *fsm = t.AddFsm();
    // The entry sits on the machine itself and not on a child state, so the log shows the
    // machine's own id, -2.
    fsm->state_info().AddUpdateInfo(t.Probe(name), &FsmTestProbe::Update);
    return fsm;
}

}  // namespace

TEST_F(FsmSchedulerTest, MachinesTickOnceEachInRegistrationOrder) {
    AddUpdatingFsm(*this, "a");
    AddUpdatingFsm(*this, "b");
    AddUpdatingFsm(*this, "c");
    Frame();
    EXPECT_EQ(TakeLog(), "a update -2, b update -2, c update -2");
}

TEST_F(FsmSchedulerTest, MachineAddedDuringAPassFirstTicksInTheNext) {
    Fsm *a = AddUpdatingFsm(*this, "a");
    bool added = false;
    // The last probe is a's at this point; once b is added below, back() would return b's.
    probes_.back()->hook_ = [this, &added] {
        // The hook runs in both frames, and without the flag the second one would register another
        // machine.
        if (added) return;
        added = true;
        AddUpdatingFsm(*this, "late");
    };
    (void)a;
    AddUpdatingFsm(*this, "b");
    Frame();
    // The new machine was registered before b had its turn, yet it still waits for the next pass.
    EXPECT_EQ(TakeLog(), "a update -2, b update -2");
    Frame();
    EXPECT_EQ(TakeLog(), "a update -2, b update -2, late update -2");
}

// The middle machine's update changes the registrations; the machines that stay registered tick
// exactly once in that pass, removed ones never after their removal, and nothing is used after free.
TEST_F(FsmSchedulerTest, RemovalsDuringAPass) {
    struct Case {
        const char *name;
        std::function<void(Fsm *a, Fsm *b, Fsm *c)> change;
        const char *first_pass;
        const char *second_pass;
    };
    const std::vector<Case> cases = {
        {"an earlier machine", [](Fsm *a, Fsm *, Fsm *) { Scheduler()->RemoveFsm(a); },
         "a update -2, b update -2, c update -2", "b update -2, c update -2"},
        {"a later machine", [](Fsm *, Fsm *, Fsm *c) { Scheduler()->RemoveFsm(c); },
         "a update -2, b update -2", "a update -2, b update -2"},
        {"itself", [](Fsm *, Fsm *b, Fsm *) { Scheduler()->RemoveFsm(b); },
         "a update -2, b update -2, c update -2", "a update -2, c update -2"},
        {"every machine",
         [](Fsm *a, Fsm *b, Fsm *c) {
             // b is the machine being ticked and goes last. Its line is already in the log when
             // the hook runs, so the first pass shows a and b but not c.
             Scheduler()->RemoveFsm(c);
             Scheduler()->RemoveFsm(a);
             Scheduler()->RemoveFsm(b);
         },
         "a update -2, b update -2", ""},
        {"all through Clear", [](Fsm *, Fsm *, Fsm *) { Scheduler()->Clear(); }, "a update -2, b update -2",
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fsm *fa = AddUpdatingFsm(*this, "a");
        Fsm *fb = AddUpdatingFsm(*this, "b");
        // Has to be read before c is added, while b's probe is still the last one.
        FsmTestProbe *b_probe = probes_.back();
        Fsm *fc = AddUpdatingFsm(*this, "c");
        bool changed = false;
        b_probe->hook_ = [&] {
            // In the cases where b survives, its hook runs again in the second frame, when fa or
            // fc may already point to a freed machine.
            if (changed) return;
            changed = true;
            c.change(fa, fb, fc);
        };
        Frame();
        EXPECT_EQ(TakeLog(), c.first_pass);
        Frame();
        EXPECT_EQ(TakeLog(), c.second_pass);
        // A removed machine was the only holder of its probe's entry.
        Scheduler()->Clear();
        // The remaining reference is the one from creating the probe, which the fixture releases
        // in TearDown.
        for (FsmTestProbe *probe : probes_) EXPECT_EQ(probe->getReferenceCount(), 1u);
        TearDown();
        // TearDown releases the probes but leaves their pointers in the list. Without the clear,
        // the next round or the fixture's final TearDown would release them a second time.
        probes_.clear();
    }
}

TEST_F(FsmSchedulerTest, CallbackRemovingItsOwnEntryLetsTheOthersRun) {
    Fsm *fsm = AddFsm();
    FsmTestProbe *x = Probe("x");
    FsmTestProbe *y = Probe("y");
    StateInfo &info = fsm->AddNativeState(1)->state_info();
    info.AddUpdateInfo(x, &FsmTestProbe::Update);
    info.AddUpdateInfo(y, &FsmTestProbe::Update);
    // Removes the entry that is being called right now; y, next in the list, must not be skipped
    // by the shift.
    x->hook_ = [&info, x] { info.RemoveUptate(x); };
    fsm->GoState(1);
    Frame();
    EXPECT_EQ(TakeLog(), "x update 1, y update 1");
    Frame();
    EXPECT_EQ(TakeLog(), "y update 1");
    EXPECT_EQ(x->getReferenceCount(), 1u);
}

TEST_F(FsmSchedulerTest, CallbackRemovingALaterEntrySkipsIt) {
    Fsm *fsm = AddFsm();
    FsmTestProbe *x = Probe("x");
    FsmTestProbe *y = Probe("y");
    FsmTestProbe *z = Probe("z");
    StateInfo &info = fsm->AddNativeState(1)->state_info();
    info.AddOnEnterInfo(x, &FsmTestProbe::Enter);
    info.AddOnEnterInfo(y, &FsmTestProbe::Enter);
    info.AddOnEnterInfo(z, &FsmTestProbe::Enter);
    // y is removed before its turn, so it is not called in this run, while z behind it still is.
    x->hook_ = [&info, y] { info.RemoveEnter(y); };
    fsm->GoState(1);
    Frame();
    EXPECT_EQ(TakeLog(), "x enter 1, z enter 1");
}

TEST_F(FsmSchedulerTest, CallbackAppendingToItsListIsFirstCalledInTheNextRun) {
    Fsm *fsm = AddFsm();
    FsmTestProbe *x = Probe("x");
    FsmTestProbe *y = Probe("y");
    StateInfo &info = fsm->AddNativeState(1)->state_info();
    info.AddUpdateInfo(x, &FsmTestProbe::Update);
    x->hook_ = [&info, x, y] {
        info.AddUpdateInfo(y, &FsmTestProbe::Update);
        // Must stay the last statement: the assignment destroys the lambda that is running, and
        // its captures may not be read afterwards.
        x->hook_ = nullptr;
    };
    fsm->GoState(1);
    Frame();
    EXPECT_EQ(TakeLog(), "x update 1");
    Frame();
    EXPECT_EQ(TakeLog(), "x update 1, y update 1");
}

TEST_F(FsmSchedulerTest, CallbackDroppingTheLastReferenceToItsTargetFreesItAfterTheCall) {
    Fsm *fsm = AddFsm();
    bool destroyed = false;
    // Created without Probe() because the hook gives up the creating reference itself; the fixture
    // would otherwise release it again.
    FsmTestProbe *x = new FsmTestProbe("x", &log_, &destroyed);
    StateInfo &info = fsm->AddNativeState(1)->state_info();
    info.AddUpdateInfo(x, &FsmTestProbe::Update);
    info.AddUpdateInfo(Probe("y"), &FsmTestProbe::Update);
    x->hook_ = [&info, x] {
        info.RemoveUptate(x);
        // Both the entry's reference and the creating one are gone now, yet the probe must live
        // until the callback returns, since Note still increments calls_ after the hook.
        x->release();
    };
    fsm->GoState(1);
    Frame();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(TakeLog(), "x update 1, y update 1");
}

TEST_F(FsmSchedulerTest, CallbacksRemovingTheirMachineOrStateAreSafe) {
    // Update removes its machine during the tick; the next machine still ticks.
    Fsm *doomed = AddFsm();
    FsmTestProbe *x = Probe("x");
    AddWatchedState(doomed, 1, x);
    x->hook_ = [doomed] { Scheduler()->RemoveFsm(doomed); };
    doomed->GoState(1);
    // This machine stays registered to the end of the test, so its line turns up in later frames
    // too.
    AddUpdatingFsm(*this, "next");
    Frame();
    EXPECT_EQ(TakeLog(), "x enter 1, x update 1, next update -2");
    EXPECT_EQ(x->getReferenceCount(), 1u);

    // An event handler removes its machine while the event is being delivered.
    Fsm *fsm = AddFsm();
    FsmTestProbe *e = Probe("e");
    fsm->state_info().AddEventInfo(7, e, &FsmTestProbe::Event);
    fsm->state_info().AddEventInfo(7, Probe("f"), &FsmTestProbe::Event);
    e->hook_ = [fsm] { Scheduler()->RemoveFsm(fsm); };
    Frame();
    // Discards the line of the "next" machine, so that the log below holds just the event.
    TakeLog();
    fsm->HandleEvent(7);
    // The delivery under way reaches f as well, although e's handler has already removed the
    // machine.
    EXPECT_EQ(TakeLog(), "e event 7, f event 7");
    EXPECT_EQ(e->getReferenceCount(), 1u);

    // An enter callback removes its own state from the machine.
    Fsm *owner = AddFsm();
    FsmTestProbe *s = Probe("s");
    AddWatchedState(owner, 1, s);
    // Empties the autorelease pool, so that a pooled reference cannot keep the state alive when
    // the hook removes it.
    Drain();
    s->hook_ = [owner] { owner->RemoveState(1); };
    owner->GoState(1);
    Frame();
    // The tick finishes with the removed state: its update still follows its enter, and no exit is
    // called. The "next" machine comes first because it was registered earlier.
    EXPECT_EQ(TakeLog(), "next update -2, s enter 1, s update 1");
    EXPECT_EQ(owner->current_state_id(), -1);
    EXPECT_EQ(s->getReferenceCount(), 1u);
}
