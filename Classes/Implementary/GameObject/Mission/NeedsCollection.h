#pragma once
// The pet's current need, shown one at a time in a bubble on the room stage. Held by value in the
// runtime hub. Only the start and end of the need cycle are here so far; choosing, timing out and
// fulfilling needs come with the needs themselves.
#include "Implementary/Data/EGameMissionType.h"
#include "engine/base/Ref.h"

class NeedsCollection : public engine::Ref {
public:
    NeedsCollection() = default;
    ~NeedsCollection() override = default;

    // Starts the cycle with a fresh need; answers whether one is shown.
    bool NeedStart();
    // Ends the cycle: no need, nothing waiting.
    void NeedEnd();
    // Chooses and shows the next need; answers whether one is shown.
    bool NewNeedItem();
    // Chooses the next need; none can be chosen yet.
    bool UpdateNeedItem();

    int cur_need() const { return cur_need_; }
    bool need_active() const { return need_active_; }

private:
    int cur_need_ = -1;  // EGameMissionType, -1 none
    bool need_active_ = false;
};
