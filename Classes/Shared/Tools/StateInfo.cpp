/*
 * Stores the callbacks of a state and runs them while the callbacks themselves may edit the lists.
 * Adding goes through Append, which takes a reference on the target; removing or clearing gives it
 * back as the last step. Each run links a cursor from its own stack frame into the chain kept for
 * that list, and RemoveAt and ClearList correct every cursor in the chain, so nested runs keep
 * their place. This relies on new entries going only to the end of a list.
 */
#include "Shared/Tools/StateInfo.h"

#include "Shared/Tools/NestedState.h"

namespace {

using RunCursor = StateInfo::RunCursor;

template <typename Record>
bool Always(const Record &) {
    return true;
}

// A condition's owner is not held: it is the machine above the state, which owns the state, so
// holding it would keep the machine alive for good. It outlives every tick of its descendants.
template <typename Record>
void RetainEntry(const Record &record) {
    record.target()->retain();
}

template <typename Record>
void ReleaseEntry(const Record &record) {
    record.target()->release();
}

template <typename Record>
void Append(std::vector<Record> &list, const Record &record) {
    // Tested before the retain, which goes through the target and so needs it non-null.
    if (!record.IsReady()) return;
    RetainEntry(record);
    list.push_back(record);
}

// The entry leaves the list, and the runs in progress skip past the gap, before its references
// go: a release may run a destructor that comes back to this list.
template <typename Record>
void RemoveAt(std::vector<Record> &list, RunCursor *runs, size_t index) {
    // A copy, because the erase moves or destroys the element a reference would name.
    const Record record = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    for (RunCursor *run = runs; run; run = run->outer) {
        // Entries behind the gap move down by one. With next 2 and end 4, removing index 1 gives
        // next 1 and end 3, so the same entry is still due; removing index 3 changes only end. An
        // entry appended during the run lies at or past end and moves neither.
        if (index < run->next) --run->next;
        if (index < run->end) --run->end;
    }
    ReleaseEntry(record);
}

template <typename Record>
void RemoveFirst(std::vector<Record> &list, RunCursor *runs, engine::Ref *target) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].target() == target) {
            RemoveAt(list, runs, i);
            // Stops at once: the release inside RemoveAt may have changed the list, so i no longer
            // means anything.
            return;
        }
    }
}

template <typename Record>
void ClearList(std::vector<Record> &list, RunCursor *runs) {
    std::vector<Record> old;
    // Swapped out first, so a release that comes back here finds an empty list and cannot disturb
    // the loop over old.
    old.swap(list);
    // With both at 0 the runs in progress end after their current callback, even if new entries
    // are appended from index 0 again.
    for (RunCursor *run = runs; run; run = run->outer) run->next = run->end = 0;
    for (const Record &record : old) ReleaseEntry(record);
}

// Each entry is copied and its target held for the call, so a callback may remove its own entry,
// clear the list or drop the last other reference to its target.
template <typename Record, typename Accept, typename Invoke>
void RunList(const std::vector<Record> &list, RunCursor *&runs, Accept accept, Invoke invoke) {
    if (list.empty()) return;
    RunCursor cursor;
    cursor.end = list.size();
    cursor.outer = runs;
    // The chain points into this stack frame until the run unlinks it. The StateInfo must outlive
    // the run, because its list and chain head are used again after each callback.
    runs = &cursor;
    while (cursor.next < cursor.end) {
        // next moves on before the call, so an entry at index 0 that removes itself takes next
        // from 1 back to 0, where its successor now lies.
        const Record record = list[cursor.next++];
        if (!record.IsReady() || !accept(record)) continue;
        engine::Ref *target = record.target();
        target->retain();
        invoke(record);
        target->release();
    }
    runs = cursor.outer;
}

}  // namespace

StateInfo::~StateInfo() {
    // The vectors hold plain pointers, so only clearing them gives the targets' references back.
    ClearOnEnterInfos();
    ClearOnExitInfos();
    ClearOnUpdateInfos();
    ClearConditoinInfo();
    ClearEventInfos();
}

