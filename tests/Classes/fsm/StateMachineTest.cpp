/*
 * Fixes the observable behaviour of the state machine: when switches take effect, in which order
 * callbacks run, which states hear an event and who holds references to whom. GoState records the
 * wanted state, and the next Frame carries out the exit, enter, conditions and updates, which the
 * probes write to the shared log. TakeLog also empties that log, so an expectation covers what
 * happened since the previous one. States form a tree below the machine, and the tests with nested
 * states check how ticks, switches and removal travel through it.
 */
#include <functional>

#include "FsmTestFixture.h"

using StateMachineTest = FsmTest;

TEST_F(StateMachineTest, SwitchOnlyRecordsAndTheNextTickExitsOldAndEntersNew) {
    Fsm *fsm = AddFsm();
    FsmTestProbe *a = Probe("a");
    FsmTestProbe *b = Probe("b");
    NativeState *one = AddWatchedState(fsm, 1, a);
    // The probe's condition is false by default, so it shows up in the log without causing a
    // switch.
    AddCondition(one, a, fsm, 2);
    AddWatchedState(fsm, 2, b);

    fsm->GoState(1);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_FALSE(one->IsRunning());
    Frame();
    // Enter, conditions and updates all run in the entering tick, in this order.
    EXPECT_EQ(TakeLog(), "a enter 1, a condition 1, a update 1");
    Frame();
    EXPECT_EQ(TakeLog(), "a condition 1, a update 1");

    fsm->GoState(2);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_TRUE(one->IsRunning());
    // The ids move as soon as GoState is called, while state 1 keeps running until the tick exits
    // it. In between, the current id and the running state differ.
    EXPECT_EQ(fsm->current_state_id(), 2);
    EXPECT_EQ(fsm->previous_state_id(), 1);
    Frame();
    EXPECT_EQ(TakeLog(), "a exit 1, b enter 2, b update 2");
    EXPECT_FALSE(one->IsRunning());
}

// All conditions are evaluated even after one has held, so with targets 2, 4 and 3 the results are
// true, false, true and the final target is 3.
TEST_F(StateMachineTest, HoldingConditionSwitchesAtTheNextTickAndTheLastTrueOneWins) {
    Fsm *fsm = AddFsm();
    FsmTestProbe *a = Probe("a");
    FsmTestProbe *yes = Probe("yes");
    yes->condition_result_ = true;
    NativeState *one = AddWatchedState(fsm, 1, a);
    AddCondition(one, yes, fsm, 2);
    // Nothing is registered under 4; this false condition stands between the two true ones to show
    // that it does not undo the first.
    AddCondition(one, a, fsm, 4);
    AddCondition(one, yes, fsm, 3);
    AddWatchedState(fsm, 2, Probe("two"));
    AddWatchedState(fsm, 3, Probe("three"));

    fsm->GoState(1);
    Frame();
    // The switch is only recorded here, so state 1 still gets its update in the same tick and
    // exits in the next one.
    EXPECT_EQ(TakeLog(), "a enter 1, yes condition 1, a condition 1, yes condition 1, a update 1");
    EXPECT_EQ(fsm->current_state_id(), 3);
    Frame();
    EXPECT_EQ(TakeLog(), "a exit 1, three enter 3, three update 3");
}

TEST_F(StateMachineTest, OnlyTheLastOfSeveralSwitchesBetweenTicksCounts) {
    Fsm *fsm = AddFsm();
    AddWatchedState(fsm, 1, Probe("a"));
    AddWatchedState(fsm, 2, Probe("b"));
    AddWatchedState(fsm, 3, Probe("c"));
    fsm->GoState(1);
    Frame();
    TakeLog();

    fsm->GoState(2);
    fsm->GoState(3);
    Frame();
    // State 2 was replaced before a tick could reach it, so b gets neither enter nor exit.
    EXPECT_EQ(TakeLog(), "a exit 1, c enter 3, c update 3");

    // Back to the running child before the tick: nothing exits or enters, the previous id moved.
    fsm->GoState(2);
    fsm->GoState(3);
    Frame();
    EXPECT_EQ(TakeLog(), "c update 3");
    // Going from 3 to 2 and back to 3 leaves 2 as the previous id, although state 2 was not
    // entered.
    EXPECT_EQ(fsm->previous_state_id(), 2);
}

