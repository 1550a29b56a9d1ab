/*
 * Runs a care tool whose behaviour is chosen by data: the numbered events in its handler row
 * switch reactions on, and touches, state changes and animation frames fire them. A touch picks
 * the tool up, moves look for a target, a target found leads to the trigger or hit state, and
 * finished collisions mark targets until all are clear. Then the tool counts as used, the next one
 * opens, the pet's need is told and the tool is put down. Handlers are registered once with the
 * state machine and check the row themselves before acting. Delayed work goes through a shared
 * life pointer or SelfCall, since the tool can be gone by then. The body wash also carries a foam
 * picture that is uncovered patch by patch as its targets are hit.
 */
#include "Implementary/GameObject/Prop/GameLivelyProp.h"

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/MonsterInfo.h"
#include "Implementary/Data/Dynamic/PropInfo.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/FramesEventTbl.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/StaticHandlerProp.h"
#include "Implementary/Data/Static/StaticProp.h"
#include "Implementary/GameObject/Monster/GameInvisibilityMonster.h"
#include "Implementary/GameObject/Monster/GameMonster.h"
#include "Implementary/GameObject/Monster/GameSpineSlotMonster.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/AnimationTools.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "engine/actions/ActionInstant.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureAnimation.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerAcceleration.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

namespace {

// Lively event ids.
enum ELivelyEvent {
    // These ids are keys into the handler row, so a number here must match the data. In the lists
    // read below, entry 1 is the first parameter and entry 2 the second.
    kDirectHit = 100,
    kDirectTrigger = 101,
    kCausePropSleep = 102,
    kCausePropAwake = 103,
    kCloneInSitu = 104,
    kActiveRoleAni = 105,
    kStopOnTouchEnd = 106,
    kTriggerMonster = 107,
    kTriggerRoleAni = 108,
    kTriggerDisappear = 109,
    kTriggerHideTarget = 110,
    kTriggerTouchBeginHit = 111,
    kTriggerTouchMoveHit = 112,
    kTriggerTouchEndHit = 113,
    kTriggerResetMonster = 114,
    kShakeHit = 115,
    kTriggerBoneSkin = 116,
    kHitRoleAni = 117,
    kHitDisappear = 118,
    kHitCompleteMoment = 119,
    kPropIn = 120,
    kPropOut = 121,
    kAddTarget = 122,
    kTouchBeginNodeIn = 123,
    kTouchEndNodeOut = 124,
    kCausePropHit = 125,
    kCausePropDone = 126,
    kTouchBeginHitOrDone = 127,
    kCausePropTrigger = 128,
    kMoveOverTarget = 129,
    kTouchEndRelease = 130,
    kTriggerCausePropHit = 131,
    kHitCompleteRelease = 132,
    kReleaseCauseRelease = 133,
    kHitAniFromMonster = 134,
    kClippingPos = 135,
    kTriggerCompleteHit = 136,
    kTouchEndStopCollision = 137,
    kTriggerPropShow = 138,
    kAllClearPropHide = 139,
    kAllClearPropRelease = 140,
    kAllClearMonsterDone = 141,
    kCollisionCompleteRelease = 142,
    kTriggerCompletePropHit = 143,
    kTriggerDelayHit = 144,
    kReleaseNodeOut = 145,
    kAssignedRoles = 146,
    kSelectSkin = 147,
    kDressSlots = 148,
    kEarCloseUp = 149,
    kEyeCloseUp = 150,
    kNailCloseUp = 151,
    kCollisionUnlock = 202,
};

// The role animation played when a tool that is already complete is completed again.
constexpr int kRoleDoneAni = 14;
// How far under its resting height a touch-end tool glides before it hits.
constexpr float kGlideDrop = 300.0f;
constexpr float kSlideDistance = 500.0f;
constexpr int kAdoptedZOrder = 1000;

const char *const kFoamAttachment = "ruye_t";
// Indexed by role id minus one, so role 1 takes the first image and role 4 the last.
const char *const kFoamImages[4] = {"ui/ruye_t.png", "ui/ruye_c.png", "ui/ruye_k.png", "ui/ruye_h.png"};

engine::Node *RunningScreen() {
    return engine::Director::getInstance()->getRunningScene();
}

GameRole *CurrentRole() {
    return RuntimeInfo::SharedRoleCollection()->cur_game_role_;
}

}  // namespace

GameLivelyProp *GameLivelyProp::Create() {
    GameLivelyProp *prop = new GameLivelyProp();
    prop->autorelease();
    return prop;
}

GameLivelyProp::GameLivelyProp() {
    // Fills the corner tables, so the two position getters answer before any foam has been built.
    initMuYuYeDrawPos();
}

GameLivelyProp::~GameLivelyProp() {
    // The listener's callback reaches nothing once this tool is gone; only our hold on it goes here.
    if (acc_listener_) acc_listener_->release();
    releaseMuYuYeParts();
}

// ---- rows ------------------------------------------------------------------------------------------

bool GameLivelyProp::ExistFsmEvent(int event_id) const {
    return HandlerExistFsmEvent(event_id);
}

// Answers -1 when the tool has no handler row; the result is usually passed straight on as a row
// id.
int GameLivelyProp::HandlerParm(int event_id, int index) const {
    const StaticHandlerProp *handler = static_handler_prop();
    return handler ? handler->GetEventParm(event_id, index) : -1;
}

GameProp *GameLivelyProp::ParmProp(int event_id) const {
    return PropOfRowId(HandlerParm(event_id, 1));
}

int GameLivelyProp::CurrentRoleId() {
    const EGameRoleType role = CurrentRoleType();
    // Row data counts roles from 1 and keeps 0 for no role, so role type 2 becomes id 3.
    return role == kGameRoleNone ? 0 : role + 1;
}

int GameLivelyProp::on_idle_ani_id() const {
    return HandlerAniId(0);
}

int GameLivelyProp::on_touch_ani_id() const {
    return HandlerAniId(1);
}

int GameLivelyProp::on_trigger_ani_id() const {
    return HandlerAniId(2);
}

int GameLivelyProp::on_hit_ani_id() const {
    return HandlerAniId(3);
}

int GameLivelyProp::on_release_ani_id() const {
    return HandlerAniId(4);
}

int GameLivelyProp::on_done_ani_id() const {
    return HandlerAniId(5);
}

bool GameLivelyProp::IsSelectSkinProp() const {
    return ExistFsmEvent(kSelectSkin);
}

// Leaves ids as it came when the row does not offer skins.
void GameLivelyProp::GetSkinSelectIds(std::vector<int> &ids) const {
    const StaticHandlerProp *handler = static_handler_prop();
    if (!handler || !ExistFsmEvent(kSelectSkin)) return;
    handler->GetEventsParmsFromStart(kSelectSkin, 1, ids);
}

// A skin tool has one mission per skin and matches none until a skin is chosen. Other tools have a
// single mission, read at index 0.
bool GameLivelyProp::IsCurMission(EGameMissionType mission) {
    if (ExistFsmEvent(kSelectSkin)) {
        return selected_skin_index_ >= 0 && MissionOf(selected_skin_index_) == mission;
    }
    return MissionOf(0) == mission;
}

// A row without the event admits every role. With it, a list must name the role's id, which is one
// above its type.
bool GameLivelyProp::IsUesedByAssignedRole(EGameRoleType role) const {
    const StaticHandlerProp *handler = static_handler_prop();
    if (!ExistFsmEvent(kAssignedRoles)) return true;
    if (!handler) return false;
    for (const StaticEvent::EventList &list : handler->GetEvents(kAssignedRoles)) {
        if (list.size() > 1 && list[1] == role + 1) return true;
    }
    return false;
}

// True once every tool this one wakes has been used, and also when it wakes none. A list whose
// tool cannot be found counts as not used.
bool GameLivelyProp::IsAwakeItemComplete() {
    const StaticHandlerProp *handler = static_handler_prop();
    if (!ExistFsmEvent(kCausePropAwake) || !handler) return true;
    for (const StaticEvent::EventList &list : handler->GetEvents(kCausePropAwake)) {
        GameProp *prop = list.size() > 1 ? PropOfRowId(list[1]) : nullptr;
        if (!prop || !prop->prop_info() || !prop->prop_info()->used()) return false;
    }
    return true;
}

// ---- binding and lifecycle -------------------------------------------------------------------------

void GameLivelyProp::InitProp(EGamePropType type, engine::ui::Widget *widget, engine::Node *lock_badge,
                              bool record) {
    GameProp::InitProp(type, widget, lock_badge, record);
    HandlerPropDebug();
    // Foam left from an earlier binding must not carry over to the new one.
    releaseMuYuYeParts();
}

void GameLivelyProp::InitProp(EGamePropType type, engine::Armature *armature, engine::Node *lock_badge,
                              engine::Node *complete_node, engine::ui::Layout *panel, bool record) {
    GameProp::InitProp(type, armature, lock_badge, complete_node, panel, record);
    HandlerPropDebug();
    releaseMuYuYeParts();
}

