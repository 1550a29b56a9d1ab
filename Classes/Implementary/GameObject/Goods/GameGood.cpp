/*
 * Carries a good through touch, release, trigger and hit, with its table row choosing the
 * animations, sounds and optional behaviour. A touch passes the lock check, releases whichever
 * other good holds the shared slot, and then plays the touch phase; a finished release makes the
 * good active again. State changes and hit frames raise numbered events, and most handlers act
 * only if the row lists their event. Hits report to the shared needs collection and may start a
 * delayed credit, which runs as an action on the lock node and which a completed release can
 * cancel.
 */
#include "Implementary/GameObject/Goods/GameGood.h"

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/EconomyInfo.h"
#include "Implementary/Data/Dynamic/GoodInfo.h"
#include "Implementary/Data/Dynamic/GoodList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/FramesEventTbl.h"
#include "Implementary/Data/Static/GameString.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/StaticGood.h"
#include "Implementary/Data/Static/StaticRes.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/Data/Static/StaticShopItem.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/Armature.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

using engine::MovementEventType;

namespace {

// Ids that FramesEventTbl gives for the names of hit frames; OnHitEvent ignores a frame with any
// other id.
const int kFrameHitStart = 17;
const int kFrameHitSign = 18;
const int kFrameHitEnd = 19;
const float kMoveToPosTime = 0.5f;
const float kUnlockFadeTime = 0.2f;

}  // namespace

GameGood *GameGood::Create() {
    GameGood *good = new GameGood();
    good->autorelease();
    return good;
}

GameGood::GameGood() {
    object_type_ = kGameObjectGood;
}

GameGood::~GameGood() {
    RestoreDetachedNode();
}

// The goods info is fetched only after InitNegativeObj, so on a first call the row lookups give
// their defaults while the base is being set up. A null lock node is allowed and means the good
// has no lock.
void GameGood::InitGood(const EGameGoodType &type, engine::Armature *armature, engine::Node *lock_node,
                        bool record) {
    InitNegativeObj(armature, std::string(), record);
    good_type_ = type;
    good_info_ = UserInfo::SharedUserInfo()->GetGoodList()->good(type);
    if (!good_info_) GAME_CHECK_FAILED();
    lock_node_ = lock_node;
    if (lock_node_) lock_node_->setLocalZOrder(kLockZOrder);
    GoodDebug();
}

// Null until InitGood or CopyFrom has supplied the goods info. The helpers built on it then fall
// back to animation 0, kAudioNone and mission -1, so callers need no check of their own.
StaticGood *GameGood::static_good() const {
    return good_info_ ? good_info_->static_good() : nullptr;
}

// Zero stands for no animation, both without a row and for a slot past the end of its list. A row
// with three animation ids answers slots 0 to 2 and gives 0 for kAniHit, which is slot 4.
int GameGood::AniOf(int slot) const {
    StaticGood *row = static_good();
    if (!row || slot < 0 || static_cast<size_t>(slot) >= row->ani_ids().size()) return 0;
    return row->ani_ids()[static_cast<size_t>(slot)];
}

int GameGood::SoundOf(int slot) const {
    StaticGood *row = static_good();
    if (!row || slot < 0 || static_cast<size_t>(slot) >= row->sound_ids().size()) return kAudioNone;
    return row->sound_ids()[static_cast<size_t>(slot)];
}

void GameGood::PlaySound(int slot, bool loop) const {
    if (loop) {
        GameAudioManager::SharedGameAudioManager()->PlayEffectAutoSaveLoop(SoundOf(slot));
    } else {
        GameAudioManager::SharedGameAudioManager()->PlayEffect(SoundOf(slot));
    }
}

// Row missions count from one here and need missions from zero: a mission_id of 3 gives 2, and a
// mission_id of 0 gives -1, the same as having no row.
int GameGood::NeedMission() const {
    StaticGood *row = static_good();
    return row ? row->mission_id() - 1 : -1;
}

GameRole *GameGood::Pet() {
    return RuntimeInfo::SharedRoleCollection()->cur_game_role_;
}

bool GameGood::IsLockShown() const {
    return lock_node_ && lock_node_->isVisible();
}

bool GameGood::ExistFsmEvent(int event_id) const {
    StaticGood *row = static_good();
    return row && row->ExistEventId(event_id);
}

