#pragma once
// A care tool (props 0 to 9: comb, showers, body wash, bath puff, hair dryer, towel, eye drops,
// tweezers, nail clippers), bound by the tool menu to its armature. Driven almost entirely by the
// event ids of its prop row and its handler row: what happens when it is picked up, moved over its
// targets, hits or triggers them, is let go and is done; how a hit's moments come back from the
// target; the completion that shows the done sign, opens the next tool and ends the pet's need; its
// home per pet, the shake test, the skin picker, the close-up panels and the body wash's foam.
#include <string>
#include <vector>

#include "Implementary/Data/EGameRoleType.h"
#include "Implementary/GameObject/Prop/EGamePropOnHitTimeType.h"
#include "Implementary/GameObject/Prop/GameProp.h"
#include "engine/input/EventAcceleration.h"

namespace engine {
class DrawNode;
class EventListenerAcceleration;
class RenderTexture;
class Sprite;
}  // namespace engine

class GameLivelyProp : public GameProp {
public:
    // Frame-event rows of the tool's own animations.
    static constexpr int kFrameHitFirst = 5;
    static constexpr int kFrameHitSecond = 6;
    static constexpr int kFrameHitThird = 7;
    static constexpr int kFrameTrigger = 10;
    // The body monster the body wash foams, and its slot's attachment.
    static constexpr int kBodyMonsterType = 8;
    static constexpr int kFoamParts = 6;
    static constexpr int kDebugTag = kHandlerDebugTag;
    static constexpr int kCloneTag = 70002;
    static constexpr float kAutoReleaseDelay = 0.5f;
    static constexpr float kNeedTipsDelay = 0.5f;

    static GameLivelyProp *Create();
    GameLivelyProp();
    ~GameLivelyProp() override;

    // Glides to the point and calls back at the end.
    virtual void TurnPos(const engine::Vec2 &point, engine::CallFunc *call);
    using GameObject::TurnPos;

    // A moment of the current hit, from the tool's own frames or its target.
    void PropOnHitComplete(EGamePropOnHitTimeType time);
    // The pet's need after a release (false) or a completion (true).
    void NeedItemEnd(bool completed);
    // Glides onto the target by the distance between the centres of both areas; without a target
    // the call runs at once.
    void MoveTarget(GameNegativeObject *target, engine::CallFunc *call);
    void MoveTarget(engine::CallFunc *call);
    void MoveTarget(EGameMonsterType type, engine::CallFunc *call);
    // The drag keeps the Trigger rectangle inside the MoveRange while a touch is under way.
    void CheckMoveRange();
    bool IsSelectSkinProp() const;
    void GetSkinSelectIds(std::vector<int> &ids) const;
    // Event 146 names the pets that may use the tool.
    bool IsUesedByAssignedRole(EGameRoleType role) const;
    void ShowPropTips();
    void HidePropTips();

    // The body wash's foam: a picture with six erasing patches that come off as the tool finds its
    // targets, drawn into a texture the body monster's slot shows.
    void initMuYuYeParts(const std::string &image, int role_id);
    void changeMuYuYeSkin();
    void touchMuYuYeBoneCall(int part);
    void releaseMuYuYeParts();
    void initMuYuYeDrawPos();
    engine::Vec2 getMuYuYeDrawBeginPos(int part, int role_id) const;
    engine::Vec2 getMuYuYeDrawEndPos(int part, int role_id) const;
    // The foam drawn last, for a look at its pixels; null without foam.
    engine::RenderTexture *foam_texture() const { return foam_textures_[1]; }
    size_t foam_parts_left() const;

    bool complete() const { return complete_; }
    void set_complete(bool complete) { complete_ = complete; }
    int selected_skin_index() const { return selected_skin_index_; }
    void set_selected_skin_index(int index) { selected_skin_index_ = index; }
    bool waiting_for_shake() const { return acc_listener_ != nullptr; }