void GameLivelyProp::Ready() {
    GameProp::Ready();
    complete_ = false;
    // -1 means no skin chosen, which keeps a skin tool from matching any mission.
    selected_skin_index_ = -1;
    setPropInitEnable(false);
    setPropCompleteEnable(false);
    setNextItemOpen(use_order());
    use_order_ = use_order();
}

void GameLivelyProp::Sleep() {
    GameProp::Sleep();
    SetVisible(false);
}

// Has three outcomes. A prop means its resting place is used. Null with named still true means the
// row assigns no places, or no role is current, and the tool uses its own. Null with named false
// means that the role or its prop was not found, and the callers then do not move the tool. For
// example, a list with entries 1 and 2 set to 2 and 7 sends role 2 to the resting place of prop
// row 7.
GameProp *GameLivelyProp::HomeProp(bool *named) const {
    *named = true;
    const int role_id = CurrentRoleId();
    const StaticHandlerProp *handler = static_handler_prop();
    if (role_id == 0 || !handler || !ExistFsmEvent(kAssignedRoles)) return nullptr;
    for (const StaticEvent::EventList &list : handler->GetEvents(kAssignedRoles)) {
        if (list.size() > 2 && list[1] == role_id) {
            GameProp *home = PropOfRowId(list[2]);
            if (!home) *named = false;
            return home;
        }
    }
    *named = false;
    return nullptr;
}

void GameLivelyProp::GoInitialPos() {
    bool named = false;
    GameProp *home = HomeProp(&named);
    if (home) {
        GoPos(home->initial_pos());
    } else if (named) {
        GameProp::GoInitialPos();
    }
}

// call is handed to whichever glide starts. When the role has no place in the row, no glide starts
// and call is not run here.
void GameLivelyProp::TurnInitialPos(engine::CallFunc *call) {
    bool named = false;
    GameProp *home = HomeProp(&named);
    if (home) {
        TurnPos(home->initial_pos(), call);
    } else if (named) {
        GameProp::TurnInitialPos(call);
    }
}

void GameLivelyProp::TurnPos(const engine::Vec2 &point, engine::CallFunc *call) {
    GameObject::TurnPos(point, call, false);
    if (!ExistFsmEvent(kClippingPos)) return;
    GameMonster *monster = MonsterOfRowId(HandlerParm(kClippingPos, 1));
    if (!monster) {
        GAME_CHECK_FAILED();
        return;
    }
    // The stencil goes where the tool is going.
    auto *invisible = dynamic_cast<GameInvisibilityMonster *>(monster);
    // point is in the parent's space while the stencil is placed in world space, hence the
    // conversion.
    if (invisible && node_ && node_->getParent())
        invisible->UpdatePos(node_->getParent()->convertToWorldSpace(point));
}

void GameLivelyProp::GoPos(const engine::Vec2 &point) {
    GameProp::GoPos(point);
    // The clipping event needs the tool's info; the range check below runs with or without it.
    if (prop_info_) HandleFsmEvent(kClippingPos);
    CheckMoveRange();
}

engine::Rect GameLivelyProp::GetObjAreaInWorld() {
    return HandlerAreaInWorld();
}

void GameLivelyProp::CheckMoveRange() {
    // Only while a touch is under way, and for a tool that takes touches at all.
    if (!touching_ || !ExistFsmEvent(kEventTouchBegin)) return;
    KeepInMoveRange();
}

// ---- touch -----------------------------------------------------------------------------------------

bool GameLivelyProp::UserTouchBegin(int touch_id, const engine::Vec2 &location) {
    // Such a tool acts on the touch itself and is not picked up: it returns before the base sees
    // the touch.
    if (ExistFsmEvent(kTouchBeginHitOrDone)) {
        HandleFsmEvent(kTouchBeginHitOrDone);
        return false;
    }
    // A close-up tool opens its selection view instead of being dragged and counts as used from
    // then on. The first matching event wins, in the order ear, eye, nail.
    if (getUseOrderifcomplete()) {
        GameMenu *menu = ViewManager::SharedLayoutManager()->logic_cast<GameMenu>(GameMenu::kViewId);
        const int close_ups[] = {kEarCloseUp, kEyeCloseUp, kNailCloseUp};
        for (int close_up : close_ups) {
            if (!ExistFsmEvent(close_up)) continue;
            if (!menu) {
                GAME_CHECK_FAILED();
            } else if (close_up == kEarCloseUp) {
                menu->EnterXierduoSelect();
            } else if (close_up == kEyeCloseUp) {
                menu->EnterYanyaoshuiSelect();
            } else {
                menu->EnterZhijiadaoSelect();
            }
            setusedComplete();
            return false;
        }
    }
    if (!GameProp::UserTouchBegin(touch_id, location, -1)) return false;
    ScreenManager *screens = ScreenManager::SharedSceneManager();
    screens->touch_prop_mark_ = 0;
    screens->touch_prop_type_ = prop_type_;
    // Tested after the base has taken the touch, because that is what can bring the machine into
    // the control state.
    if (IsOnControl()) {
        if (prop_type_ == kPropBodyWash) {
            screens->touch_prop_mark_ = 2;
            auto *body = dynamic_cast<GameSpineSlotMonster *>(
                monster_widget(static_cast<EGameMonsterType>(kBodyMonsterType)));
            if (!body) {
                GAME_CHECK_FAILED();
            } else if (!body->IsAppear()) {
                body->Appear(0, false);
                const int role_id = CurrentRoleId();
                // There are images and patch tables for role ids 1 to 4 only; another id gets no
                // foam.
                if (role_id >= 1 && role_id <= 4) initMuYuYeParts(kFoamImages[role_id - 1], role_id);
            }
        }
        const int picked_events[] = {kDirectHit, kDirectTrigger, kCausePropSleep, kCausePropAwake,
                                     kTouchBeginNodeIn};
        for (int event_id : picked_events) HandleFsmEvent(event_id);
    }
    // The state is asked again, since the events above can already have moved the tool on to the
    // trigger state.
    if (IsOnTrigger()) HandleFsmEvent(kTriggerTouchBeginHit);
    return true;
}

bool GameLivelyProp::UserTouchMove(int touch_id, const engine::Vec2 &location) {
    if (!GameProp::UserTouchMove(touch_id, location) || !fsm_) return false;
    // Read after the base has moved the tool, so the branch fits the state that the move led to.
    switch (fsm_->current_state_id()) {
        case kStateControl:
            HandleCheckTarget();
            return true;
        case kStateOnTrigger:
            // These rows hit at the touch's begin or end, or open a panel, so a move in the
            // trigger state must not cause anything.
            if (ExistFsmEvent(kTriggerPropShow) || ExistFsmEvent(kTriggerTouchBeginHit) ||
                ExistFsmEvent(kTriggerTouchEndHit)) {
                return false;
            }
            if (!ExistFsmEvent(kTriggerTouchMoveHit)) return false;
            HandleFsmEvent(kTriggerTouchMoveHit);
            return true;
        case kStateOnHit:
            if (ExistFsmEvent(kTriggerPropShow) || ExistFsmEvent(kTriggerTouchBeginHit)) return false;
            // The search goes on during a hit, which lets one drag pass from target to target. The
            // check for having left the current target comes after it.
            HandleCheckTarget();
            HandleFsmEvent(kMoveOverTarget);
            return true;
        default:
            return true;
    }
}

bool GameLivelyProp::UserTouchEnd(int touch_id, const engine::Vec2 &location) {
    if (!GameProp::UserTouchEnd(touch_id, location) || !fsm_) return false;
    switch (fsm_->current_state_id()) {
        case kStateOnTrigger:
            // A skin tool stays in the trigger state when the finger lifts, as the skin is still
            // to be picked in the menu.
            if (ExistFsmEvent(kSelectSkin)) return false;
            if (ExistFsmEvent(kTriggerPropShow)) {
                // Stops the tool where it is; with its panel showing it neither hits nor goes
                // home.
                StopAll();
                return false;
            }
            // The collision is stopped before the touch-end events, because those may start a new
            // glide or hit.
            if (ExistFsmEvent(kTouchEndStopCollision)) CollisionTargetStop();
            HandleFsmEvent(kTriggerTouchEndHit);
            HandleFsmEvent(kTouchEndRelease);
            return true;
        case kStateOnHit:
            if (ExistFsmEvent(kTriggerTouchBeginHit)) {
                // The glide home is called off: the tool waits for its target.
                StopAll();
                return false;
            }
            // Here the tool is put home at once, without a glide, and released straight away. The
            // two events below are still sent afterwards and check for themselves whether they
            // apply.
            if (ExistFsmEvent(kStopOnTouchEnd)) {
                StopAll();
                GoInitialPos();
                OnRelease();
            }
            HandleFsmEvent(kTouchEndNodeOut);
            HandleFsmEvent(kTouchEndRelease);
            return true;
        default:
            HandleFsmEvent(kTouchEndRelease);
            return true;
    }
}

// ---- moments ---------------------------------------------------------------------------------------

