#pragma once
// The monster kind of SubType 1: a target the player handles directly. A touch toggles it between
// hit and trigger (event 402); a drag can throw it into a care tool (400); in locus mode (405) the
// finger leads a blinking trail from it to another monster and hits that one there. Its hits chain
// to other monsters (404) and make care tools hit other monsters (403, 406).
#include "Implementary/GameObject/Monster/GameMonster.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

class GameControlMonster : public GameMonster {
public:
    enum EControlEvent {
        kEventHitEndFiresDone = 100,
        kEventThrowIntoProp = 400,
        kEventDraggedOnTop = 401,
        kEventToggleHitTrigger = 402,
        kEventCausePropHitMonster = 403,
        kEventCauseMonsterHit = 404,
        kEventLocus = 405,
        kEventCausePropTriggerMonster = 406,
        kEventLocusParticle = 407,
    };
    static constexpr int kBlinkTag = 495748;
    static constexpr int kDraggedZOrder = 100000;

    static GameControlMonster *Create();
    GameControlMonster();
    ~GameControlMonster() override;

    bool UserTouchBegin(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchMove(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchEnd(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchCancelled(int touch_id, const engine::Vec2 &location) override;
    // A hit, never a trigger.
    bool OnCollision(GamePositiveObject *positive) override;
    bool OnHitMoment() override;
    using GameMonster::OnHitEvent;
    void OnHitEvent(const std::string &event_name) override;
    bool OnActionMoment() override;
    void register_fsm() override;

    // Locus mode.
    void monster_locusmove_cause_blink(const engine::Vec2 &location);
    void monster_locusmove_replaceby_touchmove(const engine::Vec2 &location);
    void monster_locusmove_cause_blinkstop();

    // Row event handlers.
    void monster_on_hit_throw_into_prop(int event_id);
    void monster_ontouch_cause_onhit_ontrigger_keep_opposite(int event_id);
    void monster_onhit_cause_prop_hit_monster(int event_id);
    void monster_onhit_cause_monster_onhit(int event_id);
    void monster_onhit_cause_prop_trigger_monster(int event_id);

private:
    // The monster of event 404, null (logged by the caller) without one.
    GameMonster *ChainedMonster() const;
    // Event 407's particle among the children of the node's parent; logs when missing.
    engine::ParticleSystem *LocusParticle(const char *function) const;
    // The prop of p1 hits the monster of p2.
    void PropHitsMonster(int event_id);
    void OnTouchUpdateZOrder();
    void OnReleaseUpdateZOrder();
};
