/*
 * Drives the phases of play through one state machine and gives the world access to its
 * collections. Initialize fills the collections and then has regist_game_fsm bind the hub's tick
 * and its enter and exit handlers. EnterGameRoom turns a room into a state, whose enter handler
 * sends the current pet to the matching role state; GetCurPlayRoom makes the same conversion
 * backwards. Exit handlers put down the good or prop in hand. The shake test stands apart and
 * works on a stored reference sample.
 */
#include "Implementary/GameObject/RuntimeInfo.h"

#include "Implementary/Screen/Play/GamePassView.h"

#include <cmath>

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/Dynamic/RoomList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Goods/GameGood.h"
#include "Implementary/GameObject/Prop/GameProp.h"
#include "Implementary/GameObject/Role/ERoleFsmState.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/Screen/Menu/GameSelectView.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/Play/GamePassView.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "engine/base/Log.h"
#include "Shared/Tools/FsmScheduler.h"
#include "Shared/Tools/NativeState.h"

namespace {

const int kGameSelectScreen = 4;
const int kGamePlayScreen = 5;
// Timestamp of the accelerometer reference when there is none.
const double kNoReference = -1.0;

}  // namespace

RuntimeInfo *RuntimeInfo::SharedRuntimeInfo() {
    // Built at the first call and destroyed at the end of the process. Callers borrow the pointer
    // and must not release it.
    static RuntimeInfo instance;
    return &instance;
}

RoleCollection *RuntimeInfo::SharedRoleCollection() {
    // Points at a member of the hub, so it is borrowed too and is good for as long as the hub
    // lives. The first use of any of these accessors also builds the hub.
    return &SharedRuntimeInfo()->role_collection_;
}

PropCollection *RuntimeInfo::SharedPropCollection() {
    return &SharedRuntimeInfo()->prop_collection_;
}

MonsterCollection *RuntimeInfo::SharedMonsterCollection() {
    return &SharedRuntimeInfo()->monster_collection_;
}

GoodCollection *RuntimeInfo::SharedGoodCollection() {
    return &SharedRuntimeInfo()->good_collection_;
}

MissionCollection *RuntimeInfo::SharedMissionCollection() {
    return &SharedRuntimeInfo()->mission_collection_;
}

NeedsCollection *RuntimeInfo::SharedNeedsCollection() {
    return &SharedRuntimeInfo()->needs_collection_;
}

RewardCollection *RuntimeInfo::SharedRewardCollection() {
    return &SharedRuntimeInfo()->reward_collection_;
}

EconomyManager *RuntimeInfo::SharedEconomyManager() {
    return &SharedRuntimeInfo()->economy_manager_;
}

RuntimeInfo::RuntimeInfo() {
    // The timestamp doubles as the flag for having a reference; until use_acc stores a sample,
    // is_shake answers false.
    acc_reference_.timestamp = kNoReference;
}

RuntimeInfo::~RuntimeInfo() {
    // The machine's callbacks hold this hub; they must not reach it after it is gone. The scheduler
    // may already be destroyed at this point of the process's end, so it is not asked.
    ReleaseGameFsm(false);
}

bool RuntimeInfo::Initialize() {
    // The pets come first: their machines are the first the scheduler ticks.
    role_collection_.InitGameRole();
    prop_collection_.InitGameProps();
    monster_collection_.InitGameMonsters();
    good_collection_.InitGameGoods();
    economy_manager_.InitEconomyManager();
    // Last, because the machine is active when this returns and its tick drives the economy
    // manager set up just above.
    regist_game_fsm();
    return true;
}

void RuntimeInfo::Clear() {
    role_collection_.ClearGameRole();
    prop_collection_.ClearGameProps();
    monster_collection_.ClearGameMonsters();
    good_collection_.ClearGameGoods();
    economy_manager_.ClearEconomyManager();
    // The shutdown's steps can be told apart in the log.
    engine::Log::debug(kGameLogTag, "RuntimeInfo cleared");
}

void RuntimeInfo::Reset() {
    UserInfo::SharedUserInfo()->GetEconomyList()->Reset();
}

void RuntimeInfo::PauseGame() {
    paused_ = true;
}

void RuntimeInfo::ResumeGame() {
    // The flag drops before the missions are updated, so whatever that update reaches already sees
    // a running game.
    paused_ = false;
    mission_collection_.UpdateMissionRecord();
}

bool RuntimeInfo::IsGameSelectScreen() const {
    return ScreenManager::SharedSceneManager()->running_screen_id() == kGameSelectScreen;
}

void RuntimeInfo::HandleUnlockEffect(const int &shop_item) {
    ViewManager *views = ViewManager::SharedLayoutManager();
    ViewLogic *logic = nullptr;
    if (IsGameSelectScreen()) {
        logic = views->logic_cast<GameSelectView>(kViewGameSelect);
    } else if (IsGamePlayScreen()) {
        logic = views->logic_cast<GameMenu>(kViewGameMenu);
    }
    // Still null on other screens, or when the view's logic was not found; the unlock is then
    // dropped without a report.
    if (logic) logic->HandleUnlock(shop_item);
}