bool GameLivelyProp::OnTouchMoment() {
    if (!GameProp::OnTouchMoment()) return false;
    // The flag alone: touch and widget stay as they are.
    locked_ = false;
    if (GameRole *role = CurrentRole()) role->CheckRoleRest();
    ShowDebug();
    ShowPropTips();
    return true;
}

bool GameLivelyProp::OnHitMoment() {
    if (!GameProp::OnHitMoment()) return false;
    HandleFsmEvent(kHitRoleAni);
    HandleFsmEvent(kAddTarget);
    // This tool vanishes at the hit, so it does not wait for animation frames: the whole hit
    // sequence runs now, and only then is the tool sent away. The false answer tells the caller
    // that the hit does not carry on.
    if (ExistFsmEvent(kHitDisappear)) {
        OnHitEvent();
        HandleFsmEvent(kHitDisappear);
        return false;
    }
    return true;
}

// Maps a frame name of the hit animation to a step of the hit. Normally the first frame reports
// the first step, the second one collides with the target, and the third reports the last step.
// The bath puff and the second shower collide on the first frame instead and ignore the second, so
// the target is not hit twice in one pass. For these two the first step is not reported at all.
void GameLivelyProp::OnHitEvent(const std::string &event_name) {
    KeepAlive hold(this);
    const int row = FramesEventTbl::SharedFramesEventTbl()->frame_event_id(event_name);
    const bool puff = prop_type_ == kPropBathPuff || prop_type_ == kPropShower2;
    if (row == kFrameHitFirst) {
        if (puff) {
            CollisionTarget();
            PropOnHitComplete(kPropOnHitSecondFrame);
        } else {
            PropOnHitComplete(kPropOnHitFirstFrame);
        }
    } else if (row == kFrameHitSecond) {
        if (!puff) {
            CollisionTarget();
            PropOnHitComplete(kPropOnHitSecondFrame);
        }
    } else if (row == kFrameHitThird) {
        PropOnHitComplete(kPropOnHitThirdFrame);
    }
}

// The hit without frame names: the same steps in the same order, all at once, with the collision
// between the first and the second.
void GameLivelyProp::OnHitEvent() {
    KeepAlive hold(this);
    PropOnHitComplete(kPropOnHitFirstFrame);
    CollisionTarget();
    PropOnHitComplete(kPropOnHitSecondFrame);
    PropOnHitComplete(kPropOnHitThirdFrame);
}

bool GameLivelyProp::OnTriggerMoment() {
    if (!GameProp::OnTriggerMoment()) return false;
    HandleFsmEvent(kTriggerDisappear);
    // The target and the offered skins go to the game menu, which needs both before the player can
    // choose.
    if (ExistFsmEvent(kSelectSkin)) {
        auto *monster = dynamic_cast<GameMonster *>(negative_);
        GameMenu *menu = ViewManager::SharedLayoutManager()->logic_cast<GameMenu>(GameMenu::kViewId);
        if (!monster || !menu) {
            GAME_CHECK_FAILED();
        } else {
            std::vector<int> ids;
            GetSkinSelectIds(ids);
            menu->RefreshSkinSelect(this, monster, ids);
        }
    }
    return true;
}

void GameLivelyProp::OnTriggerEvent(const std::string &event_name) {
    KeepAlive hold(this);
    if (FramesEventTbl::SharedFramesEventTbl()->frame_event_id(event_name) != kFrameTrigger) return;
    // The target is hidden at the trigger frame, before the events below can start a hit. The
    // version without a frame name leaves it visible.
    if (ExistFsmEvent(kTriggerHideTarget) && negative_) negative_->SetVisible(false);
    HandleFsmEvent(kTriggerCausePropHit);
    HandleFsmEvent(kTriggerCompletePropHit);
}

void GameLivelyProp::OnTriggerEvent() {
    KeepAlive hold(this);
    HandleFsmEvent(kTriggerCausePropHit);
    HandleFsmEvent(kTriggerCompletePropHit);
}

bool GameLivelyProp::OnReleaseMoment() {
    if (!GameProp::OnReleaseMoment()) return false;
    HandleFsmEvent(kReleaseCauseRelease);
    HandleFsmEvent(kReleaseNodeOut);
    // The pet's bubble comes back once the tool is put down.
    std::shared_ptr<GameObject *> life = this->life();
    // The delay hangs on the running scene and not on the tool, so it can fire after the tool is
    // deleted. The life pointer then holds null and nothing happens.
    ActionCollection::SharedActionCollection()->DelayTimeFunc(
        RunningScreen(), kNeedTipsDelay, engine::CallFunc::create([life]() {
            auto *prop = static_cast<GameLivelyProp *>(*life);
            // Passes false because putting the tool down is no completion: no progress is credited
            // on this path.
            if (prop) prop->NeedItemEnd(false);
        }));
    return true;
}

void GameLivelyProp::OnReleaseEvent(engine::MovementEventType type) {
    GameProp::OnReleaseEvent(type);
    if (type == engine::MovementEventType::COMPLETE) HidePropTips();
}

void GameLivelyProp::OnReleaseEvent() {
    // Putting the tool down ends the foam, so its textures are not held while the tool rests.
    releaseMuYuYeParts();
    GameProp::OnReleaseEvent();
    HidePropTips();
}

void GameLivelyProp::OnDoneEvent(engine::MovementEventType type) {
    GameProp::OnDoneEvent(type);
    // The follow-up tool is finished only when this one's done animation has run to its end.
    if (type == engine::MovementEventType::COMPLETE) HandleFsmEvent(kCausePropDone);
}

// ---- the hit protocol ------------------------------------------------------------------------------

bool GameLivelyProp::CollisionTarget() {
    KeepAlive hold(this);
    const bool accepted = GameProp::CollisionTarget();
    // A target that refuses the hit is the case in which another tool may be set to hit instead.
    if (!accepted) {
        HandleFsmEvent(kCausePropHit);
        return false;
    }
    if (ExistFsmEvent(kCollisionUnlock)) locked_ = false;
    // The finger is already off a touch-end tool when it hits, so nothing else would bring it
    // home. A row that also hits at the touch's begin keeps the tool at the target.
    if (!ExistFsmEvent(kTriggerTouchBeginHit) && ExistFsmEvent(kTriggerTouchEndHit))
        GlideHomeAndRelease(this);
    return true;
}

// The release waits for the end of the glide; released earlier, the tool would already count as
// put down on its way. A null prop is ignored, so callers may pass an unresolved row lookup.
void GameLivelyProp::GlideHomeAndRelease(GameProp *prop) {
    if (!prop) return;
    prop->TurnInitialPos(prop->SelfCall([](GameProp *self) { self->OnRelease(); }));
}

void GameLivelyProp::CollisionTargetComplete(GameNegativeObject *negative) {
    KeepAlive hold(this);
    GameProp::CollisionTargetComplete(negative);
    // Rows with event 142 are left out here; that event sends home a tool named in the row
    // instead.
    if (!ExistFsmEvent(kCollisionCompleteRelease) && IsTargetsAllClear()) {
        // Every target is clear: the tool puts itself down, held or not.
        std::shared_ptr<GameObject *> life = this->life();
        ActionCollection::SharedActionCollection()->DelayTimeFunc(
            RunningScreen(), kAutoReleaseDelay, engine::CallFunc::create([life]() {
                auto *prop = static_cast<GameLivelyProp *>(*life);
                // Takes the same path as a lifted finger, so the events of a touch end run here
                // too.
                if (prop) prop->UserTouchEnd(0, engine::Vec2::ZERO);
            }));
    }
    auto *monster = dynamic_cast<GameMonster *>(negative);
    // A tool that hits on touch stays by its monster. If the monster needs more hits, the machine
    // goes back to trigger and the next touch hits again; once its hits are done, the tool goes
    // home.
    if (monster && ExistFsmEvent(kTriggerTouchBeginHit)) {
        if (monster->monster_info() && monster->monster_info()->IsHitDone()) {
            GlideHomeAndRelease(this);
        } else {
            GoFsmState(kStateOnTrigger);
        }
    }
    // These three check for themselves that all targets are clear, so sending them after each
    // collision is harmless.
    HandleFsmEvent(kAllClearPropHide);
    HandleFsmEvent(kAllClearPropRelease);
    HandleFsmEvent(kAllClearMonsterDone);
}

// Called at each step of a hit. The row's event 119 names the step that completes it: if that is
// the second frame, the first-frame call only copies the target's animation and the second-frame
// call completes the hit.
void GameLivelyProp::PropOnHitComplete(EGamePropOnHitTimeType time) {
    KeepAlive hold(this);
    if (time == HandlerParm(kHitCompleteMoment, 1)) {
        OnHitComplete();
        // Completion of the tool is judged only if the hit's end has brought it back to active.
        if (IsOnActive()) HandleFsmEvent(kEventPropComplete);
        // A skin tool is done after one hit: it is put home without a glide and released.
        if (ExistFsmEvent(kSelectSkin)) {
            GoInitialPos();
            OnRelease();
        }
    }
    // Follow-up events come after the completion above, so they already see the state it left
    // behind.
    if (time == kPropOnHitFirstFrame) HandleFsmEvent(kHitAniFromMonster);
    if (time == kPropOnHitThirdFrame) HandleFsmEvent(kHitCompleteRelease);
    if (time == kPropOnHitTargetEnd) HandleFsmEvent(kCollisionCompleteRelease);
}