    // GameProp and its bases.
    void InitProp(EGamePropType type, engine::ui::Widget *widget, engine::Node *lock_badge,
                  bool record) override;
    void InitProp(EGamePropType type, engine::Armature *armature, engine::Node *lock_badge,
                  engine::Node *complete_node, engine::ui::Layout *panel, bool record) override;
    void Sleep() override;
    bool ExistFsmEvent(int event_id) const override;
    void onHitTargetCall(PropTargetInfo *target) override;
    bool IsAwakeItemComplete() override;
    bool IsCurMission(EGameMissionType mission) override;
    void event_prop_complete_logic(int event_id) override;
    void GoInitialPos() override;
    void GoPos(const engine::Vec2 &point) override;
    void TurnInitialPos(engine::CallFunc *call) override;
    engine::Rect GetObjAreaInWorld() override;
    void Ready() override;
    int on_idle_ani_id() const override;
    int on_touch_ani_id() const override;
    int on_trigger_ani_id() const override;
    int on_hit_ani_id() const override;
    int on_release_ani_id() const override;
    int on_done_ani_id() const override;
    using GameProp::UserTouchBegin;
    bool UserTouchBegin(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchMove(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchEnd(int touch_id, const engine::Vec2 &location) override;
    bool OnTouchMoment() override;
    bool OnHitMoment() override;
    void OnHitEvent(const std::string &event_name) override;
    void OnHitEvent() override;
    bool OnTriggerMoment() override;
    void OnTriggerEvent(const std::string &event_name) override;
    void OnTriggerEvent() override;
    bool OnReleaseMoment() override;
    void OnReleaseEvent(engine::MovementEventType type) override;
    void OnReleaseEvent() override;
    using GameProp::OnDoneEvent;
    void OnDoneEvent(engine::MovementEventType type) override;
    bool CollisionTarget() override;
    void CollisionTargetComplete(GameNegativeObject *negative) override;
    void register_fsm() override;
    void state_ready_enter(BaseState *state) override;
    void state_active_enter(BaseState *state) override;
    void state_on_trigger_enter(BaseState *state) override;
    void state_on_trigger_exit(BaseState *state) override;

    // Event handlers.
    void prop_onidle_touchbegin_direct_hit(int event_id);
    void prop_onidle_touchbegin_direct_trigger(int event_id);
    void prop_onidle_touchbegin_cause_prop_sleep(int event_id);
    void prop_onidle_touchbegin_cause_prop_awake(int event_id);
    void prop_clone_one_keep_in_situ(int event_id);
    void prop_onactive_refresh_role_ani(int event_id);
    void prop_ontrigger_cause_monster_trigger(int event_id);
    void prop_ontrigger_refresh_role_ani(int event_id);
    void prop_ontrigger_disappear_self(int event_id);
    void prop_ontrigger_touchbegin_cause_hit(int event_id);
    void prop_ontrigger_touchmove_cause_hit(int event_id);
    void prop_ontrigger_touchend_cause_hit(int event_id);
    void prop_ontrigger_shake_device_cause_hit(int event_id);
    void prop_ontrigger_refresh_ani_bone(int event_id);
    void prop_onhit_refresh_role_ani(int event_id);
    void prop_onhit_disappear_self(int event_id);
    void prop_onhitcomplete_cause_prop_in(int event_id);
    void prop_onhitcomplete_cause_prop_out(int event_id);
    void prop_onhitmoment_add_target(int event_id);
    void prop_touchbegin_cause_nodein(int event_id);
    void prop_touchend_cause_nodeout(int event_id);
    void prop_onhit_cause_prop_onhit(int event_id);
    void prop_ondone_cause_prop_ondone(int event_id);
    void prop_touch_begin_cause_onhit_or_ondone(int event_id);
    void prop_ontrigger_cause_prop_ontrigger(int event_id);
    void prop_onhit_moveover_target_range(int event_id);
    void prop_ontrigger_touchend_cause_onrelease(int event_id);
    void prop_ontrigger_cause_prop_onhit(int event_id);
    void prop_onhitcomplete_cause_prop_onrelease(int event_id);
    void prop_onrelease_cause_prop_onrelease(int event_id);
    void prop_onhitani_refreshfrom_prop_onhitmonsterani(int event_id);
    void prop_touchmove_update_monster_clipping_pos(int event_id);
    void prop_ontriggercomplete_cause_onhit(int event_id);
    void prop_ontrigger_cause_prop_show(int event_id);
    void prop_oncollision_complete_checkall_cause_prop_hide(int event_id);
    void prop_oncollision_complete_checkall_cause_prop_onrelease(int event_id);
    void prop_oncollision_complete_cause_monster_ondone(int event_id);
    void prop_oncollision_complete_cause_prop_onrelease(int event_id);
    void prop_ontriggercomplete_cause_prop_onhit(int event_id);
    void prop_oncollision_complete_cause_nodeout(int event_id);
    // Offered, never registered.
    void prop_ontrigger_delay_cause_onhit(int event_id);
    void prop_ontrigger_touchend_cause_reset_monster(int event_id);

private:
    // Parameter of the handler row's first list of the id; -1 without one.
    int HandlerParm(int event_id, int index) const;
    // The prop p1 of the handler row's list, logged when missing.
    GameProp *ParmProp(int event_id) const;
    // The home prop of event 146 for the current pet: this prop without a pet or without 146, null
    // when no list names the pet.
    GameProp *HomeProp(bool *named) const;
    void RunTriggerBurst();
    void GlideHomeAndRelease(GameProp *prop);
    // Glides prop p1 of the id out by p2 and hides it.
    void NodeOutOf(int event_id);
    void OnShake(const engine::Acceleration &sample);
    void StopShakeTest();
    static int CurrentRoleId();

    bool complete_ = false;
    int selected_skin_index_ = -1;
    int use_order_ = -1;
    engine::EventListenerAcceleration *acc_listener_ = nullptr;     // retained while waiting for a shake
    std::vector<engine::DrawNode *> foam_parts_;                    // by part, retained; null once off
    engine::Sprite *foam_sprite_ = nullptr;                         // retained
    engine::RenderTexture *foam_textures_[2] = {nullptr, nullptr};  // retained
    std::vector<engine::Vec2> foam_begin_[4];
    std::vector<engine::Vec2> foam_end_[4];
};
