#pragma once
// The callback lists of one state: enter, exit, update, transition conditions and events.
// Every entry holds a reference to its target while it is listed; a condition's owner, the machine
// above the state, is not held (it owns the state).
#include <cstddef>
#include <vector>

#include "Shared/Tools/StateActiveCallback.h"
#include "Shared/Tools/StateConditionCallback.h"
#include "Shared/Tools/StateEventCallback.h"
#include "Shared/Tools/StateUpdateCallback.h"

class StateInfo {
public:
    StateInfo() = default;
    ~StateInfo();
    StateInfo(const StateInfo &) = delete;
    StateInfo &operator=(const StateInfo &) = delete;

    // Records that are not ready are ignored; duplicates are kept.
    void AddOnEnterInfo(const StateActiveCallback &info);
    void AddOnExitInfo(const StateActiveCallback &info);
    void AddUpdateInfo(const StateUpdateCallback &info);
    void AddConditionInfo(const StateConditionCallback &info);
    void AddEventInfo(const StateEventCallback &info);

    template <typename T, typename U>
    void AddOnEnterInfo(T *target, void (U::*method)(BaseState *)) {
        AddOnEnterInfo(StateActiveCallback(target, method));
    }
    template <typename T, typename U>
    void AddOnExitInfo(T *target, void (U::*method)(BaseState *)) {
        AddOnExitInfo(StateActiveCallback(target, method));
    }
    template <typename T, typename U>
    void AddUpdateInfo(T *target, void (U::*method)(float, BaseState *)) {
        AddUpdateInfo(StateUpdateCallback(target, method));
    }
    template <typename T, typename U>
    void AddConditionInfo(T *target, bool (U::*method)(float, BaseState *), NestedState *owner,
                          int to_state) {
        AddConditionInfo(StateConditionCallback(target, method, owner, to_state));
    }
    template <typename T, typename U>
    void AddEventInfo(int event_id, T *target, void (U::*method)(int)) {
        AddEventInfo(StateEventCallback(event_id, target, method));
    }

    // Each removes only the first entry of that target.
    void RemoveEnter(engine::Ref *target);
    void RemoveExit(engine::Ref *target);
    void RemoveUptate(engine::Ref *target);
    void RemoveCondition(engine::Ref *target);
    void RemoveEvent(engine::Ref *target);
    void RemoveAllTarget(engine::Ref *target);

    void ClearOnEnterInfos();
    void ClearOnExitInfos();
    void ClearOnUpdateInfos();
    void ClearConditoinInfo();
    void ClearEventInfos();
    void ClearEventInfo(int event_id);

    // A run calls the entries present when it starts, in order. A callback may change the list: an
    // entry removed before its turn is skipped, one appended waits for the next run.
    void OnEnterCallback(BaseState *state);
    void OnExitCallback(BaseState *state);
    void OnUpdateCallback(float dt, BaseState *state);
    void OnConditionCallback(float dt, BaseState *state);
    void OnEventCallback(int event_id);

    const std::vector<StateActiveCallback> &on_enter_infos() const { return on_enter_infos_; }
    const std::vector<StateActiveCallback> &on_exit_infos() const { return on_exit_infos_; }
    const std::vector<StateUpdateCallback> &on_update_infos() const { return on_update_infos_; }
    const std::vector<StateConditionCallback> &turn_infos() const { return turn_infos_; }
    const std::vector<StateEventCallback> &on_event_infos() const { return on_event_infos_; }

    // The position of one run in progress over a list; runs started from callbacks nest.
    struct RunCursor {
        size_t next = 0;
        size_t end = 0;
        RunCursor *outer = nullptr;
    };

private:
    std::vector<StateActiveCallback> on_enter_infos_;
    std::vector<StateActiveCallback> on_exit_infos_;
    std::vector<StateUpdateCallback> on_update_infos_;
    std::vector<StateConditionCallback> turn_infos_;
    std::vector<StateEventCallback> on_event_infos_;
    RunCursor *enter_runs_ = nullptr;
    RunCursor *exit_runs_ = nullptr;
    RunCursor *update_runs_ = nullptr;
    RunCursor *turn_runs_ = nullptr;
    RunCursor *event_runs_ = nullptr;
};
