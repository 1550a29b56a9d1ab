#pragma once
// One interaction target on the pet (dirt, pests, body parts, dress-up slots, drawing surfaces): the
// target side of the interaction protocol tied to its monster-table row and its saved state. The row's
// events switch behaviour on and off; the kinds built on it add their own. The room stage binds every
// monster to the pet's one skeleton node, so all node work here acts on that shared node.
#include "Implementary/Data/EGameMonsterType.h"
#include "Implementary/GameObject/GameNegativeObject.h"
#include "Implementary/GameObject/Monster/EMonsterAniType.h"
#include "Implementary/GameObject/Monster/EMonsterSoundType.h"

class GameGraphicsMonster;
class GameLivelyMonster;
class GameProp;
class GameSkinMonster;
class MonsterInfo;
class StaticMonster;

namespace engine {
class SkeletonAnimation;
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

class GameMonster : public GameNegativeObject {
public:
    // Row events that GameMonster handles or reads.
    enum EEvent {
        kEventDoneLogic = 0,
        kEventTouchBegin = 5,
        kEventTouchMove = 6,
        kEventTouchEnd = 7,
        kEventAniOnTouch = 10,
        kEventInitialHide = 11,
        kEventInitialTransparent = 12,
        kEventAlwaysShow = 13,
        kEventInitialRefreshAni = 14,
        kEventCopyFromMonster = 15,
        kEventRefreshMonsterImg = 16,
        kEventBlockedBy = 17,
        kEventImgRes = 18,
        kEventAniRes = 19,
        kEventAdjustBonePos = 20,
        kEventReplaceBoneRes = 21,
        kEventTriggerProps = 101,
    };
    // Seconds from entering done to the room-completion check.
    static constexpr float kDoneLogicDelay = 0.5f;

    static GameMonster *Create();
    GameMonster();
    ~GameMonster() override;

    // Bind, then take the type and the monster's saved state.
    virtual void InitMonster(EGameMonsterType type, engine::ui::Widget *widget, bool initial);
    virtual void InitMonster(EGameMonsterType type, engine::Armature *armature, bool initial);
    virtual void InitMonster(EGameMonsterType type, engine::SkeletonAnimation *skeleton, bool initial);
    // A sleeping monster cannot be hit.
    virtual void Sleep();
    virtual void Awake();
    // Not blocked by a listed monster and awake.
    virtual bool IsMonsterCanCollision(GameProp *prop);
    virtual bool IsMonsterCanTips(GameProp *prop);
    // Done; with event 101 also while ready.
    virtual bool IsMonsterStateComplete(GameProp *prop);
    // No hits left.
    virtual bool IsMonsterLogicComplete(GameProp *prop);
    // Full opacity; an image widget also loads the resource's image.
    virtual void RefreshImgRes(int res);

    // Event 101 names the prop.
    bool IsPropCanTriggerMonster(GameProp *prop) const;
    // The row has an event list with the id; false while unbound.
    bool ExistFsmEvent(int event_id) const;
    // Event 17: some listed monster is active or being triggered.
    bool CheckBlocked() const;
    // Shows the node and plays, resumes or reverses the row's animation of that kind (none for id 0).
    void StartAni(EMonsterAniType type, bool reverse);
    void OnPlayAni(EMonsterAniType type);
    void OnChangeReverseAni(EMonsterAniType type, int frames);
    void OnResumeAni(EMonsterAniType type);
    void OnPauseAni();
    void OnStopAni();
    // Pauses a started animation, stops any other.
    void EndAni();
    // The bone displays of event 19 for the animation-resource index.
    void RefreshAniResForEvent(int index);
    // The image of event 18 for the index.
    void RefreshImgResEvent(int index);
    // Draws the world area on the node while the hub's debug switch is on.
    void MonsterDebug();

    GameLivelyMonster *cast_lively_monster();
    GameGraphicsMonster *cast_graphics_monster();
    GameSkinMonster *cast_skin_monster();

    EGameMonsterType monster_type() const { return monster_type_; }
    MonsterInfo *monster_info() const { return monster_info_; }
    // The row of the saved state, or null while unbound.
    StaticMonster *static_monster() const;
    bool is_sleep() const { return is_sleep_; }
    int ani_res_index() const { return ani_res_index_; }
    void set_ani_res_index(int index) { ani_res_index_ = index; }
    bool is_ani_started() const { return is_ani_started_; }
    EMonsterAniType cur_ani_type() const { return cur_ani_type_; }

    void CopyFrom(GameObject *other) override;
    // The row's Trigger rectangle, scaled by the scale recorded at binding, at the node's world anchor.
    engine::Rect GetObjAreaInWorld() override;
    void Ready() override;
    void Active() override;
    void Clear() override;
    // Touches are accepted by row events 5, 6, 7; a cancel never.
    bool UserTouchBegin(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchMove(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchEnd(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchCancelled(int touch_id, const engine::Vec2 &location) override;
    int on_trigger_ani_id() const override;
    int on_idle_ani_id() const override;
    int on_action_ani_id() const override;
    int on_hit_ani_id() const override;
    int on_done_ani_id() const override;
    bool OnHitMoment() override;
    bool OnTriggerMoment() override;
    bool OnDoneMoment() override;
    using GameNegativeObject::OnIdleEvent;
    void OnIdleEvent(engine::MovementEventType type) override;
    void register_fsm() override;
    void state_done_enter(BaseState *state) override;

    // Row event handlers.
    void event_monster_execute_monster_donelogic(int event_id);
    void event_monster_ani_on_touch(int event_id);
    void event_monster_initial_hide(int event_id);
    void event_monster_initial_transparent(int event_id);
    void event_monster_always_show(int event_id);
    void event_monster_initial_refresh_ani(int event_id);
    void event_monster_copy_from_monster(int event_id);
    void event_monster_refresh_monster_img(int event_id);
    void event_monster_adjust_bone_pos(int event_id);
    void event_monster_replace_bone_res(int event_id);

protected:
    // The row's id of that kind; 0 without a row.
    int AniIdOf(EMonsterAniType type) const;
    void PlaySound(EMonsterSoundType type) const;
    // The text of a game string, naming a bone; empty without the row.
    static std::string BoneName(int game_string_id);
    // The monster of a 1-based row id, or null.
    static GameMonster *MonsterOfRowId(int row_id);
    // The current state id, -1 without a machine.
    int CurrentStateId() const;
    // Throws the node into the prop of a 1-based row id (a missing one does nothing): a flight of
    // 0.25 s to 200 above the prop's anchor, then, once the prop is free, the prop hits this monster.
    // A node that no prop adopts goes back under its former parent at its recorded placement.
    void ThrowIntoProp(int prop_row_id);
    void ThrowArrive(int prop_row_id);
    // The throw's arrival, after the prop's hit.
    virtual void OnThrowArrived() {}
    // A hit frame (start, sign, end) of a hit a care tool started: reported to it, the sign counting
    // one hit and the end completing the hit.
    void ReportHitFrameToProp(int frame);

    EGameMonsterType monster_type_ = static_cast<EGameMonsterType>(-1);
    MonsterInfo *monster_info_ = nullptr;  // not owned: the saved-state monster list's entry
    bool is_sleep_ = false;
    int ani_res_index_ = -1;
    bool is_ani_started_ = false;
    EMonsterAniType cur_ani_type_ = kMonsterAniNone;
};
