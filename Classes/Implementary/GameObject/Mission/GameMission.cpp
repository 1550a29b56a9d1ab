/*
 * Drives one mission's state machine alongside the MissionInfo that holds its saved state and
 * progress. InitMission binds the object, looks up the info, builds the machine and moves it to
 * the saved state. Requests such as Accept and Commit act on both machine and info, while the Is
 * queries ask the info alone. Tick starts the mission over after its cool-down, and Clear takes
 * the machine apart, which has to happen before the object can be destroyed.
 */
#include "Implementary/GameObject/Mission/GameMission.h"

#include "Implementary/Data/Dynamic/MissionInfo.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/GameObjectFsm.h"
#include "Implementary/Screen/Play/MissionView.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/FsmScheduler.h"
#include "engine/ui/Widget.h"

GameMission *GameMission::Create() {
    GameMission *mission = new GameMission();
    mission->autorelease();
    return mission;
}

GameMission::GameMission() {
    object_type_ = kGameObjectMission;
}

// The machine's callbacks hold this object while it is registered, so by now Clear has let it go.
GameMission::~GameMission() = default;

void GameMission::InitMission(const EGameMissionType &type, engine::ui::Widget *widget, bool record) {
    // The object is bound first because the states entered by the shared InitMission show or hide
    // it.
    InitObj(widget, record);
    InitMission(type);
}

void GameMission::InitMission(const EGameMissionType &type, engine::Armature *armature, bool record) {
    InitAniObj(armature, record);
    InitMission(type);
}

void GameMission::InitMission(const EGameMissionType &type) {
    mission_type_ = type;
    mission_info_ = UserInfo::SharedUserInfo()->GetMissionList()->mission(type);
    // Without an info the machine is still built, but UpdateFromReadInfo returns early and the
    // queries answer false.
    if (!mission_info_) GAME_CHECK_FAILED();
    regist_fsm();
    if (fsm_) fsm_->set_active(true);
    UpdateFromReadInfo();
}

void GameMission::regist_fsm() {
    // A repeated InitMission keeps the existing machine and only looks up the info again.
    if (fsm_) return;
    using Self = GameMission;
    fsm_ = GameObjectFsm::Create(
        {
            {kMissionStateReady, {this, &Self::state_ready_enter}, {this, &Self::state_ready_exit}},
            {kMissionStateActive, {this, &Self::state_active_enter}, {this, &Self::state_active_exit}},
            {kMissionStateAccept, {this, &Self::state_accept_enter}, {this, &Self::state_accept_exit}},
            {kMissionStateFulfil, {this, &Self::state_fulfil_enter}, {this, &Self::state_fulfil_exit}},
            {kMissionStateCommit, {this, &Self::state_commit_enter}, {this, &Self::state_commit_exit}},
            {kMissionStateCoolingDown,
             {this, &Self::state_coolingdown_enter},
             {this, &Self::state_coolingdown_exit}},
        },
        kMissionStateReady);
    if (!fsm_) GAME_CHECK_FAILED();
}

void GameMission::UpdateFromReadInfo() {
    if (!mission_info_) return;
    // The info is read first so that the machine follows the stored state and not an outdated one.
    mission_info_->ReadMissionInfo();
    GoFsmState(mission_info_->state());
}

void GameMission::Reset() {
    GoFsmState(kMissionStateReady);
    if (mission_info_) mission_info_->Reset();
}

void GameMission::Active() {
    GoFsmState(kMissionStateActive);
    if (mission_info_) mission_info_->Active();
}

bool GameMission::Accept() {
    // CanAccept is also false when there is no info, which is why mission_info_ is used below
    // without another test.
    if (!CanAccept()) return false;
    GoFsmState(kMissionStateAccept);
    mission_info_->Accept();
    return true;
}

void GameMission::Fulfil() {
    if (mission_info_) mission_info_->Fulfil();
    GoFsmState(kMissionStateFulfil);
}

void GameMission::Commit() {
    // The info is committed before the machine moves, since entering the commit state at once asks
    // for the cool-down.
    if (mission_info_) mission_info_->Commit();
    GoFsmState(kMissionStateCommit);
}

