// The tool menu's item lists, the wardrobe sub-menu and the skin picker. Logged only so far.
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

void GameMenu::EnterSubMenu() {
    Record("GameMenu::EnterSubMenu");
}

void GameMenu::ExitSubMenu() {
    Record("GameMenu::ExitSubMenu");
}

void GameMenu::HandleInteractiveArrowUp() {
    Record("GameMenu::HandleInteractiveArrowUp");
}

void GameMenu::HandleInteractiveArrowDown() {
    Record("GameMenu::HandleInteractiveArrowDown");
}

void GameMenu::HandleShowerArrowUp() {
    Record("GameMenu::HandleShowerArrowUp");
}

void GameMenu::HandleShowerArrowDown() {
    Record("GameMenu::HandleShowerArrowDown");
}

void GameMenu::HandleDressupArrowUp() {
    Record("GameMenu::HandleDressupArrowUp");
}

void GameMenu::HandleDressupArrowDown() {
    Record("GameMenu::HandleDressupArrowDown");
}

void GameMenu::HandleSubMenuArrowUp() {
    Record("GameMenu::HandleSubMenuArrowUp");
}

void GameMenu::HandleSubMenuArrowDown() {
    Record("GameMenu::HandleSubMenuArrowDown");
}

void GameMenu::GoActiveForCurProp() {
    Record("GameMenu::GoActiveForCurProp");
}

void GameMenu::addWidgetDelayShake(engine::ui::Widget *) {
    Record("GameMenu::addWidgetDelayShake");
}

void GameMenu::ItemOnTouch() {
    Record("GameMenu::ItemOnTouch");
}

void GameMenu::ItemOnRelease() {
    Record("GameMenu::ItemOnRelease");
}

void GameMenu::RefreshSkinSelect(GameProp *, GameMonster *, const std::vector<int> &res_ids) {
    engine::Log::debug(kGameLogTag, "GameMenu::RefreshSkinSelect %zu", res_ids.size());
}

void GameMenu::EnterSkinSelect() {
    Record("GameMenu::EnterSkinSelect");
}

void GameMenu::ExitSkinSelect(const std::function<void()> &) {
    Record("GameMenu::ExitSkinSelect");
}
