#pragma once
// A game object the player can touch: one swallowing one-by-one listener per touchable part (the
// widget, a bone of the armature, named slots of the skeleton), each with scene-graph priority on
// that part. Only the first finger counts. A part's callback answering true makes the node follow
// the finger by the offset taken when the touch began.
#include <map>
#include <string>

#include "Implementary/GameObject/AniObjTouchListenerInfo.h"
#include "Implementary/GameObject/GameAniObject.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class SkeletonBounds;
}  // namespace engine

class GameControlObject : public GameAniObject {
public:
    static GameControlObject *Create();
    GameControlObject();
    ~GameControlObject() override;

    // The widget listener with the standard callback (the four user-touch operations).
    void RegisterTouchListener();
    // A bone listener with the standard callback.
    void RegisterTouchListener(const std::string &bone_name);
    // Widget nodes only; replaces the widget listener.
    void AddWidgetTouchListener(const AniObjTouchCallback &callback);
    // Armatures only, for a bone that shows a sprite or nothing; replaces the bone's listener.
    void AddBoneTouchListener(const std::string &bone_name, const AniObjTouchCallback &callback);
    // Skeleton nodes only: a listener on the node whose touches count for that slot's bounding box.
    void AddSlotTouchListener(const std::string &slot_name, const AniObjTouchCallback &callback);
    // Every listener of the skeleton node goes; one unrecorded listener takes their place.
    void RegisterSpineTouchListener();

    // The stored listener leaves the dispatcher and is released; the name's callback stays.
    void RemoveBoneSkinTouchInfo(const std::string &name);
    // Stores the record, holding its listener; a different listener stored before is removed first.
    void AddBoneSkinTouchInfo(const std::string &name, const AniObjTouchListenerInfo &info);
    // An empty record is stored for a name not seen yet.
    AniObjTouchListenerInfo &GetBoneSkinTouchInfo(const std::string &name);
    void ClearWidgetTouchInfo();
    void ClearBonesTouchInfo();

    bool touchable() const { return touchable_; }
    // Off also ends a touch in progress for this object.
    void set_touchable(bool touchable);
    bool touchable_istrue() const { return touchable_istrue_; }
    // Whether the node may follow the finger.
    void set_touchable_istrue(bool touchable) { touchable_istrue_ = touchable; }
    bool touching() const { return touching_; }
    const engine::Vec2 &touch_offset() const { return touch_offset_; }
    const std::string &touch_slot_name() const { return touch_slot_name_; }
    const AniObjTouchListenerInfo &widget_touch_info() const { return widget_touch_info_; }
    const std::map<std::string, AniObjTouchListenerInfo> &bone_skin_touch_infos() const {
        return bone_skin_touch_infos_;
    }

    // False when any ancestor of the node is hidden.
    static bool IsAncestorsVisible(const engine::Node *node);
    // Monsters and goods test their own world area; others the bone sprite's scaled content
    // rectangle centred on its world anchor point.
    bool IsConsist(const engine::Vec2 &location, engine::Bone *bone, engine::Node *sprite);
    // The slot's bounding box of the slot's own name, in the skeleton's space.
    bool IsSlotConsit(const engine::Vec2 &location, const engine::SkeletonBounds &bounds,
                      const std::string &slot_name);
    bool IsSlotConsit(const engine::Vec2 &location, const std::string &slot_name);
    // The drag step: the node goes under the finger, less the grab offset.
    void OnTouchEvent(engine::Touch *touch, int phase);
    // The grab offset of a touch at a world point: the point in the parent's space less the position.
    engine::Vec2 OffsetInParent(const engine::Vec2 &location) const;

    // The listener's phases.
    bool onTouchBegan(engine::Touch *touch, engine::Event *event);
    void onTouchMoved(engine::Touch *touch, engine::Event *event);
    void onTouchEnded(engine::Touch *touch, engine::Event *event);
    void onTouchCancelled(engine::Touch *touch, engine::Event *event);

    void CopyFrom(GameObject *other) override;
    void Ready() override;
    void Active() override;
    void Clear() override;
    void Lock() override;
    void UnLock() override;

    // The standard callback's targets; all answer true here, so a plain object follows the finger.
    virtual bool UserTouchBegin(int touch_id, const engine::Vec2 &location);
    virtual bool UserTouchMove(int touch_id, const engine::Vec2 &location);
    virtual bool UserTouchEnd(int touch_id, const engine::Vec2 &location);
    virtual bool UserTouchCancelled(int touch_id, const engine::Vec2 &location);

protected:
    AniObjTouchCallback StandardTouchCallback();
    // A swallowing listener whose phases come to this object.
    engine::EventListenerTouchOneByOne *CreateTouchListener();
    // Calls the callback for the phase; a true answer drags the node.
    void RunTouchCallback(const AniObjTouchCallback &callback, engine::Node *touched,
                          engine::ui::Widget::TouchEventType type, engine::Touch *touch);
    // The callback stored under the name, or an empty one.
    AniObjTouchCallback StoredCallback(const std::string &name) const;
    // A moved or cancelled touch, passed to whatever the touch began on.
    void ForwardTouch(engine::Touch *touch, engine::Event *event, engine::ui::Widget::TouchEventType type);

    bool touchable_istrue_ = true;
    bool touchable_ = false;
    bool touching_ = false;
    AniObjTouchListenerInfo widget_touch_info_;
    std::map<std::string, AniObjTouchListenerInfo> bone_skin_touch_infos_;
    engine::Vec2 touch_offset_;
    std::string touch_slot_name_;
};
