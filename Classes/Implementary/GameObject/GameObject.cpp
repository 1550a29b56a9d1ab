/*
 * Carries out each request on the one wrapped node, which may be missing: the setters test node_
 * and do nothing without it, so calls before InitObj or after Clear have no effect on a scene.
 * InitObj records a placement, and the GoInitial family feeds the recorded values to the plain Go
 * setters. Ready and Active are the two ends of showing an object, with locked_ telling whether it
 * takes part. TurnPos works over several frames: it locks, hands a glide to the node's actions and
 * unlocks from a callback that finds the object through the life cell.
 */
#include "Implementary/GameObject/GameObject.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Node.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Widget.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

GameObject *GameObject::Create() {
    GameObject *object = new GameObject();
    object->autorelease();
    return object;
}

// The cell holds the raw address of this object. Copies of the shared pointer share that one cell,
// so a callback sees the null that the destructor writes.
GameObject::GameObject() : life_(std::make_shared<GameObject *>(this)) {}

// node_ is left alone here, since the object does not own it and the node may already be gone.
GameObject::~GameObject() {
    *life_ = nullptr;
}

void GameObject::InitObj(Node *node, bool record) {
    node_ = node;
    // Without record the earlier initial values stay. If none were ever taken these are the
    // defaults, such as scale 1 and opacity 255, and GoInitial would apply them.
    if (!node_ || !record) return;
    initial_pos_ = node_->getPosition();
    initial_scale_x_ = node_->getScaleX();
    initial_scale_y_ = node_->getScaleY();
    initial_opacity_ = node_->getOpacity();
    initial_rotation_x_ = node_->getRotationSkewX();
    initial_rotation_y_ = node_->getRotationSkewY();
    initial_rotation3d_ = node_->getRotation3D();
    initial_zorder_ = node_->getLocalZOrder();
    // A raw pointer: the parent has to outlive this object's use of it, because SetInitialParent
    // adds the node back under it.
    initial_parent_ = node_->getParent();
    holder_node_ = Node::create();
    // As a child, the holder moves and scales with the node and goes away with it.
    node_->addChild(holder_node_);
}

// Reads where the other node is now, not the initial values its object recorded. This object's own
// node does not move until a GoInitial call uses them.
void GameObject::Copy2Initial(GameObject *other) {
    if (!other || !other->node_) return;
    Node *node = other->node_;
    initial_pos_ = node->getPosition();
    initial_scale_x_ = node->getScaleX();
    initial_scale_y_ = node->getScaleY();
    initial_rotation_x_ = node->getRotationSkewX();
    initial_rotation_y_ = node->getRotationSkewY();
    initial_rotation3d_ = node->getRotation3D();
    initial_zorder_ = node->getLocalZOrder();
}

// This and the casts below give null both for a missing node and for a node of another class, so
// callers must test the result.
engine::ui::Widget *GameObject::widget_node() const {
    return dynamic_cast<engine::ui::Widget *>(node_);
}

engine::ui::ImageView *GameObject::image_node() const {
    return dynamic_cast<engine::ui::ImageView *>(node_);
}

engine::ui::Layout *GameObject::panel_node() const {
    return dynamic_cast<engine::ui::Layout *>(node_);
}

engine::ui::ScrollView *GameObject::scroll_node() const {
    return dynamic_cast<engine::ui::ScrollView *>(node_);
}

engine::ui::TextBMFont *GameObject::bmf_node() const {
    return dynamic_cast<engine::ui::TextBMFont *>(node_);
}

engine::ui::Text *GameObject::text_node() const {
    return dynamic_cast<engine::ui::Text *>(node_);
}

engine::ui::CheckBox *GameObject::check_box_node() const {
    return dynamic_cast<engine::ui::CheckBox *>(node_);
}

void GameObject::GoInitial() {
    // The parent comes first, because position, rotation and scale are all relative to it.
    SetInitialParent();
    GoInitialPos();
    GoInitialOpacity();
    GoInitialRotate();
    GoInitialScale();
    GoInitialZOrder();
}

void GameObject::StopAll() {
    if (node_) node_->stopAllActions();
}

// The action joins those already running; nothing is stopped first.
void GameObject::RunAction(engine::Action *action) {
    if (node_ && action) node_->runAction(action);
}

bool GameObject::IsInitialPos() {
    if (!node_) return false;
    const Vec2 &pos = node_->getPosition();
    // True after GoInitialPos, which writes the same floats back. A node that is 0.001 off counts
    // as moved.
    return pos.x == initial_pos_.x && pos.y == initial_pos_.y;
}

