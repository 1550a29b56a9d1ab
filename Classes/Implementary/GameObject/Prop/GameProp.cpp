/*
 * Binds a prop to its scene node and to its PropInfo, from which the static rows come, and runs
 * its common life: touch gates, target checks, completion, sounds and event handlers. A drag
 * reaches HandleCheckTarget, which collects overlapping targets, hits or triggers each one and
 * passes it to onHitTargetCall; CollisionTargetComplete later marks targets done. Entering the
 * done state fires the completion event, which shows the done sign and checks the room. The target
 * list is built in Ready, so checks made before it find nothing. Row ids start at 1 and the
 * matching enum values at 0.
 */
#include "Implementary/GameObject/Prop/GameProp.h"

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/EconomyInfo.h"
#include "Implementary/Data/Dynamic/PropInfo.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/StaticHandlerProp.h"
#include "Implementary/Data/Static/StaticPropTbl.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Implementary/GameObject/Goods/GameGood.h"
#include "Implementary/GameObject/Monster/GameMonster.h"
#include "Implementary/GameObject/Monster/GameSpineSlotMonster.h"
#include "Implementary/GameObject/Prop/GameCellsProp.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Play/Game/GameContent.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/PlatformInterface.h"
#include "Shared/Tools/ShaderCollection.h"
#include "engine/actions/ActionInstant.h"
#include "engine/anim/Armature.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace {

constexpr int kDoneSignSound = 6;
constexpr int kWardrobeTouchSound = 1;
constexpr float kRockAngle = 7.0f;
constexpr float kRockSwing = 0.1f;
// Distance from the home position at which the window events start or end their glide; its sign
// picks the side.
constexpr float kWindowOffset = 400.0f;
constexpr int kGreyOpacity = 150;
constexpr unsigned char kGreyTone = 120;

PropList *Props() {
    return UserInfo::SharedUserInfo()->GetItemList();
}

// The range test relies on the six cloth types being consecutive in the enum, with both ends
// included.
bool IsWardrobe(int type) {
    return type >= kPropCloth0 && type <= kPropCloth5;
}

void Tint(engine::Node *node, int opacity, unsigned char tone) {
    node->setOpacity(opacity);
    node->setColor(engine::Color3B(tone, tone, tone));
}

}  // namespace

GameProp *GameProp::Create() {
    GameProp *prop = new GameProp();
    prop->autorelease();
    return prop;
}

GameProp::GameProp() {
    object_type_ = kGameObjectProp;
}

GameProp::~GameProp() = default;

// ---- binding ---------------------------------------------------------------------------------------

void GameProp::InitProp(EGamePropType type, engine::ui::Widget *widget, engine::Node *lock_badge,
                        bool record) {
    // The base is bound first because node_, used below, comes from it. This form takes no done
    // sign, so complete_node_ keeps the value it had; while that is null, CheckPropComplete
    // answers false.
    InitPositiveObj(widget, record);
    prop_type_ = type;
    prop_info_ = Props()->item(type);
    if (!prop_info_) GAME_CHECK_FAILED();
    if (node_) node_->stopAllActions();
    lock_node_ = lock_badge;
    if (lock_node_) lock_node_->setLocalZOrder(kBadgeZOrder);
    if (node_ && node_->getParent()) {
        if (engine::Node *fg = node_->getParent()->getChildByName("Image_fg")) fg->setLocalZOrder(100);
    }
    HideFuulfilSign();
}

void GameProp::InitProp(EGamePropType type, engine::Armature *armature, engine::Node *lock_badge,
                        engine::Node *complete_node, engine::ui::Layout *panel, bool record) {
    InitPositiveObj(armature, record);
    prop_type_ = type;
    prop_info_ = Props()->item(type);
    if (prop_info_) {
        // The use order greys and lights the tool through it.
        prop_info_->set_armature(armature);
    } else {
        GAME_CHECK_FAILED();
    }
    // Stops whatever the node was still running, so an old move or pulse cannot go on changing it
    // after the new binding.
    if (node_) node_->stopAllActions();
    complete_node_ = complete_node;
    lock_node_ = lock_badge;
    if (lock_node_) lock_node_->setLocalZOrder(kBadgeZOrder);
    if (complete_node_) {
        complete_node_->setLocalZOrder(kBadgeZOrder);
        // The sign starts hidden, which CheckPropComplete reads as a tool still to be used.
        complete_node_->setVisible(false);
    }
    if (panel) panel->setOpacity(0);
    if (node_ && node_->getParent()) {
        if (engine::Node *fg = node_->getParent()->getChildByName("Image_fg")) fg->setLocalZOrder(100);
    }
    HideFuulfilSign();
}

void GameProp::Sleep() {
    SetVisible(false);
}

// Shows the prop before sending it home, so a prop that was put to sleep away from its place
// reappears at its initial position.
void GameProp::Awake() {
    SetVisible(true);
    GoInitialPos();
}

// Null before binding and after Clear, as are the next two. Callers test the row and fall back to
// a neutral answer such as 0, -1 or false.
StaticProp *GameProp::static_prop() const {
    return prop_info_ ? prop_info_->static_prop() : nullptr;
}

StaticHandlerProp *GameProp::static_handler_prop() const {
    return prop_info_ ? prop_info_->static_handler_prop() : nullptr;
}

StaticDressupProp *GameProp::static_dressup_prop() const {
    return prop_info_ ? prop_info_->static_dressup_prop() : nullptr;
}

int GameProp::sub_type() const {
    const StaticProp *row = static_prop();
    return row ? row->sub_type() : 0;
}

// Looks at the prop row alone. GameLivelyProp overrides this, so the unqualified calls in this
// class follow the override for such a tool.
bool GameProp::ExistFsmEvent(int event_id) const {
    const StaticProp *row = static_prop();
    return row && row->ExistEventId(event_id);
}

// Fires the event whether or not the row lists its id. That is why handlers such as
// event_prop_initial_hide test ExistFsmEvent themselves before they act.
void GameProp::HandleFsmEvent(int event_id) {
    if (fsm_) fsm_->HandleEvent(event_id);
}

// Hook run by HandleCheckTarget after a hit or trigger; subclasses override it to react to the
// target found.
void GameProp::onHitTargetCall(PropTargetInfo * /*target*/) {}

bool GameProp::IsAwakeItemComplete() {
    return true;
}

bool GameProp::IsCurMission(EGameMissionType /*mission*/) {
    return false;
}

// ---- lookups ---------------------------------------------------------------------------------------

GameProp *GameProp::PropOfRowId(int row_id) {
    // Turns a 1-based row id into the 0-based type: id 1 gives type 0 and id kPropTypeCount gives
    // the last one. An id out of range or a prop that is not in the collection trips the check and
    // returns null, so callers still have to test the result.
    GameProp *prop = nullptr;
    if (row_id >= 1 && row_id <= kPropTypeCount) {
        prop = RuntimeInfo::SharedPropCollection()->game_prop(static_cast<EGamePropType>(row_id - 1));
    }
    if (!prop) GAME_CHECK_FAILED();
    return prop;
}

