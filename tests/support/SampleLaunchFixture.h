#pragma once
// The whole game launched on the shipped sample data set, for the tests that play through it.
#include <memory>
#include <string>

#include "AppInit.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/EGameScreenID.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Shared/Tools/Fsm.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "support/GameFixture.h"

class SampleLaunchFixture : public GameFixture {
protected:
    void TearDown() override { app_.reset(); }

    // Points the resources at the shipped folder (or a copy of it at root, ending with '/') and
    // launches; answers whether the launch went through.
    bool LaunchSampleData(const std::string &root = std::string()) {
        engine::FileUtils::getInstance()->setResourceRoot(root.empty() ? std::string(PET_RESOURCES_DIR)
                                                                       : root);
        GameApplicationInit();
        app_.reset(engine::Application::getInstance());
        return app_->applicationDidFinishLaunching();
    }

    // Frames until the condition holds, at most the seconds' worth; answers whether it held.
    template <typename Condition>
    bool StepUntil(double seconds, Condition condition) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && !condition(); ++frame)
            harness_.step(1);
        return condition();
    }

    // Once the home page is up, the pet selection's start with pet 0: the selection state, the pet,
    // the play screen. Answers whether the game reached the pet's arrival.
    bool PlayFromHome() {
        ScreenManager *screens = ScreenManager::SharedSceneManager();
        if (!StepUntil(12.0, [screens]() {
                return screens->running_screen_id() == kScreenHomePage &&
                       !engine::Director::getInstance()->isInTransition();
            }))
            return false;
        RuntimeInfo::SharedRuntimeInfo()->fsm()->GoState(Fsm::kRootStateId, kGameStateSelect);
        RoleCollection *roles = RuntimeInfo::SharedRoleCollection();
        roles->cur_game_role_ = roles->game_role(kGameRole0);
        screens->LoadingAndGoToScreen(kScreenGamePlay);
        return StepUntil(
            10.0, []() { return RuntimeInfo::SharedRuntimeInfo()->game_state() == kGameStateRoleComing; });
    }

    std::unique_ptr<engine::Application> app_;
};
