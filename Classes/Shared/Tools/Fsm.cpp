/*
 * Runs the root of a state tree and adds two timers to it. Tick settles the pending switch, then
 * the pending event, then ticks the tree if the machine is active, so a switch that falls due
 * already counts in that tick. GoState changes only the recorded id; exit and enter handlers wait
 * until the nested state concerned ticks its children.
 */
#include "Shared/Tools/Fsm.h"

Fsm *Fsm::Create(bool active) {
    Fsm *fsm = new Fsm();
    fsm->Init();
    fsm->set_active(active);
    fsm->autorelease();
    return fsm;
}

Fsm::~Fsm() = default;

bool Fsm::Tick(float dt) {
    retain();
    // The pending entry is cleared before it fires, so a handler may schedule the next one.
    if (delayed_switch_.nested_id != -1 && delayed_switch_.state_id != -1) {
        // Time is compared before dt is added: a delay of 0 fires on the next Tick, and 0.5 with a
        // dt of 0.25 fires on the third.
        if (delayed_switch_.elapsed >= delayed_switch_.delay) {
            const int nested_id = delayed_switch_.nested_id;
            const int state_id = delayed_switch_.state_id;
            delayed_switch_.nested_id = -1;
            delayed_switch_.state_id = -1;
            GoState(nested_id, state_id);
        } else {
            delayed_switch_.elapsed += dt;
        }
    }
    if (delayed_event_.event_id != -1) {
        if (delayed_event_.elapsed >= delayed_event_.delay) {
            const int event_id = delayed_event_.event_id;
            delayed_event_.event_id = -1;
            HandleEvent(event_id);
        } else {
            delayed_event_.elapsed += dt;
        }
    }
    // Read after the delayed work, whose handlers may have changed the flag.
    const bool ticked = is_active();
    if (ticked) NestedState::TickHeld(dt);
    release();
    return ticked;
}

void Fsm::GoState(int nested_id, int state_id) {
    NestedState *nested = nested_id == kRootStateId ? this : FindNestedState(nested_id);
    if (nested) nested->set_current_state_id(state_id);
}

void Fsm::GoState(int state_id) {
    GoState(kRootStateId, state_id);
}

void Fsm::GoStateDelay(int nested_id, int state_id, float delay) {
    delayed_switch_.delay = delay;
    delayed_switch_.elapsed = 0;
    delayed_switch_.nested_id = nested_id;
    delayed_switch_.state_id = state_id;
}

void Fsm::HandleEventDelay(int event_id, float delay) {
    delayed_event_.delay = delay;
    delayed_event_.elapsed = 0;
    delayed_event_.event_id = event_id;
}