// The same shift by one for monsters, but without the check: a bad id quietly gives null and each
// caller decides whether that is an error.
GameMonster *GameProp::MonsterOfRowId(int row_id) {
    if (row_id < 1 || row_id > kGameMonsterCount) return nullptr;
    return RuntimeInfo::SharedMonsterCollection()->game_monster(static_cast<EGameMonsterType>(row_id - 1));
}

EGameRoleType GameProp::CurrentRoleType() {
    const RoleCollection *roles = RuntimeInfo::SharedRoleCollection();
    const GameRole *role = roles->cur_game_role_;
    if (!role) return kGameRoleNone;
    if (role->role_type() != kGameRoleNone) return role->role_type();
    // A pet not told its type yet is known by its place in the collection.
    for (size_t i = 0; i < roles->game_roles().size(); ++i) {
        if (roles->game_roles()[i] == role) return static_cast<EGameRoleType>(i);
    }
    return kGameRoleNone;
}

bool GameProp::IsCountAll() {
    return CurrentRoleType() == kCountAllRole;
}

// Gate by place in targets_info_: with kCountAllRole as the current pet the whole list counts,
// with others just the first kCountedTargetPositions entries. The order in which InitTargetsInfo
// fills the list therefore decides what is counted.
bool GameProp::CountsByPosition(size_t position) {
    return IsCountAll() || position < static_cast<size_t>(kCountedTargetPositions);
}

// Gate by the target's row id, not its place. The two gates can disagree: an entry with a low id
// far down the list passes this one and fails CountsByPosition. Keep each loop on the gate it uses
// now.
bool GameProp::CountsById(int id) {
    return IsCountAll() || id <= kCountedTargetMaxId;
}

GameMonster *GameProp::monster_widget(EGameMonsterType type) const {
    return RuntimeInfo::SharedMonsterCollection()->game_monster(type);
}

engine::ui::ImageView *GameProp::monster_img(EGameMonsterType type) const {
    GameMonster *monster = monster_widget(type);
    return monster ? monster->image_node() : nullptr;
}

engine::ui::Widget *GameProp::monster_ui(EGameMonsterType type) const {
    GameMonster *monster = monster_widget(type);
    return monster ? monster->widget_node() : nullptr;
}

engine::Armature *GameProp::monster_ani(EGameMonsterType type) const {
    GameMonster *monster = monster_widget(type);
    return monster ? monster->armature() : nullptr;
}

// ---- use order -------------------------------------------------------------------------------------

int GameProp::use_order() const {
    const StaticProp *row = static_prop();
    return row ? row->order() : -1;
}

// Mirrors the value into the PropInfo because the following tool reads it there: CheckPropLock
// compares its own use order with next_open() of the tool before it.
void GameProp::setNextItemOpen(int value) {
    next_item_open_ = value;
    if (prop_info_) prop_info_->set_next_open(value);
}

bool GameProp::getUseOrderifcomplete() {
    // The first tool has no predecessor, and a cleared prop has type -1, so both answer false
    // before a type below the range is looked up. Otherwise prev_prop_info_ is updated as a side
    // effect.
    if (prop_type_ <= kPropComb) return false;
    prev_prop_info_ = Props()->item(static_cast<EGamePropType>(prop_type_ - 1));
    return prev_prop_info_ && prev_prop_info_->used();
}

void GameProp::setusedComplete() {
    if (prop_info_) prop_info_->use();
}

// Turning a tool off also greys its armature, for the types from kPropShower to kPropNailClippers;
// others just get the flag. Turning it on does not undo the grey here, so the tint has to be
// lifted elsewhere.
void GameProp::setPropInitEnable(bool enable) {
    enabled_ = enable;
    if (enable || prop_type_ < kPropShower || prop_type_ > kPropNailClippers || !prop_info_) return;
    if (engine::Armature *armature = prop_info_->armature()) {
        Tint(armature, kGreyOpacity, kGreyTone);
    }
}

void GameProp::setPropCompleteEnable(bool enable) {
    if (!complete_node_) return;
    // Read before the change, because the progress below is credited on the step from hidden to
    // shown. A second call with true finds the sign visible and credits nothing more.
    const bool was_hidden = !complete_node_->isVisible();
    complete_node_->setVisible(enable);
    const bool close_up_tool = prop_type_ >= kPropEyeDrops && prop_type_ <= kPropNailClippers;
    if (close_up_tool && was_hidden && enable) {
        ActionCollection::SharedActionCollection()->DelayTimeFunc(
            node_, kCompleteProgressDelay, SelfCall([](GameProp *self) { self->CreditCompleteProgress(); }));
    }
}

void GameProp::CreditCompleteProgress() {
    RuntimeInfo::SharedEconomyManager()->AddUserProgressForProp(prop_type_);
}

// True while the done sign exists and is still hidden, which means the tool has not been completed
// yet. It turns false once the sign shows, and it is false without a sign too; UserTouchBegin
// relies on this sense.
bool GameProp::CheckPropComplete() const {
    return complete_node_ && !complete_node_->isVisible();
}

// ---- lock badge ------------------------------------------------------------------------------------

bool GameProp::CheckPropLock() {
    // The use order: the first tool, or the one the tool before has opened, may be used.
    if (prop_type_ == kPropComb) {
        enabled_ = true;
    } else if (prop_type_ > kPropComb) {
        PropInfo *before = Props()->item(static_cast<EGamePropType>(prop_type_ - 1));
        // Compares the opening stored by the tool before with this tool's place in the order. If
        // that tool stored 3 and this row's order is 3, this one becomes usable; with 4 it stays
        // as it was. Nothing here sets enabled_ back to false.
        if (before && use_order() == before->next_open()) enabled_ = true;
    }
    // From here on the result is about the shop badge: false means no visible badge and the touch
    // may go on, true means a purchase was started and the touch is used up.
    if (!lock_node_) return false;
    if (!lock_node_->isVisible()) return false;
    const StaticProp *row = static_prop();
    const int shop_item = row ? row->shop_item_id() : 0;
    engine::Vec2 from = node_ ? node_->convertToWorldSpace(engine::Vec2::ZERO) : engine::Vec2::ZERO;
    // The shop calls back later, when the prop may be gone. The callbacks hold the shared life
    // handle instead of this and test the pointer inside it before they touch a member.
    std::shared_ptr<GameObject *> life = this->life();
    RuntimeInfo::SharedEconomyManager()->ConsumeEconomyForShop(
        shop_item,
        [life]() {
            auto *self = static_cast<GameProp *>(*life);
            if (self && self->lock_node_) self->lock_node_->setVisible(false);
        },
        [life]() {
            auto *self = static_cast<GameProp *>(*life);
            if (self) self->SetLockInfo();
        },
        from);
    // Returned without waiting for the purchase, so this touch is refused even if it succeeds. The
    // next touch finds the badge hidden and passes.
    return true;
}

