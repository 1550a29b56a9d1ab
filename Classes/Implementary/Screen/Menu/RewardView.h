#pragma once
// The reward pop-up (view 12): a coin reward's image with its effects. A shell so far: it writes
// what it is asked to the game log, keeps the coins it showed and runs the done callback at once.
#include <functional>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
namespace ui {
class ImageView;
}
}  // namespace engine

class RewardView : public engine::Ref {
public:
    static constexpr int kViewId = 12;
    using Callback = std::function<void()>;

    // Autoreleased.
    static RewardView *Create();

    // The image may be null when the reward art is missing.
    void EnterReward(int coins, engine::ui::ImageView *image, const Callback &done);
    bool IsRewardShow() const { return false; }

    const std::vector<int> &rewards() const { return rewards_; }

private:
    RewardView() = default;

    std::vector<int> rewards_;
};
