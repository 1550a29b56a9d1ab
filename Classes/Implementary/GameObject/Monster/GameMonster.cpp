/*
 * Ties a target to its table row and saved state, and turns the row's event ids into behaviour.
 * InitMonster binds the node and fetches the saved entry; row lookups then go through
 * static_monster(), so an unbound target mostly does nothing. register_fsm attaches the event
 * handlers, which Ready, Active, idle loops and entering done raise. Animation calls share
 * is_ani_started_ and cur_ani_type_, which decide between playing afresh and resuming. A throw
 * runs from ThrowIntoProp through ThrowArrive to the prop's OnHit, and ReportHitFrameToProp passes
 * hit frames back to the tool in positive_.
 */
#include "Implementary/GameObject/Monster/GameMonster.h"

#include <memory>

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/MonsterInfo.h"
#include "Implementary/Data/Dynamic/MonsterList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/StaticMonster.h"
#include "Implementary/Data/Static/StaticRes.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/GameObject/Monster/GameGraphicsMonster.h"
#include "Implementary/GameObject/Monster/GameLivelyMonster.h"
#include "Implementary/GameObject/Monster/GameSkinMonster.h"
#include "Implementary/GameObject/Monster/MonsterCollection.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Prop/GameProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/Armature.h"
#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

using engine::MovementEventType;

namespace {

// Seconds of a throw's flight and of the arrival's glide, and the retry while the prop is busy.
constexpr float kThrowTime = 0.25f;
// Added to the prop anchor's world y, so the flight ends above the prop, and the glide after
// adoption covers the rest.
constexpr float kThrowHeight = 200.0f;
constexpr float kThrowRetry = 0.1f;
constexpr float kThrowSettle = 0.3f;

// Row ids count from 1 and the enum from 0: row id 5 looks up type 4. The cast gives null for an
// object that is not a GameProp, so callers must test the result.
GameProp *PropOfRowId(int row_id) {
    return dynamic_cast<GameProp *>(
        RuntimeInfo::SharedPropCollection()->game_prop(static_cast<EGamePropType>(row_id - 1)));
}

}  // namespace

GameMonster *GameMonster::Create() {
    GameMonster *monster = new GameMonster();
    monster->autorelease();
    return monster;
}

GameMonster::GameMonster() {
    object_type_ = kGameObjectMonster;
}

GameMonster::~GameMonster() = default;

// A type without a saved entry is reported, but the node and type stay set. monster_info_ is then
// null, and the methods here that need the row fall back to their no-row result.
void GameMonster::InitMonster(EGameMonsterType type, engine::ui::Widget *widget, bool initial) {
    InitNegativeObj(widget, initial);
    monster_type_ = type;
    monster_info_ = UserInfo::SharedUserInfo()->GetMonsterList()->monster(type);
    if (!monster_info_) GAME_CHECK_FAILED();
}

void GameMonster::InitMonster(EGameMonsterType type, engine::Armature *armature, bool initial) {
    InitNegativeObj(armature, initial);
    monster_type_ = type;
    monster_info_ = UserInfo::SharedUserInfo()->GetMonsterList()->monster(type);
    if (!monster_info_) GAME_CHECK_FAILED();
}

// A skeleton has no armature bones, so the handlers of events 14, 20 and 21 and
// RefreshAniResForEvent return at their armature() test for a target bound this way.
void GameMonster::InitMonster(EGameMonsterType type, engine::SkeletonAnimation *skeleton, bool initial) {
    InitNegativeObj(skeleton, initial);
    monster_type_ = type;
    monster_info_ = UserInfo::SharedUserInfo()->GetMonsterList()->monster(type);
    if (!monster_info_) GAME_CHECK_FAILED();
}

// The row is reached through the saved state and not through monster_type_. Clearing or copying
// monster_info_ therefore changes at once which row all later event and animation lookups read.
StaticMonster *GameMonster::static_monster() const {
    return monster_info_ ? monster_info_->static_monster() : nullptr;
}

