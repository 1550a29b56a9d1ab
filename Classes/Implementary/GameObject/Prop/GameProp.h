#pragma once
// A prop: one of the 16 things the player drags or taps in the tool menu (care tools, wardrobe
// categories, drawing props). The actor side of the interaction protocol tied to its saved state and
// its table rows, with what every prop shares: its targets on the pet and among the goods, the world
// rectangle test that finds them, the lock badge and unlock flow, the order in which the care tools
// open, the done sign, the touch gate that reports the picked prop to the pet's needs, and the row's
// scripted events.
#include <functional>
#include <string>
#include <vector>

#include "Implementary/Data/EGameMissionType.h"
#include "Implementary/Data/EGameMonsterType.h"
#include "Implementary/Data/EGamePropType.h"
#include "Implementary/Data/EGameRoleType.h"
#include "Implementary/GameObject/GamePositiveObject.h"
#include "Implementary/GameObject/Prop/PropTargetCountInfo.h"
#include "Implementary/GameObject/Prop/PropTargetInfo.h"

class GameMonster;
class PropInfo;
class StaticDressupProp;
class StaticHandlerProp;
class StaticProp;

namespace engine {
namespace ui {
class ImageView;
class Layout;
class Widget;
}  // namespace ui
}  // namespace engine

class FrameMenuView;

class GameProp : public GamePositiveObject {
public:
    // Row events of the prop base.
    enum EEvent {
        kEventPropComplete = 0,
        kEventMenuComplete = 1,
        kEventRoomComplete = 2,
        kEventCheckOnHit = 50,
        kEventCheckOnTrigger = 51,
        kEventAniOnTouch = 52,
        kEventTouchBegin = 53,
        kEventTouchMove = 54,
        kEventTouchEnd = 55,
        kEventConditionProp = 56,
        kEventLinkedProp = 57,
        kEventLinkProp = 58,
        kEventBlockedBy = 59,
        kEventEnterWindow = 60,
        kEventExitWindow = 61,
        kEventInitialHide = 62,
        kEventCountTips = 63,
        kEventSelectSkin = 147,
    };
    // Counted targets while the pet is not the one that counts them all.
    static constexpr int kCountedTargetPositions = 41;
    static constexpr int kCountedTargetMaxId = 66;
    // The pet (EGameRoleType) for which every target counts.
    static constexpr int kCountAllRole = 3;
    static constexpr int kTopZOrder = 100000;
    static constexpr int kBadgeZOrder = 200;
    static constexpr float kRoomCheckDelay = 0.5f;
    static constexpr float kCompleteProgressDelay = 3.0f;

    static GameProp *Create();
    GameProp();
    ~GameProp() override;

    // Binding by the tool menu: to a widget (wardrobe), or to an armature with its lock badge,
    // completion node and panel (care tools). The badge and the completion node may be null.
    virtual void InitProp(EGamePropType type, engine::ui::Widget *widget, engine::Node *lock_badge,
                          bool record);
    virtual void InitProp(EGamePropType type, engine::Armature *armature, engine::Node *lock_badge,
                          engine::Node *complete_node, engine::ui::Layout *panel, bool record);
    virtual void Sleep();
    // Shows the prop at its initial position.
    virtual void Awake();
    // The prop row has an event list of the id.
    virtual bool ExistFsmEvent(int event_id) const;
    // After a target was hit or triggered through the target search.
    virtual void onHitTargetCall(PropTargetInfo *target);
    // The touch gate: frame menu, unlock flow, use order, completion, condition prop, then the
    // actor's rule; a prop that takes the touch becomes the held prop and reports to the needs.
    // An order check of -1 asks for the completion node still being hidden.
    virtual bool UserTouchBegin(int touch_id, const engine::Vec2 &location, int order_check);
    // Every counted target reports complete for this prop; true for an empty list.
    virtual bool IsClearMonsterComplete();
    virtual bool IsAwakeItemComplete();
    virtual bool IsCurMission(EGameMissionType mission);
    // Event handlers.
    virtual void event_prop_complete_logic(int event_id);
    virtual void event_menu_complete_logic(int event_id);
    virtual void event_room_complete_logic(int event_id);
    virtual void event_condition_prop(int event_id);
    virtual void event_link_prop(int event_id);
    void event_prop_ani_on_touch(int event_id);
    void event_prop_enter_window(int event_id);
    void event_prop_exit_window(int event_id);
    void event_prop_initial_hide(int event_id);

