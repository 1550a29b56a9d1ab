#pragma once
// A state machine: the root nested state (id -2) that the scheduler ticks, with one pending
// delayed switch and one pending delayed event.
#include "Shared/Tools/NestedState.h"

class Fsm : public NestedState {
public:
    static constexpr int kRootStateId = -2;

    static Fsm *Create(bool active);

    ~Fsm() override;
    // The pending delayed switch and event move on whether the machine is active or not.
    bool Tick(float dt) override;

    // The nested state is this machine for -2, otherwise a nested descendant; a missing one or a
    // leaf does nothing. Only records the switch.
    void GoState(int nested_id, int state_id);
    void GoState(int state_id);
    // Each replaces the one pending delayed switch or event.
    void GoStateDelay(int nested_id, int state_id, float delay);
    void HandleEventDelay(int event_id, float delay);

private:
    Fsm() : NestedState(kRootStateId) {}

    struct DelayedSwitch {
        float delay = 0;
        float elapsed = 0;
        int nested_id = -1;
        int state_id = -1;
    };
    struct DelayedEvent {
        float delay = 0;
        float elapsed = 0;
        int event_id = -1;
    };

    DelayedSwitch delayed_switch_;
    DelayedEvent delayed_event_;
};