bool GameMonster::ExistFsmEvent(int event_id) const {
    StaticMonster *row = static_monster();
    return row && row->ExistEventId(event_id);
}

int GameMonster::CurrentStateId() const {
    return fsm_ ? fsm_->current_state_id() : -1;
}

// Converts like PropOfRowId: row id 1 is type 0. Callers test for null, since a row can name a
// monster that is not in the collection.
GameMonster *GameMonster::MonsterOfRowId(int row_id) {
    return RuntimeInfo::SharedMonsterCollection()->game_monster(static_cast<EGameMonsterType>(row_id - 1));
}

std::string GameMonster::BoneName(int game_string_id) {
    return GameStringTbl::SharedGameStringTbl()->str(game_string_id);
}

// Only the flag changes: the state machine and a running animation are left alone. The flag takes
// effect through IsMonsterCanCollision.
void GameMonster::Sleep() {
    is_sleep_ = true;
}

void GameMonster::Awake() {
    is_sleep_ = false;
}

bool GameMonster::IsMonsterCanCollision(GameProp * /*prop*/) {
    return !CheckBlocked() && !is_sleep_;
}

bool GameMonster::IsMonsterCanTips(GameProp * /*prop*/) {
    return IsOnActive();
}

bool GameMonster::IsMonsterStateComplete(GameProp * /*prop*/) {
    if (ExistFsmEvent(kEventTriggerProps) && IsOnReady()) return true;
    return IsOnDone();
}

// Without a saved state this is false, so an unbound monster does not count as complete.
bool GameMonster::IsMonsterLogicComplete(GameProp * /*prop*/) {
    return monster_info_ && monster_info_->IsHitDone();
}

// The row lists props by 1-based id, hence the + 1: prop type 3 matches a parameter of 4.
bool GameMonster::IsPropCanTriggerMonster(GameProp *prop) const {
    StaticMonster *row = static_monster();
    if (!prop || !row || !row->ExistEventId(kEventTriggerProps)) return false;
    return row->ExistEventParm(kEventTriggerProps, 1, prop->prop_type() + 1);
}

// Looks at the listed monsters' current states on each call, so nothing has to be reset when a
// blocker finishes. The first one found active or triggered settles the answer.
bool GameMonster::CheckBlocked() const {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(kEventBlockedBy)) return false;
    for (int row_id : row->GetEventsParm(kEventBlockedBy, 1)) {
        GameMonster *other = MonsterOfRowId(row_id);
        // A listed id without a monster is reported and skipped, so the remaining ids can still
        // block.
        if (!other) {
            GAME_CHECK_FAILED();
            continue;
        }
        if (other->IsOnActive() || other->IsOnTrigger()) return true;
    }
    return false;
}

int GameMonster::AniIdOf(EMonsterAniType type) const {
    StaticMonster *row = static_monster();
    return row ? row->ani_id(type) : 0;
}

void GameMonster::PlaySound(EMonsterSoundType type) const {
    StaticMonster *row = static_monster();
    if (!row) return;
    GameAudioManager::SharedGameAudioManager()->PlayEffect(row->sound_id(type), false);
}

int GameMonster::on_trigger_ani_id() const {
    return AniIdOf(kMonsterAniTrigger);
}

int GameMonster::on_idle_ani_id() const {
    return AniIdOf(kMonsterAniIdle);
}

int GameMonster::on_action_ani_id() const {
    return AniIdOf(kMonsterAniAction);
}

int GameMonster::on_hit_ani_id() const {
    return AniIdOf(kMonsterAniHit);
}

int GameMonster::on_done_ani_id() const {
    return AniIdOf(kMonsterAniDone);
}