// Glides the tool until the centre of its area lies on the centre of the target's. With centres at
// (100, 100) and (160, 130) the shift is (60, 30). The shift, not the target's position, is what
// moves the node, because the area need not be centred on it.
void GameLivelyProp::MoveTarget(GameNegativeObject *target, engine::CallFunc *call) {
    if (!target || !node_ || !node_->getParent()) {
        // Without a target or a parent there is nothing to glide to, but call still runs, so that
        // what waits for the arrival goes on.
        if (call) call->execute();
        return;
    }
    const engine::Rect own = GetObjAreaInWorld();
    const engine::Rect other = target->GetObjAreaInWorld();
    const engine::Vec2 shift(other.getMidX() - own.getMidX(), other.getMidY() - own.getMidY());
    engine::Node *parent = node_->getParent();
    const engine::Vec2 anchor = GetWorldPosAR();
    // Converting both ends and subtracting cancels the parent's offset and keeps its scale. Under
    // a parent scaled by 2, a world shift of (60, 30) moves the node by (30, 15).
    const engine::Vec2 point = node_->getPosition() + parent->convertToNodeSpace(anchor + shift) -
                               parent->convertToNodeSpace(anchor);
    TurnPos(point, call);
}

void GameLivelyProp::MoveTarget(engine::CallFunc *call) {
    MoveTarget(negative_, call);
}

void GameLivelyProp::MoveTarget(EGameMonsterType type, engine::CallFunc *call) {
    GameMonster *monster = monster_widget(type);
    // A missing monster is reported and still passed on, because MoveTarget then runs call at
    // once.
    if (!monster) GAME_CHECK_FAILED();
    MoveTarget(monster, call);
}

// ---- completion and the pet's need -----------------------------------------------------------------

void GameLivelyProp::event_prop_complete_logic(int event_id) {
    KeepAlive hold(this);
    GameProp::event_prop_complete_logic(event_id);
    // A finished tool is not counted twice: further completions only play the role's animation,
    // and only if its priority allows that.
    if (complete_) {
        GameRole *role = CurrentRole();
        if (role && role->CheckRoleAniPriority(kRoleDoneAni))
            role->PlayRoleAni(kRoleDoneAni, false, nullptr, false);
        return;
    }
    // Three ways to be ready: all targets clear, a row that dresses slots, whose slots NeedItemEnd
    // checks itself, or a skin row whose monsters are complete.
    const bool ready = IsTargetsAllClear() || ExistFsmEvent(kDressSlots) ||
                       (ExistFsmEvent(kSelectSkin) && IsClearMonsterComplete());
    if (!ready) return;
    // Set before NeedItemEnd, which clears it again for a dress-slot tool so that it can complete
    // another time.
    complete_ = true;
    setPropCompleteEnable(true);
    setusedComplete();
    const int order = use_order();
    setNextItemOpen(order + 1);
    NeedItemEnd(true);
    // Outside this range there is no next tool to light up.
    if (order + 1 > kPropNailClippers || order < 0) return;
    // The next tool lights up; its own use-order check opens it at its next touch.
    PropInfo *next = UserInfo::SharedUserInfo()->GetItemList()->item(static_cast<EGamePropType>(order));
    if (next && next->armature()) {
        // Full opacity and a white tint show the artwork in its own colours.
        next->armature()->setOpacity(255);
        next->armature()->setColor(engine::Color3B(255, 255, 255));
    }
}

// Tells the pet's need that the tool was used: with true at its completion, with false some time
// after it is put down. If the need does not take a completed use, the use is credited as plain
// progress instead, so it is not counted both ways.
void GameLivelyProp::NeedItemEnd(bool completed) {
    NeedsCollection *needs = RuntimeInfo::SharedNeedsCollection();
    EconomyManager *economy = RuntimeInfo::SharedEconomyManager();
    bool ended = false;
    if (ExistFsmEvent(kSelectSkin)) {
        // -1 stands for no skin chosen; the check below then answers false.
        const int need = selected_skin_index_ >= 0 ? MissionOf(selected_skin_index_) : -1;
        const int skin = selected_skin_index_;
        std::shared_ptr<GameObject *> life = this->life();
        // The need receives a function, not a result. Need and skin are captured by value, so a
        // later choice of skin does not change what this call asks, and life covers a tool deleted
        // in the meantime.
        ended = needs->NeedItemEnd(
            static_cast<EGameMissionType>(need),
            [life, need, skin]() {
                auto *prop = static_cast<GameLivelyProp *>(*life);
                // The pet's current need must still be the one this skin serves when the question
                // is put.
                if (!prop || need < 0 || RuntimeInfo::SharedNeedsCollection()->cur_need() != need)
                    return false;
                const std::vector<PropTargetInfo> &targets = prop->targets_info();
                for (size_t i = 0; i < targets.size(); ++i) {
                    // Only monsters that count by position are asked; other entries of the target
                    // list do not hold the need back.
                    if (!CountsByPosition(i) || targets[i].type != kGameObjectMonster) continue;
                    auto *slot = dynamic_cast<GameSpineSlotMonster *>(MonsterOfRowId(targets[i].id));
                    if (!slot) {
                        GAME_CHECK_FAILED();
                        return false;
                    }
                    // One monster that does not show the chosen skin is enough to say no.
                    if (!slot->IsAppear(skin)) return false;
                }
                return true;
            },
            false);
    } else if (ExistFsmEvent(kDressSlots)) {
        if (IsSlotTargetAllClear()) {
            // The slots are reset before the need is told, which readies the tool for the next
            // piece.
            ResetSlotTarget(false);
            const bool answer = needs->NeedItemEnd(
                static_cast<EGameMissionType>(MissionOf(0)), [completed]() { return completed; }, false);
            if (!answer && completed) economy->AddUserProgressForProp(prop_type_);
        }
        // Cleared whether or not the slots were all clear, so a dress-slot tool does not stay
        // complete.
        complete_ = false;
        return;
    } else {
        ended = needs->NeedItemEnd(
            static_cast<EGameMissionType>(MissionOf(0)), [completed]() { return completed; }, false);
    }
    if (!ended && completed) economy->AddUserProgressForProp(prop_type_);
}

// ---- tips and debug --------------------------------------------------------------------------------

void GameLivelyProp::ShowPropTips() {
    FrameMenuView *frame = FrameMenu();
    if (!frame) {
        GAME_CHECK_FAILED();
        return;
    }
    frame->ExitBtnsMenu();
}

void GameLivelyProp::HidePropTips() {
    // While a pass is running the frame's buttons stay away, even though the tool has been put
    // down.
    if (RuntimeInfo::SharedEconomyManager()->pass_running()) return;
    FrameMenuView *frame = FrameMenu();
    if (!frame) {
        GAME_CHECK_FAILED();
        return;
    }
    frame->EnterBtnsMenu();
}

// ---- state machine ---------------------------------------------------------------------------------

