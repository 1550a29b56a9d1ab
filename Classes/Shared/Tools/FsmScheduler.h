#pragma once
// Holds every registered state machine and ticks them once per frame, in registration order.
#include <cstddef>
#include <vector>

class Fsm;

class FsmScheduler {
public:
    static FsmScheduler *SharedFsmScheduler();

    // A new active machine, retained until RemoveFsm or Clear.
    Fsm *AddFsm();
    bool RemoveFsm(Fsm *fsm);
    bool ExistFsm(Fsm *fsm) const;
    // Machines added during a pass wait for the next one; a machine removed during a pass is not
    // ticked after its removal.
    void Tick(float dt);
    void Clear();

private:
    void ReleaseAll();
    FsmScheduler() = default;
    ~FsmScheduler();

    std::vector<Fsm *> fsms_;
    bool ticking_ = false;
    // During a pass: the position of the next machine to tick and the end of the pass.
    size_t next_index_ = 0;
    size_t pass_end_ = 0;
};