// ---- machine and events ---------------------------------------------------------------------------

void GameGood::register_fsm() {
    // Must be read before the base call, which is what makes the machine. A later call finds the
    // machine already there and returns, so the handlers are not added a second time.
    const bool made = fsm_ == nullptr;
    GameNegativeObject::register_fsm();
    if (!made || !fsm_) return;
    StateInfo &events = fsm_->state_info();
    events.AddEventInfo(kEventGoodDone, this, &GameGood::event_execute_good_done_logic);
    events.AddEventInfo(kEventAniOnTouch, this, &GameGood::event_ani_ontouch);
    events.AddEventInfo(kEventTouchCausePlayRoleAni, this, &GameGood::event_ontouch_cause_play_role_ani);
    events.AddEventInfo(kEventThrowIntoProp, this, &GameGood::event_throw_into_prop_cause_onhit);
    events.AddEventInfo(kEventClickCauseTrigger, this, &GameGood::event_click_cause_ontrigger);
    events.AddEventInfo(kEventTriggerMoveToPos, this, &GameGood::event_ontrigger_moveto_pos);
    events.AddEventInfo(kEventTriggerCheckFromProp, this, &GameGood::event_ontrigger_check_from_prop);
    events.AddEventInfo(kEventTriggerCompleteCauseHit, this, &GameGood::event_ontrigger_complete_cause_onhit);
    events.AddEventInfo(kEventTriggerCompleteTouchUp, this,
                        &GameGood::event_ontrigger_complete_touchup_cause_onhit);
    events.AddEventInfo(kEventTriggerCompleteOnTouch, this,
                        &GameGood::event_ontrigger_complete_ontouch_cause_onhit);
    events.AddEventInfo(kEventTriggerCompleteTouchRotate, this,
                        &GameGood::event_ontrigger_complete_touchrotate_cause_onhit);
}

void GameGood::state_on_trigger_enter(BaseState *state) {
    GameNegativeObject::state_on_trigger_enter(state);
    // Lets a good whose row lists event 108 pass from trigger to hit without waiting for a touch;
    // for other rows the handler does nothing.
    HandleFsmEvent(kEventTriggerCompleteCauseHit);
}

void GameGood::state_on_hit_enter(BaseState *state) {
    GameNegativeObject::state_on_hit_enter(state);
    HandleFsmEvent(kEventTouchCausePlayRoleAni);
}

void GameGood::state_on_hit_exit(BaseState *state) {
    GameNegativeObject::state_on_hit_exit(state);
    // Only a row with event 106 made the pet play an animation on entering the hit, so only such a
    // row sends the pet back to its idle loop here.
    if (!ExistFsmEvent(kEventTouchCausePlayRoleAni)) return;
    if (GameRole *pet = Pet()) {
        pet->RoleIdleAniLoop();
    } else {
        GAME_CHECK_FAILED();
    }
}

void GameGood::event_execute_good_done_logic(int) {
    RuntimeInfo::SharedRuntimeInfo()->CheckRoomCompleteLogic();
}

// Parameter 1 of the event is an id in the string table, and the text found there names the bone
// that receives touches. GetBone resolves the same parameter, so the two must stay in step.
void GameGood::event_ani_ontouch(int) {
    StaticGood *row = static_good();
    if (!row || !row->ExistEventId(kEventAniOnTouch)) return;
    GameString *bone =
        GameStringTbl::SharedGameStringTbl()->game_string(row->GetEventParm(kEventAniOnTouch, 1));
    if (!bone) {
        GAME_CHECK_FAILED();
        return;
    }
    RegisterTouchListener(bone->text());
}

void GameGood::event_throw_into_prop_cause_onhit(int) {}

void GameGood::event_click_cause_ontrigger(int) {}

// Parameters 1 and 2 are the target x and y in the coordinates of the node's parent. The move is
// relative, so the offset is worked out from the position at this moment: from (100, 200) to (300,
// 120) it is (200, -80), covered in half a second. OnDone follows when the move ends.
void GameGood::event_ontrigger_moveto_pos(int) {
    StaticGood *row = static_good();
    if (!row || !row->ExistEventId(kEventTriggerMoveToPos) || !node_) return;
    const engine::Vec2 to(static_cast<float>(row->GetEventParm(kEventTriggerMoveToPos, 1)),
                          static_cast<float>(row->GetEventParm(kEventTriggerMoveToPos, 2)));
    // The callback reads the good through this shared slot instead of capturing this, and does
    // nothing if the slot holds null by the time it runs. The other delayed callbacks in this
    // class use the same pattern.
    std::shared_ptr<GameObject *> life = this->life();
    RunAction(engine::Sequence::create(
        {engine::MoveBy::create(kMoveToPosTime, to - node_->getPosition()), engine::CallFunc::create([life] {
             if (auto *self = static_cast<GameGood *>(*life)) self->OnDone();
         })}));
}