void GameLivelyProp::register_fsm() {
    // Remembers whether a machine was there before the base call. Handlers are added only when
    // this call created it, so registering again does not bind them twice.
    const bool had_machine = fsm_ != nullptr;
    GameProp::register_fsm();
    if (had_machine || !fsm_) return;
    using Handler = void (GameLivelyProp::*)(int);
    struct Entry {
        int event_id;
        Handler handler;
    };
    // An entry only says which method answers an id. Whether the tool reacts is decided in that
    // method by asking its row, so the same table serves different tools.
    const Entry entries[] = {
        {kDirectHit, &GameLivelyProp::prop_onidle_touchbegin_direct_hit},
        {kDirectTrigger, &GameLivelyProp::prop_onidle_touchbegin_direct_trigger},
        {kCausePropSleep, &GameLivelyProp::prop_onidle_touchbegin_cause_prop_sleep},
        {kCausePropAwake, &GameLivelyProp::prop_onidle_touchbegin_cause_prop_awake},
        {kCloneInSitu, &GameLivelyProp::prop_clone_one_keep_in_situ},
        {kActiveRoleAni, &GameLivelyProp::prop_onactive_refresh_role_ani},
        {kTriggerMonster, &GameLivelyProp::prop_ontrigger_cause_monster_trigger},
        {kTriggerRoleAni, &GameLivelyProp::prop_ontrigger_refresh_role_ani},
        {kTriggerDisappear, &GameLivelyProp::prop_ontrigger_disappear_self},
        {kTriggerTouchBeginHit, &GameLivelyProp::prop_ontrigger_touchbegin_cause_hit},
        {kTriggerTouchMoveHit, &GameLivelyProp::prop_ontrigger_touchmove_cause_hit},
        {kTriggerTouchEndHit, &GameLivelyProp::prop_ontrigger_touchend_cause_hit},
        {kShakeHit, &GameLivelyProp::prop_ontrigger_shake_device_cause_hit},
        {kTriggerBoneSkin, &GameLivelyProp::prop_ontrigger_refresh_ani_bone},
        {kHitRoleAni, &GameLivelyProp::prop_onhit_refresh_role_ani},
        {kHitDisappear, &GameLivelyProp::prop_onhit_disappear_self},
        {kPropIn, &GameLivelyProp::prop_onhitcomplete_cause_prop_in},
        {kPropOut, &GameLivelyProp::prop_onhitcomplete_cause_prop_out},
        {kAddTarget, &GameLivelyProp::prop_onhitmoment_add_target},
        {kTouchBeginNodeIn, &GameLivelyProp::prop_touchbegin_cause_nodein},
        {kTouchEndNodeOut, &GameLivelyProp::prop_touchend_cause_nodeout},
        {kCausePropHit, &GameLivelyProp::prop_onhit_cause_prop_onhit},
        {kCausePropDone, &GameLivelyProp::prop_ondone_cause_prop_ondone},
        {kTouchBeginHitOrDone, &GameLivelyProp::prop_touch_begin_cause_onhit_or_ondone},
        {kCausePropTrigger, &GameLivelyProp::prop_ontrigger_cause_prop_ontrigger},
        {kMoveOverTarget, &GameLivelyProp::prop_onhit_moveover_target_range},
        {kTouchEndRelease, &GameLivelyProp::prop_ontrigger_touchend_cause_onrelease},
        {kTriggerCausePropHit, &GameLivelyProp::prop_ontrigger_cause_prop_onhit},
        {kHitCompleteRelease, &GameLivelyProp::prop_onhitcomplete_cause_prop_onrelease},
        {kReleaseCauseRelease, &GameLivelyProp::prop_onrelease_cause_prop_onrelease},
        {kHitAniFromMonster, &GameLivelyProp::prop_onhitani_refreshfrom_prop_onhitmonsterani},
        {kClippingPos, &GameLivelyProp::prop_touchmove_update_monster_clipping_pos},
        {kTriggerCompleteHit, &GameLivelyProp::prop_ontriggercomplete_cause_onhit},
        {kTriggerPropShow, &GameLivelyProp::prop_ontrigger_cause_prop_show},
        {kAllClearPropHide, &GameLivelyProp::prop_oncollision_complete_checkall_cause_prop_hide},
        {kAllClearPropRelease, &GameLivelyProp::prop_oncollision_complete_checkall_cause_prop_onrelease},
        {kAllClearMonsterDone, &GameLivelyProp::prop_oncollision_complete_cause_monster_ondone},
        {kCollisionCompleteRelease, &GameLivelyProp::prop_oncollision_complete_cause_prop_onrelease},
        {kTriggerCompletePropHit, &GameLivelyProp::prop_ontriggercomplete_cause_prop_onhit},
        {kReleaseNodeOut, &GameLivelyProp::prop_oncollision_complete_cause_nodeout},
    };
    StateInfo &events = fsm_->state_info();
    for (const Entry &entry : entries) events.AddEventInfo(entry.event_id, this, entry.handler);
}

void GameLivelyProp::state_ready_enter(BaseState *state) {
    // A tool that is made ready again starts without the foam of its last use.
    releaseMuYuYeParts();
    GameProp::state_ready_enter(state);
}

void GameLivelyProp::state_active_enter(BaseState *state) {
    GameProp::state_active_enter(state);
    HandleFsmEvent(kActiveRoleAni);
}

void GameLivelyProp::state_on_trigger_enter(BaseState *state) {
    KeepAlive hold(this);
    GameProp::state_on_trigger_enter(state);
    const StaticHandlerProp *handler = static_handler_prop();
    // A touch-end tool stays under the finger and fires its trigger events at once. Other tools
    // first glide onto the target and fire them on arrival.
    if (handler && handler->ExistEventId(kTriggerTouchEndHit)) {
        RunTriggerBurst();
        return;
    }
    std::shared_ptr<GameObject *> life = this->life();
    MoveTarget(engine::CallFunc::create([life]() {
        auto *prop = static_cast<GameLivelyProp *>(*life);
        if (prop) prop->RunTriggerBurst();
    }));
    // Runs right away, not on arrival, so the tool is already unlocked while it glides and a
    // lifted finger can send it home.
    if (ExistFsmEvent(kTouchEndRelease)) UnLock();
}

void GameLivelyProp::RunTriggerBurst() {
    KeepAlive hold(this);
    // The order matters: the bone takes the target's picture and the trigger is passed on before
    // kTriggerCompleteHit can move the machine to the hit state.
    const int burst[] = {kShakeHit,         kTriggerBoneSkin, kTriggerRoleAni,     kTriggerMonster,
                         kCausePropTrigger, kTriggerDelayHit, kTriggerCompleteHit, kTriggerPropShow};
    for (int event_id : burst) HandleFsmEvent(event_id);
}

void GameLivelyProp::state_on_trigger_exit(BaseState *state) {
    GameProp::state_on_trigger_exit(state);
    // A shake tool ends its listening whenever it leaves the trigger state, by a hit or otherwise,
    // and its target is hidden then.
    if (!ExistFsmEvent(kShakeHit)) return;
    StopShakeTest();
    if (negative_) negative_->SetVisible(false);
}

void GameLivelyProp::StopShakeTest() {
    // The listener doubles as the sign that the shake test is running, so a second call does
    // nothing.
    if (!acc_listener_) return;
    RuntimeInfo::SharedRuntimeInfo()->stop_acc();
    engine::EventDispatcher *dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (dispatcher) {
        dispatcher->setAccelerometerEnabled(false);
        // Taken out of the dispatcher before our own reference goes, so the pointer is still valid
        // when it is handed over.
        dispatcher->removeEventListener(acc_listener_);
    }
    acc_listener_->release();
    acc_listener_ = nullptr;
}

void GameLivelyProp::OnShake(const engine::Acceleration &sample) {
    // OnHit can take the machine out of the trigger state, whose exit drops the listener that is
    // calling here; the hold keeps the tool itself alive through that.
    KeepAlive hold(this);
    RuntimeInfo *runtime = RuntimeInfo::SharedRuntimeInfo();
    runtime->use_acc(sample);
    // Every sample goes to the runtime, but only one it judges to be a shake causes the hit.
    if (!runtime->is_shake(sample)) return;
    if (!negative_) GAME_CHECK_FAILED();
    OnHit();
}

// ---- event handlers --------------------------------------------------------------------------------

void GameLivelyProp::prop_onidle_touchbegin_direct_hit(int /*event_id*/) {
    if (!ExistFsmEvent(kDirectHit)) return;
    KeepAlive hold(this);
    RockSelf(true);
    // The counted targets are copied first and then looked up again by type and id, because
    // checking one target can change the list being walked.
    std::vector<PropTargetInfo> counted;
    for (size_t i = 0; i < targets_info_.size(); ++i) {
        if (CountsByPosition(i)) counted.push_back(targets_info_[i]);
    }
    for (const PropTargetInfo &entry : counted) HandleCheckTarget(FindTargetInfo(entry.type, entry.id));
}

void GameLivelyProp::prop_onidle_touchbegin_direct_trigger(int /*event_id*/) {
    if (!ExistFsmEvent(kDirectTrigger)) return;
    KeepAlive hold(this);
    // Copied for the same reason as in the direct hit; this version does not rock the tool.
    std::vector<PropTargetInfo> counted;
    for (size_t i = 0; i < targets_info_.size(); ++i) {
        if (CountsByPosition(i)) counted.push_back(targets_info_[i]);
    }
    for (const PropTargetInfo &entry : counted) HandleCheckTarget(FindTargetInfo(entry.type, entry.id));
}

void GameLivelyProp::prop_onidle_touchbegin_cause_prop_sleep(int /*event_id*/) {
    const StaticHandlerProp *handler = static_handler_prop();
    if (!ExistFsmEvent(kCausePropSleep) || !handler) return;
    for (const StaticEvent::EventList &list : handler->GetEvents(kCausePropSleep)) {
        if (GameProp *prop = PropOfRowId(list.size() > 1 ? list[1] : -1)) prop->Sleep();
    }
}

void GameLivelyProp::prop_onidle_touchbegin_cause_prop_awake(int /*event_id*/) {
    const StaticHandlerProp *handler = static_handler_prop();
    if (!ExistFsmEvent(kCausePropAwake) || !handler) return;
    for (const StaticEvent::EventList &list : handler->GetEvents(kCausePropAwake)) {
        if (GameProp *prop = PropOfRowId(list.size() > 1 ? list[1] : -1)) prop->Awake();
    }
}

void GameLivelyProp::prop_clone_one_keep_in_situ(int /*event_id*/) {
    if (!ExistFsmEvent(kCloneInSitu) || !node_ || !node_->getParent()) return;
    engine::ui::ImageView *image = image_node();
    if (!image) return;
    engine::Node *parent = node_->getParent();
    // The copy is found again by its tag, so a tool picked up many times still has just one.
    auto *clone = dynamic_cast<engine::ui::ImageView *>(parent->getChildByTag(kCloneTag));
    if (!clone) {
        clone = engine::ui::ImageView::create(image->getRenderFile().file, image->getRenderFile().type);
        clone->setTag(kCloneTag);
        clone->setAnchorPoint(image->getAnchorPoint());
        // One step below the tool, so the dragged tool is drawn over the copy that stays at the
        // resting place.
        parent->addChild(clone, node_->getLocalZOrder() - 1);
        clone->setPosition(initial_pos_);
        clone->setOpacity(255);
    }
    clone->setVisible(true);
}

