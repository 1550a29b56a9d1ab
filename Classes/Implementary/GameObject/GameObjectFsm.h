#pragma once
// Builds and drops the state machine a game object keeps in the shared scheduler: every object with
// a machine makes it the same way (inactive, its states with their enter and exit handlers, a first
// state) and takes it out again the same way.
#include <vector>

#include "Shared/Tools/StateActiveCallback.h"

class Fsm;

class GameObjectFsm {
public:
    struct StateHandlers {
        int state_id;
        StateActiveCallback enter;
        StateActiveCallback exit;
    };

    // A new inactive machine with the states, in current_state_id; null when the scheduler gives none
    // (the caller reports it, so the failed check names the caller).
    static Fsm *Create(const std::vector<StateHandlers> &states, int current_state_id);
    // Takes the machine out of the scheduler; the pointer is cleared first, since removing it may
    // release the owner.
    static void Dispose(Fsm *&fsm);
};
