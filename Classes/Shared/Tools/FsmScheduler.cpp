#include "Shared/Tools/FsmScheduler.h"

#include <algorithm>

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "engine/base/Log.h"

FsmScheduler *FsmScheduler::SharedFsmScheduler() {
    static FsmScheduler scheduler;
    return &scheduler;
}

FsmScheduler::~FsmScheduler() {
    // At exit: no log line, the log may be gone already.
    ReleaseAll();
}

Fsm *FsmScheduler::AddFsm() {
    Fsm *fsm = Fsm::Create(true);
    if (!fsm) return nullptr;
    fsm->retain();
    fsms_.push_back(fsm);
    return fsm;
}

bool FsmScheduler::RemoveFsm(Fsm *fsm) {
    auto it = std::find(fsms_.begin(), fsms_.end(), fsm);
    if (fsm == nullptr || it == fsms_.end()) return false;
    const size_t index = static_cast<size_t>(it - fsms_.begin());
    fsms_.erase(it);
    if (ticking_) {
        if (index < next_index_) --next_index_;
        if (index < pass_end_) --pass_end_;
    }
    fsm->release();
    return true;
}

bool FsmScheduler::ExistFsm(Fsm *fsm) const {
    return fsm != nullptr && std::find(fsms_.begin(), fsms_.end(), fsm) != fsms_.end();
}

void FsmScheduler::Tick(float dt) {
    // A pass started from inside a pass would upset the positions of the outer one.
    if (ticking_) return;
    ticking_ = true;
    next_index_ = 0;
    pass_end_ = fsms_.size();
    while (next_index_ < pass_end_) {
        // The machine holds itself while it ticks.
        fsms_[next_index_++]->Tick(dt);
    }
    ticking_ = false;
}

void FsmScheduler::Clear() {
    ReleaseAll();
    // The shutdown's steps can be told apart in the log.
    engine::Log::debug(kGameLogTag, "FsmScheduler cleared");
}

void FsmScheduler::ReleaseAll() {
    std::vector<Fsm *> old_fsms;
    old_fsms.swap(fsms_);
    next_index_ = 0;
    pass_end_ = 0;
    for (Fsm *fsm : old_fsms) fsm->release();
}