void GameLivelyProp::prop_onactive_refresh_role_ani(int /*event_id*/) {
    ExistFsmEvent(kActiveRoleAni);
}

void GameLivelyProp::prop_ontrigger_cause_monster_trigger(int /*event_id*/) {
    if (!ExistFsmEvent(kTriggerMonster)) return;
    if (!negative_) {
        GAME_CHECK_FAILED();
        return;
    }
    OnTrigger();
}

void GameLivelyProp::prop_ontrigger_refresh_role_ani(int /*event_id*/) {
    ExistFsmEvent(kTriggerRoleAni);
}

void GameLivelyProp::prop_ontrigger_disappear_self(int /*event_id*/) {
    if (!ExistFsmEvent(kTriggerDisappear)) return;
    KeepAlive hold(this);
    // The tool jumps home without a glide, so it is already in place when the release starts.
    GoInitialPos();
    OnRelease();
}

void GameLivelyProp::prop_ontrigger_touchbegin_cause_hit(int /*event_id*/) {
    if (!ExistFsmEvent(kTriggerTouchBeginHit)) return;
    if (!negative_) {
        GAME_CHECK_FAILED();
        return;
    }
    OnHit();
}

void GameLivelyProp::prop_ontrigger_touchmove_cause_hit(int /*event_id*/) {
    ExistFsmEvent(kTriggerTouchMoveHit);
}

void GameLivelyProp::prop_ontrigger_touchend_cause_hit(int /*event_id*/) {
    if (!ExistFsmEvent(kTriggerTouchEndHit) || !node_) return;
    // Straight down from where the finger let go: x is kept and y is counted from the resting
    // place. A tool resting at y 120 glides to -180 and hits on arrival.
    const engine::Vec2 below(node_->getPosition().x, initial_pos_.y - kGlideDrop);
    TurnPos(below, SelfCall([](GameProp *self) {
                if (!self->negative()) GAME_CHECK_FAILED();
                self->OnHit();
            }));
}

void GameLivelyProp::prop_ontrigger_shake_device_cause_hit(int /*event_id*/) {
    // A listener that is already there means the test is running; a second one would overwrite the
    // pointer and its reference would be lost.
    if (!ExistFsmEvent(kShakeHit) || !node_ || acc_listener_) return;
    engine::EventDispatcher *dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (!dispatcher) return;
    dispatcher->setAccelerometerEnabled(true);
    std::shared_ptr<GameObject *> life = this->life();
    acc_listener_ =
        engine::EventListenerAcceleration::create([life](engine::Acceleration *sample, engine::Event *) {
            auto *prop = static_cast<GameLivelyProp *>(*life);
            if (prop && sample) prop->OnShake(*sample);
        });
    // Our own reference keeps the pointer usable for StopShakeTest and the destructor, one of
    // which gives it back.
    acc_listener_->retain();
    dispatcher->addEventListenerWithSceneGraphPriority(acc_listener_, node_);
}

void GameLivelyProp::prop_ontrigger_refresh_ani_bone(int /*event_id*/) {
    if (!ExistFsmEvent(kTriggerBoneSkin)) return;
    // The row's first parameter picks a text, and that text is the name of the bone that takes the
    // target's picture.
    const GameString *text =
        GameStringTbl::SharedGameStringTbl()->game_string(HandlerParm(kTriggerBoneSkin, 1));
    engine::ui::ImageView *image = negative_ ? negative_->image_node() : nullptr;
    if (!text || !image || !armature()) {
        GAME_CHECK_FAILED();
        return;
    }
    AnimationTools::SharedAnimationTools()->ChangeBoneSkin(armature(), text->text(), image);
}

void GameLivelyProp::prop_onhit_refresh_role_ani(int /*event_id*/) {
    ExistFsmEvent(kHitRoleAni);
}

void GameLivelyProp::prop_onhit_disappear_self(int /*event_id*/) {
    if (!ExistFsmEvent(kHitDisappear) || !node_) return;
    // Touch is switched off first, so the player cannot grab the tool before it has gone home.
    set_touchable(false);
    // Handed over with no delay instead of being run here, because the hit that asks for it is
    // still in progress.
    ActionCollection::SharedActionCollection()->DelayTimeFunc(node_, 0.0f, SelfCall([](GameProp *self) {
                                                                  self->GoInitialPos();
                                                                  self->OnRelease();
                                                              }));
}

void GameLivelyProp::prop_onhitcomplete_cause_prop_in(int /*event_id*/) {
    if (!ExistFsmEvent(kPropIn)) return;
    GameProp *prop = ParmProp(kPropIn);
    if (!prop) return;
    prop->Lock();
    // The named tool starts 500 to the right of its resting place and slides in: one resting at x
    // 200 starts at 700. It stays locked until it arrives.
    prop->GoPos(prop->initial_pos() + engine::Vec2(kSlideDistance, 0.0f));
    prop->TurnInitialPos(prop->SelfCall([](GameProp *self) { self->UnLock(); }));
}

void GameLivelyProp::prop_onhitcomplete_cause_prop_out(int /*event_id*/) {
    if (!ExistFsmEvent(kPropOut)) return;
    GameProp *prop = ParmProp(kPropOut);
    if (!prop) return;
    prop->Lock();
    // Placed at rest first, so the slide out covers the full 500 whatever the tool was doing. It
    // remains locked afterwards.
    prop->GoInitialPos();
    prop->TurnPos(prop->initial_pos() + engine::Vec2(kSlideDistance, 0.0f), nullptr, false);
}

void GameLivelyProp::prop_onhitmoment_add_target(int /*event_id*/) {
    if (!ExistFsmEvent(kAddTarget) || !negative_ || !node_) return;
    engine::Node *thrown = negative_->node();
    // A target that already has a parent is left alone, which also keeps the release below from
    // running twice.
    if (!thrown || thrown->getParent()) return;
    // A thrown target arrives without a parent and with one extra reference; the tool takes it.
    const engine::Vec2 world = thrown->convertToWorldSpaceAR(engine::Vec2::ZERO);
    node_->addChild(thrown);
    thrown->setPosition(node_->convertToNodeSpace(world));
    // Only after addChild, which holds the node from then on; giving the reference up earlier
    // could free it.
    thrown->release();
    negative_->GoZOrder(kAdoptedZOrder);
}

void GameLivelyProp::prop_touchbegin_cause_nodein(int /*event_id*/) {
    if (!ExistFsmEvent(kTouchBeginNodeIn) || IsTargetsAllClear()) return;
    GameProp *prop = ParmProp(kTouchBeginNodeIn);
    if (!prop) return;
    const float distance = static_cast<float>(HandlerParm(kTouchBeginNodeIn, 2));
    prop->SetVisible(true);
    // Stops a slide out that may still be under way, whose end would hide the tool that is just
    // coming in.
    prop->StopAll();
    // Comes in from the left by the row's distance: a resting x of 300 and a distance of 200 start
    // it at 100.
    prop->GoPos(prop->initial_pos() - engine::Vec2(distance, 0.0f));
    prop->TurnPos(prop->initial_pos(), nullptr, false);
}

void GameLivelyProp::NodeOutOf(int event_id) {
    GameProp *prop = ParmProp(event_id);
    // A tool that is already hidden is left where it is, so it is not sent out twice.
    if (!prop || !prop->node() || !prop->node()->isVisible()) return;
    const float distance = static_cast<float>(HandlerParm(event_id, 2));
    // Leaves to the right, and is hidden only on arrival so that the slide can be seen.
    prop->TurnPos(prop->initial_pos() + engine::Vec2(distance, 0.0f),
                  prop->SelfCall([](GameProp *self) { self->SetVisible(false); }), false);
}

void GameLivelyProp::prop_touchend_cause_nodeout(int /*event_id*/) {
    if (ExistFsmEvent(kTouchEndNodeOut)) NodeOutOf(kTouchEndNodeOut);
}

void GameLivelyProp::prop_oncollision_complete_cause_nodeout(int /*event_id*/) {
    if (ExistFsmEvent(kReleaseNodeOut)) NodeOutOf(kReleaseNodeOut);
}

void GameLivelyProp::prop_onhit_cause_prop_onhit(int /*event_id*/) {
    if (!ExistFsmEvent(kCausePropHit)) return;
    GameProp *prop = ParmProp(kCausePropHit);
    // A tool already in its hit is not started again; it gets no target, since this one's was
    // refused or is not its own.
    if (prop && !prop->IsOnHit()) prop->OnHit(static_cast<GameNegativeObject *>(nullptr));
}

void GameLivelyProp::prop_ondone_cause_prop_ondone(int /*event_id*/) {
    if (!ExistFsmEvent(kCausePropDone)) return;
    if (GameProp *prop = ParmProp(kCausePropDone)) prop->OnDone();
}

