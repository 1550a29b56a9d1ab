/*
 * Assembles a machine inside the shared scheduler and takes it out again, while the owner keeps
 * just a raw pointer.
 */
#include "Implementary/GameObject/GameObjectFsm.h"

#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/FsmScheduler.h"

Fsm *GameObjectFsm::Create(const std::vector<StateHandlers> &states, int current_state_id) {
    Fsm *fsm = FsmScheduler::SharedFsmScheduler()->AddFsm();
    if (!fsm) return nullptr;
    // Stays off while the states are added; the owner switches it on once it has stored the
    // pointer.
    fsm->set_active(false);
    for (const StateHandlers &entry : states) {
        NativeState *state = fsm->AddNativeState(entry.state_id);
        state->state_info().AddOnEnterInfo(entry.enter);
        state->state_info().AddOnExitInfo(entry.exit);
    }
    fsm->set_current_state_id(current_state_id);
    return fsm;
}

void GameObjectFsm::Dispose(Fsm *&fsm) {
    if (!fsm) return;
    Fsm *old = fsm;
    fsm = nullptr;
    FsmScheduler::SharedFsmScheduler()->RemoveFsm(old);
}
