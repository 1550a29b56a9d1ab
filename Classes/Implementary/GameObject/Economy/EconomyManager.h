#pragma once
// The economy flows on top of the saved economy state: unlocks, coin rewards and the user-progress bar
// with its per-item cool-downs. Held by value in the runtime hub, whose game state machine ticks it
// every frame. Only the cool-down bookkeeping is here so far; the flows come with the economy.
#include <map>

#include "engine/base/Ref.h"

class EconomyManager : public engine::Ref {
public:
    // Seconds of running time before a progress key may earn progress again.
    static constexpr float kProgressCoolDown = 3600.0f;

    EconomyManager() = default;
    ~EconomyManager() override = default;

    // Launch and shutdown; the tool menu also calls the clear when it refreshes its room buttons.
    void InitEconomyManager();
    void ClearEconomyManager();
    void ResetUserProgressCheckInfo();

    // Adds the frame time to every key's seconds; answers true.
    bool EconomyTick(float dt);
    // False while the key cools down; otherwise starts its cool-down and answers true.
    bool UpdateUserProgress(int key);

    bool pass_running() const { return pass_running_; }
    // Per progress key, the running time since it last earned progress.
    const std::map<int, float> &progress_check_info() const { return progress_check_info_; }

private:
    bool pass_running_ = false;
    std::map<int, float> progress_check_info_;
};
