#include "Implementary/Screen/Play/GameView.h"

#include "GameAudioManager.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

GameView::~GameView() = default;

void GameView::InitView(engine::Node *root) {
    if (!root) GAME_CHECK_FAILED();
    root_ = root;
}

void GameView::Close() {
    GameAudioManager::SharedGameAudioManager()->StopAllEffect();
    RuntimeInfo::SharedRuntimeInfo()->Reset();
}

void GameView::Reset() {
    RuntimeInfo::SharedRuntimeInfo()->Reset();
    RefreshData();
    Open();
}

void GameView::Record(const char *operation) {
    engine::Log::debug(kGameLogTag, "%s", operation);
}
