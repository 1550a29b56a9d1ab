#pragma once
// The touch-blocking panel behind the input lock (view 3): "Panel_lock", hidden until a screen locks
// the input. Above every other view, it swallows the touches meant for what lies below.
#include "Implementary/Screen/ViewLogic.h"

namespace engine {
namespace ui {
class Layout;
}
}  // namespace engine

class GameLockView : public ViewLogic {
public:
    explicit GameLockView(EViewId id) : ViewLogic(id) {}

    void InitView(engine::Node *root) override;

    // Null when the layout has none.
    engine::ui::Layout *lock_panel() const { return lock_panel_; }

private:
    engine::ui::Layout *lock_panel_ = nullptr;
};
