#pragma once
// The reward pop-up (view 12): a coin reward's image with two particle effects, bouncing away after
// 3 s; the back key does nothing while it shows.
#include <functional>

#include "Implementary/Screen/ViewLogic.h"
#include "engine/base/Vec2.h"

namespace engine {
namespace ui {
class ImageView;
class Layout;
}  // namespace ui
}  // namespace engine

class RewardView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewReward;
    using Callback = std::function<void()>;

    explicit RewardView(EViewId id) : ViewLogic(id) {}

    void InitView(engine::Node *root) override;
    void RefreshData() override { HideReward(); }

    // The coins are not read. A null image still shows the effects and runs done, once the pop-up
    // has gone; a reward coming while one shows keeps the earlier done, which the close runs first.
    void EnterReward(int coins, engine::ui::ImageView *image, Callback done);
    void ExitReward(Callback unused);
    bool IsRewardShow() const;
    void ShowReward();
    void HideReward();

private:
    engine::ui::Layout *reward_bg_ = nullptr;
    engine::ui::Layout *reward_pos_ = nullptr;
    // The holder's layout scale: its bounce ends at zero, so each reward starts from this.
    engine::Vec2 pos_scale_{1.0f, 1.0f};
    // The done callbacks of the rewards the current bounce ends, oldest first.
    Callback pending_done_;
};