void GameObject::GoInitialPos() {
    GoPos(initial_pos_);
}

void GameObject::GoPos(const Vec2 &point) {
    if (node_) node_->setPosition(point);
}

void GameObject::GoPosForWorld(const Vec2 &world_point) {
    if (!node_ || !node_->getParent()) return;
    // setPosition works in the parent's space. With an unscaled, unrotated parent whose origin is
    // at world (100, 50), the world point (130, 70) becomes (30, 20).
    GoPos(node_->getParent()->convertToNodeSpace(world_point));
}

void GameObject::TurnInitialPos(engine::CallFunc *call) {
    TurnPos(initial_pos_, call, false, false);
}

void GameObject::TurnPos(const Vec2 &point, engine::CallFunc *call, bool spawn, bool /*unused*/) {
    if (!node_) return;
    // The caller's call may be a fresh autoreleased action; the lock below must not lose it.
    if (call) call->retain();
    Lock();
    // Lock is virtual and an override may clear the object, so the node is tested again, and the
    // extra reference on the call is given back before leaving.
    if (!node_) {
        if (call) call->release();
        return;
    }
    engine::ActionInterval *move =
        engine::EaseExponentialOut::create(engine::MoveTo::create(kTurnTime, point));
    // Through the life cell: the glide may outlive an object held by value in a view.
    std::shared_ptr<GameObject *> life = life_;
    engine::CallFunc *unlock = engine::CallFunc::create([life]() {
        GameObject *self = *life;
        if (!self) return;
        // Held for the length of UnLock, since an override may drop the last other reference.
        self->retain();
        self->UnLock();
        self->release();
    });
    // An earlier glide ends here together with its unlock and its call, which then never run; the
    // new glide brings its own unlock. Stopping the node's actions from elsewhere during a glide
    // likewise drops the unlock, so the object stays locked until something such as Active unlocks
    // it.
    node_->stopAllActions();
    // The unlock takes no time, so in a spawn the object accepts touches while it is still moving.
    if (spawn) {
        if (call) {
            node_->runAction(engine::Spawn::create({move, unlock, call}));
        } else {
            node_->runAction(engine::Spawn::create({move, unlock}));
        }
    } else {
        // The order matters: the call finds the object at its target and already unlocked, and may
        // lock it again.
        if (call) {
            node_->runAction(engine::Sequence::create({move, unlock, call}));
        } else {
            node_->runAction(engine::Sequence::create({move, unlock}));
        }
    }
    // The running action now keeps its own reference to the call.
    if (call) call->release();
}

void GameObject::GoInitialScale() {
    GoScale(std::make_pair(initial_scale_x_, initial_scale_y_));
}

void GameObject::GoScale(const std::pair<float, float> &scale) {
    if (!node_) return;
    node_->setScaleX(scale.first);
    node_->setScaleY(scale.second);
}

void GameObject::GoInitialRotate() {
    GoRotate(std::make_pair(initial_rotation_x_, initial_rotation_y_));
}

// The two skews together make the rotation; equal values turn the node without shearing it.
void GameObject::GoRotate(const std::pair<float, float> &rotation) {
    if (!node_) return;
    node_->setRotationSkewX(rotation.first);
    node_->setRotationSkewY(rotation.second);
}

void GameObject::GoInitialRotate3D() {
    GoRotate3D(initial_rotation3d_);
}

void GameObject::GoRotate3D(const engine::Vec3 &rotation) {
    if (node_) node_->setRotation3D(rotation);
}

void GameObject::GoInitialZOrder() {
    GoZOrder(initial_zorder_);
}

void GameObject::GoZOrder(int z_order) {
    if (node_) node_->setLocalZOrder(z_order);
}

void GameObject::SetVisible(bool visible) {
    if (node_) node_->setVisible(visible);
}

void GameObject::SetOpacity(unsigned char opacity) {
    if (node_) node_->setOpacity(opacity);
}

void GameObject::GoInitialOpacity() {
    SetOpacity(initial_opacity_);
}

void GameObject::SetInitialParent() {
    // A node already in place is not removed and added again, which would disturb its order among
    // its siblings.
    if (!node_ || !initial_parent_ || node_->getParent() == initial_parent_) return;
    SetParent(initial_parent_);
}

void GameObject::SetParent(Node *parent) {
    if (!node_ || !parent) return;
    // Removing the node may drop its last reference. The extra one keeps it alive until the new
    // parent has taken its own.
    node_->retain();
    node_->removeFromParent();
    parent->addChild(node_);
    node_->release();
}

