#pragma once
// A state with child states by id. Switching only records the new current child; the old child
// exits and the new one enters at this state's next tick.
#include <map>

#include "Shared/Tools/NativeState.h"

class NestedState : public NativeState {
public:
    static NestedState *Create(int state_id);

    ~NestedState() override;
    void HandleEvent(int event_id) override;

    // Replaces any child of the same id; the new child is not current.
    void AddState(NativeState *state);
    NativeState *AddNativeState(int state_id);
    NestedState *AddNestedState(int state_id);
    NativeState *GetState(int state_id) const;
    NativeState *GetCurrentState() const;
    // Runs no exit callbacks.
    bool RemoveState(int state_id);
    // Depth first below this state, children in ascending id order.
    NativeState *FindNativeState(int state_id) const;
    NestedState *FindNestedState(int state_id) const;
    // Only records; the switch happens at the next tick.
    void set_current_state_id(int state_id);
    // Makes the child current at once without running handlers: the old child does not exit and
    // the new one counts as already entered.
    void SwitchStateWithoutHandlers(int state_id);
    int current_state_id() const { return current_state_id_; }
    int previous_state_id() const { return previous_state_id_; }
    // Removes the target's callbacks from every descendant, not from this state's own lists.
    void RemoveStateInfoForTarget(engine::Ref *target);
    void ClearNestedState();

protected:
    explicit NestedState(int state_id) : NativeState(state_id) {}
    // Its own callbacks, then the current child's tick.
    void TickHeld(float dt) override;

private:
    void TickChildren(float dt);
    // Exits the leaf at the end of the chain of current children that starts at state.
    static void ExitChain(NativeState *state);

    std::map<int, NativeState *> children_;
    // The child under current_state_id_ (null for none), kept so a tick needs no lookup.
    NativeState *current_state_ = nullptr;
    int current_state_id_ = -1;
    int last_ticked_state_id_ = -1;
    int previous_state_id_ = -1;
};