void StateInfo::AddOnEnterInfo(const StateActiveCallback &info) {
    Append(on_enter_infos_, info);
}

void StateInfo::AddOnExitInfo(const StateActiveCallback &info) {
    Append(on_exit_infos_, info);
}

void StateInfo::AddUpdateInfo(const StateUpdateCallback &info) {
    Append(on_update_infos_, info);
}

void StateInfo::AddConditionInfo(const StateConditionCallback &info) {
    Append(turn_infos_, info);
}

void StateInfo::AddEventInfo(const StateEventCallback &info) {
    Append(on_event_infos_, info);
}

void StateInfo::RemoveEnter(engine::Ref *target) {
    RemoveFirst(on_enter_infos_, enter_runs_, target);
}

void StateInfo::RemoveExit(engine::Ref *target) {
    RemoveFirst(on_exit_infos_, exit_runs_, target);
}

void StateInfo::RemoveUptate(engine::Ref *target) {
    RemoveFirst(on_update_infos_, update_runs_, target);
}

void StateInfo::RemoveCondition(engine::Ref *target) {
    RemoveFirst(turn_infos_, turn_runs_, target);
}

void StateInfo::RemoveEvent(engine::Ref *target) {
    RemoveFirst(on_event_infos_, event_runs_, target);
}

// Takes at most one entry from each list: a target listed twice for update stays listed once. A
// release may destroy the target midway; the later calls only compare its address.
void StateInfo::RemoveAllTarget(engine::Ref *target) {
    RemoveEnter(target);
    RemoveExit(target);
    RemoveCondition(target);
    RemoveUptate(target);
    RemoveEvent(target);
}

void StateInfo::ClearOnEnterInfos() {
    ClearList(on_enter_infos_, enter_runs_);
}

void StateInfo::ClearOnExitInfos() {
    ClearList(on_exit_infos_, exit_runs_);
}

void StateInfo::ClearOnUpdateInfos() {
    ClearList(on_update_infos_, update_runs_);
}

void StateInfo::ClearConditoinInfo() {
    ClearList(turn_infos_, turn_runs_);
}

void StateInfo::ClearEventInfos() {
    ClearList(on_event_infos_, event_runs_);
}

void StateInfo::ClearEventInfo(int event_id) {
    // Searched afresh after every removal: a release may change the list.
    for (size_t i = 0; i < on_event_infos_.size();) {
        if (on_event_infos_[i].event_id() == event_id) {
            RemoveAt(on_event_infos_, event_runs_, i);
            i = 0;
        } else {
            ++i;
        }
    }
}

void StateInfo::OnEnterCallback(BaseState *state) {
    RunList(on_enter_infos_, enter_runs_, Always<StateActiveCallback>,
            [state](const StateActiveCallback &record) { record.Call(state); });
}

void StateInfo::OnExitCallback(BaseState *state) {
    RunList(on_exit_infos_, exit_runs_, Always<StateActiveCallback>,
            [state](const StateActiveCallback &record) { record.Call(state); });
}

void StateInfo::OnUpdateCallback(float dt, BaseState *state) {
    RunList(on_update_infos_, update_runs_, Always<StateUpdateCallback>,
            [dt, state](const StateUpdateCallback &record) { record.Call(dt, state); });
}

void StateInfo::OnConditionCallback(float dt, BaseState *state) {
    RunList(turn_infos_, turn_runs_, Always<StateConditionCallback>,
            [dt, state](const StateConditionCallback &record) {
                NestedState *owner = record.owner();
                // The condition may drop the last other reference to the owner, which is still
                // needed for the switch.
                owner->retain();
                // A true answer does not end the run: if two listed conditions with to_state 2 and
                // 5 both hold, the owner is given 2 and then 5.
                if (record.Call(dt, state)) owner->set_current_state_id(record.to_state());
                owner->release();
            });
}

void StateInfo::OnEventCallback(int event_id) {
    RunList(
        on_event_infos_, event_runs_,
        [event_id](const StateEventCallback &record) { return record.event_id() == event_id; },
        [event_id](const StateEventCallback &record) { record.Call(event_id); });
}