void GameLivelyProp::prop_touch_begin_cause_onhit_or_ondone(int /*event_id*/) {
    if (!ExistFsmEvent(kTouchBeginHitOrDone) || !fsm_) return;
    // Makes the touch a switch: a tool whose last state was the hit is finished by this touch, any
    // other one starts its hit.
    if (fsm_->previous_state_id() == kStateOnHit) {
        OnDone();
    } else {
        OnHit(static_cast<GameNegativeObject *>(nullptr));
    }
}

void GameLivelyProp::prop_ontrigger_cause_prop_ontrigger(int /*event_id*/) {
    if (!ExistFsmEvent(kCausePropTrigger)) return;
    if (GameProp *prop = ParmProp(kCausePropTrigger)) prop->OnTrigger(nullptr);
}

void GameLivelyProp::prop_onhit_moveover_target_range(int /*event_id*/) {
    if (!ExistFsmEvent(kMoveOverTarget) || !negative_) return;
    KeepAlive hold(this);
    // As long as the two areas still overlap, the hit goes on.
    if (GetObjAreaInWorld().intersectsRect(negative_->GetObjAreaInWorld())) return;
    // Kept in a local, because completing the collision may change negative_ while the monster is
    // still needed below.
    GameNegativeObject *left = negative_;
    // The base version is called on purpose: this class's own version would add the automatic
    // release and the all-clear events.
    GameProp::CollisionTargetComplete(left);
    OnHitStop();
    auto *monster = dynamic_cast<GameMonster *>(left);
    if (!monster || !ExistFsmEvent(kTouchBeginNodeIn)) return;
    const PropTargetInfo *target = GetTargetInfo(kGameObjectMonster, monster->monster_type() + 1);
    // The tool that slid in at the touch returns to idle only when the monster just left is
    // finished, not on each exit.
    if (!target || !target->done) return;
    if (GameProp *prop = ParmProp(kTouchBeginNodeIn)) prop->OnIdle();
}

void GameLivelyProp::prop_ontrigger_touchend_cause_onrelease(int /*event_id*/) {
    if (!ExistFsmEvent(kTouchEndRelease) || !negative_) return;
    KeepAlive hold(this);
    // Calls the base directly, as when leaving a target, so that the release is decided here and
    // not by this class's own version.
    GameProp::CollisionTargetComplete(negative_);
    // Only a tool still waiting in the trigger state is sent home here.
    if (IsOnTrigger()) GlideHomeAndRelease(this);
    OnHitStop();
}

void GameLivelyProp::prop_ontrigger_cause_prop_onhit(int /*event_id*/) {
    if (!ExistFsmEvent(kTriggerCausePropHit)) return;
    GameProp *prop = ParmProp(kTriggerCausePropHit);
    if (prop && prop->ExistFsmEvent(kEventCheckOnTrigger) && prop->IsOnTrigger()) prop->OnHit();
}

void GameLivelyProp::prop_onhitcomplete_cause_prop_onrelease(int /*event_id*/) {
    if (!ExistFsmEvent(kHitCompleteRelease)) return;
    auto *prop = dynamic_cast<GameLivelyProp *>(ParmProp(kHitCompleteRelease));
    if (!prop || !prop->IsOnHit()) return;
    // The other tool hears how its hit ended before it is sent home, so a row that completes on
    // that step can still do so.
    prop->PropOnHitComplete(kPropOnHitReleasedByOther);
    GlideHomeAndRelease(prop);
}

void GameLivelyProp::prop_onrelease_cause_prop_onrelease(int /*event_id*/) {
    if (!ExistFsmEvent(kReleaseCauseRelease)) return;
    GameProp *prop = ParmProp(kReleaseCauseRelease);
    // A tool that is neither hitting nor triggered is at rest or in the hand and must not be
    // released from here.
    if (!prop || !(prop->IsOnHit() || prop->IsOnTrigger())) return;
    // Stops its pending movement first, which could otherwise act after the release.
    prop->StopAll();
    prop->OnRelease();
}

void GameLivelyProp::prop_onhitani_refreshfrom_prop_onhitmonsterani(int /*event_id*/) {
    if (!ExistFsmEvent(kHitAniFromMonster)) return;
    GameProp *prop = ParmProp(kHitAniFromMonster);
    GameNegativeObject *target = prop ? prop->negative() : nullptr;
    if (!target || !target->IsOnHit() || !target->armature() || !armature()) return;
    const int frame = target->armature()->getAnimation()->getCurrentFrameIndex();
    // Starts the tool's hit animation at the target's current frame, so both run in step: a target
    // at frame 12 puts the tool at 12. Before frame 1 there is nothing to catch up.
    if (frame >= 1)
        AnimationTools::SharedAnimationTools()->GoToPlayAnimation(armature(), on_hit_ani_id(), frame);
}

void GameLivelyProp::prop_touchmove_update_monster_clipping_pos(int /*event_id*/) {
    if (!ExistFsmEvent(kClippingPos)) return;
    GameMonster *monster = MonsterOfRowId(HandlerParm(kClippingPos, 1));
    if (!monster) {
        GAME_CHECK_FAILED();
        return;
    }
    if (auto *invisible = dynamic_cast<GameInvisibilityMonster *>(monster))
        invisible->UpdatePos(GetWorldPos());
}

void GameLivelyProp::prop_ontriggercomplete_cause_onhit(int /*event_id*/) {
    // The state is checked because an earlier event of the same burst may already have moved the
    // tool on.
    if (ExistFsmEvent(kTriggerCompleteHit) && IsOnTrigger()) OnHit();
}

void GameLivelyProp::prop_ontriggercomplete_cause_prop_onhit(int /*event_id*/) {
    if (ExistFsmEvent(kTriggerCompletePropHit) && IsOnTrigger()) OnHit();
}

void GameLivelyProp::prop_ontrigger_cause_prop_show(int /*event_id*/) {
    if (!ExistFsmEvent(kTriggerPropShow)) return;
    GameProp *prop = ParmProp(kTriggerPropShow);
    if (!prop || !prop->node()) return;
    const float delay = static_cast<float>(HandlerParm(kTriggerPropShow, 2));
    // Taken now and not after the delay, when this tool may have moved or be gone.
    const engine::Vec2 from = GetWorldPosAR();
    ActionCollection::SharedActionCollection()->DelayTimeFunc(
        prop->node(), delay, prop->SelfCall([from](GameProp *self) {
            GameAudioManager::SharedGameAudioManager()->PlayEffect(self->SoundOf(0));
            engine::Node *node = self->node();
            if (!node) return;
            node->setVisible(true);
            engine::Node *bg = node->getChildByName("Image_bg");
            if (!bg) return;
            const engine::Size &size = node->getContentSize();
            // The panel grows from a fifth of its size at the tool's place to full size at the
            // centre of its node.
            ActionCollection::SharedActionCollection()->MenuIn(
                bg, engine::Vec2(0.2f, 0.2f), node->convertToNodeSpace(from), engine::Vec2(1.0f, 1.0f),
                engine::Vec2(size.width / 2.0f, size.height / 2.0f), nullptr, 0.0f);
        }));
}

void GameLivelyProp::prop_oncollision_complete_checkall_cause_prop_hide(int /*event_id*/) {
    if (!ExistFsmEvent(kAllClearPropHide) || !IsTargetsAllClear() || !node_) return;
    GameProp *prop = ParmProp(kAllClearPropHide);
    PlaySound(3, false);
    engine::Node *bg = node_->getChildByName("Image_bg");
    if (bg && prop && prop->node()) {
        // The other tool's place is converted into the space of the panel's parent, in which the
        // panel's own position is given.
        const engine::Vec2 to =
            bg->getParent()->convertToNodeSpace(prop->node()->convertToWorldSpaceAR(engine::Vec2::ZERO));
        ActionCollection::SharedActionCollection()->MenuOut(bg, engine::Vec2(1.0f, 1.0f), bg->getPosition(),
                                                            engine::Vec2(0.2f, 0.2f), to, nullptr, 0.0f, true,
                                                            0.5f);
    }
    SetVisible(false);
}

void GameLivelyProp::prop_oncollision_complete_checkall_cause_prop_onrelease(int /*event_id*/) {
    if (!ExistFsmEvent(kAllClearPropRelease) || !IsTargetsAllClear()) return;
    GlideHomeAndRelease(ParmProp(kAllClearPropRelease));
}

void GameLivelyProp::prop_oncollision_complete_cause_monster_ondone(int /*event_id*/) {
    if (!ExistFsmEvent(kAllClearMonsterDone) || !IsTargetsAllClear()) return;
    GameMonster *monster = MonsterOfRowId(HandlerParm(kAllClearMonsterDone, 1));
    if (!monster) {
        GAME_CHECK_FAILED();
        return;
    }
    monster->OnDone();
}

