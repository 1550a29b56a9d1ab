/*
 * Ties touches on the gun to the tool menu's aiming panel. From the active state a touch goes
 * through the base to OnTouchMoment, which triggers the gun and opens the panel; from any other
 * state it releases the gun, and OnReleaseMoment closes the panel and idles the pet.
 */
#include "Implementary/GameObject/Goods/WaterPistol.h"

#include "GameAudioManager.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/FailedCheck.h"

namespace {

GameMenu *ToolMenu() {
    return ViewManager::SharedLayoutManager()->logic_cast<GameMenu>(GameMenu::kViewId);
}

}  // namespace

WaterPistol *WaterPistol::Create() {
    WaterPistol *good = new WaterPistol();
    good->autorelease();
    return good;
}

bool WaterPistol::UserTouchBegin(int touch_id, const engine::Vec2 &location) {
    KeepAlive hold(this);
    if (CheckGoodLock()) return false;
    if (IsOnActive()) {
        GameGood::UserTouchBegin(touch_id, location);
    } else {
        OnRelease();
        if (GameRole *pet = Pet()) pet->RoleIdleAniLoop();
    }
    return false;
}

bool WaterPistol::UserTouchMove(int, const engine::Vec2 &) {
    return false;
}

bool WaterPistol::UserTouchEnd(int, const engine::Vec2 &) {
    return false;
}

bool WaterPistol::UserTouchCancelled(int, const engine::Vec2 &) {
    return false;
}

bool WaterPistol::OnTouchMoment() {
    GameGood::OnTouchMoment();
    // A gun already in its trigger state has its panel open, so it is not entered twice.
    if (IsOnTrigger()) return true;
    // Triggered before the menu is looked up, so even without a menu the next touch takes the
    // release branch.
    OnTrigger(nullptr);
    GameMenu *menu = ToolMenu();
    if (!menu) {
        GAME_CHECK_FAILED();
        return true;
    }
    menu->EnterShuiQiang();
    return true;
}

bool WaterPistol::OnHitMoment() {
    // The panel can hit again and again, so the effect of the previous hit is stopped before the
    // base handles the new one.
    stopHitEeffect();
    return GameGood::OnHitMoment(true);
}

bool WaterPistol::OnReleaseMoment() {
    GameMenu *menu = ToolMenu();
    if (menu) {
        menu->ExitShuiQiang();
    } else {
        GAME_CHECK_FAILED();
    }
    if (GameRole *pet = Pet()) {
        pet->RoleIdleAniLoop();
    } else {
        GAME_CHECK_FAILED();
    }
    return GameGood::OnReleaseMoment();
}
