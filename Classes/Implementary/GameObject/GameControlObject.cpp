/*
 * Connects engine touch listeners to a game object so that its parts can be pressed and dragged.
 * Each listener built here forwards its four phases to the onTouch methods, which find the touched
 * part from the event's current target and run the callback recorded for it. A callback answering
 * true lets OnTouchEvent move the node by the offset stored when the touch began. One touching_
 * flag serves all the parts: onTouchBegan sets it, the later phases need it, and an end, a cancel
 * or switching touch off clears it. Recorded listeners carry one reference of this object's own,
 * which DropListener gives back.
 */
#include "Implementary/GameObject/GameControlObject.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/anim/Armature.h"
#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonBounds.h"
#include "engine/core/Director.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::Touch;
using engine::Vec2;
using TouchType = engine::ui::Widget::TouchEventType;

namespace {

// Only the first finger reaches a world object.
constexpr int kTouchId = 0;

// Takes the pointer by reference and nulls it before anything else, so the owner's field is
// already empty while the listener is being removed, and a second call does nothing. The release
// pairs with the retain made when the listener was recorded, so only recorded listeners may be
// passed.
void DropListener(EventListenerTouchOneByOne *&listener) {
    if (!listener) return;
    EventListenerTouchOneByOne *old = listener;
    listener = nullptr;
    // The dispatcher is reached through the existing director only. With no director left there is
    // nothing to unregister from, yet the reference must still be given back.
    if (engine::Director *director = engine::Director::peekInstance())
        director->getEventDispatcher()->removeEventListener(old);
    old->release();
}

void Register(EventListenerTouchOneByOne *listener, Node *node) {
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

// The bone's display when it shows a sprite.
Node *SpriteDisplay(engine::Bone *bone) {
    // A bone that shows nothing, or something other than a sprite, yields null, so touches on it
    // find no target until a sprite is displayed.
    if (!bone || bone->getDisplayType() != engine::BoneDisplayType::SPRITE) return nullptr;
    return bone->getDisplayRenderNode();
}

}  // namespace

// The object comes back autoreleased, so a caller that wants to keep it has to retain it.
GameControlObject *GameControlObject::Create() {
    GameControlObject *object = new GameControlObject();
    object->autorelease();
    return object;
}

GameControlObject::GameControlObject() = default;

// Gives back the references held in the widget record and in the map. The map entries themselves
// go with the member.
GameControlObject::~GameControlObject() {
    DropListener(widget_touch_info_.listener);
    for (auto &entry : bone_skin_touch_infos_) DropListener(entry.second.listener);
}

// The result carries no reference for the caller: whoever records it retains it, and otherwise
// only the dispatcher keeps it.
EventListenerTouchOneByOne *GameControlObject::CreateTouchListener() {
    EventListenerTouchOneByOne *listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Through the life cell: a listener another object copied may outlive this one.
    std::shared_ptr<GameObject *> life = this->life();
    // Once the object is gone the touch is declined, so it is not swallowed on behalf of an object
    // that no longer exists.
    listener->onTouchBegan = [life](Touch *touch, engine::Event *event) {
        auto *self = static_cast<GameControlObject *>(*life);
        return self ? self->onTouchBegan(touch, event) : false;
    };
    listener->onTouchMoved = [life](Touch *touch, engine::Event *event) {
        if (auto *self = static_cast<GameControlObject *>(*life)) self->onTouchMoved(touch, event);
    };
    listener->onTouchEnded = [life](Touch *touch, engine::Event *event) {
        if (auto *self = static_cast<GameControlObject *>(*life)) self->onTouchEnded(touch, event);
    };
    listener->onTouchCancelled = [life](Touch *touch, engine::Event *event) {
        if (auto *self = static_cast<GameControlObject *>(*life)) self->onTouchCancelled(touch, event);
    };
    return listener;
}

// Turns a phase into the matching virtual UserTouch call, so subclasses change the reaction by
// overriding instead of registering callbacks of their own. The answer goes back to
// RunTouchCallback, where it decides whether the node is dragged.
AniObjTouchCallback GameControlObject::StandardTouchCallback() {
    std::shared_ptr<GameObject *> life = this->life();
    return [life](Node *, TouchType type, Touch *touch) {
        auto *self = static_cast<GameControlObject *>(*life);
        if (!self || !touch) return false;
        switch (type) {
            case TouchType::BEGAN:
                return self->UserTouchBegin(touch->getId(), touch->getLocation());
            case TouchType::MOVED:
                return self->UserTouchMove(touch->getId(), touch->getLocation());
            case TouchType::ENDED:
                return self->UserTouchEnd(touch->getId(), touch->getLocation());
            case TouchType::CANCELED:
                return self->UserTouchCancelled(touch->getId(), touch->getLocation());
        }
        // Reached only by a value outside the four phases; it counts as no drag.
        return false;
    };
}

void GameControlObject::RegisterTouchListener() {
    AddWidgetTouchListener(StandardTouchCallback());
}

void GameControlObject::RegisterTouchListener(const std::string &bone_name) {
    AddBoneTouchListener(bone_name, StandardTouchCallback());
}

// Registering also turns touch on, even after set_touchable(false).
void GameControlObject::AddWidgetTouchListener(const AniObjTouchCallback &callback) {
    engine::ui::Widget *widget = widget_node();
    if (!widget) return;
    DropListener(widget_touch_info_.listener);
    EventListenerTouchOneByOne *listener = CreateTouchListener();
    // The widget record is written directly below, without AddBoneSkinTouchInfo, so the record's
    // reference has to be taken here. Without it the release in DropListener would be one too
    // many.
    listener->retain();
    Register(listener, widget);
    widget_touch_info_.listener = listener;
    widget_touch_info_.callback = callback;
    touchable_ = true;
}

void GameControlObject::AddBoneTouchListener(const std::string &bone_name,
                                             const AniObjTouchCallback &callback) {
    engine::Armature *arm = armature();
    if (!arm) return;
    engine::Bone *bone = arm->getBone(bone_name);
    if (!bone) {
        GAME_CHECK_FAILED();
        return;
    }
    // A bone showing nothing is accepted because it may get a sprite later; until then
    // onTouchBegan finds no sprite display for it.
    const engine::BoneDisplayType kind = bone->getDisplayType();
    if (kind != engine::BoneDisplayType::SPRITE && kind != engine::BoneDisplayType::NONE) return;
    // Unregisters the old listener first, so the bone never has two recorded listeners in the
    // dispatcher. The entry stays with a null listener, and AddBoneSkinTouchInfo below fills it
    // and takes the reference.
    RemoveBoneSkinTouchInfo(bone_name);
    EventListenerTouchOneByOne *listener = CreateTouchListener();
    Register(listener, bone);
    touchable_ = true;
    AddBoneSkinTouchInfo(bone_name, AniObjTouchListenerInfo{listener, callback});
}

// The slot name is only a map key here and is not checked against the skeleton. Listeners of
// several slots all sit on the same node, and onTouchBegan tests every recorded name whichever
// listener called it, so the first one to get the touch serves all slots.
void GameControlObject::AddSlotTouchListener(const std::string &slot_name,
                                             const AniObjTouchCallback &callback) {
    engine::SkeletonAnimation *skeleton = spine_ani();
    if (!skeleton) return;
    RemoveBoneSkinTouchInfo(slot_name);
    EventListenerTouchOneByOne *listener = CreateTouchListener();
    Register(listener, skeleton);
    touchable_ = true;
    AddBoneSkinTouchInfo(slot_name, AniObjTouchListenerInfo{listener, callback});
}

void GameControlObject::RegisterSpineTouchListener() {
    engine::SkeletonAnimation *skeleton = spine_ani();
    if (!skeleton) return;
    // Clearing the target first means repeated calls do not pile up listeners. Callbacks recorded
    // in the map still work through the new listener, since onTouchBegan looks slots up by name.
    skeleton->getEventDispatcher()->removeEventListenersForTarget(skeleton);
    // Held by the dispatcher only.
    Register(CreateTouchListener(), skeleton);
    touchable_ = true;
}

void GameControlObject::RemoveBoneSkinTouchInfo(const std::string &name) {
    auto it = bone_skin_touch_infos_.find(name);
    if (it == bone_skin_touch_infos_.end()) return;
    // The record forgets the listener, so it is never released twice.
    DropListener(it->second.listener);
}

// Passing the same listener again changes only the callback and keeps the single reference already
// held. A null listener is allowed and leaves a record with just a callback.
void GameControlObject::AddBoneSkinTouchInfo(const std::string &name, const AniObjTouchListenerInfo &info) {
    AniObjTouchListenerInfo &record = bone_skin_touch_infos_[name];
    if (record.listener != info.listener) {
        DropListener(record.listener);
        if (info.listener) info.listener->retain();
    }
    // Must follow the drop above, which nulls record.listener; the assignment then puts the new
    // pointer in place.
    record = info;
}

// The reference survives later insertions, as std::map guarantees, but not ClearBonesTouchInfo,
// which destroys the entries.
AniObjTouchListenerInfo &GameControlObject::GetBoneSkinTouchInfo(const std::string &name) {
    return bone_skin_touch_infos_[name];
}

void GameControlObject::ClearWidgetTouchInfo() {
    DropListener(widget_touch_info_.listener);
    widget_touch_info_.callback = AniObjTouchCallback();
}

void GameControlObject::ClearBonesTouchInfo() {
    std::map<std::string, AniObjTouchListenerInfo> old;
    // Emptying the member first means that anything running while the listeners are removed sees
    // no records.
    old.swap(bone_skin_touch_infos_);
    for (auto &entry : old) DropListener(entry.second.listener);
}

void GameControlObject::set_touchable(bool touchable) {
    touchable_ = touchable;
    // Without this, moves of the old touch would count again once touch is back on. A touch cut
    // off this way does not resume; a new one has to begin.
    if (!touchable) touching_ = false;
}

// Starts at the parent, so the node's own visibility is left to the caller. A node without a
// parent passes, a null node does not.
bool GameControlObject::IsAncestorsVisible(const Node *node) {
    if (!node) return false;
    for (const Node *parent = node->getParent(); parent; parent = parent->getParent()) {
        if (!parent->isVisible()) return false;
    }
    return true;
}

bool GameControlObject::IsConsist(const Vec2 &location, engine::Bone * /*bone*/, Node *sprite) {
    if (object_type_ == kGameObjectMonster || object_type_ == kGameObjectGood)
        return GetObjAreaInWorld().containsPoint(location);
    if (!sprite) return false;
    // The anchor point is treated as the middle of the area. With the anchor at (100, 50), content
    // 40 by 20 and scale 2 by 1, the area is 80 by 20 with its origin at (60, 40), so x from 60 to
    // 140 and y from 40 to 60 count as hits.
    const Vec2 centre = sprite->convertToWorldSpaceAR(Vec2());
    const float width = sprite->getContentSize().width * sprite->getScaleX();
    const float height = sprite->getContentSize().height * sprite->getScaleY();
    const engine::Rect area(centre.x - width / 2.0f, centre.y - height / 2.0f, width, height);
    return area.containsPoint(location);
}

// The bounds must have been updated from this same skeleton, because the polygon is looked up by
// the attachment pointer. A slot without an attachment of its own name, or without a polygon in
// the bounds, is never hit.
bool GameControlObject::IsSlotConsit(const Vec2 &location, const engine::SkeletonBounds &bounds,
                                     const std::string &slot_name) {
    engine::SkeletonAnimation *skeleton = spine_ani();
    if (!skeleton) return false;
    engine::SkeletonAttachment *attachment = skeleton->getAttachment(slot_name, slot_name);
    if (!attachment) return false;
    const std::vector<Vec2> *polygon = bounds.getPolygon(attachment);
    if (!polygon) return false;
    return engine::SkeletonBounds::polygonContainsPoint(*polygon, skeleton->convertToNodeSpace(location));
}

// Computes fresh bounds for one test. To test many slots in the same pose, update the bounds once
// and use the other overload, as onTouchBegan does.
bool GameControlObject::IsSlotConsit(const Vec2 &location, const std::string &slot_name) {
    engine::SkeletonAnimation *skeleton = spine_ani();
    if (!skeleton) return false;
    engine::SkeletonBounds bounds;
    bounds.update(skeleton);
    return IsSlotConsit(location, bounds, slot_name);
}

void GameControlObject::OnTouchEvent(Touch *touch, int /*phase*/) {
    if (!node_ || !touch || !touchable_istrue_ || !node_->getParent()) return;
    // Undoes OffsetInParent: with a stored offset of (20, 5), a finger at (120, 80) in the
    // parent's space puts the node at (100, 75).
    GoPos(node_->getParent()->convertToNodeSpace(touch->getLocation()) - touch_offset_);
}

Vec2 GameControlObject::OffsetInParent(const Vec2 &location) const {
    // In the parent's space, against the node's position: the grabbed point stays under the finger
    // whatever the node's anchor and the parent's scale.
    if (!node_ || !node_->getParent()) return Vec2();
    // For example, a node at (100, 75) grabbed at (120, 80) in the parent's space gives (20, 5).
    return node_->getParent()->convertToNodeSpace(location) - node_->getPosition();
}

// Returns a copy, so the function stays alive while it runs even if it removes its own record.
AniObjTouchCallback GameControlObject::StoredCallback(const std::string &name) const {
    auto it = bone_skin_touch_infos_.find(name);
    return it == bone_skin_touch_infos_.end() ? AniObjTouchCallback() : it->second.callback;
}

void GameControlObject::RunTouchCallback(const AniObjTouchCallback &callback, Node *touched, TouchType type,
                                         Touch *touch) {
    if (!callback) return;
    // The drag comes after the callback, which may have changed the node, its parent or
    // touchable_istrue_; OnTouchEvent checks them all again.
    if (callback(touched, type, touch)) OnTouchEvent(touch, static_cast<int>(type));
}

// Answers whether the touch landed on one of this object's parts, not what the callback said: a
// callback answering false only prevents the drag, and the touch is still claimed and its later
// phases still arrive.
bool GameControlObject::onTouchBegan(Touch *touch, engine::Event *event) {
    if (!touch || touch->getId() != kTouchId || locked_ || !touchable_) return false;
    if (!node_ || !node_->isVisible() || !IsAncestorsVisible(node_)) return false;
    // A callback may clear or drop this object.
    retain();
    const Vec2 location = touch->getLocation();
    Node *target = event ? event->getCurrentTarget() : nullptr;
    bool taken = false;
    auto *widget = dynamic_cast<engine::ui::Widget *>(target);
    auto *bone = dynamic_cast<engine::Bone *>(target);
    engine::SkeletonAnimation *skeleton = spine_ani();
    if (widget && widget->hitTest(location) && widget->isClippingParentContainsPoint(location)) {
        touching_ = true;
        widget->setHighlighted(true);
        if (widget->isPropagateTouchEvents()) widget->propagateTouchEvent(TouchType::BEGAN, widget, touch);
        // Taken before the callback runs, because a true answer already drags in this phase. With
        // a fresh offset that first drag leaves the node where it was.
        touch_offset_ = OffsetInParent(location);
        // A local copy, so that the callback can clear or replace the widget record while it runs.
        AniObjTouchCallback callback = widget_touch_info_.callback;
        RunTouchCallback(callback, widget, TouchType::BEGAN, touch);
        taken = true;
    } else if (Node *sprite = SpriteDisplay(bone)) {
        if (IsConsist(location, bone, sprite)) {
            touching_ = true;
            touch_offset_ = OffsetInParent(location);
            RunTouchCallback(StoredCallback(bone->getName()), sprite, TouchType::BEGAN, touch);
            taken = true;
        }
    } else if (skeleton) {
        // Forgets the slot of the previous touch; a leftover name would send later phases to the
        // wrong callback.
        touch_slot_name_.clear();
        engine::SkeletonBounds bounds;
        bounds.update(skeleton);
        // The map is copied: a callback may store or remove names.
        const std::map<std::string, AniObjTouchListenerInfo> infos = bone_skin_touch_infos_;
        // Names are tried in the map's sorted order and the first slot containing the point wins,
        // so with overlapping slots the alphabetically earlier one takes the touch.
        for (const auto &entry : infos) {
            if (!IsSlotConsit(location, bounds, entry.first)) continue;
            touch_slot_name_ = entry.first;
            touching_ = true;
            touch_offset_ = OffsetInParent(location);
            RunTouchCallback(entry.second.callback, skeleton, TouchType::BEGAN, touch);
            taken = true;
            break;
        }
    }
    release();
    return taken;
}

// Finds the callback again in each phase, so one replaced during the touch takes effect at once.
// Skeleton touches rely on touch_slot_name_, since the target node is the same for all slots.
void GameControlObject::ForwardTouch(Touch *touch, engine::Event *event, TouchType type) {
    Node *target = event ? event->getCurrentTarget() : nullptr;
    auto *widget = dynamic_cast<engine::ui::Widget *>(target);
    auto *bone = dynamic_cast<engine::Bone *>(target);
    engine::SkeletonAnimation *skeleton = spine_ani();
    if (widget) {
        if (widget->isPropagateTouchEvents()) widget->propagateTouchEvent(type, widget, touch);
        if (type == TouchType::CANCELED) widget->setHighlighted(false);
        AniObjTouchCallback callback = widget_touch_info_.callback;
        RunTouchCallback(callback, widget, type, touch);
    } else if (Node *sprite = SpriteDisplay(bone)) {
        RunTouchCallback(StoredCallback(bone->getName()), sprite, type, touch);
    } else if (skeleton && !touch_slot_name_.empty()) {
        RunTouchCallback(StoredCallback(touch_slot_name_), skeleton, type, touch);
    }
}

void GameControlObject::onTouchMoved(Touch *touch, engine::Event *event) {
    // touching_ filters out phases of a touch that was cut off by set_touchable(false) after it
    // began.
    if (!touch || touch->getId() != kTouchId || locked_ || !touchable_ || !touching_) return;
    retain();
    ForwardTouch(touch, event, TouchType::MOVED);
    release();
}

void GameControlObject::onTouchEnded(Touch *touch, engine::Event *event) {
    if (!touch || touch->getId() != kTouchId || locked_ || !touchable_ || !touching_) return;
    retain();
    const Vec2 location = touch->getLocation();
    Node *target = event ? event->getCurrentTarget() : nullptr;
    auto *widget = dynamic_cast<engine::ui::Widget *>(target);
    auto *bone = dynamic_cast<engine::Bone *>(target);
    engine::SkeletonAnimation *skeleton = spine_ani();
    if (widget) {
        // Cleared before the callbacks here, so a widget callback already sees the touch as over;
        // the bone and slot branches still see it running.
        touching_ = false;
        if (widget->isPropagateTouchEvents()) widget->propagateTouchEvent(TouchType::ENDED, widget, touch);
        // The highlight was set when the touch began; it ends with the touch.
        const bool highlighted = widget->isHighlighted();
        widget->setHighlighted(false);
        // A widget that lost its highlight during the touch still propagates the end, but its
        // callback is not run.
        if (highlighted) {
            AniObjTouchCallback callback = widget_touch_info_.callback;
            RunTouchCallback(callback, widget, TouchType::ENDED, touch);
        }
    } else if (Node *sprite = SpriteDisplay(bone)) {
        // Lifting the finger outside the part is reported as a cancel, so ENDED means a release on
        // the part itself.
        const TouchType type = IsConsist(location, bone, sprite) ? TouchType::ENDED : TouchType::CANCELED;
        RunTouchCallback(StoredCallback(bone->getName()), sprite, type, touch);
    } else if (skeleton && !touch_slot_name_.empty()) {
        const TouchType type =
            IsSlotConsit(location, touch_slot_name_) ? TouchType::ENDED : TouchType::CANCELED;
        RunTouchCallback(StoredCallback(touch_slot_name_), skeleton, type, touch);
    }
    touching_ = false;
    release();
}

void GameControlObject::onTouchCancelled(Touch *touch, engine::Event *event) {
    if (!touch || touch->getId() != kTouchId || locked_ || !touchable_ || !touching_) return;
    retain();
    ForwardTouch(touch, event, TouchType::CANCELED);
    // Has to precede release, which may destroy this object.
    touching_ = false;
    release();
}

// An object of another kind, null or this object itself changes nothing, not even the base part.
void GameControlObject::CopyFrom(GameObject *other) {
    auto *control = dynamic_cast<GameControlObject *>(other);
    if (!control || control == this) return;
    GameAniObject::CopyFrom(other);
    touchable_ = control->touchable_;
    // The copy shows the source's node, whose listeners stay the source's: a monster copying another
    // is never touched through it, and listeners of its own on the same node would take the source's
    // touches. Clearing the copy then leaves the source's listeners alone.
    ClearBonesTouchInfo();
}

void GameControlObject::Ready() {
    GameAniObject::Ready();
}

void GameControlObject::Active() {
    GameAniObject::Active();
}

void GameControlObject::Clear() {
    GameAniObject::Clear();
    ClearWidgetTouchInfo();
    ClearBonesTouchInfo();
}

// Also ends a touch in progress, so the finger that was dragging loses the node at once.
void GameControlObject::Lock() {
    GameAniObject::Lock();
    set_touchable(false);
}

// Turns touch on whatever the setting was before Lock; an object meant to stay untouchable needs
// set_touchable(false) again afterwards.
void GameControlObject::UnLock() {
    GameAniObject::UnLock();
    set_touchable(true);
}

// An override may answer false to get the phase without the node following the finger.
bool GameControlObject::UserTouchBegin(int /*touch_id*/, const Vec2 & /*location*/) {
    return true;
}

bool GameControlObject::UserTouchMove(int /*touch_id*/, const Vec2 & /*location*/) {
    return true;
}

bool GameControlObject::UserTouchEnd(int /*touch_id*/, const Vec2 & /*location*/) {
    return true;
}

bool GameControlObject::UserTouchCancelled(int /*touch_id*/, const Vec2 & /*location*/) {
    return true;
}