    // Delivered to the machine at once; nothing without one.
    void HandleFsmEvent(int event_id);

    EGamePropType prop_type() const { return prop_type_; }
    PropInfo *prop_info() const { return prop_info_; }
    StaticProp *static_prop() const;
    StaticHandlerProp *static_handler_prop() const;
    StaticDressupProp *static_dressup_prop() const;
    // The row's SubType, 0 while unbound.
    int sub_type() const;
    engine::Node *lock_node() const { return lock_node_; }
    engine::Node *complete_node() const { return complete_node_; }
    bool enabled() const { return enabled_; }
    int next_item_open() const { return next_item_open_; }
    const std::vector<PropTargetInfo> &targets_info() const { return targets_info_; }
    // The current pet (EGameRoleType), kGameRoleNone without one.
    static EGameRoleType CurrentRoleType();
    // The counterpart is forgotten (another tool sends this one home).
    void ClearCounterpart() { negative_ = nullptr; }
    // A call action for the engine that reaches this prop only while it lives.
    engine::CallFunc *SelfCall(const std::function<void(GameProp *)> &function);
    // Audio of the row's sound slot (EItemSoundType), -1 without one.
    int SoundOf(int slot) const;

    // Use order.
    int use_order() const;
    void setNextItemOpen(int value);
    // Whether the prop before this one (type - 1) has been used; false for the first.
    bool getUseOrderifcomplete();
    void setusedComplete();
    // False greys care tools 1 to 9.
    void setPropInitEnable(bool enable);
    // Shows or hides the completion node; tools 7 to 9 earn progress 3 s after it first shows.
    void setPropCompleteEnable(bool enable);
    // True while a completion node is there and still hidden.
    bool CheckPropComplete() const;

    // Lock badge.
    // True when the badge turned the touch into the unlock flow.
    bool CheckPropLock();
    void SetLockInfo();
    void RefreshUnlockInfo();

    // Gates and completion tests.
    bool IsConditionPropComplete();
    bool CheckBlocked() const;
    bool IsTargetsAllClear() const;
    bool IsSlotTargetAllClear() const;
    void ResetSlotTarget(bool flag);
    // The targets hit by this move, in list order.
    void CheckTarget(std::vector<PropTargetInfo *> &hits);
    void HandleCheckTarget();
    void HandleCheckTarget(PropTargetInfo *target);
    void GetTargetCountInfo(PropTargetCountInfo &info);
    bool IsPropComplete() { return IsClearMonsterComplete(); }
    bool IsPropCheckOnHit() const { return ExistFsmEvent(kEventCheckOnHit); }
    bool IsPropCheckOnTrigger() const { return ExistFsmEvent(kEventCheckOnTrigger); }
    bool IsOneTargetClear();
    bool IsOnlyOneTargetClear();
    bool shower_monster_compare(const std::string &name) const;

    // Target list; lookups are by kind and 1-based id and see counted entries only.
    void InitTargetsInfo();
    void ClearTargetsInfo();
    void ResetTargetsInfo();
    PropTargetInfo *GetTargetInfo(EGameObjectType type, int id);
    void ResetTargetInfo(EGameObjectType type, int id);
    bool AddTargetInfo(EGameObjectType type, int id);
    bool RemoveTargetInfo(EGameObjectType type, int id);

    // The prop row's MissionID list holds the mission.
    bool ExistMission(EGameMissionType mission) const;
    // Mission of the MissionID entry, -1 (logged) outside the list.
    int MissionOf(int index) const;
    void SetPropTargetsDisplay(bool show);