// An id of 0 returns before SetVisible, so a missing animation does not reveal a hidden node.
// Reverse takes precedence over resuming. While is_ani_started_ is set, a forward call goes to
// OnResumeAni even for another kind; OnStopAni or Ready must clear the flag before this method
// plays through OnPlayAni again.
void GameMonster::StartAni(EMonsterAniType type, bool reverse) {
    if (AniIdOf(type) == 0) return;
    SetVisible(true);
    if (reverse) {
        OnChangeReverseAni(type, 10);
    } else if (is_ani_started_) {
        OnResumeAni(type);
    } else {
        OnPlayAni(type);
    }
}

// The kind is stored before playing, so code called from within PlayAni already sees the new one.
// The qualified call runs the base version even where a derived class overrides it. Id 0 is not
// filtered here, only in StartAni.
void GameMonster::OnPlayAni(EMonsterAniType type) {
    cur_ani_type_ = type;
    GameAniEventObject::PlayAni(AniIdOf(type));
    is_ani_started_ = true;
}

void GameMonster::OnChangeReverseAni(EMonsterAniType type, int frames) {
    cur_ani_type_ = type;
    PlayReverseAni(AniIdOf(type), frames);
    is_ani_started_ = true;
}

// If the animation is not paused, only the recorded kind changes and playback goes on untouched.
void GameMonster::OnResumeAni(EMonsterAniType type) {
    cur_ani_type_ = type;
    if (IsPauseAni()) ResumeAni(AniIdOf(type));
}

void GameMonster::OnPauseAni() {
    PauseAni();
}

// Clearing the flag makes the next StartAni play from new instead of resuming.
void GameMonster::OnStopAni() {
    StopAni();
    is_ani_started_ = false;
    cur_ani_type_ = kMonsterAniNone;
}

// A paused animation keeps is_ani_started_ set, which is what lets the next StartAni resume it.
// The stop branch also resets the kind to none.
void GameMonster::EndAni() {
    if (is_ani_started_) {
        OnPauseAni();
    } else {
        OnStopAni();
    }
}

// The index is stored before the checks, so ani_res_index_ holds it even when there is no row or
// armature to apply it to.
void GameMonster::RefreshAniResForEvent(int index) {
    ani_res_index_ = index;
    StaticMonster *row = static_monster();
    if (!row || !armature()) return;
    for (const StaticEvent::EventList &entry : row->GetEvents(kEventAniRes)) {
        // An entry holds the bone's text id at position 1 and its displays from position 2. Index
        // 1 reads position 3 and so needs at least four values. Index -1 would wrap round to
        // position 1 and take the bone name for a display, which the index < 0 test prevents. An
        // entry too short for the index is skipped and its bone keeps its display.
        const size_t display = static_cast<size_t>(index) + 2;
        if (index < 0 || entry.size() < 2 || display >= entry.size()) continue;
        RefreshAniRes(BoneName(entry[1]), entry[display]);
    }
}

// No bone name precedes the images in this event, so the offset is 1, not 2: index 0 reads
// parameter 1.
void GameMonster::RefreshImgResEvent(int index) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(kEventImgRes) || index < 0) return;
    RefreshImgRes(row->GetEventParm(kEventImgRes, index + 1));
}

void GameMonster::RefreshImgRes(int res) {
    // -1 is not looked up; it ends like an unknown resource, with a failed check and no new image.
    StaticRes *row = res == -1 ? nullptr : StaticResTbl::SharedStaticResTbl()->static_res(res);
    if (!row) GAME_CHECK_FAILED();
    // Runs even when the resource is missing or the target is not an image widget, so a target
    // made transparent by event 12 shows again in either case.
    SetOpacity(255);
    engine::ui::ImageView *image = image_node();
    if (image && row) {
        image->loadTexture(row->res(), static_cast<engine::ui::TextureResType>(row->texture_res_type()));
    }
}

void GameMonster::MonsterDebug() {
    if (!RuntimeInfo::SharedRuntimeInfo()->debug_draw()) return;
    DrawAreaDebug(1.0f, 0.0f, 0.0f);
}