void GameGood::event_ontrigger_check_from_prop(int) {
    if (!ExistFsmEvent(kEventTriggerCheckFromProp) || !node_) return;
    // The first parent found is kept until Clear, since a detached node can no longer tell where
    // it belongs.
    if (!trigger_parent_) trigger_parent_ = node_->getParent();
    if (!trigger_parent_) GAME_CHECK_FAILED();
    // A second event while the node is already out would add another retain with only one release
    // to match it, so it stops here.
    if (detached_node_ || !node_->getParent()) return;
    // Held while it hangs nowhere; Clear or the destructor put it back.
    detached_node_ = node_;
    // The reference must be taken before the removal, because the parent may hold the last one and
    // the node would be destroyed with it.
    detached_node_->retain();
    node_->removeFromParentAndCleanup(false);
}

void GameGood::RestoreDetachedNode() {
    if (!detached_node_) return;
    engine::Node *node = detached_node_;
    // The field is emptied first, so a nested or repeated call finds nothing and the reference is
    // dropped once.
    detached_node_ = nullptr;
    // A node that has found another parent in the meantime stays there. Adding comes before the
    // release so that the parent already holds the node when the extra reference goes.
    if (!node->getParent() && trigger_parent_) trigger_parent_->addChild(node);
    node->release();
}

void GameGood::event_ontouch_cause_play_role_ani(int) {
    StaticGood *row = static_good();
    if (!row || !row->ExistEventId(kEventTouchCausePlayRoleAni)) return;
    GameRole *pet = Pet();
    if (!pet) {
        GAME_CHECK_FAILED();
        return;
    }
    // Parameter 1 of event 106 is the id of the animation the pet plays.
    pet->PlayRoleAni(row->GetEventParm(kEventTouchCausePlayRoleAni, 1), false, nullptr, true);
}

void GameGood::event_ontrigger_complete_cause_onhit(int) {
    if (ExistFsmEvent(kEventTriggerCompleteCauseHit)) GoFsmState(kStateOnHit);
}

void GameGood::event_ontrigger_complete_touchup_cause_onhit(int) {}

void GameGood::event_ontrigger_complete_ontouch_cause_onhit(int) {}

void GameGood::event_ontrigger_complete_touchrotate_cause_onhit(int) {}

// ---- game-object operations -----------------------------------------------------------------------

void GameGood::CopyFrom(GameObject *other) {
    GameControlObject::CopyFrom(other);
    if (auto *good = dynamic_cast<GameGood *>(other)) {
        good_type_ = good->good_type_;
        good_info_ = good->good_info_;
    }
}

// The row may give a touch area relative to the node's anchor; an all-zero rectangle means it
// gives none, and the general object area is used. With the anchor at (400, 300), an area of
// origin (-50, -20) and size 100 by 60, and both initial scales 0.5, the result has origin (375,
// 290) and size 50 by 30.
engine::Rect GameGood::GetObjAreaInWorld() {
    StaticGood *row = static_good();
    const engine::Rect trigger = row ? row->trigger() : engine::Rect();
    if (trigger.equals(engine::Rect::ZERO)) return GameObject::GetObjAreaInWorld();
    const engine::Vec2 anchor = GetWorldPosAR();
    return engine::Rect(anchor.x + trigger.origin.x * initial_scale_x_,
                        anchor.y + trigger.origin.y * initial_scale_y_, trigger.size.width * initial_scale_x_,
                        trigger.size.height * initial_scale_y_);
}

void GameGood::Active() {
    GameNegativeObject::Active();
    const int idle = AniOf(kAniIdle);
    // A row without an idle animation yields 0, and then the armature is left as the base
    // activation set it.
    if (idle != 0) GameAniEventObject::PlayAni(idle);
    HandleFsmEvent(kEventAniOnTouch);
    SetLockInfo();
}