// Shows or hides the badge by the row's shop item, with 0 standing in when there is no row. It is
// called on Active and again by the second purchase callback.
void GameProp::SetLockInfo() {
    if (!prop_info_ || !lock_node_) return;
    const StaticProp *row = static_prop();
    if (!EconomyManager::ShowShopLock(row ? row->shop_item_id() : 0, lock_node_)) GAME_CHECK_FAILED();
}

void GameProp::RefreshUnlockInfo() {
    if (!lock_node_ || !lock_node_->isVisible() || !prop_info_) return;
    EconomyInfo *economy = UserInfo::SharedUserInfo()->GetEconomyList()->GetEconomyInfo(
        static_cast<EGameEconomyId>(prop_info_->GetPropEconomyId()));
    // The badge goes once the economy entry reports itself unlocked; with no entry or a locked one
    // it stays as it is.
    if (!economy || !economy->unlocked()) return;
    engine::Node *badge = lock_node_;
    ActionCollection::SharedActionCollection()->FadeOutNode(badge, 0.2f, SelfCall([](GameProp *self) {
                                                                if (!self->lock_node_) return;
                                                                self->lock_node_->setVisible(false);
                                                                // The fade leaves the badge transparent. Full
                                                                // opacity is restored after hiding it, so that a
                                                                // later setVisible(true) shows it again.
                                                                self->lock_node_->setOpacity(255);
                                                            }),
                                                            false);
}

// ---- gates -----------------------------------------------------------------------------------------

bool GameProp::IsConditionPropComplete() {
    const StaticProp *row = static_prop();
    if (!row || !row->ExistEventId(kEventConditionProp)) return true;
    // Parameter 1 of the event is the row id of the prop that has to be finished first. A row
    // without the event, or an id that finds no prop, does not hold this prop back.
    GameProp *condition = PropOfRowId(row->GetEventParm(kEventConditionProp, 1));
    if (!condition) return true;
    if (condition->IsClearMonsterComplete()) return true;
    // The tool to use first hops; this one waits for the hop before it may be touched again.
    Lock();
    // The hop's final callback is what releases the Lock taken above. A new exit between the two,
    // or a hop without its callback, would leave this prop locked.
    ActionCollection::SharedActionCollection()->JeteNode2Angle(
        condition->node(), false, 0.0f, true, SelfCall([](GameProp *self) { self->UnLock(); }));
    return false;
}

// A monster named by the row holds the prop back while it is awake and either active or triggered.
// A sleeping one never blocks, and neither does one that cannot be found, though that trips the
// check.
bool GameProp::CheckBlocked() const {
    const StaticProp *row = static_prop();
    if (!row || !row->ExistEventId(kEventBlockedBy)) return false;
    GameMonster *monster = MonsterOfRowId(row->GetEventParm(kEventBlockedBy, 1));
    if (!monster) {
        GAME_CHECK_FAILED();
        return false;
    }
    if (monster->is_sleep()) return false;
    return monster->IsOnActive() || monster->IsOnTrigger();
}

// The gates run in a fixed order. CheckPropLock comes before the enabled_ test because it may set
// enabled_ for a tool whose turn has come; swapped, the first touch on a newly opened tool would
// be refused. A disabled or already completed tool rocks to show the refusal, while a visible
// badge opens the purchase instead.
bool GameProp::UserTouchBegin(int touch_id, const engine::Vec2 &location, int order_check) {
    FrameMenuView *frame = FrameMenu();
    if (frame && frame->menu_open_) frame->MenuClose();
    if (CheckPropLock()) return false;
    if (!enabled_) {
        RockSelf(false);
        return false;
    }
    if (IsWardrobe(prop_type_)) GameAudioManager::SharedGameAudioManager()->PlayEffect(kWardrobeTouchSound);
    // With -1 the done sign is checked too, so a tool whose sign already shows is refused. The
    // towel is exempt and may be used again; it just refreshes prev_prop_info_. Any other value
    // skips this step.
    if (order_check == -1) {
        if (prop_type_ == kPropTowel) {
            prev_prop_info_ = Props()->item(static_cast<EGamePropType>(prop_type_ - 1));
        } else if (!CheckPropComplete()) {
            RockSelf(false);
            return false;
        }
    }
    if (!IsConditionPropComplete() || !ExistFsmEvent(kEventTouchBegin)) return false;
    // The base starts the touch, so everything that can refuse it stands above. The current prop
    // and the need are set after it, and then just if the prop is really under control.
    if (!GamePositiveObject::UserTouchBegin(touch_id, location)) return false;
    if (IsOnControl()) {
        RuntimeInfo::SharedPropCollection()->cur_game_prop_ = this;
        bool keep_tips = false;
        NeedsCollection *needs = RuntimeInfo::SharedNeedsCollection();
        if (ExistFsmEvent(kEventSelectSkin)) {
            // For a tool with skins the tips stay when the current need is already one of its
            // missions; in other cases keep_tips is false.
            keep_tips = ExistMission(static_cast<EGameMissionType>(needs->cur_need()));
        }
        needs->NeedItemStart(static_cast<EGameMissionType>(MissionOf(0)), keep_tips);
    }
    return true;
}

void GameProp::RockSelf(bool stop_others) {
    ActionCollection::SharedActionCollection()->RockNode(node_, kRockAngle, false, kRockSwing, stop_others);
}

bool GameProp::UserTouchMove(int touch_id, const engine::Vec2 &location) {
    return ExistFsmEvent(kEventTouchMove) && GamePositiveObject::UserTouchMove(touch_id, location);
}

bool GameProp::UserTouchEnd(int touch_id, const engine::Vec2 &location) {
    return ExistFsmEvent(kEventTouchEnd) && GamePositiveObject::UserTouchEnd(touch_id, location);
}

bool GameProp::UserTouchCancelled(int touch_id, const engine::Vec2 &location) {
    // Tied to the touch-begin event, not the touch-end one: a row that lets a touch begin must
    // also let it be cancelled, even if it does not handle a normal end.
    return ExistFsmEvent(kEventTouchBegin) && GamePositiveObject::UserTouchCancelled(touch_id, location);
}

// ---- targets ---------------------------------------------------------------------------------------

void GameProp::InitTargetsInfo() {
    // Rebuilt from the row with monsters first and goods after them, which matters to
    // CountsByPosition. All hit and done marks, and targets added during play, are lost here.
    targets_info_.clear();
    const StaticProp *row = static_prop();
    if (!row) return;
    std::vector<int> ids;
    row->GetTargets(kGameObjectMonster, ids);
    for (int id : ids) targets_info_.emplace_back(kGameObjectMonster, id);
    ids.clear();
    row->GetTargets(kGameObjectGood, ids);
    for (int id : ids) targets_info_.emplace_back(kGameObjectGood, id);
}

void GameProp::ClearTargetsInfo() {
    targets_info_.clear();
}

