/*
 * Takes the game from the home page straight to the play screen with a chosen pet. EnterFromHome
 * makes its checks first and changes the game only once they have passed, so a refusal leaves
 * everything as it was and the caller may try again later.
 */
#include "PlayEntry.h"

#include <vector>

#include "Implementary/Data/EGameRoleType.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/EGameScreenID.h"
#include "Implementary/Screen/EViewId.h"
#include "Implementary/Screen/Loading/LoadingView.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Shared/Tools/Fsm.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace PlayEntry {

// Exactly one character is accepted: "3" gives 3, while "0", "5", "12" and an empty text give -1.
int ParsePet(const std::string &text) {
    return text.size() == 1 && text[0] >= '1' && text[0] <= '4' ? text[0] - '0' : -1;
}

bool EnterFromHome(int pet, std::string *why) {
    const int screen = ScreenManager::SharedSceneManager()->running_screen_id();
    if (screen != kScreenHomePage || engine::Director::getInstance()->isInTransition()) {
        *why = "the play screen opens from the home page at rest, not screen " + std::to_string(screen);
        return false;
    }
    // The pet whose role row is `pet` has the type pet - 1.
    GameRole *role = RuntimeInfo::SharedRoleCollection()->game_role(static_cast<EGameRoleType>(pet - 1));
    Fsm *fsm = RuntimeInfo::SharedRuntimeInfo()->fsm();
    // Both are looked up before the state machine moves, so missing tables cannot leave the game
    // halfway into the selection state.
    if (!role || !fsm) {
        *why = "the game has no pet " + std::to_string(pet) + " (the game tables did not load)";
        return false;
    }
    engine::Log::debug("runner", "playing pet %d", pet);
    fsm->GoState(Fsm::kRootStateId, kGameStateSelect);
    RuntimeInfo::SharedRoleCollection()->cur_game_role_ = role;
    // The pet selection, skipped here, leaves the frame menu's pictures loaded for the play screen,
    // which does not load them itself.
    ScreenManager *screens = ScreenManager::SharedSceneManager();
    std::vector<LoadingMsg> frame_menu;
    // The messages are handled here, one after another, so this work is done before the loading
    // screen is asked for.
    screens->GetViewLoadRes(kViewFrameMenu, frame_menu, true);
    for (const LoadingMsg &message : frame_menu) LoadingView::HandleMessage(message);
    screens->LoadingAndGoToScreen(kScreenGamePlay);
    return true;
}

}  // namespace PlayEntry