bool RuntimeInfo::IsGamePlayScreen() const {
    return ScreenManager::SharedSceneManager()->running_screen_id() == kGamePlayScreen;
}

bool RuntimeInfo::IsGameSelectState() const {
    return game_state() == kGameStateSelect;
}

int RuntimeInfo::game_state() const {
    return fsm_ ? fsm_->current_state_id() : -1;
}

EGameRoomType RuntimeInfo::GetCurPlayRoom() const {
    const int state = game_state();
    // States and rooms run in parallel, kGameStateFirstRoom apart, so the subtraction holds only
    // inside this range: the state one past interactive, shower, gives the room one past
    // kRoomInteractive. Select, role coming and pass have no room.
    if (state < kGameStateInteractive || state > kGameStateKitchen) return kRoomNone;
    return static_cast<EGameRoomType>(state - kGameStateFirstRoom);
}

bool RuntimeInfo::IsCurPlayRoomLock() const {
    const EGameRoomType room = GetCurPlayRoom();
    // Being in no room counts as not locked.
    if (room == kRoomNone) return false;
    return UserInfo::SharedUserInfo()->GetRoomList()->IsRoomLock(room);
}

bool RuntimeInfo::IsNeedRate() {
    if (UserInfo::SharedUserInfo()->rated()) return false;
    // The count goes from 0 to 4 over four calls that answer false; the fifth finds 4, answers
    // true and starts over. The test for above 0 is needed because 0 % 4 is also 0, which would
    // make the very first call answer true.
    if (rate_count_ > 0 && rate_count_ % 4 == 0) {
        rate_count_ = 0;
        return true;
    }
    ++rate_count_;
    return false;
}

void RuntimeInfo::ReleaseGameFsm(bool unregister) {
    if (!fsm_) return;
    Fsm *old_fsm = fsm_;
    // Cleared before the teardown, so anything that asks the hub meanwhile gets state -1 and no
    // pointer to a machine on its way out.
    fsm_ = nullptr;
    // Two removals because the callbacks were added in two places: enter and exit handlers on the
    // single states, the tick on the machine itself.
    old_fsm->RemoveStateInfoForTarget(this);
    old_fsm->state_info().RemoveAllTarget(this);
    if (unregister) FsmScheduler::SharedFsmScheduler()->RemoveFsm(old_fsm);
    // The hub's own reference goes last; it keeps the machine alive through the calls above. This
    // may destroy it, so old_fsm must not be used afterwards.
    old_fsm->release();
}

void RuntimeInfo::reset_game_fsm() {
    // As no exit handler runs, a good or prop in hand stays in its slot, unlike on a normal way
    // out of the toy room or the shower.
    if (fsm_) fsm_->SwitchStateWithoutHandlers(kGameStateReset);
}

void RuntimeInfo::regist_game_fsm() {
    // The old machine leaves the scheduler first, so two machines never tick this hub at once.
    ReleaseGameFsm(true);
    Fsm *fsm = FsmScheduler::SharedFsmScheduler()->AddFsm();
    if (!fsm) {
        GAME_CHECK_FAILED();
        return;
    }
    fsm->retain();
    fsm_ = fsm;
    // Kept inactive until the states, their handlers and the starting state are in place, so that
    // it cannot run half built.
    fsm->set_active(false);
    fsm->state_info().AddUpdateInfo(this, &RuntimeInfo::game_tick);

    using Handler = void (RuntimeInfo::*)(BaseState *);
    struct StateHandlers {
        Handler enter;
        Handler exit;
    };
    // Indexed by state id, so the rows must follow the order of EGameFsmState: state 4 gets the
    // shower pair. A new state needs a row at its own position; a missing last row would compile
    // and leave null handlers.
    const StateHandlers handlers[kGameStateCount] = {
        {&RuntimeInfo::game_reset_enter, &RuntimeInfo::game_reset_exit},
        {&RuntimeInfo::game_select_enter, &RuntimeInfo::game_select_exit},
        {&RuntimeInfo::game_role_coming_enter, &RuntimeInfo::game_role_coming_exit},
        {&RuntimeInfo::game_interactive_enter, &RuntimeInfo::game_interactive_exit},
        {&RuntimeInfo::game_shower_enter, &RuntimeInfo::game_shower_exit},
        {&RuntimeInfo::game_photography_enter, &RuntimeInfo::game_photography_exit},
        {&RuntimeInfo::game_dressup_enter, &RuntimeInfo::game_dressup_exit},
        {&RuntimeInfo::game_kitchen_enter, &RuntimeInfo::game_kitchen_exit},
        {&RuntimeInfo::game_pass_enter, &RuntimeInfo::game_pass_exit},
    };
    for (int state_id = 0; state_id < kGameStateCount; ++state_id) {
        NativeState *state = fsm->AddNativeState(state_id);
        if (!state) {
            GAME_CHECK_FAILED();
            // One state that cannot be added costs only its own handlers; the rest are still
            // bound.
            continue;
        }
        state->state_info().AddOnEnterInfo(this, handlers[state_id].enter);
        state->state_info().AddOnExitInfo(this, handlers[state_id].exit);
    }
    fsm->set_current_state_id(kGameStateReset);
    fsm->set_active(true);
}