GameLivelyMonster *GameMonster::cast_lively_monster() {
    return dynamic_cast<GameLivelyMonster *>(this);
}

GameGraphicsMonster *GameMonster::cast_graphics_monster() {
    return dynamic_cast<GameGraphicsMonster *>(this);
}

GameSkinMonster *GameMonster::cast_skin_monster() {
    return dynamic_cast<GameSkinMonster *>(this);
}

// The saved state is shared, not duplicated: afterwards hits counted through either monster land
// in the same MonsterInfo. The animation fields are left out, because they describe what this
// object itself is playing. Null, another kind of object or the monster itself ends after the base
// copy.
void GameMonster::CopyFrom(GameObject *other) {
    GameNegativeObject::CopyFrom(other);
    auto *monster = dynamic_cast<GameMonster *>(other);
    if (!monster || monster == this) return;
    monster_type_ = monster->monster_type_;
    monster_info_ = monster->monster_info_;
    is_sleep_ = monster->is_sleep_;
}

engine::Rect GameMonster::GetObjAreaInWorld() {
    StaticMonster *row = static_monster();
    const engine::Rect trigger = row ? row->trigger() : engine::Rect::ZERO;
    // An all-zero rectangle in the row means that none is given, and the base class's area
    // applies.
    if (trigger.equals(engine::Rect::ZERO)) return GameNegativeObject::GetObjAreaInWorld();
    // The scale recorded at binding is used, so a node scaled during an animation keeps the same
    // hit area size. With scale 2, anchor (100, 200) and a trigger at (-10, 5) of 30 by 40, the
    // area starts at (80, 210) and measures 60 by 80.
    const float sx = initial_scale_x_;
    const float sy = initial_scale_y_;
    const engine::Vec2 anchor = GetWorldPosAR();
    return engine::Rect(anchor.x + sx * trigger.origin.x, anchor.y + sy * trigger.origin.y,
                        sx * trigger.size.width, sy * trigger.size.height);
}

// Starts a new round: the flag is cleared so that the next forward StartAni plays instead of
// resuming, and the saved state is reset. Events are raised without asking the row, because the
// handlers test for their own id.
void GameMonster::Ready() {
    GameNegativeObject::Ready();
    is_ani_started_ = false;
    if (monster_info_) monster_info_->Reset();
    HandleFsmEvent(kEventInitialRefreshAni);
    HandleFsmEvent(kEventReplaceBoneRes);
}

// Idle starts before event 12 is raised, so the transparency is applied after StartAni has shown
// the node.
void GameMonster::Active() {
    GameNegativeObject::Active();
    if (node_) StartAni(kMonsterAniIdle, false);
    HandleFsmEvent(kEventAniOnTouch);
    HandleFsmEvent(kEventInitialTransparent);
    HandleFsmEvent(kEventAdjustBonePos);
}

void GameMonster::Clear() {
    // The base Clear may drop the last reference, and two fields are still written after it.
    KeepAlive hold(this);
    GameNegativeObject::Clear();
    monster_info_ = nullptr;
    monster_type_ = static_cast<EGameMonsterType>(-1);
}

bool GameMonster::UserTouchBegin(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    return ExistFsmEvent(kEventTouchBegin);
}

bool GameMonster::UserTouchMove(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    return ExistFsmEvent(kEventTouchMove);
}

bool GameMonster::UserTouchEnd(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    return ExistFsmEvent(kEventTouchEnd);
}

bool GameMonster::UserTouchCancelled(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    return false;
}

// The base class decides whether the moment counts; the sound plays only when it does, and the
// result tells overriding classes whether to go on. The trigger and done moments follow the same
// pattern.
bool GameMonster::OnHitMoment() {
    if (!GameNegativeObject::OnHitMoment()) return false;
    PlaySound(kMonsterSoundHit);
    return true;
}

bool GameMonster::OnTriggerMoment() {
    if (!GameNegativeObject::OnTriggerMoment()) return false;
    PlaySound(kMonsterSoundTrigger);
    return true;
}

