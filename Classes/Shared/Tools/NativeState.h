#pragma once
// A leaf state: enters on the first tick after it becomes current, then runs its conditions and
// updates every tick; events reach it only while it is active and running.
#include "Shared/Tools/BaseState.h"
#include "Shared/Tools/StateInfo.h"

class NativeState : public BaseState {
public:
    static NativeState *Create(int state_id);

    ~NativeState() override;
    // Whether the state ran (false when inactive). The state holds itself for the tick.
    virtual bool Tick(float dt);
    virtual void HandleEvent(int event_id);

    void OnEnter();
    void OnExit();
    // Empties every list but the events and silences the state.
    void Clear();

    bool IsRunning() const { return is_running_; }
    void set_is_running(bool running) { is_running_ = running; }
    StateInfo &state_info() { return state_info_; }
    const StateInfo &state_info() const { return state_info_; }

protected:
    explicit NativeState(int state_id) : BaseState(state_id) {}
    void Init();
    // The tick itself, for a caller that already holds the state.
    virtual void TickHeld(float dt);

private:
    bool is_running_ = false;
    StateInfo state_info_;
};
