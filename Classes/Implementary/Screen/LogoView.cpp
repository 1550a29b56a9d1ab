/*
 * Leaves the splash through one delayed call, which asks for the passage to the home page first
 * and for the full-screen advertisement after it.
 */
#include "Implementary/Screen/LogoView.h"

#include "Implementary/Screen/EGameScreenID.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Shared/Tools/PlatformInterface.h"

namespace {

constexpr float kLogoTime = 0.5f;

}  // namespace

void LogoView::Open() {
    DelayCall(kLogoTime, [this]() { GoToLoadingScreen(); });
}

void LogoView::GoToLoadingScreen() {
    ScreenManager::SharedSceneManager()->LoadingAndGoToScreen(kScreenHomePage);
    PlatformInterface::SharedPlatformInterface()->ShowHomePageFullAD();
}