TEST_F(StateMachineTest, SwitchToAnIdWithoutChildExitsTheOldAndTicksNothing) {
    Fsm *fsm = AddFsm();
    AddWatchedState(fsm, 1, Probe("a"));
    fsm->GoState(1);
    Frame();
    TakeLog();

    // An id without a child is accepted: the old state still exits, and the machine then idles
    // until it is sent to an id that exists.
    fsm->GoState(42);
    Frame();
    EXPECT_EQ(TakeLog(), "a exit 1");
    // A second tick shows that the exit is not repeated.
    Frame();
    EXPECT_EQ(TakeLog(), "");
    fsm->GoState(1);
    Frame();
    EXPECT_EQ(TakeLog(), "a enter 1, a update 1");
}

TEST_F(StateMachineTest, InactiveStatesAreSilent) {
    Fsm *fsm = AddFsm();
    FsmTestProbe *a = Probe("a");
    NativeState *one = AddWatchedState(fsm, 1, a);
    one->state_info().AddEventInfo(7, a, &FsmTestProbe::Event);
    // Switched off before it is selected, so the tick finds an inactive current state and does not
    // enter it.
    one->set_active(false);
    fsm->GoState(1);
    Frame();
    fsm->HandleEvent(7);
    EXPECT_EQ(TakeLog(), "");

    one->set_active(true);
    Frame();
    fsm->HandleEvent(7);
    // The enter was held back, not lost: it comes with the first tick after the state is active
    // again.
    EXPECT_EQ(TakeLog(), "a enter 1, a update 1, a event 7");

    // A silenced machine ticks nothing below it and passes no event down.
    fsm->set_active(false);
    Frame();
    fsm->HandleEvent(7);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(StateMachineTest, NestedChildPassesItsExitToItsCurrentLeafOnly) {
    Fsm *fsm = AddFsm();
    FsmTestProbe *nest = Probe("nest");
    NestedState *nested = fsm->AddNestedState(1);
    // The container has an exit callback too, which makes its absence from the log below
    // meaningful.
    Watch(nested, nest);
    AddWatchedState(nested, 11, Probe("leaf"));
    AddWatchedState(fsm, 2, Probe("b"));

    fsm->GoState(1);
    // The two-argument form names a nested state first and then the child it should switch to.
    // Both requests are carried out by the one Frame, the container entering and updating before
    // its leaf.
    fsm->GoState(1, 11);
    Frame();
    EXPECT_EQ(TakeLog(), "nest enter 1, nest update 1, leaf enter 11, leaf update 11");

    // A leaf is no nested state to switch.
    fsm->GoState(2, 5);
    // State 2 is a plain leaf without children, so the request is ignored and the machine's own
    // current id does not move either.
    EXPECT_EQ(fsm->current_state_id(), 1);

    fsm->GoState(2);
    Frame();
    // Leaving the container exits its current leaf but does not call the container's own exit
    // callback, and the container goes on reporting that it runs.
    EXPECT_EQ(TakeLog(), "leaf exit 11, b enter 2, b update 2");
    EXPECT_TRUE(nested->IsRunning());
}

// The delay is compared at the start of a tick, before that tick's time is added. With steps of
// 0.25 the first tick starts at 0, the second at 0.25 and the third at 0.5, so the third one
// fires.
TEST_F(StateMachineTest, DelayedSwitchAndEventFireInTheFirstTickThatStartsWithTheDelayAccumulated) {
    Fsm *fsm = AddFsm();
    FsmTestProbe *machine = Probe("m");
    fsm->state_info().AddEventInfo(7, machine, &FsmTestProbe::Event);
    AddWatchedState(fsm, 1, Probe("a"));
    // The root id addresses the machine itself, so the delayed switch selects its child 1.
    fsm->GoStateDelay(Fsm::kRootStateId, 1, 0.5f);
    fsm->HandleEventDelay(7, 0.5f);

    // 0.25 and 0.5 are exact in binary, so the sum meets the delay without rounding.
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(TakeLog(), "");
    Frame(0.25f);
    // The delayed switch is carried out in the tick that fires it, so enter and update follow at
    // once, after the event.
    EXPECT_EQ(TakeLog(), "m event 7, a enter 1, a update 1");
    Frame(0.25f);
    // Neither the event nor the switch is repeated once it has fired.
    EXPECT_EQ(TakeLog(), "a update 1");
}

// One row per edge case of the kit; each scenario returns what it observed.
TEST_F(StateMachineTest, EdgeCases) {
    struct Case {
        const char *name;
        // The lambdas capture nothing and get the running test as an argument, through which they
        // reach the fixture's probes and log.
        std::function<std::string(StateMachineTest &)> run;
        const char *expected;
    };
    const std::vector<Case> cases = {
        {"an event before the new state entered reaches only the machine",
         [](StateMachineTest &t) {
             Fsm *fsm = t.AddFsm();
             fsm->state_info().AddEventInfo(7, t.Probe("m"), &FsmTestProbe::Event);
             fsm->AddNativeState(1)->state_info().AddEventInfo(7, t.Probe("old"), &FsmTestProbe::Event);
             fsm->AddNativeState(5)->state_info().AddEventInfo(7, t.Probe("new"), &FsmTestProbe::Event);
             fsm->GoState(1);
             Frame();
             fsm->GoState(5);
             // Sent between the switch and its tick: state 1 is no longer current and state 5 has
             // not been entered yet, so neither child hears it.
             fsm->HandleEvent(7);
             return t.TakeLog();
         },
         "m event 7"},
        {"entries of one event id all fire in the order added",
         [](StateMachineTest &t) {
             Fsm *fsm = t.AddFsm();
             FsmTestProbe *x = t.Probe("x");
             StateInfo &info = fsm->AddNativeState(1)->state_info();
             info.AddEventInfo(7, x, &FsmTestProbe::Event);
             // An entry for another event id in between must be passed over without ending the
             // delivery.
             info.AddEventInfo(8, x, &FsmTestProbe::Event);
             info.AddEventInfo(7, t.Probe("y"), &FsmTestProbe::Event);
             info.AddEventInfo(7, x, &FsmTestProbe::Event);
             fsm->GoState(1);
             Frame();
             fsm->HandleEvent(7);
             return t.TakeLog();
         },
         "x event 7, y event 7, x event 7"},
        {"RemoveAllTarget drops one entry per list",
         [](StateMachineTest &t) {
             Fsm *fsm = t.AddFsm();
             FsmTestProbe *x = t.Probe("x");
             StateInfo &info = fsm->AddNativeState(1)->state_info();
             info.AddOnEnterInfo(x, &FsmTestProbe::Enter);
             info.AddOnEnterInfo(x, &FsmTestProbe::Enter);
             // x is listed twice for enter, and one of the two entries stays.
             info.RemoveAllTarget(x);
             fsm->GoState(1);
             Frame();
             return t.TakeLog();
         },
         "x enter 1"},
        {"RemoveStateInfoForTarget spares the machine's own lists",
         [](StateMachineTest &t) {
             Fsm *fsm = t.AddFsm();
             FsmTestProbe *x = t.Probe("x");
             fsm->state_info().AddUpdateInfo(x, &FsmTestProbe::Update);
             fsm->AddNativeState(1)->state_info().AddUpdateInfo(x, &FsmTestProbe::Update);
             NestedState *nested = fsm->AddNestedState(2);
             nested->AddNativeState(21)->state_info().AddUpdateInfo(x, &FsmTestProbe::Update);
             fsm->RemoveStateInfoForTarget(x);
             fsm->GoState(1);
             Frame();
             // The grandchild is checked by the size of its list, because the machine runs state 1
             // and no tick would reach state 21.
             return t.TakeLog() + "; grandchild updates " +
                    std::to_string(nested->GetState(21)->state_info().on_update_infos().size());
         },
         "x update -2; grandchild updates 0"},
        {"a condition holding on the current child id changes nothing",
         [](StateMachineTest &t) {
             Fsm *fsm = t.AddFsm();
             FsmTestProbe *x = t.Probe("x");
             x->condition_result_ = true;
             NativeState *one = AddWatchedState(fsm, 1, x);
             t.AddCondition(one, x, fsm, 1);
             // Selecting 2 first makes it the previous id. If the true condition recorded a switch
             // from 1 to 1, the previous id would become 1 and give it away.
             fsm->GoState(2);
             fsm->GoState(1);
             Frame();
             t.TakeLog();
             Frame();
             return t.TakeLog() + "; previous " + std::to_string(fsm->previous_state_id());
         },
         "x condition 1, x update 1; previous 2"},
        {"FindNativeState searches the smallest id's subtree before the next sibling",
         [](StateMachineTest &t) {
             Fsm *fsm = t.AddFsm();
             // Id 9 exists three times: below 1 and 4, below 2, and directly under the machine.
             // The deepest one wins because the search finishes the branch of child 1 before it
             // looks at 2 or 9.
             NestedState *first = fsm->AddNestedState(1);
             NativeState *deep = first->AddNestedState(4)->AddNativeState(9);
             fsm->AddNestedState(2)->AddNativeState(9);
             fsm->AddNativeState(9);
             return std::string(fsm->FindNativeState(9) == deep ? "deep" : "other") +
                    (fsm->FindNativeState(-2) ? " self" : " not self");
         },
         "deep not self"},
        {"AddState over the current child leaves none current and exits the newcomer",
         [](StateMachineTest &t) {
             Fsm *fsm = t.AddFsm();
             AddWatchedState(fsm, 3, t.Probe("old"));
             fsm->GoState(3);
             Frame();
             t.TakeLog();
             NativeState *newcomer = NativeState::Create(3);
             Watch(newcomer, t.Probe("new"));
             // The newcomer takes the place of the running child with the same id, and the current
             // id drops to -1. The next tick then calls exit on the newcomer, which was not
             // entered, and the old child's exit is not called.
             fsm->AddState(newcomer);
             // Read before the Frame, to show that the id changes in AddState and not in the tick.
             const std::string current = std::to_string(fsm->current_state_id());
             Frame();
             return "current " + current + "; " + t.TakeLog();
         },
         "current -1; new exit 3"},
        {"RemoveFsm of an unregistered machine fails and changes nothing",
         [](StateMachineTest &t) {
             Fsm *registered = t.AddFsm();
             // Created directly and not through the scheduler, so it is not among the registered
             // machines.
             Fsm *stray = Fsm::Create(true);
             const bool removed = Scheduler()->RemoveFsm(stray);
             return std::string(removed ? "removed" : "kept") +
                    (Scheduler()->ExistFsm(registered) ? " registered stays" : " registered lost");
         },
         "kept registered stays"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run(*this), c.expected);
        TearDown();
        // The order matters: TearDown walks this list to release the probes, and the pointers have
        // to go afterwards, or the next TearDown would release them again.
        probes_.clear();
        log_.clear();
    }
}

// Every record below lacks one thing it needs: a target, a callback, an owner for the switch, or
// an id that is not negative. Such a record is dropped without an error, and its target gains no
// reference.
TEST_F(StateMachineTest, RecordsThatAreNotReadyAreNeitherAddedNorRetained) {
    Fsm *fsm = AddFsm();
    NestedState *owner = fsm->AddNestedState(1);
    FsmTestProbe *x = Probe("x");
    // A typed null keeps the probe's type for the call, which a bare nullptr would not carry.
    FsmTestProbe *none = nullptr;
    StateInfo &info = owner->state_info();
    info.AddOnEnterInfo(none, &FsmTestProbe::Enter);
    info.AddOnExitInfo(x, static_cast<void (FsmTestProbe::*)(BaseState *)>(nullptr));
    info.AddUpdateInfo(none, &FsmTestProbe::Update);
    info.AddConditionInfo(x, &FsmTestProbe::Condition, nullptr, 2);
    info.AddConditionInfo(x, &FsmTestProbe::Condition, owner, -1);
    info.AddEventInfo(-1, x, &FsmTestProbe::Event);
    EXPECT_TRUE(info.on_enter_infos().empty());
    EXPECT_TRUE(info.on_exit_infos().empty());
    EXPECT_TRUE(info.on_update_infos().empty());
    EXPECT_TRUE(info.turn_infos().empty());
    EXPECT_TRUE(info.on_event_infos().empty());
    EXPECT_EQ(x->getReferenceCount(), 1u);
}

TEST_F(StateMachineTest, ListedCallbacksHoldTheirTargetsButNotTheirOwnersUntilTheMachineGoes) {
    Fsm *fsm = AddFsm();
    FsmTestProbe *x = Probe("x");
    NestedState *nested = fsm->AddNestedState(1);
    // Drops the pool's reference to the nested state, so the counts below show lasting owners
    // alone.
    Drain();
    NativeState *leaf = nested->AddNativeState(11);
    StateInfo &info = leaf->state_info();
    info.AddOnEnterInfo(x, &FsmTestProbe::Enter);
    info.AddOnExitInfo(x, &FsmTestProbe::Exit);
    info.AddUpdateInfo(x, &FsmTestProbe::Update);
    info.AddConditionInfo(x, &FsmTestProbe::Condition, nested, 12);
    info.AddEventInfo(7, x, &FsmTestProbe::Event);
    // One reference from creating the probe and one for each of the five entries.
    EXPECT_EQ(x->getReferenceCount(), 6u);
    // Still just the reference of its parent: the condition names nested as its owner without
    // retaining it.
    EXPECT_EQ(nested->getReferenceCount(), 1u);

    info.RemoveExit(x);
    info.RemoveCondition(x);
    // Two of the five entries are gone, which leaves three and the creating reference.
    EXPECT_EQ(x->getReferenceCount(), 4u);
    EXPECT_EQ(nested->getReferenceCount(), 1u);

    EXPECT_TRUE(Scheduler()->RemoveFsm(fsm));
    // The leaf was added after the last drain, so the pool may still hold it; its records let go
    // of x once it is freed.
    Drain();
    EXPECT_EQ(x->getReferenceCount(), 1u);
}

// The owner of a condition is the machine above the state: holding it would keep the machine alive.
TEST_F(StateMachineTest, AMachineWithAConditionIsFreedWhenItIsRemoved) {
    Fsm *fsm = AddFsm();
    FsmTestProbe *x = Probe("x");
    NestedState *nested = fsm->AddNestedState(1);
    NativeState *leaf = nested->AddNativeState(11);
    nested->AddNativeState(12);
    Drain();
    // The nested state holds the leaf and the leaf holds this record, so a retained owner would
    // close a cycle that no removal could break.
    leaf->state_info().AddConditionInfo(x, &FsmTestProbe::Condition, nested, 12);
    fsm->set_current_state_id(1);
    nested->set_current_state_id(11);
    // The condition stays false, so leaf 11 remains current through both ticks and the machine is
    // removed while it is running.
    Frame();
    Frame();
    // One reference from creating the probe and one from the condition entry.
    EXPECT_EQ(x->getReferenceCount(), 2u);
    EXPECT_TRUE(Scheduler()->RemoveFsm(fsm));
    Drain();
    EXPECT_EQ(x->getReferenceCount(), 1u) << "the machine, its states and their records are gone";
}