bool GameMonster::OnDoneMoment() {
    if (!GameNegativeObject::OnDoneMoment()) return false;
    PlaySound(kMonsterSoundDone);
    return true;
}

void GameMonster::OnIdleEvent(MovementEventType type) {
    GameNegativeObject::OnIdleEvent(type);
    // The bone positions are set again after each idle loop, not just once on activation.
    if (type == MovementEventType::LOOP_COMPLETE) HandleFsmEvent(kEventAdjustBonePos);
}

void GameMonster::register_fsm() {
    // Must be read before the base call, which is where the machine comes into being. On a
    // repeated call fsm_ already exists, and the early return keeps the handlers from being added
    // twice.
    const bool made = fsm_ == nullptr;
    GameNegativeObject::register_fsm();
    if (!made || !fsm_) return;
    StateInfo &root = fsm_->state_info();
    root.AddEventInfo(kEventAniOnTouch, this, &GameMonster::event_monster_ani_on_touch);
    root.AddEventInfo(kEventInitialHide, this, &GameMonster::event_monster_initial_hide);
    root.AddEventInfo(kEventInitialTransparent, this, &GameMonster::event_monster_initial_transparent);
    root.AddEventInfo(kEventAlwaysShow, this, &GameMonster::event_monster_always_show);
    root.AddEventInfo(kEventCopyFromMonster, this, &GameMonster::event_monster_copy_from_monster);
    root.AddEventInfo(kEventRefreshMonsterImg, this, &GameMonster::event_monster_refresh_monster_img);
    root.AddEventInfo(kEventInitialRefreshAni, this, &GameMonster::event_monster_initial_refresh_ani);
    root.AddEventInfo(kEventDoneLogic, this, &GameMonster::event_monster_execute_monster_donelogic);
    root.AddEventInfo(kEventAdjustBonePos, this, &GameMonster::event_monster_adjust_bone_pos);
    root.AddEventInfo(kEventReplaceBoneRes, this, &GameMonster::event_monster_replace_bone_res);
}

void GameMonster::state_done_enter(BaseState *state) {
    GameNegativeObject::state_done_enter(state);
    HandleFsmEvent(kEventDoneLogic);
}

// Unlike the other handlers, this one does not consult the row, so entering done schedules the
// room check whether or not the row lists event 0.
void GameMonster::event_monster_execute_monster_donelogic(int /*event_id*/) {
    // On the running screen, so the check goes with the screen.
    engine::Scene *screen = engine::Director::getInstance()->getRunningScene();
    if (!screen) return;
    // The callback captures nothing, so it does not depend on this monster still existing when the
    // delay is over.
    ActionCollection::SharedActionCollection()->DelayTimeFunc(
        screen, kDoneLogicDelay,
        engine::CallFunc::create([] { RuntimeInfo::SharedRuntimeInfo()->CheckRoomCompleteLogic(); }));
}

// Each entry of the event names one bone to listen on. Besides registering the bones it makes the
// monster touchable, which undoes the switch-off made by ThrowIntoProp.
void GameMonster::event_monster_ani_on_touch(int event_id) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(event_id)) return;
    for (int text_id : row->GetEventsParm(event_id, 1)) RegisterTouchListener(BoneName(text_id));
    set_touchable(true);
}

void GameMonster::event_monster_initial_hide(int event_id) {
    if (ExistFsmEvent(event_id)) SetVisible(false);
}

void GameMonster::event_monster_initial_transparent(int event_id) {
    if (ExistFsmEvent(event_id)) SetOpacity(0);
}

void GameMonster::event_monster_always_show(int event_id) {
    if (ExistFsmEvent(event_id)) SetVisible(true);
}

void GameMonster::event_monster_initial_refresh_ani(int event_id) {
    StaticMonster *row = static_monster();
    // Bones live on armatures only; the pet's skeleton has none to change.
    if (!row || !row->ExistEventId(event_id) || !armature()) return;
    RefreshAniRes(BoneName(row->GetEventParm(event_id, 1)), row->GetEventParm(event_id, 2));
}

