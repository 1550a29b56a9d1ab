/*
 * Turns the player's touches, and the hits a monster takes, into the events its table row lists.
 * Each touch handler first asks ExistFsmEvent whether the row allows the gesture, then toggles the
 * monster, drags it or runs the locus trail. The handlers bound in register_fsm are reached
 * through HandleFsmEvent and read their targets from the row's parameters. A hit passes from
 * OnCollision to OnHit; OnHitMoment then chains it to another monster, and the animation frames
 * arriving in OnHitEvent make props hit further monsters or finish this one. The state machine and
 * the tagged blink action carry the gesture from one touch call to the next.
 */
#include "Implementary/GameObject/Monster/GameControlMonster.h"

#include "Implementary/Data/Dynamic/MonsterInfo.h"
#include "Implementary/Data/Static/FramesEventTbl.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/StaticMonster.h"
#include "Implementary/GameObject/GamePositiveObject.h"
#include "Implementary/GameObject/Monster/GameLivelyMonster.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Prop/GameProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/ParticleSystem.h"

namespace {

// One flash takes two steps, 0.2 s in all: opacity goes to 200 and back to 255 while the node
// swings from 1 to -1 degree.
constexpr float kBlinkStep = 0.1f;
constexpr uint8_t kBlinkOpacity = 200;
constexpr float kBlinkAngle = 1.0f;

// Row ids count from 1 and the enum from 0, so row id 3 looks up prop type 2. The cast also gives
// null for an object that is not a GameProp.
GameProp *PropOfRowId(int row_id) {
    return dynamic_cast<GameProp *>(
        RuntimeInfo::SharedPropCollection()->game_prop(static_cast<EGamePropType>(row_id - 1)));
}

// The hit state is not accepted, so a monster that reports only IsOnHit is not hit again through a
// chain.
bool IsHittable(GameMonster *monster) {
    return monster->IsOnActive() || monster->IsOnAction() || monster->IsOnTrigger();
}

void StartBlink(engine::Node *node) {
    // The tag lookup keeps one blink per node; without it every new touch would stack another
    // endless action.
    if (!node || node->getActionByTag(GameControlMonster::kBlinkTag)) return;
    engine::Action *blink = engine::RepeatForever::create(engine::Spawn::create(
        {engine::Sequence::create(
             {engine::FadeTo::create(kBlinkStep, kBlinkOpacity), engine::FadeTo::create(kBlinkStep, 255)}),
         engine::Sequence::create({engine::RotateTo::create(kBlinkStep, kBlinkAngle),
                                   engine::RotateTo::create(kBlinkStep, -kBlinkAngle)})}));
    blink->setTag(GameControlMonster::kBlinkTag);
    node->runAction(blink);
}

void StopBlink(engine::Node *node) {
    if (!node) return;
    node->stopActionByTag(GameControlMonster::kBlinkTag);
    // Stopping the action leaves the node at whatever angle the swing had reached, so it is set
    // upright here.
    node->setRotation(0.0f);
}

}  // namespace

GameControlMonster *GameControlMonster::Create() {
    GameControlMonster *monster = new GameControlMonster();
    monster->autorelease();
    return monster;
}

GameControlMonster::GameControlMonster() = default;

GameControlMonster::~GameControlMonster() = default;

// ---- touches ---------------------------------------------------------------------------------------

bool GameControlMonster::UserTouchBegin(int /*touch_id*/, const engine::Vec2 &location) {
    if (!ExistFsmEvent(kEventTouchBegin)) return false;
    PlaySound(kMonsterSoundTrigger);
    // A toggling monster uses up the touch here, so the drag and locus steps below do not run for
    // it.
    if (ExistFsmEvent(kEventToggleHitTrigger)) {
        HandleFsmEvent(kEventToggleHitTrigger);
        return true;
    }
    // Only an active monster enters the trigger state, and that state is what UserTouchMove and
    // UserTouchEnd test to know that a drag is on.
    if (IsOnActive()) {
        if (fsm_) fsm_->GoState(kStateOnTrigger);
        OnTouchUpdateZOrder();
    }
    if (ExistFsmEvent(kEventLocus)) {
        monster_locusmove_cause_blink(location);
        // In locus mode the answer is false even when the blink has started; the move and end
        // handlers answer the same way.
        return false;
    }
    return true;
}

