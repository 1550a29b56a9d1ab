#pragma once
// The reward pop-up (view 12): a coin reward's image with its effects. A shell so far: it writes
// what it is asked to the game log, keeps the coins it showed and runs the done callback at once.
#include <functional>
#include <vector>

#include "Implementary/Screen/ViewLogic.h"

namespace engine {
namespace ui {
class ImageView;
}
}  // namespace engine

class RewardView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewReward;
    using Callback = std::function<void()>;

    explicit RewardView(EViewId id) : ViewLogic(id) {}

    // The image may be null when the reward art is missing.
    void EnterReward(int coins, engine::ui::ImageView *image, const Callback &done);
    // Whether the pop-up shows (the back key reads it); the shell only carries it.
    bool IsRewardShow() const { return shown_; }
    void set_shown(bool shown) { shown_ = shown; }

    const std::vector<int> &rewards() const { return rewards_; }

private:
    std::vector<int> rewards_;
    bool shown_ = false;
};