    // Done sign: "Image_fufil/Image_right" beside the node.
    static engine::ui::ImageView *GetFulfilSign(engine::Node *node);
    engine::ui::ImageView *GetFulfilSign() const;
    void HideFuulfilSign();
    void ShowFulfilSign();
    void EffectFulfilSign();

    void EnterMonsterCountTips();
    void ExitMonsterCountTips();
    void OnTouchUpdateZOrder();
    void OnReleaseUpdateZOrder();
    void OnTouchShowTips() {}
    void OnReleaseHideTips() {}

    GameMonster *monster_widget(EGameMonsterType type) const;
    engine::ui::ImageView *monster_img(EGameMonsterType type) const;
    engine::ui::Widget *monster_ui(EGameMonsterType type) const;
    engine::Armature *monster_ani(EGameMonsterType type) const;

    // The linked prop of event 57 greyed and restored.
    void LockProp();
    void UnlockProp();

    void CopyFrom(GameObject *other) override;
    void Ready() override;
    void Active() override;
    void Clear() override;
    using GamePositiveObject::UserTouchBegin;
    bool UserTouchMove(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchEnd(int touch_id, const engine::Vec2 &location) override;
    bool UserTouchCancelled(int touch_id, const engine::Vec2 &location) override;
    bool OnTouchMoment() override;
    bool OnHitMoment() override;
    bool OnTriggerMoment() override;
    bool OnReleaseMoment() override;
    using GamePositiveObject::OnReleaseEvent;
    void OnReleaseEvent(engine::MovementEventType type) override;
    void OnReleaseEvent() override;
    void CollisionTargetComplete(GameNegativeObject *negative) override;
    void register_fsm() override;
    void state_done_enter(BaseState *state) override;

    // What the handler-row kinds (the care tools and the drawing prop) read alike from their row: the
    // animation ids of its AniID list by EItemAniType, its events besides the prop row's, its Trigger
    // rectangle at the anchor's world position (the prop's own area when all zero), the MoveRange that
    // keeps that rectangle in, and the debug rectangle drawn over it.
    static constexpr int kHandlerDebugTag = 4325435;
    // The frame menu (view 7) when it is built; callers write their own failed-check line without it.
    static FrameMenuView *FrameMenu();
    int HandlerAniId(int type) const;
    bool HandlerExistFsmEvent(int event_id) const;
    engine::Rect HandlerAreaInWorld();
    void KeepInMoveRange();
    void HandlerPropDebug();
    void ShowDebug();
    void HideDebug();

protected:
    // The prop of a 1-based row id, logged when missing.
    static GameProp *PropOfRowId(int row_id);
    // The monster of a 1-based row id, or null.
    static GameMonster *MonsterOfRowId(int row_id);
    // Whether the entry at the position, or of the id, counts for the current pet.
    static bool IsCountAll();
    static bool CountsByPosition(size_t position);
    static bool CountsById(int id);
    // The first entry of that kind and id, whether it counts or not.
    PropTargetInfo *FindTargetInfo(EGameObjectType type, int id);
    void PlaySound(int slot, bool remember) const;
    void RockSelf(bool stop_others);
    void CheckRoomComplete();
    void CreditCompleteProgress();
    // The node of event 57's linked prop; null without one.
    engine::Node *LinkedPropNode() const;

    engine::Node *lock_node_ = nullptr;  // not retained: the layout owns it
    EGamePropType prop_type_ = static_cast<EGamePropType>(-1);
    PropInfo *prop_info_ = nullptr;       // the saved-state prop list's entry
    PropInfo *prev_prop_info_ = nullptr;  // the entry of type - 1, set by the order checks
    std::vector<PropTargetInfo> targets_info_;
    // HandleCheckTarget's lists, kept between frames.
    std::vector<PropTargetInfo *> check_hits_;
    std::vector<PropTargetInfo> check_found_;
    engine::Node *complete_node_ = nullptr;  // not retained: the layout owns it
    bool enabled_ = true;
    int next_item_open_ = -1;
};