// Clears the marks of counted entries and leaves those beyond the counted positions as they are.
void GameProp::ResetTargetsInfo() {
    for (size_t i = 0; i < targets_info_.size(); ++i) {
        if (CountsByPosition(i)) targets_info_[i].Reset();
    }
}

// Searches the whole list, unlike GetTargetInfo, which passes over entries at uncounted positions.
// The pointer goes into the vector, so adding, removing or rebuilding targets makes it invalid; do
// not keep it across a hit.
PropTargetInfo *GameProp::FindTargetInfo(EGameObjectType type, int id) {
    for (PropTargetInfo &target : targets_info_) {
        if (target.type == type && target.id == id) return &target;
    }
    return nullptr;
}

PropTargetInfo *GameProp::GetTargetInfo(EGameObjectType type, int id) {
    for (size_t i = 0; i < targets_info_.size(); ++i) {
        if (!CountsByPosition(i)) continue;
        if (targets_info_[i].type == type && targets_info_[i].id == id) return &targets_info_[i];
    }
    return nullptr;
}

void GameProp::ResetTargetInfo(EGameObjectType type, int id) {
    if (PropTargetInfo *target = GetTargetInfo(type, id)) target->Reset();
}

bool GameProp::AddTargetInfo(EGameObjectType type, int id) {
    // Uses the ungated search, so an entry at an uncounted position also blocks a duplicate.
    if (FindTargetInfo(type, id)) return false;
    targets_info_.emplace_back(type, id);
    return true;
}

