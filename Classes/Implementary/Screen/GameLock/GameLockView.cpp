/*
 * Finds the lock panel in the layout and hides it, so that the input starts unlocked; a failed
 * search is logged.
 */
#include "Implementary/Screen/GameLock/GameLockView.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"

void GameLockView::InitView(engine::Node *root) {
    lock_panel_ = dynamic_cast<engine::ui::Layout *>(engine::ui::Helper::seekWidgetByName(root, "Panel_lock"));
    if (!lock_panel_) {
        GAME_CHECK_FAILED();
        return;
    }
    lock_panel_->setVisible(false);
}
