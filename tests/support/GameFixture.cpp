/*
 * Empties the game's shared objects around each test and filters the engine log for the game's own
 * lines. The same reset runs from the constructor and the destructor, so a test neither inherits
 * state nor leaves it behind.
 */
#include "support/GameFixture.h"

#include "Common.h"
#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Static/ConfigTbl.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/StaticMissionTbl.h"
#include "Implementary/GameObject/Prop/GameCellsProp.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/FsmScheduler.h"
#include "Shared/Tools/GlobalSchedule.h"
#include "engine/base/Log.h"

void ResetGameState() {
    GlobalSchedule::Stop();
    GameCellsProp::ResetSubIconsFilled();
    RuntimeInfo::SharedRuntimeInfo()->Clear();
    RuntimeInfo::SharedNeedsCollection()->ClearNeeds();
    ViewManager::SharedLayoutManager()->Clear();
    ScreenManager::SharedSceneManager()->Clear();
    FsmScheduler::SharedFsmScheduler()->Clear();
    Common::AppEnd();
    ConfigManager::SharedConfigManager()->Clear();
    ConfigTbl::SharedConfigTbl()->Clear();
    GameStringTbl::SharedGameStringTbl()->Clear();
    StaticMissionTbl::SharedStaticMissionTbl()->Clear();
    // Comes last, so that lines logged by the clearing above do not count in the next test.
    engine::Log::clear();
}

// harness_ is declared before files_ and so is built first, which this use of its folder relies
// on.
GameFixture::GameFixture() : files_(harness_.resourceDir() + "/") {
    ResetGameState();
}

GameFixture::~GameFixture() {
    // Runs while harness_ still exists, since members are destroyed after this body.
    ResetGameState();
}

std::vector<std::string> GameFixture::GameLines(const std::string &text) {
    std::vector<std::string> lines;
    for (const engine::LogEntry &entry : engine::Log::entries()) {
        if (entry.tag == kGameLogTag && entry.text.find(text) != std::string::npos)
            lines.push_back(entry.text);
    }
    return lines;
}

// Counts the game's log lines containing " function:", so it depends on that wording.
size_t GameFixture::FailedChecks() {
    return GameLines(" function:").size();
}