void GameGood::Clear() {
    KeepAlive hold(this);
    // Has to come before trigger_parent_ is cleared below, or the detached node would have no
    // parent to return to.
    RestoreDetachedNode();
    GameNegativeObject::Clear();
    trigger_parent_ = nullptr;
}

// Any state besides ready and hit answers false, and the prop asking makes no difference.
bool GameGood::IsGoodClear(GameProp *) {
    if (!fsm_ || IsOnReady()) return true;
    return IsOnHit();
}

void GameGood::GoodDebug() {
    if (!RuntimeInfo::SharedRuntimeInfo()->debug_draw()) return;
    DrawAreaDebug(1.0f, 1.0f, 0.0f);
}

engine::Node *GameGood::GetBone() {
    StaticGood *row = static_good();
    if (!row || !row->ExistEventId(kEventAniOnTouch)) return nullptr;
    GameString *bone =
        GameStringTbl::SharedGameStringTbl()->game_string(row->GetEventParm(kEventAniOnTouch, 1));
    if (!bone) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    return GameAniObject::GetBone(bone->text());
}

// Only a row with event 105 lifts the good to the touch z-order, but the game menu is told of the
// touch for each good. OnReleaseUpdateZOrder mirrors this, so the two should be changed together.
void GameGood::OnTouchUpdateZOrder() {
    if (ExistFsmEvent(kEventTouchZOrder)) GoZOrder(kTouchZOrder);
    GameMenu *menu = ViewManager::SharedLayoutManager()->logic_cast<GameMenu>(GameMenu::kViewId);
    if (!menu) {
        GAME_CHECK_FAILED();
        return;
    }
    menu->ItemOnTouch();
}

void GameGood::OnReleaseUpdateZOrder() {
    if (ExistFsmEvent(kEventTouchZOrder)) GoInitialZOrder();
    GameMenu *menu = ViewManager::SharedLayoutManager()->logic_cast<GameMenu>(GameMenu::kViewId);
    if (!menu) {
        GAME_CHECK_FAILED();
        return;
    }
    menu->ItemOnRelease();
}

// ---- touch ----------------------------------------------------------------------------------------

bool GameGood::UserTouchBegin(int touch_id, const engine::Vec2 &location) {
    KeepAlive hold(this);
    FrameMenuView *frame_menu =
        ViewManager::SharedLayoutManager()->logic_cast<FrameMenuView>(FrameMenuView::kViewId);
    if (frame_menu && frame_menu->menu_open_) frame_menu->MenuClose();
    if (CheckGoodLock()) return false;
    GoodCollection *goods = RuntimeInfo::SharedGoodCollection();
    GameGood *held = goods->cur_game_good_;
    // The other good has to be stopped and released before OnTouch below, because OnTouchMoment
    // overwrites the shared slot and the old holder could no longer be reached through it. One
    // that is not visible is only stopped.
    if (held && held != this) {
        KeepAlive hold_other(held);
        held->StopAll();
        if (held->node() && held->node()->isVisible()) held->OnRelease();
    }
    const bool answer = GameNegativeObject::UserTouchBegin(touch_id, location);
    if (!answer) return false;
    if (IsOnActive()) {
        OnTouch();
    } else if (IsOnDone()) {
        HandleFsmEvent(kEventClickCauseTrigger);
    } else {
        return false;
    }
    return answer;
}

bool GameGood::UserTouchMove(int touch_id, const engine::Vec2 &location) {
    if (IsLockShown()) return false;
    const bool answer = GameNegativeObject::UserTouchMove(touch_id, location);
    if (IsOnActive()) HandleFsmEvent(kEventThrowIntoProp);
    return answer;
}

bool GameGood::UserTouchEnd(int touch_id, const engine::Vec2 &location) {
    if (IsLockShown()) return false;
    const bool answer = GameNegativeObject::UserTouchEnd(touch_id, location);
    if (answer && IsOnActive()) {
        std::shared_ptr<GameObject *> life = this->life();
        // The release is handed over as a callback of the return to the initial position, not
        // called here, so the good is still active when this method returns.
        TurnInitialPos(engine::CallFunc::create([life] {
            if (auto *self = static_cast<GameGood *>(*life)) self->OnRelease();
        }));
    }
    return answer;
}

