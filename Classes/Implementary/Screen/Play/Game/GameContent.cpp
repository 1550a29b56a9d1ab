#include "Implementary/Screen/Play/Game/GameContent.h"

#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Monster/GameMonster.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/BaseState.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Helper.h"

GameContent::GameContent(EViewId id) : GameView(id) {}

GameContent::~GameContent() = default;

void GameContent::InitView(engine::Node *root) {
    GameView::InitView(root);
    Record("GameContent::InitView");
    BindRole();
    AttachStateHandlers(StateActiveCallback(this, &GameContent::game_state_enter),
                        StateActiveCallback(this, &GameContent::game_state_exit));
}

void GameContent::BindRole() {
    // The stage is built once a pet was chosen; without one there is nothing to show.
    GameRole *role = RuntimeInfo::SharedRoleCollection()->cur_game_role_;
    if (!role) return;
    engine::Node *parent = root() ? engine::ui::Helper::seekNodeByName(root(), "Node_role") : nullptr;
    if (!parent) {
        GAME_CHECK_FAILED();
        return;
    }
    // A pet row without an idle animation binds nothing.
    engine::SkeletonAnimation *skeleton = role->CreateSpineAni(role->role_type(), parent, true);
    if (!skeleton) return;
    // Every monster lives on the one pet skeleton.
    MonsterCollection *monsters = RuntimeInfo::SharedMonsterCollection();
    for (int type = 0; type < kGameMonsterCount; ++type) {
        if (GameMonster *monster = monsters->game_monster(static_cast<EGameMonsterType>(type)))
            monster->InitMonster(static_cast<EGameMonsterType>(type), skeleton, true);
    }
}

void GameContent::RefreshData() {
    GameView::RefreshData();
    Record("GameContent::RefreshData");
}

float GameContent::ActionEnter() {
    Record("GameContent::ActionEnter");
    return GameView::ActionEnter();
}

float GameContent::ActionExit() {
    Record("GameContent::ActionExit");
    return GameView::ActionExit();
}

void GameContent::Open() {
    GameView::Open();
    Record("GameContent::Open");
    Fsm *fsm = RuntimeInfo::SharedRuntimeInfo()->fsm();
    if (fsm) fsm->GoState(Fsm::kRootStateId, kGameStateRoleComing);
}

void GameContent::Close() {
    GameView::Close();
    Record("GameContent::Close");
    EndRoleNeedTips();
    RuntimeInfo::SharedRoleCollection()->RolesClear();
    MonsterCollection *monsters = RuntimeInfo::SharedMonsterCollection();
    monsters->SetCurGameMonster(nullptr);
    monsters->MonstersClear();
}

void GameContent::Dispose() {
    GameView::Dispose();
    Record("GameContent::Dispose");
    DetachStateHandlers();
}

void GameContent::Reset() {
    Record("GameContent::Reset");
    GameView::Reset();
}

void GameContent::game_state_enter(BaseState *state) {
    engine::Log::debug(kGameLogTag, "GameContent::game_state_enter %d", state->state_id());
    if (state->state_id() == kGameStateRoleComing) game_role_coming_enter(state);
}

void GameContent::game_state_exit(BaseState *state) {
    engine::Log::debug(kGameLogTag, "GameContent::game_state_exit %d", state->state_id());
}

void GameContent::game_role_coming_enter(BaseState *) {
    Record("GameContent::game_role_coming_enter");
    MonsterCollection *monsters = RuntimeInfo::SharedMonsterCollection();
    monsters->MonstersGoReady();
    monsters->MonstersGoActive();
    engine::Scene *scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        GAME_CHECK_FAILED();
        return;
    }
    ActionCollection::SharedActionCollection()->DelayTimeFunc(
        scene, kComingTime, this, static_cast<ActionCollection::SEL_CallFunc>(&GameContent::ComingEnd));
}

void GameContent::ComingEnd() {
    Record("GameContent::ComingEnd");
    RuntimeInfo::SharedRuntimeInfo()->EnterGameRoom(kRoomInteractive);
}

void GameContent::StartRoleNeedTips() {
    Record("GameContent::StartRoleNeedTips");
    RuntimeInfo::SharedNeedsCollection()->NeedStart();
}

void GameContent::EndRoleNeedTips() {
    Record("GameContent::EndRoleNeedTips");
    RuntimeInfo::SharedNeedsCollection()->NeedEnd();
}

void GameContent::EnterTips() {
    Record("GameContent::EnterTips");
}

void GameContent::ExitTips() {
    Record("GameContent::ExitTips");
}

void GameContent::RefreshRoleNeed(const EGameMissionType &mission) {
    engine::Log::debug(kGameLogTag, "GameContent::RefreshRoleNeed %d", static_cast<int>(mission));
}

bool GameContent::FulfilRoleNeed(const EGameMissionType &mission) {
    engine::Log::debug(kGameLogTag, "GameContent::FulfilRoleNeed %d", static_cast<int>(mission));
    // The need's points fly from its icon.
    engine::Node *icon = need_icon();
    engine::Vec2 from = icon ? icon->convertToWorldSpaceAR(engine::Vec2::ZERO) : engine::Vec2::ZERO;
    return RuntimeInfo::SharedEconomyManager()->AddUserProgressForMission(mission, from);
}

void GameContent::EnterRolePass() {
    Record("GameContent::EnterRolePass");
}

void GameContent::ExitRolePass() {
    Record("GameContent::ExitRolePass");
}

void GameContent::EnterPropClickTips(const engine::Vec2 &world_point) {
    engine::Log::debug(kGameLogTag, "GameContent::EnterPropClickTips %g %g", world_point.x, world_point.y);
}

void GameContent::ExitPropClickTips() {
    Record("GameContent::ExitPropClickTips");
}

engine::Node *GameContent::need_icon() const {
    return root() ? engine::ui::Helper::seekNodeByName(root(), "Image_icon") : nullptr;
}
