#include "Implementary/Screen/Menu/GameSelectView.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

void GameSelectView::onGameSelectHandle(const EGameRoleType &type) {
    engine::Log::debug(kGameLogTag, "GameSelectView::onGameSelectHandle %d", static_cast<int>(type));
    last_selected_ = type;
}

void GameSelectView::HandleUnlock(const int &shop_item) {
    engine::Log::debug(kGameLogTag, "GameSelectView::HandleUnlock %d", shop_item);
}

void GameSelectView::SetUiVisible(bool visible) {
    engine::Log::debug(kGameLogTag, "GameSelectView::SetUiVisible %s", visible ? "true" : "false");
}

void GameSelectView::RefreshRoleSelect() {
    engine::Log::debug(kGameLogTag, "GameSelectView::RefreshRoleSelect");
}