bool GameGood::UserTouchCancelled(int touch_id, const engine::Vec2 &location) {
    if (IsLockShown()) return false;
    return GameNegativeObject::UserTouchCancelled(touch_id, location);
}

// ---- touch and release phases ---------------------------------------------------------------------

bool GameGood::OnTouch() {
    KeepAlive hold(this);
    if (!OnTouchMoment()) return false;
    SetVisible(true);
    // Both handlers are virtual, and calls through member pointers still dispatch to overrides.
    // That is how a derived good such as the bubble gun goes on from touch to hit.
    PlayMovementPhase<GameGood>(on_touch_ani_id(), &GameGood::OnTouchEvent, &GameGood::OnTouchEvent);
    return true;
}

bool GameGood::OnTouchMoment() {
    OnTouchUpdateZOrder();
    // This slot is what the next good's UserTouchBegin reads to find the good it must release.
    RuntimeInfo::SharedGoodCollection()->cur_game_good_ = this;
    if (GameRole *pet = Pet()) pet->CheckRoleRest();
    RuntimeInfo::SharedNeedsCollection()->NeedItemStart(static_cast<EGameMissionType>(NeedMission()), false);
    return true;
}

void GameGood::OnTouchEvent(MovementEventType type) {
    if (type == MovementEventType::COMPLETE) OnTouchEvent();
}

void GameGood::OnTouchEvent() {
    PlaySound(kSoundTouch, false);
}

bool GameGood::OnRelease() {
    KeepAlive hold(this);
    if (!OnReleaseMoment()) return false;
    SetVisible(true);
    PlayMovementPhase<GameGood>(on_release_ani_id(), &GameGood::OnReleaseEvent, &GameGood::OnReleaseEvent);
    return true;
}

// Reports the end of the need with a callback answering false and a final false, where a hit
// passes true for both; a release must not be reported the way a hit is.
bool GameGood::OnReleaseMoment() {
    OnReleaseUpdateZOrder();
    PlaySound(kSoundRelease, false);
    RuntimeInfo::SharedNeedsCollection()->NeedItemEnd(
        static_cast<EGameMissionType>(NeedMission()), [] { return false; }, false);
    return true;
}

void GameGood::OnReleaseEvent(MovementEventType type) {
    if (type != MovementEventType::COMPLETE) return;
    --pending_credit_;
    // A hit that started a credit set the count to 5, so the first completed release brings it to
    // 4 and stops the credit if it is still waiting. Without one the count goes from 0 to -1 and
    // nothing is stopped. The reset to 0 at the end makes each release start afresh.
    if (pending_credit_ == kCreditPending - 1 && lock_node_ && lock_node_->getActionByTag(kCreditActionTag))
        lock_node_->stopActionByTag(kCreditActionTag);
    OnReleaseEvent();
    pending_credit_ = 0;
}

void GameGood::OnReleaseEvent() {
    GoActive();
}

// ---- hit and trigger phases -----------------------------------------------------------------------

bool GameGood::OnHitMoment(bool loop_sound) {
    if (!GameNegativeObject::OnHitMoment()) return false;
    const bool need_met = RuntimeInfo::SharedNeedsCollection()->NeedItemEnd(
        static_cast<EGameMissionType>(NeedMission()), [] { return true; }, true);
    // Only these three goods earn the delayed credit, and only when the hit did not meet a need.
    const bool credits =
        good_type_ == kGoodBall || good_type_ == kGoodWaterPistol || good_type_ == kGoodWindUpMouse;
    // Looking for the tagged action keeps repeated hits from stacking credits: while one is
    // waiting, another hit neither adds a second nor restarts the five seconds. A good without a
    // lock node gets no credit, since the action has nothing to run on.
    if (!need_met && credits && lock_node_ && !lock_node_->getActionByTag(kCreditActionTag)) {
        pending_credit_ = kCreditPending;
        std::shared_ptr<GameObject *> life = this->life();
        engine::Action *credit = engine::Sequence::create(
            {engine::DelayTime::create(kCreditDelay), engine::CallFunc::create([life] {
                 auto *self = static_cast<GameGood *>(*life);
                 if (!self) return;
                 KeepAlive hold(self);
                 RuntimeInfo::SharedEconomyManager()->AddUserProgressForGood(self->good_type_);
                 // The water pistol is also released when its credit is paid.
                 if (self->good_type_ == kGoodWaterPistol) self->OnRelease();
             })});
        credit->setTag(kCreditActionTag);
        lock_node_->runAction(credit);
    }
    PlaySound(kSoundHit, loop_sound);
    return true;
}