void GameLivelyProp::prop_oncollision_complete_cause_prop_onrelease(int /*event_id*/) {
    if (!ExistFsmEvent(kCollisionCompleteRelease)) return;
    auto *monster = dynamic_cast<GameMonster *>(negative_);
    if (!monster) return;
    const PropTargetInfo *target = GetTargetInfo(kGameObjectMonster, monster->monster_type() + 1);
    // Looks at this tool's own record of the monster, so the other tool is sent home only when the
    // work here is finished.
    if (!target || !target->done) return;
    GameProp *prop = ParmProp(kCollisionCompleteRelease);
    if (!prop) return;
    prop->OnHitComplete();
    // The other tool lets go of its target before it glides, so it does not travel home still tied
    // to the monster.
    prop->ClearCounterpart();
    GlideHomeAndRelease(prop);
}

void GameLivelyProp::prop_ontrigger_delay_cause_onhit(int /*event_id*/) {
    if (!ExistFsmEvent(kTriggerDelayHit) || !node_) return;
    const float delay = static_cast<float>(HandlerParm(kTriggerDelayHit, 1));
    ActionCollection::SharedActionCollection()->DelayTimeFunc(node_, delay, SelfCall([](GameProp *self) {
                                                                  if (self->IsOnTrigger()) self->OnHit();
                                                              }));
}

void GameLivelyProp::prop_ontrigger_touchend_cause_reset_monster(int /*event_id*/) {
    if (negative_) negative_->SetVisible(true);
}

// ---- the body wash's foam --------------------------------------------------------------------------

void GameLivelyProp::onHitTargetCall(PropTargetInfo *target) {
    if (prop_type_ != kPropBodyWash || !target) return;
    // The foam patches by the monster each one covers.
    const int part_targets[kFoamParts] = {54, 55, 63, 64, 65, 66};
    for (int part = 0; part < kFoamParts; ++part) {
        if (target->id == part_targets[part]) {
            touchMuYuYeBoneCall(part);
            return;
        }
    }
}

void GameLivelyProp::initMuYuYeDrawPos() {
    struct Corners {
        engine::Vec2 begin[kFoamParts];
        engine::Vec2 end[kFoamParts];
    };
    // Per role, the lower left and upper right corners of six rectangles in two columns and three
    // rows: patches 0 and 1 on top, 4 and 5 at the bottom. Rows overlap slightly, as with 0 to 170
    // and 160 to 330 in the first, so that no strip is left between them.
    const Corners pets[4] = {
        {{{0, 320}, {230, 320}, {0, 160}, {230, 160}, {0, 0}, {230, 0}},
         {{240, 550}, {460, 550}, {240, 330}, {460, 330}, {240, 170}, {460, 170}}},
        {{{0, 320}, {200, 320}, {0, 160}, {200, 160}, {0, 0}, {200, 0}},
         {{210, 520}, {400, 520}, {210, 330}, {400, 330}, {210, 170}, {400, 170}}},
        {{{0, 300}, {265, 300}, {0, 140}, {265, 140}, {0, 0}, {265, 0}},
         {{270, 500}, {530, 500}, {270, 310}, {530, 310}, {270, 150}, {530, 150}}},
        {{{0, 320}, {195, 320}, {0, 160}, {195, 160}, {0, 0}, {195, 0}},
         {{200, 520}, {390, 520}, {200, 330}, {390, 330}, {200, 170}, {390, 170}}},
    };
    for (int pet = 0; pet < 4; ++pet) {
        foam_begin_[pet].assign(pets[pet].begin, pets[pet].begin + kFoamParts);
        foam_end_[pet].assign(pets[pet].end, pets[pet].end + kFoamParts);
    }
}

engine::Vec2 GameLivelyProp::getMuYuYeDrawBeginPos(int part, int role_id) const {
    // Anything out of range gives the zero point. Both getters do so alike, which makes the
    // rectangle empty.
    if (role_id < 1 || role_id > 4 || part < 0 || part >= kFoamParts) return engine::Vec2::ZERO;
    return foam_begin_[role_id - 1][static_cast<size_t>(part)];
}

engine::Vec2 GameLivelyProp::getMuYuYeDrawEndPos(int part, int role_id) const {
    if (role_id < 1 || role_id > 4 || part < 0 || part >= kFoamParts) return engine::Vec2::ZERO;
    return foam_end_[role_id - 1][static_cast<size_t>(part)];
}

void GameLivelyProp::initMuYuYeParts(const std::string &image, int role_id) {
    if (prop_type_ != kPropBodyWash) return;
    // Gives back the previous sprite, patches and textures before their pointers are overwritten.
    releaseMuYuYeParts();
    initMuYuYeDrawPos();
    engine::Sprite *foam = engine::Sprite::create(image);
    if (!foam) {
        GAME_CHECK_FAILED();
        return;
    }
    foam_sprite_ = foam;
    // The sprite is not added to any scene, so this reference alone keeps it past the current
    // frame.
    foam_sprite_->retain();
    foam_sprite_->setAnchorPoint(engine::Vec2::ZERO);
    foam_sprite_->setPosition(engine::Vec2::ZERO);
    // Each patch erases the foam under it until the tool reaches the monster it covers.
    const engine::BlendFunc erase{engine::BlendFactor::ZERO, engine::BlendFactor::ONE_MINUS_SRC_ALPHA};
    for (int part = 0; part < kFoamParts; ++part) {
        engine::DrawNode *patch = engine::DrawNode::create();
        patch->drawSolidRect(getMuYuYeDrawBeginPos(part, role_id), getMuYuYeDrawEndPos(part, role_id),
                             engine::Color4F(1, 1, 1, 1));
        patch->setBlendFunc(erase);
        foam_sprite_->addChild(patch);
        // A second reference beside the parent's, so the pointer stays valid until it is given up
        // explicitly.
        patch->retain();
        foam_parts_.push_back(patch);
    }
    const engine::Size &size = foam_sprite_->getContentSize();
    for (engine::RenderTexture *&texture : foam_textures_) {
        texture = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                                engine::Texture2D::PixelFormat::RGBA8888);
        // A texture that could not be created stays null, and changeMuYuYeSkin then draws nothing.
        if (texture) texture->retain();
    }
    changeMuYuYeSkin();
}

void GameLivelyProp::changeMuYuYeSkin() {
    if (prop_type_ != kPropBodyWash || !foam_sprite_ || !foam_textures_[0] || !foam_textures_[1]) return;
    foam_textures_[0]->beginWithClear(0, 0, 0, 0);
    // Draws the foam and then its child patches, so the patches can erase what lies under them.
    // The canvas is cleared beforehand, as the whole picture is made anew each time.
    foam_sprite_->visit();
    foam_textures_[0]->end();
    engine::Sprite *copy = engine::Sprite::createWithTexture(foam_textures_[0]->getTexture());
    copy->setAnchorPoint(engine::Vec2::ZERO);
    copy->setPosition(engine::Vec2::ZERO);
    // Drawn unflipped, the canvas comes out upside down in the second pass, whose rows (kept bottom
    // first) then read as an ordinary texture the right way up.
    foam_textures_[1]->beginWithClear(0, 0, 0, 0);
    copy->visit();
    foam_textures_[1]->end();
    auto *body =
        dynamic_cast<GameSpineSlotMonster *>(monster_widget(static_cast<EGameMonsterType>(kBodyMonsterType)));
    if (!body) {
        GAME_CHECK_FAILED();
        return;
    }
    // Puts the finished picture into the body monster's slot; until this call the monster keeps
    // showing the previous one.
    body->changeslotToAttachment(body->slot_name(), kFoamAttachment, foam_textures_[1]->getTexture());
}

void GameLivelyProp::touchMuYuYeBoneCall(int part) {
    if (prop_type_ != kPropBodyWash || part < 0 || static_cast<size_t>(part) >= foam_parts_.size()) return;
    engine::DrawNode *&patch = foam_parts_[static_cast<size_t>(part)];
    if (!patch) return;
    // Without its patch the area is no longer erased, so the foam shows there after the redraw
    // below.
    patch->removeFromParent();
    patch->release();
    // The entry is emptied, not removed, which keeps the other patch numbers in place and makes a
    // second touch of the same part do nothing.
    patch = nullptr;
    changeMuYuYeSkin();
}

void GameLivelyProp::releaseMuYuYeParts() {
    // The sprite marks whether foam exists, so this can be called freely from binding, ready,
    // release and the destructor.
    if (!foam_sprite_) return;
    for (engine::DrawNode *patch : foam_parts_) {
        if (!patch) continue;
        // Detached before its reference is given back, while the pointer is certain to be valid;
        // touched patches are already null and were skipped above.
        patch->removeFromParent();
        patch->release();
    }
    foam_parts_.clear();
    foam_sprite_->release();
    foam_sprite_ = nullptr;
    for (engine::RenderTexture *&texture : foam_textures_) {
        if (texture) texture->release();
        texture = nullptr;
    }
}

// Counts the patches that still hide foam: six after building, one less for each part touched,
// zero without foam.
size_t GameLivelyProp::foam_parts_left() const {
    size_t left = 0;
    for (const engine::DrawNode *patch : foam_parts_) {
        if (patch) ++left;
    }
    return left;
}