// GameMonster's copy replaces monster_info_, so from then on this monster reads the other one's
// row, and its own row's events no longer apply.
void GameMonster::event_monster_copy_from_monster(int event_id) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(event_id)) return;
    if (GameMonster *other = MonsterOfRowId(row->GetEventParm(event_id, 1))) CopyFrom(other);
}

// The row is this monster's, but the image changes on another one: parameter 1 names the target,
// parameter 2 the resource. A missing target and one that is not lively are both reported the same
// way.
void GameMonster::event_monster_refresh_monster_img(int event_id) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(event_id)) return;
    GameMonster *other = MonsterOfRowId(row->GetEventParm(event_id, 1));
    GameLivelyMonster *lively = other ? other->cast_lively_monster() : nullptr;
    if (!lively) {
        GAME_CHECK_FAILED();
        return;
    }
    lively->RefreshImgRes(row->GetEventParm(event_id, 2));
}

void GameMonster::event_monster_adjust_bone_pos(int event_id) {
    StaticMonster *row = static_monster();
    engine::Armature *bones = armature();
    if (!row || !row->ExistEventId(event_id) || !bones) return;
    engine::Bone *bone = bones->getBone(BoneName(row->GetEventParm(event_id, 1)));
    engine::Bone *ray = bones->getBone("ray_line_left");
    // Both bones must exist before either is moved, so a failed check leaves the pair as it was.
    if (!bone || !ray) {
        GAME_CHECK_FAILED();
        return;
    }
    bone->setPosition(engine::Vec2(150.0f, 150.0f));
    ray->setPosition(engine::Vec2(300.0f, 150.0f));
}

void GameMonster::event_monster_replace_bone_res(int event_id) {
    StaticMonster *row = static_monster();
    engine::Armature *bones = armature();
    if (!row || !row->ExistEventId(event_id) || !bones) return;
    // Position 1 names the bone and the positions from 2 on are resources for its displays.
    const StaticEvent::EventList entry = row->GetEventsParms(event_id);
    engine::Bone *bone = entry.size() > 1 ? bones->getBone(BoneName(entry[1])) : nullptr;
    if (!bone) {
        GAME_CHECK_FAILED();
        return;
    }
    // Position k fills display k - 2: five values give displays 0, 1 and 2. A resource that cannot
    // be loaded is skipped without shifting the later ones, so display indexes keep matching the
    // row.
    for (size_t k = 2; k < entry.size(); ++k) {
        StaticRes *res = StaticResTbl::SharedStaticResTbl()->static_res(entry[k]);
        engine::Sprite *skin = res ? engine::Sprite::createWithSpriteFrameName(res->res()) : nullptr;
        if (!skin) {
            GAME_CHECK_FAILED();
            continue;
        }
        skin->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        skin->setPosition(engine::Vec2(0.0f, 0.0f));
        bone->addDisplay(skin, static_cast<int>(k - 2));
    }
}

void GameMonster::ThrowIntoProp(int prop_row_id) {
    GameProp *prop = PropOfRowId(prop_row_id);
    if (!prop) return;
    // Touch goes off before the flight, so the user cannot grab the monster in mid-air. It stays
    // off even when there is no node to throw.
    set_touchable(false);
    if (!node_) return;
    const engine::Vec2 from = GetWorldPos();
    const engine::Vec2 to = prop->GetWorldPosAR();
    // From (100, 50) to a prop anchored at (400, 300) the offsets are dx = 300 and dy = 300 + 200
    // - 50 = 450.
    const float dx = to.x - from.x;
    const float dy = to.y + kThrowHeight - from.y;
    // The callback holds this shared cell instead of the bare pointer and does nothing if the cell
    // is null when the flight ends.
    std::shared_ptr<GameObject *> life = this->life();
    // Height changes at a steady rate while the eased sideways move gains most of its distance
    // near the end, which bends the path into an arc.
    engine::FiniteTimeAction *flight = engine::Spawn::create(
        {engine::EaseExponentialIn::create(engine::MoveBy::create(kThrowTime, engine::Vec2(dx, 0.0f))),
         engine::MoveBy::create(kThrowTime, engine::Vec2(0.0f, dy))});
    RunAction(engine::Sequence::create({flight, engine::CallFunc::create([life, prop_row_id] {
                                            if (auto *self = static_cast<GameMonster *>(*life)) {
                                                self->ThrowArrive(prop_row_id);
                                            }
                                        })}));
}