// Good-side work comes before the report: the sign frame completes the collision and the end frame
// raises the done event, and only then does the prop hear of it. If the hit did not come from a
// GameLivelyProp, the work is still done and the report is dropped.
void GameGood::OnHitEvent(const std::string &event_name) {
    GameNegativeObject::OnHitEvent(event_name);
    EGamePropOnHitTimeType report;
    switch (FramesEventTbl::SharedFramesEventTbl()->frame_event_id(event_name)) {
        case kFrameHitStart:
            report = kPropOnHitTargetStart;
            break;
        case kFrameHitSign:
            OnCollisionComplete();
            report = kPropOnHitTargetSign;
            break;
        case kFrameHitEnd:
            HandleFsmEvent(kEventGoodDone);
            report = kPropOnHitTargetEnd;
            break;
        default:
            return;
    }
    if (auto *prop = dynamic_cast<GameLivelyProp *>(positive_)) prop->PropOnHitComplete(report);
}

bool GameGood::OnCollision(GamePositiveObject *positive) {
    const bool answer = GameNegativeObject::OnCollision(positive);
    // The hit begins only if the base accepts the collision.
    if (answer) OnHit(positive);
    return answer;
}

bool GameGood::OnTriggerMoment() {
    if (!GameNegativeObject::OnTriggerMoment()) return false;
    PlaySound(kSoundTrigger, true);
    return true;
}

// Stops the hit sound by the same slot that OnHitMoment played it from, which matters for goods
// that loop it.
void GameGood::stopHitEeffect() {
    GameAudioManager::SharedGameAudioManager()->StopEffect(SoundOf(kSoundHit));
}

// ---- the lock -------------------------------------------------------------------------------------

void GameGood::SetLockInfo() {
    if (!good_info_ || !lock_node_) return;
    StaticGood *row = static_good();
    if (!EconomyManager::ShowShopLock(row ? row->shop_item_id() : 0, lock_node_)) GAME_CHECK_FAILED();
}

// True means the touch was used up by the lock, whatever comes of the unlock; UserTouchBegin
// relies on that to go no further.
bool GameGood::CheckGoodLock() {
    if (!IsLockShown()) return false;
    StaticGood *row = static_good();
    const int shop_item = row ? row->shop_item_id() : 0;
    // World position of the node's anchor, passed on as the starting point of the flow, or the
    // origin without a node.
    const engine::Vec2 from = node_ ? node_->convertToWorldSpaceAR(engine::Vec2::ZERO) : engine::Vec2::ZERO;
    std::shared_ptr<GameObject *> life = this->life();
    RuntimeInfo::SharedEconomyManager()->ConsumeEconomyForShop(
        shop_item,
        [life]() {
            auto *self = static_cast<GameGood *>(*life);
            if (self && self->lock_node_) self->lock_node_->setVisible(false);
        },
        nullptr, from);
    // Works the badge out again from the shop item, so it matches the state the request left
    // behind.
    SetLockInfo();
    return true;
}

// Acts only on a badge that is showing and whose economy entry is already unlocked, so it can be
// called repeatedly; a hidden badge is left alone.
void GameGood::RefreshUnlockInfo() {
    if (!good_info_ || !lock_node_ || !lock_node_->isVisible()) return;
    EconomyInfo *economy = UserInfo::SharedUserInfo()->GetEconomyList()->GetEconomyInfo(
        static_cast<EGameEconomyId>(good_info_->GetGoodEconomyId()));
    if (!economy) {
        GAME_CHECK_FAILED();
        return;
    }
    if (!economy->unlocked()) return;
    engine::Node *badge = lock_node_;
    ActionCollection::SharedActionCollection()->FadeOutNode(badge, kUnlockFadeTime,
                                                            engine::CallFunc::create([badge] {
                                                                badge->setVisible(false);
                                                                // The fade leaves the badge transparent, so full
                                                                // opacity is put back once it is hidden; otherwise a
                                                                // later SetLockInfo could show a badge nobody sees.
                                                                badge->setOpacity(255);
                                                            }),
                                                            true);
}