// Afterwards both objects refer to the same node, so moving or hiding one does the same to the
// other.
void GameObject::CopyFrom(GameObject *other) {
    if (!other || other == this) return;
    object_type_ = other->object_type_;
    node_ = other->node_;
    if (engine::ui::Widget *widget = other->widget_node()) {
        SetVisible(widget->isVisible());
        SetOpacity(widget->getOpacity());
    }
    initial_pos_ = other->initial_pos_;
    initial_scale_x_ = other->initial_scale_x_;
    initial_scale_y_ = other->initial_scale_y_;
    initial_rotation_x_ = other->initial_rotation_x_;
    initial_rotation_y_ = other->initial_rotation_y_;
    initial_rotation3d_ = other->initial_rotation3d_;
    // Only the flag is copied. The widget is shared by now, so its enabled state needs no change.
    locked_ = other->locked_;
}

Vec2 GameObject::GetWorldPos() {
    if (!node_) return Vec2();
    return node_->convertToWorldSpace(Vec2());
}

Vec2 GameObject::GetWorldPosAR() {
    if (!node_) return Vec2();
    return node_->convertToWorldSpaceAR(Vec2());
}

Rect GameObject::GetObjArea() {
    engine::ui::Widget *widget = widget_node();
    if (!widget) return Rect();
    // Only the widget's own scale counts, not that of its parents: a content size of 200 by 100 at
    // scale 0.5 gives 100 by 50.
    const float width = widget->getContentSize().width * widget->getScaleX();
    const float height = widget->getContentSize().height * widget->getScaleY();
    Rect area(0.0f, 0.0f, width, height);
    if (widget->isFlippedX()) area.origin.x += width;
    if (widget->isFlippedY()) area.origin.y += height;
    return area;
}

Rect GameObject::GetObjAreaInWorld() {
    engine::ui::Widget *widget = widget_node();
    if (!widget) return Rect();
    const float width = widget->getContentSize().width * widget->getScaleX();
    const float height = widget->getContentSize().height * widget->getScaleY();
    const Vec2 origin = widget->convertToWorldSpace(Vec2());
    Rect area(origin.x, origin.y, width, height);
    if (widget->isFlippedX()) area.origin.x -= width;
    if (widget->isFlippedY()) area.origin.y -= height;
    return area;
}

void GameObject::Ready() {
    // Stopped first, so that no running fade or move can change the node after it is hidden.
    StopAll();
    SetVisible(false);
    SetOpacity(0);
    Lock();
}

void GameObject::Active() {
    SetVisible(true);
    // GoInitial then puts the recorded opacity over this value: an object recorded at 128 ends at
    // 128, not 255.
    SetOpacity(255);
    GoInitial();
    // Unlocked last, when the object is visible and in place.
    UnLock();
}

void GameObject::Clear() {
    // The actions must stop while the pointer is still known. The node itself stays in the scene,
    // as visible as it was.
    if (node_) node_->stopAllActions();
    node_ = nullptr;
    holder_node_ = nullptr;
    initial_pos_ = Vec2();
    initial_rotation_x_ = 0.0f;
    initial_rotation_y_ = 0.0f;
    initial_scale_x_ = 1.0f;
    initial_scale_y_ = 1.0f;
    initial_rotation3d_ = engine::Vec3();
    initial_zorder_ = 0;
    locked_ = false;
}

void GameObject::Lock() {
    locked_ = true;
    if (engine::ui::Widget *widget = widget_node()) widget->setEnabled(false);
}

// Locks are not counted: one UnLock undoes any number of Lock calls.
void GameObject::UnLock() {
    locked_ = false;
    if (engine::ui::Widget *widget = widget_node()) widget->setEnabled(true);
}

void GameObject::DrawAreaDebug(float red, float green, float blue) {
    if (!node_) return;
    const engine::Rect area = GetObjAreaInWorld();
    // Each corner is converted by itself, because the node may be rotated or scaled. The corners
    // run around the edge, as a polygon needs.
    const engine::Vec2 corners[4] = {
        node_->convertToNodeSpace(engine::Vec2(area.getMinX(), area.getMinY())),
        node_->convertToNodeSpace(engine::Vec2(area.getMaxX(), area.getMinY())),
        node_->convertToNodeSpace(engine::Vec2(area.getMaxX(), area.getMaxY())),
        node_->convertToNodeSpace(engine::Vec2(area.getMinX(), area.getMaxY())),
    };
    engine::DrawNode *draw = engine::DrawNode::create();
    draw->drawPolygon(corners, 4, engine::Color4F(red, green, blue, 0.4f), 0.0f,
                      engine::Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    // Each call adds one more drawing, which follows the node and stays as its child.
    node_->addChild(draw);
}