bool GameControlMonster::UserTouchMove(int /*touch_id*/, const engine::Vec2 &location) {
    if (!ExistFsmEvent(kEventTouchMove)) return false;
    if (ExistFsmEvent(kEventLocus)) {
        monster_locusmove_replaceby_touchmove(location);
        return false;
    }
    // Tried on every move of a drag; the handler does nothing until the monster reaches the prop.
    if (IsOnTrigger()) HandleFsmEvent(kEventThrowIntoProp);
    return true;
}

bool GameControlMonster::UserTouchEnd(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    if (!ExistFsmEvent(kEventTouchEnd)) return false;
    if (IsOnTrigger()) {
        // The callback may run after the monster is gone, so it holds the shared life pointer
        // instead of this and stops when that pointer reads null.
        std::shared_ptr<GameObject *> life = this->life();
        TurnInitialPos(engine::CallFunc::create([life] {
            auto *self = static_cast<GameControlMonster *>(*life);
            if (!self) return;
            // Both the active state and the old Z order are restored in the callback, not at the
            // moment the finger lifts.
            if (self->fsm_) self->fsm_->GoState(kStateActive);
            self->OnReleaseUpdateZOrder();
        }));
    }
    // No guard is needed here, because the method itself returns when the row has no locus event.
    monster_locusmove_cause_blinkstop();
    return !ExistFsmEvent(kEventLocus);
}

bool GameControlMonster::UserTouchCancelled(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    // Cancelling has no row event of its own and goes by the touch-end event.
    if (!ExistFsmEvent(kEventTouchEnd)) return false;
    monster_locusmove_cause_blinkstop();
    return !ExistFsmEvent(kEventLocus);
}

void GameControlMonster::OnTouchUpdateZOrder() {
    // The release method tests the same event, so the Z order is restored only for rows that also
    // raise it.
    if (ExistFsmEvent(kEventDraggedOnTop)) GoZOrder(kDraggedZOrder);
}

void GameControlMonster::OnReleaseUpdateZOrder() {
    if (ExistFsmEvent(kEventDraggedOnTop)) GoInitialZOrder();
}

// ---- hits ------------------------------------------------------------------------------------------

bool GameControlMonster::OnCollision(GamePositiveObject *positive) {
    // The base class may refuse the collision, and then no hit follows.
    if (!GameMonster::OnCollision(positive)) return false;
    return OnHit(positive);
}

bool GameControlMonster::OnHitMoment() {
    if (!GameMonster::OnHitMoment()) return false;
    // The chained hit can run code of other objects that lets go of this monster; the hold keeps
    // it alive for the sound call that follows.
    KeepAlive hold(this);
    HandleFsmEvent(kEventCauseMonsterHit);
    PlaySound(kMonsterSoundHit);
    return true;
}

void GameControlMonster::OnHitEvent(const std::string &event_name) {
    KeepAlive hold(this);
    const int frame = FramesEventTbl::SharedFramesEventTbl()->frame_event_id(event_name);
    // With a positive object the frame is only reported to the prop, and the row events below are
    // skipped. Toggles and chained hits pass null to OnHit, and a monster without a positive
    // object acts on the frames itself.
    if (positive_) {
        ReportHitFrameToProp(frame);
        return;
    }
    if (frame == GameLivelyMonster::kFrameHitSign) {
        HandleFsmEvent(kEventCausePropHitMonster);
        HandleFsmEvent(kEventCausePropTriggerMonster);
    } else if (frame == GameLivelyMonster::kFrameHitEnd) {
        // Event 100 decides how the end frame finishes the monster: through the done event when
        // the row has it, otherwise by a direct call to OnDone.
        if (ExistFsmEvent(kEventHitEndFiresDone)) {
            HandleFsmEvent(kEventDoneLogic);
        } else {
            OnDone();
        }
    }
}