void GameMission::CoolingDown() {
    if (mission_info_) mission_info_->CoolingDown();
    GoFsmState(kMissionStateCoolingDown);
}

bool GameMission::Handle(int process_id, int a, int b, int c) {
    // False means that there is no info or that the info did not take the event.
    if (!mission_info_ || !mission_info_->Handle(process_id, a, b, c)) return false;
    // Only the info is fulfilled here; this call does not move the machine.
    if (mission_info_->IsHandleFulfil()) mission_info_->Fulfil();
    return true;
}

bool GameMission::IsReady() const {
    return mission_info_ && mission_info_->IsReady();
}

bool GameMission::CanAccept() const {
    return mission_info_ && mission_info_->CanAccept();
}

bool GameMission::IsAccept() const {
    return mission_info_ && mission_info_->IsAccept();
}

bool GameMission::IsHandleFulfil() const {
    return mission_info_ && mission_info_->IsHandleFulfil();
}

bool GameMission::IsFulfil() const {
    return mission_info_ && mission_info_->IsFulfil();
}

bool GameMission::IsCommit() const {
    return mission_info_ && mission_info_->IsCommit();
}

bool GameMission::IsCoolingDown() const {
    return mission_info_ && mission_info_->IsCoolingDown();
}

bool GameMission::IsDisplay() const {
    // Ready and active are left out, so a mission counts as displayed from its acceptance on.
    return IsAccept() || IsFulfil() || IsCommit() || IsCoolingDown();
}

void GameMission::Tick(float dt) {
    if (!mission_info_) return;
    // The time is advanced before the check, so a cool-down that ends in this tick resets the
    // mission in the same call.
    mission_info_->Tick(dt);
    // Only a cool-down that has run out starts the mission over: the remaining time of a mission in
    // another state is its full cool-down, which may be 0, and must not wipe its progress.
    if (mission_info_->state() != MissionInfo::kStateCoolDown ||
        !mission_info_->cooling_down_info().IsTimeOut())
        return;
    Reset();
    // Saved at once, so that a later ReadMissionInfo does not bring the finished cool-down back.
    mission_info_->SaveMissionInfo();
    MissionView *board = ViewManager::SharedLayoutManager()->logic_cast<MissionView>(MissionView::kViewId);
    // The mission board may not exist at this moment; the reset is complete without it.
    if (board) board->MissionCooldownComplete(this);
}

void GameMission::Clear() {
    // Removing the machine drops the references its states hold on this object.
    KeepAlive hold(this);
    GameAniEventObject::Clear();
    if (!fsm_) return;
    Fsm *old = fsm_;
    // The member is cleared before the machine is taken apart, so code called back meanwhile finds
    // no machine to use, and a later InitMission can build a new one.
    fsm_ = nullptr;
    old->Clear();
    FsmScheduler::SharedFsmScheduler()->RemoveFsm(old);
}

void GameMission::state_ready_enter(BaseState *) {
    SetVisible(false);
    if (!mission_info_) return;
    mission_info_->ReadMissionInfo();
    int saved = mission_info_->state();
    // A mission with saved progress does not stay in ready: a stored state from active to cooling
    // down sends the machine on, and any other value leaves it here, hidden.
    if (saved >= kMissionStateActive && saved <= kMissionStateCoolingDown) GoFsmState(saved);
}

void GameMission::state_ready_exit(BaseState *) {}

void GameMission::state_active_enter(BaseState *) {
    // Undoes the hiding done on entering ready; the states after this one leave the visibility as
    // it is.
    SetVisible(true);
}

void GameMission::state_active_exit(BaseState *) {}
void GameMission::state_accept_enter(BaseState *) {}
void GameMission::state_accept_exit(BaseState *) {}
void GameMission::state_fulfil_enter(BaseState *) {}
void GameMission::state_fulfil_exit(BaseState *) {}

void GameMission::state_commit_enter(BaseState *) {
    // Commit is only passed through: entering it immediately requests the cool-down state.
    GoFsmState(kMissionStateCoolingDown);
}

void GameMission::state_commit_exit(BaseState *) {}
void GameMission::state_coolingdown_enter(BaseState *) {}
void GameMission::state_coolingdown_exit(BaseState *) {}