void RuntimeInfo::EnterGameRoom(const EGameRoomType &room) {
    if (room < kRoomInteractive || room >= kRoomTypeCount) return;
    // Has to come before GoState: the machine records the new state at once, and game_state()
    // would no longer answer interactive.
    if (game_state() == kGameStateInteractive && room != kRoomInteractive)
        good_collection_.SetGameGoodTouchable(false);
    if (fsm_) fsm_->GoState(Fsm::kRootStateId, room + kGameStateFirstRoom);
}

void RuntimeInfo::EnterGamePass(const EGameRoomType &room) {
    GameAudioManager *audio = GameAudioManager::SharedGameAudioManager();
    audio->StopMusic();
    audio->PlayEffect(kPassSoundId);
    UserInfo::SharedUserInfo()->GetRoomList()->RoomPass(room);
    // The pass is already recorded at this point, so it stands even if the panel is not found.
    GamePassView *pass = ViewManager::SharedLayoutManager()->logic_cast<GamePassView>(GamePassView::kViewId);
    if (!pass) {
        GAME_CHECK_FAILED();
        return;
    }
    pass->EnterGamePass(room);
}

void RuntimeInfo::use_acc(const engine::Acceleration &sample) {
    // The first sample stays the reference until stop_acc; later ones are ignored, so a shake is
    // measured from where the device started and not from the previous sample.
    if (acc_reference_.timestamp != kNoReference) return;
    acc_reference_ = sample;
}

void RuntimeInfo::stop_acc() {
    acc_reference_.timestamp = kNoReference;
}

bool RuntimeInfo::is_shake(const engine::Acceleration &sample) const {
    if (acc_reference_.timestamp == kNoReference) return false;
    // Only y counts, in either direction. With a reference of 0.1, a sample of -0.9 differs by 1.0
    // and is a shake; 0.8 differs by 0.7 and is not.
    return std::fabs(acc_reference_.y - sample.y) > kShakeThreshold;
}

// Hung on the machine and not on one state, so missions and economy advance whatever the phase.
void RuntimeInfo::game_tick(float dt, BaseState *) {
    mission_collection_.MissionsTick(dt);
    economy_manager_.EconomyTick(dt);
}

// The id is one of the role machine's states, not of the game machine's. A pet that has no machine
// yet is skipped as well.
void RuntimeInfo::SendCurrentRoleTo(int role_state) {
    GameRole *role = role_collection_.cur_game_role_;
    if (role && role->role_fsm()) role->role_fsm()->GoState(Fsm::kRootStateId, role_state);
}

// The empty handlers here and below fill their places in the table of regist_game_fsm, which binds
// a pair for every state.
void RuntimeInfo::game_reset_enter(BaseState *) {}

void RuntimeInfo::game_reset_exit(BaseState *) {}

void RuntimeInfo::game_select_enter(BaseState *) {}

void RuntimeInfo::game_select_exit(BaseState *) {}

void RuntimeInfo::game_role_coming_enter(BaseState *) {}

void RuntimeInfo::game_role_coming_exit(BaseState *) {}

void RuntimeInfo::game_interactive_enter(BaseState *) {
    SendCurrentRoleTo(kRoleStateInteractive);
}

void RuntimeInfo::game_interactive_exit(BaseState *) {
    // The slot is emptied first: releasing may come back to ask for the held good.
    GameGood *good = good_collection_.cur_game_good_;
    good_collection_.cur_game_good_ = nullptr;
    if (good) good->OnRelease();
}

void RuntimeInfo::game_shower_enter(BaseState *) {
    // Switched on for the shower only; game_shower_exit switches it off with the same sub-type, so
    // the two calls must stay paired.
    prop_collection_.ResetPropsSlotTarget(kPropSubTypeLively, true);
    SendCurrentRoleTo(kRoleStateShower);
}

void RuntimeInfo::game_shower_exit(BaseState *) {
    auto *prop = prop_collection_.cur_game_prop_;
    // Emptied before GoActive, as with the held good, so code reached from there finds no prop in
    // hand.
    prop_collection_.cur_game_prop_ = nullptr;
    if (prop) prop->GoActive();
    prop_collection_.ResetPropsSlotTarget(kPropSubTypeLively, false);
}

void RuntimeInfo::game_photography_enter(BaseState *) {
    SendCurrentRoleTo(kRoleStatePhotography);
}

void RuntimeInfo::game_photography_exit(BaseState *) {}

void RuntimeInfo::game_dressup_enter(BaseState *) {
    SendCurrentRoleTo(kRoleStateDressup);
}

void RuntimeInfo::game_dressup_exit(BaseState *) {}

void RuntimeInfo::game_kitchen_enter(BaseState *) {
    // The kitchen sends the pet to its competition state.
    SendCurrentRoleTo(kRoleStateCompetition);
}

void RuntimeInfo::game_kitchen_exit(BaseState *) {}

// EnterGamePass does not itself send the machine here; it records the pass and calls up the panel.
void RuntimeInfo::game_pass_enter(BaseState *) {}

void RuntimeInfo::game_pass_exit(BaseState *) {}
