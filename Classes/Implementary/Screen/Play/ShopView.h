#pragma once
// The unlock celebration (view 10): the icon of a freshly unlocked shop item between two particle
// effects under a title, until the player taps it; and the one-shot burst at the unlocked object.
#include <functional>

#include "Implementary/Screen/ViewLogic.h"
#include "engine/base/Vec2.h"

namespace engine {
class ParticleSystem;
namespace ui {
class ImageView;
class Layout;
}  // namespace ui
}  // namespace engine

class ShopView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewShop;
    using Callback = std::function<void()>;

    explicit ShopView(EViewId id) : ViewLogic(id) {}

    void InitView(engine::Node *root) override;
    void RefreshData() override;

    // Shows the item's icon; on_closed runs once the player has closed the panel. An item without a
    // shop or icon row shows nothing and runs on_closed at once.
    void EnterUnlock(const int &shop_item, const Callback &on_closed);
    // Fades the panel out, then runs the callback.
    void ExitUnlock(const Callback &callback);
    // The burst at the world point; done runs 0.5 s later.
    void EnterUnlockComplete(const engine::Vec2 &world_point, const Callback &done);

    bool IsUnlockShow() const;

private:
    void OnIconTapped();

    engine::ui::Layout *unlock_panel_ = nullptr;
    engine::ui::ImageView *unlock_icon_ = nullptr;
    engine::ParticleSystem *unlock_front_ = nullptr;
    engine::ParticleSystem *unlock_back_ = nullptr;
    engine::ParticleSystem *unlock_burst_ = nullptr;
    // What the next close runs: every on-closed callback of the openings it ends, oldest first.
    Callback on_closed_;
    // Held from the tap until the fade ends; an opening during the fade takes it over.
    Callback closing_;
    bool closing_started_ = false;
};