void GameMonster::ThrowArrive(int prop_row_id) {
    KeepAlive hold(this);
    // Looked up again on every arrival and retry, since the prop may have gone in the meantime.
    GameProp *prop = PropOfRowId(prop_row_id);
    if (!prop || !node_) return;
    // A prop in the middle of a hit, or still holding a target, cannot take another. The arrival
    // is tried again every 0.1 s, with no limit on the number of tries.
    if (prop->IsOnHit() || prop->negative()) {
        std::shared_ptr<GameObject *> life = this->life();
        ActionCollection::SharedActionCollection()->DelayTimeFunc(
            node_, kThrowRetry, engine::CallFunc::create([life, prop_row_id] {
                if (auto *self = static_cast<GameMonster *>(*life)) self->ThrowArrive(prop_row_id);
            }));
        return;
    }
    // Kept in a local because the prop's hit can clear or rebind node_, while the reference taken
    // below belongs to this node.
    engine::Node *node = node_;
    engine::Node *former_parent = node->getParent();
    // Has to be read before the node is detached, as the world position depends on the parent.
    const engine::Vec2 world = GetWorldPos();
    // Held while it hangs nowhere; a prop that adopts the node takes this reference over.
    node->retain();
    // No cleanup, so the node's actions survive the change of parent.
    if (former_parent) node->removeFromParentAndCleanup(false);
    GoPos(world);
    prop->OnHit(this);
    // Having a parent again after the hit is the only sign that the prop took the node.
    const bool adopted = node->getParent() != nullptr;
    if (!adopted) {
        // Nobody took the node, which may be the pet's own skeleton: it goes back where it was.
        if (former_parent) former_parent->addChild(node);
        // The recorded placement is restored only if this monster is still bound to the same node
        // after the hit.
        if (node_ == node) GoInitial();
        node->release();
    }
    // Called whether or not the node was adopted, once it has its final parent.
    OnThrowArrived();
    // The target is the new parent's origin, so the node slides from where it arrived into the
    // prop.
    if (adopted) node->runAction(engine::MoveTo::create(kThrowSettle, engine::Vec2(0.0f, 0.0f)));
}

void GameMonster::ReportHitFrameToProp(int frame) {
    KeepAlive hold(this);
    // Fetched before the switch, because completing the collision can clear positive_ and the end
    // report still has to reach the tool. It is null for any other counterpart; hits are then
    // still counted and completed, just not reported.
    auto *lively = dynamic_cast<GameLivelyProp *>(positive_);
    switch (frame) {
        case GameLivelyMonster::kFrameHitStart:
            if (lively) lively->PropOnHitComplete(kPropOnHitTargetStart);
            break;
        case GameLivelyMonster::kFrameHitSign:
            // Counted before the report, so the tool already sees the new number of hits when it
            // reacts.
            if (monster_info_) monster_info_->HitOnce();
            if (lively) lively->PropOnHitComplete(kPropOnHitTargetSign);
            break;
        case GameLivelyMonster::kFrameHitEnd:
            // The monster finishes its own side first, and the tool hears of the end last.
            OnCollisionComplete();
            OnDone();
            if (lively) lively->PropOnHitComplete(kPropOnHitTargetEnd);
            break;
        default:
            break;
    }
}