bool GameControlMonster::OnActionMoment() {
    // The state change is made here without the base class, and the answer is false whether or not
    // a state machine exists.
    if (fsm_) fsm_->GoState(kStateAction);
    return false;
}

// ---- row events ------------------------------------------------------------------------------------

void GameControlMonster::register_fsm() {
    // Noted before the base call, which may create the state machine. Handlers are added only on
    // the call that created it, so a repeated call does not bind them twice.
    const bool made = fsm_ == nullptr;
    GameMonster::register_fsm();
    if (!made || !fsm_) return;
    StateInfo &root = fsm_->state_info();
    root.AddEventInfo(kEventThrowIntoProp, this, &GameControlMonster::monster_on_hit_throw_into_prop);
    root.AddEventInfo(kEventToggleHitTrigger, this,
                      &GameControlMonster::monster_ontouch_cause_onhit_ontrigger_keep_opposite);
    root.AddEventInfo(kEventCausePropHitMonster, this,
                      &GameControlMonster::monster_onhit_cause_prop_hit_monster);
    root.AddEventInfo(kEventCauseMonsterHit, this, &GameControlMonster::monster_onhit_cause_monster_onhit);
    root.AddEventInfo(kEventCausePropTriggerMonster, this,
                      &GameControlMonster::monster_onhit_cause_prop_trigger_monster);
}

void GameControlMonster::monster_on_hit_throw_into_prop(int event_id) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(event_id) || !node_) return;
    const int prop_row_id = row->GetEventParm(event_id, 1);
    GameProp *prop = PropOfRowId(prop_row_id);
    if (!prop) {
        GAME_CHECK_FAILED();
        return;
    }
    // The Trigger rectangle at the monster's world position, unscaled.
    engine::Rect reach = row->trigger();
    // Moves the row's rectangle from the monster's own space to the world: an origin of (-20, -10)
    // on a monster at (300, 200) becomes (280, 190).
    reach.origin += GetWorldPos();
    // Not reaching the prop is the normal case during a drag, so it is not logged.
    if (!prop->GetObjAreaInWorld().intersectsRect(reach)) return;
    ThrowIntoProp(prop_row_id);
}

void GameControlMonster::monster_ontouch_cause_onhit_ontrigger_keep_opposite(int event_id) {
    if (!ExistFsmEvent(event_id)) return;
    // Any state other than hit leads to a hit, so an active monster is hit by the first touch and
    // triggered by the next one that finds it on hit.
    if (IsOnHit()) {
        OnTrigger(nullptr);
    } else {
        OnHit(nullptr);
    }
}

// Shared by events 403 and 406, so one row can name two prop and monster pairs that both act on
// the same hit-sign frame.
void GameControlMonster::PropHitsMonster(int event_id) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(event_id)) return;
    GameProp *prop = PropOfRowId(row->GetEventParm(event_id, 1));
    GameMonster *monster = MonsterOfRowId(row->GetEventParm(event_id, 2));
    if (!prop || !monster) {
        GAME_CHECK_FAILED();
        return;
    }
    prop->OnHit(monster);
}

void GameControlMonster::monster_onhit_cause_prop_hit_monster(int event_id) {
    PropHitsMonster(event_id);
}

void GameControlMonster::monster_onhit_cause_prop_trigger_monster(int event_id) {
    PropHitsMonster(event_id);
}

GameMonster *GameControlMonster::ChainedMonster() const {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(kEventCauseMonsterHit)) return nullptr;
    // The target is read from event 404 whichever event is asking, so the locus trail and the hit
    // chain lead to the same monster.
    return MonsterOfRowId(row->GetEventParm(kEventCauseMonsterHit, 1));
}

