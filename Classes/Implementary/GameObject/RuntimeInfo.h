#pragma once
// The runtime hub of the game world: its collections, the game state machine and the run-time flags.
#include "engine/base/Ref.h"

class RuntimeInfo : public engine::Ref {
public:
    static RuntimeInfo *SharedRuntimeInfo();

    // Creates the world objects and registers the game state machine.
    bool Initialize();
    // Shutdown: clears the world objects.
    void Clear();

    // The application went to the background / came back.
    void PauseGame();
    void ResumeGame();
    bool paused() const { return paused_; }

private:
    RuntimeInfo() = default;
    ~RuntimeInfo() override = default;

    bool paused_ = false;
};
