#pragma once
// A fresh engine (the harness) and a fresh game for each test, on a resource folder of its own that
// the test fills through files_. The game's singletons outlive a test, so they are emptied before
// and after it: tables, services, the global schedule and the state machines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "support/FixtureFiles.h"

// Empties every game singleton, as a new process would find them.
void ResetGameState();

class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    // Log lines of the game's tag that contain the text, in order.
    static std::vector<std::string> GameLines(const std::string &text);
    static size_t FailedChecks();

    engine::Harness harness_;
    FixtureFiles files_;
};
