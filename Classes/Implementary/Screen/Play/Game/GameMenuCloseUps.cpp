// The tool menu's close-ups: eyes, ears, nails, the wind-up mouse and the water gun. Logged only so
// far; the mouse panel hands its winding area to the wind-up mouse.
#include "Implementary/GameObject/Goods/GoodCollection.h"
#include "Implementary/GameObject/Goods/WindUpMouse.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "engine/ui/Layout.h"

void GameMenu::EnterYanyaoshuiSelect() {
    Record("GameMenu::EnterYanyaoshuiSelect");
}

void GameMenu::ExitYanyaoshuiSelect(const std::function<void()> &) {
    Record("GameMenu::ExitYanyaoshuiSelect");
}

void GameMenu::EnterXierduoSelect() {
    Record("GameMenu::EnterXierduoSelect");
}

void GameMenu::ExitXierduoSelect(const std::function<void()> &) {
    Record("GameMenu::ExitXierduoSelect");
}

void GameMenu::EnterZhijiadaoSelect() {
    Record("GameMenu::EnterZhijiadaoSelect");
}

void GameMenu::ExitZhijiadaoSelect(const std::function<void()> &) {
    Record("GameMenu::ExitZhijiadaoSelect");
}

void GameMenu::ExitZhijiadaoSelect2(const std::function<void()> &) {
    Record("GameMenu::ExitZhijiadaoSelect2");
}

void GameMenu::ExitZhijiadaoSelect3(const std::function<void()> &) {
    Record("GameMenu::ExitZhijiadaoSelect3");
}

void GameMenu::EnterLaoShu() {
    Record("GameMenu::EnterLaoShu");
    laoshu_shown_ = true;
    auto *mouse =
        dynamic_cast<WindUpMouse *>(RuntimeInfo::SharedGoodCollection()->game_good(kGoodWindUpMouse));
    if (mouse && laoshu_touch_) mouse->AddMouseTouchListener(laoshu_touch_);
}

void GameMenu::ExitLaoShu(const std::function<void()> &callback) {
    Record("GameMenu::ExitLaoShu");
    if (!laoshu_shown_) return;
    laoshu_shown_ = false;
    if (callback) callback();
}

void GameMenu::GoLaoShuTips() {
    Record("GameMenu::GoLaoShuTips");
}

void GameMenu::StopLaoShuTips() {
    Record("GameMenu::StopLaoShuTips");
}

void GameMenu::EnterShuiQiang() {
    Record("GameMenu::EnterShuiQiang");
}

void GameMenu::ExitShuiQiang() {
    Record("GameMenu::ExitShuiQiang");
}