void GameControlMonster::monster_onhit_cause_monster_onhit(int event_id) {
    if (!ExistFsmEvent(event_id)) return;
    GameMonster *monster = ChainedMonster();
    if (!monster) {
        GAME_CHECK_FAILED();
        return;
    }
    // A target in another state is passed over without a log line, since that is an ordinary
    // moment in play.
    if (IsHittable(monster)) monster->OnHit(nullptr);
}

// ---- locus mode ------------------------------------------------------------------------------------

engine::ParticleSystem *GameControlMonster::LocusParticle(const char *function) const {
    StaticMonster *row = static_monster();
    engine::Node *parent = node_ ? node_->getParent() : nullptr;
    engine::ParticleSystem *particle = nullptr;
    if (row && parent) {
        const std::string name =
            GameStringTbl::SharedGameStringTbl()->str(row->GetEventParm(kEventLocusParticle, 1));
        particle = dynamic_cast<engine::ParticleSystem *>(parent->getChildByName(name));
    }
    // Logs under the name handed in, so the entry points to the calling method and not to this
    // helper.
    if (!particle) WriteFailedCheck(__FILE__, function, __LINE__);
    return particle;
}

void GameControlMonster::monster_locusmove_cause_blink(const engine::Vec2 &location) {
    // A trail needs a monster to lead to, so event 405 has no effect here without event 404.
    if (!ExistFsmEvent(kEventLocus) || !ExistFsmEvent(kEventCauseMonsterHit)) return;
    if (!GetObjAreaInWorld().containsPoint(location)) return;
    GameMonster *target = ChainedMonster();
    if (!target) {
        GAME_CHECK_FAILED();
        return;
    }
    // The blink on this node also marks that a trail began here: the move handler looks for its
    // tag before it hits the target.
    StartBlink(node_);
    StartBlink(target->node());
    if (!ExistFsmEvent(kEventLocusParticle)) return;
    engine::ParticleSystem *particle = LocusParticle(__func__);
    if (!particle || !particle->getParent()) return;
    particle->setVisible(true);
    // Restarts the emission, which stopSystem ended when the last trail was let go.
    particle->resetSystem();
    particle->setPosition(particle->getParent()->convertToNodeSpace(location));
}

void GameControlMonster::monster_locusmove_replaceby_touchmove(const engine::Vec2 &location) {
    // The particle follows the finger before the blink is tested, so it moves even when no trail
    // is running.
    if (ExistFsmEvent(kEventLocusParticle)) {
        engine::ParticleSystem *particle = LocusParticle(__func__);
        if (particle && particle->getParent()) {
            particle->setPosition(particle->getParent()->convertToNodeSpace(location));
        }
    }
    if (!ExistFsmEvent(kEventCauseMonsterHit) || !node_ || !node_->getActionByTag(kBlinkTag)) return;
    GameMonster *target = ChainedMonster();
    if (!target) {
        GAME_CHECK_FAILED();
        return;
    }
    // If the finger is on a target that cannot be hit now, the blink goes on and a later move can
    // still hit it.
    if (!target->GetObjAreaInWorld().containsPoint(location) || !IsHittable(target)) return;
    // The blink stops before the hit, so the next move fails the tag test above and one trail hits
    // only once.
    StopBlink(node_);
    StopBlink(target->node());
    target->OnHit(nullptr);
}

void GameControlMonster::monster_locusmove_cause_blinkstop() {
    if (!ExistFsmEvent(kEventLocus)) return;
    if (ExistFsmEvent(kEventCauseMonsterHit)) {
        StopBlink(node_);
        // The target blinks too, so it has to be stopped along with this node; a missing target is
        // not logged here.
        if (GameMonster *target = ChainedMonster()) StopBlink(target->node());
    }
    if (ExistFsmEvent(kEventLocusParticle)) {
        if (engine::ParticleSystem *particle = LocusParticle(__func__)) {
            particle->stopSystem();
            particle->setVisible(false);
        }
    }
}
