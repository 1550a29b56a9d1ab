#pragma once
// The whole game launched on the shipped sample data set, for the tests that play through it.
#include <memory>
#include <string>

#include "AppInit.h"
#include "engine/core/Application.h"
#include "engine/platform/FileUtils.h"
#include "support/GameFixture.h"

class SampleLaunchFixture : public GameFixture {
protected:
    void TearDown() override { app_.reset(); }

    // Points the resources at the shipped folder and launches; answers whether the launch went through.
    bool LaunchSampleData() {
        const std::string source = __FILE__;
        engine::FileUtils::getInstance()->setResourceRoot(source.substr(0, source.rfind("/tests/")) +
                                                          "/Resources/");
        GameApplicationInit();
        app_.reset(engine::Application::getInstance());
        return app_->applicationDidFinishLaunching();
    }

    std::unique_ptr<engine::Application> app_;
};
