/*
 * Gives the in-play views their shared life cycle: keeping the root, resetting through
 * RuntimeInfo, null-tolerant node helpers and handlers on the play states. Attaching and detaching
 * share one flag, so repeated calls of either have no further effect. A view that attached
 * handlers must detach them before it goes away, which the destructor ensures.
 */
#include "Implementary/Screen/Play/GameView.h"

#include "GameAudioManager.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/NativeState.h"
#include "engine/base/Log.h"
#include "engine/ui/Widget.h"

GameView::~GameView() {
    DetachStateHandlers();
}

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
    // RefreshData and Open are virtual, so a derived view's own versions run here, on top of the
    // freshly reset runtime state.
    RefreshData();
    Open();
}

void GameView::ReportMissingChild(const std::string &name, const char *unit, int line) {
    engine::Log::debug(kGameLogTag, "%s: no node %s", unit, name.c_str());
    WriteFailedCheck(unit, "InitView", line);
}

void GameView::ShowNode(engine::Node *node, bool shown) {
    if (node) node->setVisible(shown);
}

void GameView::EnableNode(engine::Node *widget, bool enabled) {
    if (auto *ui = dynamic_cast<engine::ui::Widget *>(widget)) ui->setEnabled(enabled);
}

void GameView::Record(const char *operation) {
    engine::Log::debug(kGameLogTag, "%s", operation);
}

void GameView::AttachStateHandlers(const StateActiveCallback &enter, const StateActiveCallback &exit) {
    Fsm *fsm = RuntimeInfo::SharedRuntimeInfo()->fsm();
    if (handlers_attached_ || !fsm) return;
    for (int state_id = kGameStateRoleComing; state_id <= kGameStateKitchen; ++state_id) {
        NativeState *state = fsm->GetState(state_id);
        if (!state) {
            GAME_CHECK_FAILED();
            // A state that is missing is logged and skipped; the remaining states still get their
            // handlers.
            continue;
        }
        state->state_info().AddOnEnterInfo(enter);
        state->state_info().AddOnExitInfo(exit);
    }
    handlers_attached_ = true;
}

void GameView::DetachStateHandlers() {
    Fsm *fsm = RuntimeInfo::SharedRuntimeInfo()->fsm();
    if (!handlers_attached_) return;
    handlers_attached_ = false;
    // Removal goes by target, so the callbacks passed to AttachStateHandlers must have been made
    // with this view as their target.
    if (fsm) fsm->RemoveStateInfoForTarget(this);
}
