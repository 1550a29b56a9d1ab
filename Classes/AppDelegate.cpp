/*
 * Ties the engine's life cycle to the game's singletons. The launch prepares the view, search
 * paths and resolution, loads the first tables and the player's data, then creates the shared
 * services and opens the logo screen; a failed load returns before that service step. Going to the
 * background halts the frame loop, the sounds and the game, and coming back takes them up again,
 * the sounds only while the effect switch is on. Destruction empties the managers first and purges
 * the services last.
 */
#include "AppDelegate.h"

#include "AudioManager.h"
#include "Common.h"
#include "GameAudioManager.h"
#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/FitResolution.h"
#include "Shared/Tools/FsmScheduler.h"
#include "Shared/Tools/GlobalSchedule.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/FileUtils.h"

AppDelegate::~AppDelegate() {
    // A launch that failed before the sound front end existed has nothing to stop, and making it now
    // would write the two sound switches into a save folder the failed launch must leave alone.
    if (GameAudioManager::HasGameAudioManager()) GameAudioManager::SharedGameAudioManager()->StopAll();
    GlobalSchedule::Stop();
    RuntimeInfo::SharedRuntimeInfo()->Clear();
    ViewManager::SharedLayoutManager()->Clear();
    ScreenManager::SharedSceneManager()->Clear();
    FsmScheduler::SharedFsmScheduler()->Clear();
    UserInfo::SharedUserInfo()->Clear();
    ConfigManager::SharedConfigManager()->Clear();
    // Stays last: a StopAll after this purge would create a new sound front end, which reads and
    // writes its save slots again.
    Common::AppEnd();
}

void AppDelegate::initGLContextAttrs() {
    // Eight bits each for red, green, blue and alpha, 24 for depth and 8 for stencil. A view takes
    // these attributes when it is created, so they are set ahead of the launch.
    engine::GLView::setGLContextAttrs(engine::GLContextAttrs{8, 8, 8, 8, 24, 8});
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director *director = engine::Director::getInstance();
    // A view the host has already made is kept; the 500 by 800 one is only the fallback.
    if (!director->getOpenGLView()) {
        director->setOpenGLView(engine::GLView::createWithRect("pet", engine::Rect(0, 0, 500, 800), 1.0f));
    }

    engine::FileUtils *files = engine::FileUtils::getInstance();
    // Folders are searched in the order they are added, so a name found in both ui and ani
    // resolves to ui.
    files->addSearchPath("ui");
    files->addSearchPath("ani");
    files->addSearchPath("data");
    files->addSearchPath("ui/bg640x960");

    FitResolution *fit = FitResolution::SharedFitResolution();
    fit->SetEditorResolution(engine::Size(640.0f, 960.0f));
    fit->InitResolutionInfo();

    director->setAnimationInterval(1.0f / 60.0f);

    // Without its tables the game would run broken and could save defaults over the player's
    // progress, so a table that does not load stops the launch.
    if (!ConfigManager::SharedConfigManager()->LoadConfig()) return false;
    if (!UserInfo::SharedUserInfo()->Initialize()) return false;

    // Reached only after both loads succeed, because creating the sound front end writes its two
    // switches to the save slots.
    Common::AppStart();

    // For these two languages the flag is overwritten at each successful launch; with any other
    // language it keeps its stored value.
    engine::LanguageType language = getCurrentLanguage();
    if (language == engine::LanguageType::ENGLISH) {
        GameRecordManager::SharedGameRecordManager()->SetRecord(kRecordChinese, false);
    } else if (language == engine::LanguageType::CHINESE) {
        GameRecordManager::SharedGameRecordManager()->SetRecord(kRecordChinese, true);
    }

    GlobalSchedule::Start(0.0f, 0.0f);
    ScreenManager::SharedSceneManager()->GoToLogoScreen();
    engine::Log::debug(kGameLogTag, "----c++-----applicationDidFinishLaunching");
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    // Pauses the instances without changing the switches, the music path or the remembered
    // effects.
    AudioManager::SharedAudioManager()->PauseAll();
    RuntimeInfo::SharedRuntimeInfo()->PauseGame();
    engine::Log::debug(kGameLogTag, "----c++-----applicationDidEnterBackground");
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    RuntimeInfo::SharedRuntimeInfo()->ResumeGame();
    if (GameAudioManager::SharedGameAudioManager()->IsEffectOn())
        AudioManager::SharedAudioManager()->ResumeAll();
    // This only hides the button: when an icon ad is available, or the menu view is not there,
    // nothing changes.
    if (!PlatformInterface::SharedPlatformInterface()->HasIconAD()) {
        FrameMenuView *menu =
            ViewManager::SharedLayoutManager()->logic_cast<FrameMenuView>(FrameMenuView::kViewId);
        // The button bound to "Image_gift".
        if (menu) menu->HideGiftBtn();
    }
    engine::Log::debug(kGameLogTag, "----c++-----applicationWillEnterForeground");
}
