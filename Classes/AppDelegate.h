#pragma once
// The application delegate the engine drives: context attributes, the launch, going to the
// background and back, and the shutdown when it is destroyed.
#include "engine/core/Application.h"

class AppDelegate : public engine::Application {
public:
    AppDelegate() = default;
    // The shutdown sequence, then the engine application's own destruction.
    ~AppDelegate() override;

    void initGLContextAttrs() override;
    // False when a data file fails to load; nothing after the tables is then set up.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
