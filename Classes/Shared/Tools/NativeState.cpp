#include "Shared/Tools/NativeState.h"

// Each entry point holds the state while its callbacks run: a callback may drop the last other
// reference to it (remove it from its parent, remove its machine).

NativeState *NativeState::Create(int state_id) {
    NativeState *state = new NativeState(state_id);
    state->Init();
    state->autorelease();
    return state;
}

NativeState::~NativeState() = default;

void NativeState::Init() {
    set_active(true);
    is_running_ = false;
}

bool NativeState::Tick(float dt) {
    if (!is_active()) return false;
    retain();
    TickHeld(dt);
    release();
    return true;
}

void NativeState::TickHeld(float dt) {
    if (!is_running_) OnEnter();
    state_info_.OnConditionCallback(dt, this);
    state_info_.OnUpdateCallback(dt, this);
}

void NativeState::HandleEvent(int event_id) {
    if (!is_active() || !is_running_) return;
    retain();
    state_info_.OnEventCallback(event_id);
    release();
}

void NativeState::OnEnter() {
    if (!is_active()) return;
    retain();
    is_running_ = true;
    state_info_.OnEnterCallback(this);
    release();
}

void NativeState::OnExit() {
    if (!is_active()) return;
    retain();
    state_info_.OnExitCallback(this);
    is_running_ = false;
    release();
}

void NativeState::Clear() {
    state_info_.ClearOnUpdateInfos();
    state_info_.ClearOnEnterInfos();
    state_info_.ClearOnExitInfos();
    state_info_.ClearConditoinInfo();
    is_running_ = false;
    set_active(false);
}