bool GameProp::RemoveTargetInfo(EGameObjectType type, int id) {
    for (size_t i = 0; i < targets_info_.size(); ++i) {
        if (!CountsByPosition(i)) continue;
        if (targets_info_[i].type == type && targets_info_[i].id == id) {
            // Erasing moves later entries forward, so one that stood just beyond the counted
            // positions can begin to count. The method returns at once, so the loop does not go on
            // with shifted indexes.
            targets_info_.erase(targets_info_.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

// Marks and collects the targets the prop overlaps at this moment. How many come back, and whether
// a target can come back on the next frame, depends on the tool: see the switch. A blocked prop
// finds nothing.
void GameProp::CheckTarget(std::vector<PropTargetInfo *> &hits) {
    if (CheckBlocked()) return;
    for (PropTargetInfo &target : targets_info_) {
        if (!CountsById(target.id)) continue;
        if (target.hit && target.done) continue;
        GameObject *object = nullptr;
        if (target.type == kGameObjectMonster) {
            GameMonster *monster = MonsterOfRowId(target.id);
            if (!monster) {
                GAME_CHECK_FAILED();
                continue;
            }
            if (!monster->IsMonsterCanCollision(this)) continue;
            object = monster;
        } else {
            object = target.id >= 1 ? RuntimeInfo::SharedGoodCollection()->game_good(
                                          static_cast<EGameGoodType>(target.id - 1))
                                    : nullptr;
            if (!object) {
                GAME_CHECK_FAILED();
                continue;
            }
        }
        // The last filter is a plain rectangle overlap in world space. GetObjAreaInWorld is
        // virtual, so a tool can hit with a smaller area than its picture.
        if (!GetObjAreaInWorld().intersectsRect(object->GetObjAreaInWorld())) continue;
        switch (prop_type_) {
            case kPropBathPuff:
                // Every overlapping target, each again once its hit mark is cleared.
                if (target.hit) continue;
                target.hit = true;
                target.done = false;
                hits.push_back(&target);
                continue;
            case kPropShower2:
                // Collects each overlapping target, but marks it done at once, so it is reported
                // one time until its marks are reset.
                if (target.done) continue;
                target.hit = true;
                target.done = true;
                hits.push_back(&target);
                continue;
            case kPropBodyWash:
                // One target per check: it is marked done and the search ends, so with two
                // overlapping targets the first is found now and the second on the next check.
                target.hit = true;
                target.done = true;
                hits.push_back(&target);
                return;
            default:
                // Sets the hit mark but not done, then stops. As long as the target stays undone
                // and overlaps, it is found again on each check and keeps later entries from being
                // reached.
                target.hit = true;
                hits.push_back(&target);
                return;
        }
    }
}

void GameProp::HandleCheckTarget() {
    // Runs every frame of a drag: the lists reuse the room the last check left (a check started
    // from inside a hit finds them taken and makes its own).
    std::vector<PropTargetInfo *> hits;
    hits.swap(check_hits_);
    hits.clear();
    CheckTarget(hits);
    // By kind and id: a hit may change the list under the pointers.
    std::vector<PropTargetInfo> found;
    found.swap(check_found_);
    found.clear();
    // Copies the entries before any of them is handled, since the first hit may already move or
    // remove the rest. Each is then looked up again, and one that is no longer in the list is
    // skipped.
    for (const PropTargetInfo *hit : hits) found.push_back(*hit);
    for (const PropTargetInfo &hit : found) {
        PropTargetInfo *target = FindTargetInfo(hit.type, hit.id);
        if (target) HandleCheckTarget(target);
    }
    hits.clear();
    check_hits_.swap(hits);
    found.clear();
    check_found_.swap(found);
}

void GameProp::HandleCheckTarget(PropTargetInfo *target) {
    if (!target) return;
    // The hit event wins when a row has both ids; the trigger event is used just without it. With
    // neither, the target stays marked by CheckTarget but nothing is called.
    const bool hit = ExistFsmEvent(kEventCheckOnHit);
    if (!hit && !ExistFsmEvent(kEventCheckOnTrigger)) return;
    GameMonster *monster = target->type == kGameObjectMonster ? MonsterOfRowId(target->id) : nullptr;
    if (!monster) GAME_CHECK_FAILED();
    // Kind and id are copied before the call because OnHit or OnTrigger may change targets_info_,
    // and the entry has to be found again afterwards.
    const PropTargetInfo entry = *target;
    if (hit) {
        OnHit(monster);
    } else {
        OnTrigger(monster);
    }
    PropTargetInfo *still = FindTargetInfo(entry.type, entry.id);
    onHitTargetCall(still ? still : target);
}

void GameProp::CollisionTargetComplete(GameNegativeObject *negative) {
    GamePositiveObject::CollisionTargetComplete(negative);
    auto *monster = dynamic_cast<GameMonster *>(negative);
    if (!monster) return;
    // Monster types count from 0 and target ids from 1, so type 8 is looked up as id 9. The target
    // is marked done when the monster itself reports its logic complete for this prop, not by the
    // hit alone.
    PropTargetInfo *target = GetTargetInfo(kGameObjectMonster, monster->monster_type() + 1);
    if (target && monster->IsMonsterLogicComplete(this)) {
        // The body stays to do while the body wash is held.
        const bool body_held =
            monster->monster_type() + 1 == 9 && ScreenManager::SharedSceneManager()->touch_prop_mark_ == 2;
        if (!body_held) target->done = true;
    }
    // Called for any monster, even if it is no target, so that the tip can move on to the next
    // target still open.
    EnterMonsterCountTips();
}

// Asks the monsters and goods for their present state and ignores the done marks. An empty list is
// complete, and a target that cannot be found is skipped after the check, so it does not hold
// completion back.
bool GameProp::IsClearMonsterComplete() {
    for (size_t i = 0; i < targets_info_.size(); ++i) {
        if (!CountsByPosition(i)) continue;
        const PropTargetInfo &target = targets_info_[i];
        if (target.type == kGameObjectMonster) {
            GameMonster *monster = MonsterOfRowId(target.id);
            if (!monster) {
                GAME_CHECK_FAILED();
                continue;
            }
            if (!monster->IsMonsterStateComplete(this)) return false;
        } else {
            GameGood *good = target.id >= 1 ? RuntimeInfo::SharedGoodCollection()->game_good(
                                                  static_cast<EGameGoodType>(target.id - 1))
                                            : nullptr;
            if (!good) {
                GAME_CHECK_FAILED();
                continue;
            }
            if (!good->IsGoodClear(this)) return false;
        }
    }
    return true;
}

// The counterpart that reads just the done marks of the counted positions. It can differ from
// IsClearMonsterComplete when a target's own state and its mark do not agree.
bool GameProp::IsTargetsAllClear() const {
    for (size_t i = 0; i < targets_info_.size(); ++i) {
        if (CountsByPosition(i) && !targets_info_[i].done) return false;
    }
    return true;
}

bool GameProp::IsSlotTargetAllClear() const {
    for (const PropTargetInfo &target : targets_info_) {
        if (target.type != kGameObjectMonster) continue;
        auto *slot = dynamic_cast<GameSpineSlotMonster *>(MonsterOfRowId(target.id));
        if (!slot) {
            GAME_CHECK_FAILED();
            return false;
        }
        // A sleeping slot needs no work and counts as clear. There is no position or id gate here,
        // and a monster target that is not a slot makes the answer false.
        if (!slot->is_sleep() && !target.done) return false;
    }
    return true;
}

void GameProp::ResetSlotTarget(bool flag) {
    // Has to come first: the loop below marks sleeping slots as done, and a later reset would wipe
    // those marks.
    ResetTargetsInfo();
    const int kind = sub_type();
    for (PropTargetInfo &target : targets_info_) {
        if (target.type != kGameObjectMonster || !CountsById(target.id)) continue;
        GameMonster *monster = MonsterOfRowId(target.id);
        if (!monster) {
            GAME_CHECK_FAILED();
            continue;
        }
        // Most care-tool targets are dirt and pests, not slots: only slots have anything to reset.
        auto *slot = dynamic_cast<GameSpineSlotMonster *>(monster);
        if (!slot) continue;
        // Applied before is_sleep() is read, so the done mark below follows the slot's state for
        // the current pet.
        slot->HandleActiveByAssignedRole();
        if (kind == kPropSubTypeLively) {
            if (slot->is_sleep()) target.done = true;
            slot->Disappear(flag ? 1 : 0);
        } else if (kind == kPropSubTypeCells) {
            if (auto *cells = dynamic_cast<GameCellsProp *>(this)) {
                cells->DressDown();
                cells->DressupDefault();
            }
        }
    }
}

// Adds to the caller's numbers without clearing them, so pass a fresh info. Three plain lively
// monsters with one done add 1 to cleared and 3 to total. A monster with the trigger-props event
// adds nothing if this prop can trigger it; otherwise it sets refused, and adds 1 to both numbers
// if it can show tips.
void GameProp::GetTargetCountInfo(PropTargetCountInfo &info) {
    for (const PropTargetInfo &target : targets_info_) {
        if (target.type != kGameObjectMonster || !CountsById(target.id)) continue;
        GameMonster *monster = MonsterOfRowId(target.id);
        if (!monster || !monster->cast_lively_monster()) continue;
        if (!monster->ExistFsmEvent(GameMonster::kEventTriggerProps)) {
            if (target.done) ++info.cleared;
            ++info.total;
            continue;
        }
        if (monster->IsPropCanTriggerMonster(this)) continue;
        info.refused = true;
        if (monster->IsMonsterCanTips(this)) {
            ++info.cleared;
            ++info.total;
        }
    }
}

bool GameProp::IsOneTargetClear() {
    for (size_t i = 0; i < targets_info_.size(); ++i) {
        if (!CountsByPosition(i)) continue;
        const PropTargetInfo &target = targets_info_[i];
        if (target.type == kGameObjectMonster) {
            GameMonster *monster = MonsterOfRowId(target.id);
            // Monsters with the trigger-props event are left out, so they cannot stand for
            // progress made with this prop.
            if (monster && !monster->is_node_null() &&
                !monster->ExistFsmEvent(GameMonster::kEventTriggerProps) &&
                monster->IsMonsterStateComplete(this)) {
                return true;
            }
        } else {
            GameGood *good = target.id >= 1 ? RuntimeInfo::SharedGoodCollection()->game_good(
                                                  static_cast<EGameGoodType>(target.id - 1))
                                            : nullptr;
            if (good && !good->is_node_null() && good->IsGoodClear(this)) return true;
        }
    }
    return false;
}

bool GameProp::IsOnlyOneTargetClear() {
    int count = 0;
    for (size_t i = 0; i < targets_info_.size(); ++i) {
        if (!CountsByPosition(i)) continue;
        const PropTargetInfo &target = targets_info_[i];
        if (target.type == kGameObjectMonster) {
            GameMonster *monster = MonsterOfRowId(target.id);
            if (monster && !monster->is_node_null() &&
                !monster->ExistFsmEvent(GameMonster::kEventTriggerProps) &&
                monster->IsMonsterStateComplete(this)) {
                ++count;
            }
        } else {
            GameGood *good = target.id >= 1 ? RuntimeInfo::SharedGoodCollection()->game_good(
                                                  static_cast<EGameGoodType>(target.id - 1))
                                            : nullptr;
            if (good && !good->is_node_null() && good->IsGoodClear(this)) ++count;
        }
    }
    // Counts through the whole list instead of stopping at the first clear target: none or two
    // clear targets both give false, and just one gives true.
    return count == 1;
}

bool GameProp::shower_monster_compare(const std::string & /*name*/) const {
    return false;
}

bool GameProp::ExistMission(EGameMissionType mission) const {
    const StaticProp *row = static_prop();
    // No need is no mission, whatever a take-off skin's 0 says.
    if (!row || mission < 0) return false;
    for (int id : row->mission_ids()) {
        // The row stores missions shifted by one: mission 2 is matched by a stored 3.
        if (id == mission + 1) return true;
    }
    return false;
}

int GameProp::MissionOf(int index) const {
    const StaticProp *row = static_prop();
    if (!row || index < 0 || static_cast<size_t>(index) >= row->mission_ids().size()) {
        GAME_CHECK_FAILED();
        return -1;
    }
    // Shifts back to the 0-based mission: a stored 3 gives 2, and a stored 0 gives -1, the same
    // value as a bad index, though without tripping the check.
    return row->mission_ids()[static_cast<size_t>(index)] - 1;
}

void GameProp::SetPropTargetsDisplay(bool show) {
    if (sub_type() != kPropSubTypeCells) return;
    auto *cells = dynamic_cast<GameCellsProp *>(this);
    if (!cells) return;
    for (size_t i = 0; i < targets_info_.size(); ++i) {
        if (!CountsByPosition(i) || targets_info_[i].type != kGameObjectMonster) continue;
        // The target itself is not used. Each counted monster entry repeats the same dressing
        // call, and a prop without such an entry is neither dressed nor undressed.
        if (show) {
            cells->DressUp(cells->cur_index(), false);
        } else {
            cells->DressDown();
        }
    }
}

// ---- done sign and tips ----------------------------------------------------------------------------

engine::ui::ImageView *GameProp::GetFulfilSign(engine::Node *node) {
    // The sign is not below the prop's node but beside it, under the same parent. The names must
    // match the layout exactly, spelling included; any missing step gives null and the callers
    // then do nothing.
    if (!node || !node->getParent()) return nullptr;
    engine::Node *fulfil = node->getParent()->getChildByName("Image_fufil");
    if (!fulfil) return nullptr;
    return fulfil->getChildByName<engine::ui::ImageView *>("Image_right");
}

engine::ui::ImageView *GameProp::GetFulfilSign() const {
    return GetFulfilSign(node_);
}

void GameProp::HideFuulfilSign() {
    if (engine::ui::ImageView *sign = GetFulfilSign()) sign->setVisible(false);
}

void GameProp::ShowFulfilSign() {
    engine::ui::ImageView *sign = GetFulfilSign();
    if (!sign) return;
    sign->setVisible(true);
    sign->setLocalZOrder(kTopZOrder);
    EffectFulfilSign();
}

void GameProp::EffectFulfilSign() {
    engine::ui::ImageView *sign = GetFulfilSign();
    if (!sign) return;
    // Stopping the old pulse and setting the scale first gives a repeated call the same starting
    // size instead of one left halfway.
    sign->stopAllActions();
    sign->setScale(0.8f);
    ActionCollection::SharedActionCollection()->PulseNode(sign, 1.2f, 1.0f, 0.4f, false, false, nullptr);
    GameAudioManager::SharedGameAudioManager()->PlayEffect(kDoneSignSound);
}

void GameProp::EnterMonsterCountTips() {
    if (!ExistFsmEvent(kEventCountTips)) return;
    for (const PropTargetInfo &target : targets_info_) {
        if (target.type != kGameObjectMonster || !CountsById(target.id) || target.done) continue;
        GameMonster *monster = MonsterOfRowId(target.id);
        if (!monster) continue;
        auto *slot = dynamic_cast<GameSpineSlotMonster *>(monster);
        // A slot that already shows its selected attachment needs no pointer, so the search goes
        // on to the next target.
        if (slot && slot->IsAttachmentSelect() && slot->IsAppear()) continue;
        GameContent *content =
            ViewManager::SharedLayoutManager()->logic_cast<GameContent>(GameContent::kViewId);
        if (!content) {
            GAME_CHECK_FAILED();
            return;
        }
        content->EnterPropClickTips(monster->GetWorldPos());
        // One tip at a time, at the first open target in list order. If none is left, the method
        // ends without touching a tip already on screen; ExitMonsterCountTips removes that.
        return;
    }
}

void GameProp::ExitMonsterCountTips() {
    if (!ExistFsmEvent(kEventCountTips)) return;
    GameContent *content = ViewManager::SharedLayoutManager()->logic_cast<GameContent>(GameContent::kViewId);
    if (!content) {
        GAME_CHECK_FAILED();
        return;
    }
    content->ExitPropClickTips();
}

void GameProp::OnTouchUpdateZOrder() {
    GoZOrder(kTopZOrder);
    // Z order sorts children of one parent, so raising the node alone would leave it under
    // neighbouring panels; its parent is raised as well. OnReleaseUpdateZOrder undoes both and
    // sets the parent to 0.
    if (node_ && node_->getParent()) node_->getParent()->setLocalZOrder(kTopZOrder);
    GameMenu *menu = ViewManager::SharedLayoutManager()->logic_cast<GameMenu>(GameMenu::kViewId);
    if (menu) {
        menu->ItemOnTouch();
    } else {
        GAME_CHECK_FAILED();
    }
}

void GameProp::OnReleaseUpdateZOrder() {
    GoInitialZOrder();
    if (node_ && node_->getParent()) node_->getParent()->setLocalZOrder(0);
    GameMenu *menu = ViewManager::SharedLayoutManager()->logic_cast<GameMenu>(GameMenu::kViewId);
    if (menu) {
        menu->ItemOnRelease();
    } else {
        GAME_CHECK_FAILED();
    }
}

// LockProp and UnlockProp change the look of the prop named by parameter 1 of this event, not of
// the prop they are called on. Without the event or without that prop's node they do nothing.
engine::Node *GameProp::LinkedPropNode() const {
    const StaticProp *row = static_prop();
    if (!row || !row->ExistEventId(kEventLinkedProp)) return nullptr;
    GameProp *linked = PropOfRowId(row->GetEventParm(kEventLinkedProp, 1));
    return linked ? linked->node() : nullptr;
}

void GameProp::LockProp() {
    if (engine::Node *node = LinkedPropNode())
        ShaderCollection::SharedShaderCollection()->SetGreyShader(node);
}

void GameProp::UnlockProp() {
    if (engine::Node *node = LinkedPropNode())
        ShaderCollection::SharedShaderCollection()->SetSpriteShader(node);
}

// ---- lifecycle -------------------------------------------------------------------------------------

void GameProp::CopyFrom(GameObject *other) {
    GamePositiveObject::CopyFrom(other);
    auto *prop = dynamic_cast<GameProp *>(other);
    if (!prop || prop == this) return;
    // The copy shares the PropInfo with its source, so changes made through it are seen by both.
    // Targets, badge and done sign are not taken over here.
    prop_type_ = prop->prop_type_;
    prop_info_ = prop->prop_info_;
}

// Puts the prop back to its starting state: the info is reset, the targets are read again from the
// row and the done sign is hidden.
void GameProp::Ready() {
    GamePositiveObject::Ready();
    if (prop_info_) prop_info_->Reset();
    InitTargetsInfo();
    HideFuulfilSign();
}

void GameProp::Active() {
    GamePositiveObject::Active();
    HandleFsmEvent(kEventAniOnTouch);
    // Fired on each activation, but its handler hides the prop just when the state before was
    // ready, so a prop that becomes active again after use stays visible.
    HandleFsmEvent(kEventInitialHide);
    SetLockInfo();
}

void GameProp::Clear() {
    // Keeps the object alive until the end of the method, because the fields below are still
    // written after the base has let go of its things.
    KeepAlive hold(this);
    GamePositiveObject::Clear();
    // The PropInfo belongs to the user's item list and outlives this binding. Left in place, its
    // armature pointer would later be tinted by setPropInitEnable after the node is gone.
    if (prop_info_) prop_info_->set_armature(nullptr);
    prop_type_ = static_cast<EGamePropType>(-1);
    prop_info_ = nullptr;
    prev_prop_info_ = nullptr;
    // The layout that owned these goes with the menu.
    lock_node_ = nullptr;
    complete_node_ = nullptr;
}

// ---- moments ---------------------------------------------------------------------------------------

int GameProp::SoundOf(int slot) const {
    const StaticProp *row = static_prop();
    if (!row || slot < 0 || static_cast<size_t>(slot) >= row->sound_ids().size()) return kAudioNone;
    return row->sound_ids()[static_cast<size_t>(slot)];
}

void GameProp::PlaySound(int slot, bool remember) const {
    GameAudioManager::SharedGameAudioManager()->PlayEffect(SoundOf(slot), remember);
}

bool GameProp::OnTouchMoment() {
    // If the base refuses the moment, nothing below may run: the other props would be locked
    // without a release to follow.
    if (!GamePositiveObject::OnTouchMoment()) return false;
    PlaySound(0, true);
    OnTouchUpdateZOrder();
    OnTouchShowTips();
    EnterMonsterCountTips();
    // Locks the props for the time of this touch. Both OnReleaseEvent forms unlock them again, so
    // each path out of a touch has to end in a release event.
    RuntimeInfo::SharedPropCollection()->LockProps(prop_type_);
    return true;
}

bool GameProp::OnHitMoment() {
    if (!GamePositiveObject::OnHitMoment()) return false;
    GameAudioManager::SharedGameAudioManager()->PlayEffectAutoSaveLoop(SoundOf(1));
    return true;
}

bool GameProp::OnTriggerMoment() {
    if (!GamePositiveObject::OnTriggerMoment()) return false;
    PlaySound(2, false);
    return true;
}

bool GameProp::OnReleaseMoment() {
    if (!GamePositiveObject::OnReleaseMoment()) return false;
    GameAudioManager *audio = GameAudioManager::SharedGameAudioManager();
    // Silences loops left over from touch, hit and trigger before the release sound starts. Slot 3
    // is not in the loop because it is played next.
    for (int slot = 0; slot < 3; ++slot) {
        const int sound = SoundOf(slot);
        if (audio->IsEffectLoop(sound)) audio->StopLoopEffect(sound);
    }
    PlaySound(3, false);
    OnReleaseUpdateZOrder();
    OnReleaseHideTips();
    ExitMonsterCountTips();
    // Locked while the release animation plays; the release event unlocks.
    Lock();
    return true;
}

void GameProp::OnReleaseEvent(engine::MovementEventType type) {
    GamePositiveObject::OnReleaseEvent(type);
    // The animated form waits for COMPLETE; unlocking on an earlier movement event would let
    // another prop be picked up while this one is still on its way. The form without an argument
    // unlocks at once.
    if (type == engine::MovementEventType::COMPLETE) RuntimeInfo::SharedPropCollection()->UnLockProps();
}

void GameProp::OnReleaseEvent() {
    GamePositiveObject::OnReleaseEvent();
    RuntimeInfo::SharedPropCollection()->UnLockProps();
}

// ---- events ----------------------------------------------------------------------------------------

void GameProp::register_fsm() {
    // Remembered before the base call, which may create the machine. The events are added just
    // when it is new, so calling this again does not register them twice.
    const bool had_machine = fsm_ != nullptr;
    GamePositiveObject::register_fsm();
    if (had_machine || !fsm_) return;
    StateInfo &events = fsm_->state_info();
    // A pointer to a virtual method still dispatches on the object, so for GameLivelyProp this
    // event runs its own override of the completion logic.
    events.AddEventInfo(kEventPropComplete, this, &GameProp::event_prop_complete_logic);
    events.AddEventInfo(kEventMenuComplete, this, &GameProp::event_menu_complete_logic);
    events.AddEventInfo(kEventRoomComplete, this, &GameProp::event_room_complete_logic);
    events.AddEventInfo(kEventConditionProp, this, &GameProp::event_condition_prop);
    events.AddEventInfo(kEventLinkProp, this, &GameProp::event_link_prop);
    events.AddEventInfo(kEventAniOnTouch, this, &GameProp::event_prop_ani_on_touch);
    events.AddEventInfo(kEventEnterWindow, this, &GameProp::event_prop_enter_window);
    events.AddEventInfo(kEventExitWindow, this, &GameProp::event_prop_exit_window);
    events.AddEventInfo(kEventInitialHide, this, &GameProp::event_prop_initial_hide);
}

void GameProp::state_done_enter(BaseState *state) {
    GamePositiveObject::state_done_enter(state);
    HandleFsmEvent(kEventPropComplete);
}

void GameProp::event_prop_complete_logic(int /*event_id*/) {
    // Reaching the done state is not enough: one use may leave targets open. The sign and the room
    // check wait until the last counted target is clear.
    if (!IsClearMonsterComplete()) return;
    ShowFulfilSign();
    ActionCollection::SharedActionCollection()->DelayTimeFunc(
        node_, kRoomCheckDelay, SelfCall([](GameProp *self) { self->CheckRoomComplete(); }));
}

void GameProp::CheckRoomComplete() {
    RuntimeInfo::SharedRuntimeInfo()->CheckRoomCompleteLogic();
}

void GameProp::event_menu_complete_logic(int /*event_id*/) {}

void GameProp::event_room_complete_logic(int /*event_id*/) {}

void GameProp::event_condition_prop(int /*event_id*/) {
    ExistFsmEvent(kEventConditionProp);
}

void GameProp::event_link_prop(int /*event_id*/) {
    ExistFsmEvent(kEventLinkProp);
}

void GameProp::event_prop_ani_on_touch(int /*event_id*/) {
    const StaticProp *row = static_prop();
    if (!row || !row->ExistEventId(kEventAniOnTouch)) return;
    // Parameter 1 is an id in the string table; the text found there is what the touch listener is
    // registered with.
    const GameString *text =
        GameStringTbl::SharedGameStringTbl()->game_string(row->GetEventParm(kEventAniOnTouch, 1));
    if (!text) {
        GAME_CHECK_FAILED();
        return;
    }
    RegisterTouchListener(text->text());
}

void GameProp::event_prop_enter_window(int /*event_id*/) {
    if (!ExistFsmEvent(kEventEnterWindow) || !node_) return;
    const engine::GLView *view = engine::Director::getInstance()->getOpenGLView();
    const float middle = view ? view->getDesignResolutionSize().width / 2.0f : 0.0f;
    // The side is taken from where the prop stands now, so it must be read before GoPos moves it.
    // With a design width of 1000 the middle is 500: a prop at x 300 comes in from 400 to the left
    // of its home, one at 700 from 400 to the right. Without a view the middle is 0.
    const float offset = GetWorldPosAR().x < middle ? -kWindowOffset : kWindowOffset;
    SetVisible(true);
    const engine::Vec2 outside = initial_pos_ + engine::Vec2(offset, 0.0f);
    GoPos(outside);
    ActionCollection::SharedActionCollection()->NodeIn(node_, outside, initial_pos_, 0.5f);
}

void GameProp::event_prop_exit_window(int /*event_id*/) {
    if (!ExistFsmEvent(kEventExitWindow) || !node_) return;
    const engine::GLView *view = engine::Director::getInstance()->getOpenGLView();
    const float middle = view ? view->getDesignResolutionSize().width / 2.0f : 0.0f;
    const float offset = GetWorldPosAR().x < middle ? -kWindowOffset : kWindowOffset;
    // The end point is measured from the home position, even if the prop stands elsewhere when it
    // leaves; its present place decides just the side.
    ActionCollection::SharedActionCollection()->NodeOut(node_, initial_pos_ + engine::Vec2(offset, 0.0f));
}

void GameProp::event_prop_initial_hide(int /*event_id*/) {
    if (!ExistFsmEvent(kEventInitialHide) || !fsm_) return;
    // The previous state separates the first activation from later ones.
    if (fsm_->previous_state_id() == kStateReady) SetVisible(false);
}

engine::CallFunc *GameProp::SelfCall(const std::function<void(GameProp *)> &function) {
    // Delayed calls can outlive the prop. The action holds the shared life handle, not this, and
    // skips the function when the pointer in it is null, so use it for any callback that runs
    // later.
    std::shared_ptr<GameObject *> life = this->life();
    return engine::CallFunc::create([life, function]() {
        auto *self = static_cast<GameProp *>(*life);
        if (self) function(self);
    });
}

// ---- the handler row -------------------------------------------------------------------------------

int GameProp::HandlerAniId(int type) const {
    // An index past the handler row's list, or no handler row, gives 0.
    const StaticHandlerProp *handler = static_handler_prop();
    if (!handler || type < 0 || static_cast<size_t>(type) >= handler->ani_ids().size()) return 0;
    return handler->ani_ids()[static_cast<size_t>(type)];
}

bool GameProp::HandlerExistFsmEvent(int event_id) const {
    // Called with the class name so that it does not go through the virtual override; an override
    // that forwards to this method would otherwise call itself without end.
    if (GameProp::ExistFsmEvent(event_id)) return true;
    const StaticHandlerProp *handler = static_handler_prop();
    return handler && handler->ExistEventId(event_id);
}

engine::Rect GameProp::HandlerAreaInWorld() {
    const StaticHandlerProp *handler = static_handler_prop();
    // An all-zero trigger means the row sets no special area, and the whole object's rectangle is
    // used.
    if (!handler || handler->trigger().equals(engine::Rect::ZERO)) return GameProp::GetObjAreaInWorld();
    const engine::Rect &trigger = handler->trigger();
    const engine::Vec2 anchor = GetWorldPosAR();
    // The trigger's origin is an offset from the anchor. With the anchor at (500, 300) and a
    // trigger at (-20, 10) sized 40 by 30, the area starts at (480, 310) and keeps that size,
    // whatever the node's scale.
    return engine::Rect(anchor.x + trigger.origin.x, anchor.y + trigger.origin.y, trigger.size.width,
                        trigger.size.height);
}

void GameProp::KeepInMoveRange() {
    const StaticHandlerProp *handler = static_handler_prop();
    if (!handler || !node_ || !node_->getParent()) return;
    const engine::Rect &range = handler->move_range();
    // The rectangle the hit test uses, so what is kept in range is what hits.
    const engine::Rect area = GetObjAreaInWorld();
    float x = area.getMinX();
    // The lower edge is tested first, so an area wider than the range is lined up with its left
    // side. For a range from 0 to 600 and an area from 580 to 630, the upper case applies and x
    // becomes 600 - 50 = 550. The y axis works the same way.
    if (range.getMinX() > area.getMinX()) {
        x = range.getMinX();
    } else if (range.getMaxX() < area.getMaxX()) {
        x = range.getMaxX() - area.size.width;
    }
    float y = area.getMinY();
    if (range.getMinY() > area.getMinY()) {
        y = range.getMinY();
    } else if (range.getMaxY() < area.getMaxY()) {
        y = range.getMaxY() - area.size.height;
    }
    // Exact float comparison is fine here: without a clamp, x and y are still the very values they
    // were copied from.
    if (x == area.getMinX() && y == area.getMinY()) return;
    // Moved by the clamp, not placed at the corner: the node's position is its anchor.
    engine::Node *parent = node_->getParent();
    // The difference of two converted points drops the parent's position and keeps its scale. A
    // clamp of -30 in the world under a parent scaled by 0.5 becomes a shift of -60 in the
    // parent's space.
    const engine::Vec2 shift =
        parent->convertToNodeSpace(engine::Vec2(x, y)) - parent->convertToNodeSpace(area.origin);
    node_->setPosition(node_->getPosition() + shift);
}

void GameProp::HandlerPropDebug() {
    // Drawn at most once per node; the tag finds the existing drawing. It does not follow later
    // changes of the area relative to the node.
    if (!RuntimeInfo::SharedRuntimeInfo()->debug_draw() || !node_ || node_->getChildByTag(kHandlerDebugTag))
        return;
    engine::DrawNode *debug = engine::DrawNode::create();
    const engine::Rect area = GetObjAreaInWorld();
    // The world corners are turned into the node's own space because the drawing becomes its child
    // and takes on its position and scale.
    const engine::Vec2 corners[4] = {
        node_->convertToNodeSpace(engine::Vec2(area.getMinX(), area.getMinY())),
        node_->convertToNodeSpace(engine::Vec2(area.getMaxX(), area.getMinY())),
        node_->convertToNodeSpace(engine::Vec2(area.getMaxX(), area.getMaxY())),
        node_->convertToNodeSpace(engine::Vec2(area.getMinX(), area.getMaxY())),
    };
    debug->drawPolygon(corners, 4, engine::Color4F(0, 0, 1, 0.4f), 0, engine::Color4F(0, 0, 0, 1));
    debug->setTag(kHandlerDebugTag);
    node_->addChild(debug);
    ShowDebug();
}

void GameProp::ShowDebug() {
    if (node_ && node_->getChildByTag(kHandlerDebugTag))
        node_->getChildByTag(kHandlerDebugTag)->setVisible(true);
}

void GameProp::HideDebug() {
    if (node_ && node_->getChildByTag(kHandlerDebugTag))
        node_->getChildByTag(kHandlerDebugTag)->setVisible(false);
}

FrameMenuView *GameProp::FrameMenu() {
    // May be null when the view is not there, so UserTouchBegin tests it before closing an open
    // menu.
    return ViewManager::SharedLayoutManager()->logic_cast<FrameMenuView>(FrameMenuView::kViewId);
}
