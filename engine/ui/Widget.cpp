/*
 * Implements the shared behaviour of widgets: touch tracking, size rules, the renderers they draw
 * through, and cloning. A touch passes from the listener through the began, moved and ended or
 * cancelled phases, with touch_id_ naming the followed finger and highlighted_ recording whether
 * it was last seen inside. Each phase goes to the parent widgets first and then to the widget's
 * own callback, so a parent can still influence the outcome. Renderers live in
 * protected_children_, apart from the ordinary children, so drawing, colour, opacity and lifecycle
 * calls are forwarded to them by hand. Cloning makes an empty widget of the same kind, copies its
 * properties, then its children.
 */
#include "engine/ui/Widget.h"

#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace ui {

namespace {

const char *const kTag = "ui";

// The geometry and look every node kind shares; the content size is left to the caller.
void copyNodeProperties(Node *to, const Node *from) {
    to->setName(from->getName());
    to->setTag(from->getTag());
    to->setLocalZOrder(from->getLocalZOrder());
    to->setAnchorPoint(from->getAnchorPoint());
    to->setIgnoreAnchorPointForPosition(from->isIgnoreAnchorPointForPosition());
    to->setPosition(from->getPosition());
    to->setScaleX(from->getScaleX());
    to->setScaleY(from->getScaleY());
    to->setRotation3D(from->getRotation3D());
    to->setRotationSkewX(from->getRotationSkewX());
    to->setRotationSkewY(from->getRotationSkewY());
    to->setSkewX(from->getSkewX());
    to->setSkewY(from->getSkewY());
    to->setVisible(from->isVisible());
    to->setCascadeOpacityEnabled(from->isCascadeOpacityEnabled());
    to->setCascadeColorEnabled(from->isCascadeColorEnabled());
    to->setOpacity(from->getOpacity());
    to->setColor(from->getColor());
}

// Declared ahead because cloneTree and cloneChildren call each other to walk down the tree.
Node *cloneTree(Node *node);

void cloneChildren(Node *to, Node *from) {
    for (Node *child : from->getChildren()) {
        // A child that cannot be copied is skipped together with everything below it.
        if (Node *copy = cloneTree(child)) to->addChild(copy);
    }
}

// Widgets clone themselves; plain nodes and sprites are rebuilt here; other kinds (armatures,
// particles, ...) carry runtime state a copy cannot share and are left out.
Node *cloneTree(Node *node) {
    if (auto *widget = dynamic_cast<Widget *>(node)) return widget->clone();
    Node *copy = nullptr;
    // typeid demands the exact class, so a subclass of Node or Sprite is not reduced to a plain
    // one that lacks its extra state.
    if (typeid(*node) == typeid(Node)) {
        copy = Node::create();
    } else if (typeid(*node) == typeid(Sprite)) {
        auto *sprite = static_cast<Sprite *>(node);
        Sprite *sprite_copy = Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
        // No sprite may come back; copy then stays null and the child is logged and left out.
        if (sprite_copy) {
            sprite_copy->setFlippedX(sprite->isFlippedX());
            sprite_copy->setFlippedY(sprite->isFlippedY());
            sprite_copy->setBlendFunc(sprite->getBlendFunc());
        }
        copy = sprite_copy;
    }
    if (!copy) {
        Log::debug(kTag, "clone: child '%s' of a kind that is not copied", node->getName().c_str());
        return nullptr;
    }
    copyNodeProperties(copy, node);
    copy->setContentSize(node->getContentSize());
    cloneChildren(copy, node);
    return copy;
}

}  // namespace

Widget::Widget() {}

Widget::~Widget() {
    if (touch_listener_) {
        // The director may already be gone during shutdown; the widget's own reference to the
        // listener is given up either way.
        if (Director *director = Director::peekInstance())
            director->getEventDispatcher()->removeEventListener(touch_listener_);
        safeRelease(touch_listener_);
    }
    std::vector<Node *> renderers;
    renderers.swap(protected_children_);
    for (Node *node : renderers) {
        // A renderer that someone else still retains must not keep a pointer to the destroyed
        // widget.
        node->setParent(nullptr);
        node->release();
    }
}

Widget *Widget::create() {
    Widget *widget = new Widget();
    if (!widget->init()) {
        // Drops the reference held since construction, as the widget never reached the autorelease
        // pool.
        widget->release();
        return nullptr;
    }
    widget->autorelease();
    return widget;
}

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

// ---- flags ----

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    updateBrightState();
}

bool Widget::isAncestorsEnabled() const {
    // Starts at the parent, so the widget's own flag must be tested separately. Ancestors that are
    // not widgets are passed over.
    for (const Node *node = parent_; node; node = node->getParent()) {
        auto *widget = dynamic_cast<const Widget *>(node);
        if (widget && !widget->isEnabled()) return false;
    }
    return true;
}

void Widget::setTouchEnabled(bool enabled) {
    // Without this check, enabling twice would register a second listener and lose the pointer to
    // the first.
    if (enabled == touch_enabled_) return;
    touch_enabled_ = enabled;
    if (enabled) {
        touch_listener_ = EventListenerTouchOneByOne::create();
        touch_listener_->retain();
        touch_listener_->setSwallowTouches(swallow_touches_);
        // The handlers capture a bare pointer to the widget, so the listener has to be removed
        // before the widget dies; the destructor does that.
        touch_listener_->onTouchBegan = [this](Touch *touch, Event *event) {
            return onTouchBegan(touch, event);
        };
        touch_listener_->onTouchMoved = [this](Touch *touch, Event *event) { onTouchMoved(touch, event); };
        touch_listener_->onTouchEnded = [this](Touch *touch, Event *event) { onTouchEnded(touch, event); };
        touch_listener_->onTouchCancelled = [this](Touch *touch, Event *event) {
            onTouchCancelled(touch, event);
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch_listener_, this);
    } else {
        if (Director *director = Director::peekInstance())
            director->getEventDispatcher()->removeEventListener(touch_listener_);
        safeRelease(touch_listener_);
        // Forgets the followed finger, so its remaining phases would no longer match.
        touch_id_ = -1;
    }
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    updateBrightState();
}

void Widget::setHighlighted(bool highlighted) {
    // The press-state hooks run only on a real change, though onTouchMoved calls this for every
    // movement.
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    updateBrightState();
}

Widget::BrightStyle Widget::getBrightStyle() const {
    // Disabled or not bright wins over highlighted, so a press cannot change the look of such a
    // widget.
    if (!enabled_ || !bright_) return BrightStyle::NONE;
    return highlighted_ ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL;
}

void Widget::updateBrightState() {
    switch (getBrightStyle()) {
        case BrightStyle::NONE:
            onPressStateChangedToDisabled();
            break;
        case BrightStyle::HIGHLIGHT:
            onPressStateChangedToPressed();
            break;
        case BrightStyle::NORMAL:
            onPressStateChangedToNormal();
            break;
    }
}

void Widget::setSwallowTouches(bool swallow) {
    swallow_touches_ = swallow;
    if (touch_listener_) touch_listener_->setSwallowTouches(swallow);
}

// ---- hit tests ----

bool Widget::hitTest(const Vec2 &world_point) const {
    const AffineTransform to_world = getNodeToWorldTransform();
    // A singular transform would map every point onto the origin, and so "hit" anywhere.
    if (to_world.a * to_world.d - to_world.b * to_world.c == 0.0f) return false;
    // Testing in local space covers rotation and scale. A 100x50 widget at scale 2 with its corner
    // at (10, 20) maps world point (110, 60) to (50, 20), which is inside.
    const Vec2 local = to_world.invert().apply(world_point);
    return Rect(Vec2::ZERO, content_size_).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2 &world_point) const {
    for (Node *node = parent_; node; node = node->getParent()) {
        auto *layout = dynamic_cast<Layout *>(node);
        // Only layouts that clip can rule the point out, and one of them is enough.
        if (layout && layout->isClippingEnabled() && !layout->hitTest(world_point)) return false;
    }
    return true;
}

// ---- touch phases ----

bool Widget::onTouchBegan(Touch *touch, Event * /*event*/) {
    // One finger at a time: a second one goes on to whatever lies below.
    if (touch_id_ != -1 && touch_id_ != touch->getId() && touch_listener_ &&
        touch_listener_->hasClaimed(touch_id_))
        return false;
    const Vec2 location = touch->getLocation();
    // Refusing here leaves the touch unclaimed, so it can go on to listeners below.
    if (!enabled_ || !isAncestorsEnabled() || !hitTest(location) || !isClippingParentContainsPoint(location))
        return false;
    // Replaces the id of any earlier finger that the listener no longer holds.
    touch_id_ = touch->getId();
    touch_began_position_ = location;
    touch_move_position_ = location;
    // A callback may remove the widget from its parent and drop the last other reference; this one
    // lasts until the phase is finished.
    retain();
    setHighlighted(true);
    if (propagate_touch_events_) propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    dispatchTouchEvent(TouchEventType::BEGAN);
    release();
    return true;
}

void Widget::onTouchMoved(Touch *touch, Event * /*event*/) {
    if (touch->getId() != touch_id_) return;
    const Vec2 location = touch->getLocation();
    touch_move_position_ = location;
    retain();
    // The highlight follows the finger out and back in, and onTouchEnded reads it to choose
    // between a click and a cancel.
    setHighlighted(hitTest(location) && isClippingParentContainsPoint(location));
    if (propagate_touch_events_) propagateTouchEvent(TouchEventType::MOVED, this, touch);
    dispatchTouchEvent(TouchEventType::MOVED);
    release();
}

void Widget::onTouchEnded(Touch *touch, Event * /*event*/) {
    if (touch->getId() != touch_id_) return;
    // Cleared before any callback runs, so the widget no longer counts as following this finger.
    touch_id_ = -1;
    touch_end_position_ = touch->getLocation();
    retain();
    // Parents hear of the end before the highlight is read, so a parent that clears it turns the
    // click into a cancel. They are told ENDED even when the widget's own callback then gets
    // CANCELED.
    if (propagate_touch_events_) propagateTouchEvent(TouchEventType::ENDED, this, touch);
    // Still highlighted means the finger was last seen inside (and no scrolling parent took it).
    const bool inside = highlighted_;
    setHighlighted(false);
    if (inside) {
        onTouchEndedInside();
    } else {
        dispatchTouchEvent(TouchEventType::CANCELED);
    }
    release();
}

void Widget::onTouchEndedInside() {
    dispatchTouchEvent(TouchEventType::ENDED);
    // Read after the touch callback has run, so a click callback set or cleared there already
    // counts for this touch.
    ClickCallback click = click_callback_;
    if (click) click(this);
}

void Widget::onTouchCancelled(Touch *touch, Event * /*event*/) {
    if (touch->getId() != touch_id_) return;
    touch_id_ = -1;
    touch_end_position_ = touch->getLocation();
    retain();
    // No click depends on the highlight here, so it is dropped before the parents are told.
    setHighlighted(false);
    if (propagate_touch_events_) propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    dispatchTouchEvent(TouchEventType::CANCELED);
    release();
}

void Widget::dispatchTouchEvent(TouchEventType type) {
    // A copy, so a callback that replaces itself finishes safely.
    TouchCallback callback = touch_callback_;
    if (callback) callback(this, type);
}

void Widget::propagateTouchEvent(TouchEventType type, Widget *sender, Touch *touch) {
    for (Node *node = parent_; node; node = node->getParent()) {
        if (auto *widget = dynamic_cast<Widget *>(node)) {
            widget->handleChildTouchEvent(type, sender, touch);
            // Only the nearest widget is told; whether the phase climbs further is up to its
            // handleChildTouchEvent.
            return;
        }
    }
}

void Widget::handleChildTouchEvent(TouchEventType type, Widget *sender, Touch *touch) {
    // The receiving widget's own flag decides, and the original sender is passed on unchanged.
    if (propagate_touch_events_) propagateTouchEvent(type, sender, touch);
}

// ---- size ----

void Widget::setContentSize(const Size &size) {
    // Remembered even while ignored: with a 64x64 renderer size ruling, asking for 100x40 still
    // shows 64x64, and turning the rule off then gives 100x40.
    custom_size_ = size;
    Node::setContentSize(ignore_size_ ? getVirtualRendererSize() : size);
    onSizeChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    ignore_size_ = ignore;
    Node::setContentSize(ignore ? getVirtualRendererSize() : custom_size_);
    onSizeChanged();
}

void Widget::updateContentSizeWithTextureSize(const Size &size) {
    // While the renderer's size rules, the custom size follows it, so turning the rule off later
    // keeps what is shown.
    if (ignore_size_) custom_size_ = size;
    // Calls the base setter directly, because the widget's own override would record the size as a
    // custom request.
    Node::setContentSize(ignore_size_ ? size : custom_size_);
    onSizeChanged();
}

Size Widget::getVirtualRendererSize() const {
    // The base has no renderer size of its own, so ignoring the custom size keeps the current
    // content size.
    return content_size_;
}

Node *Widget::getVirtualRenderer() {
    return this;
}

void Widget::onSizeChanged() {
    // Renderers are only moved to the new centre here; their sizes are not changed.
    for (Node *node : protected_children_) centreRenderer(node);
}

void Widget::setFlippedX(bool flipped) {
    flipped_x_ = flipped;
    onFlipChanged();
}

void Widget::setFlippedY(bool flipped) {
    flipped_y_ = flipped;
    onFlipChanged();
}

// ---- renderers ----

void Widget::addProtectedChild(Node *node) {
    if (!node) return;
    // This reference is held until the destructor releases it.
    node->retain();
    node->setParent(this);
    protected_children_.push_back(node);
    // The renderer missed earlier changes, so it is given the current opacity and colour, and is
    // entered below if the widget is already running.
    node->updateDisplayedOpacity(displayed_opacity_);
    node->updateDisplayedColor(displayed_color_);
    if (running_) node->onEnter();
}

void Widget::centreRenderer(Node *node) {
    node->setPosition(Vec2(content_size_.width * 0.5f, content_size_.height * 0.5f));
}

bool Widget::loadTextureInto(Scale9Sprite *renderer, const std::string &file, TextureResType type) {
    // An empty name fails without a log, and like any other failure leaves the renderer showing
    // what it had.
    if (file.empty()) return false;
    SpriteFrame *frame = nullptr;
    if (type == TextureResType::PLIST) {
        frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(file);
        if (!frame) Log::error(kTag, "sprite frame not found: %s", file.c_str());
    } else {
        Texture2D *texture = TextureCache::getInstance()->addImage(file);
        // An image file is wrapped in a frame covering the whole texture, so both sources end in
        // the same setSpriteFrame call.
        if (texture)
            frame = SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
    }
    if (!frame) return false;
    renderer->setSpriteFrame(frame);
    return true;
}

bool Widget::loadTextureInto(Scale9Sprite *renderer, ResourceData &record, const std::string &file,
                             TextureResType type) {
    // Noted before loading, so the record names what was asked for even if the load fails.
    record.file = file;
    record.type = type;
    return loadTextureInto(renderer, file, type);
}

Scale9Sprite *Widget::addPlainRenderer() {
    Scale9Sprite *renderer = Scale9Sprite::create();
    if (!renderer) return nullptr;
    renderer->setScale9Enabled(false);
    // The widget holds the renderer from here on; the returned pointer carries no reference of its
    // own for the caller to release.
    addProtectedChild(renderer);
    return renderer;
}

void Widget::visit(Renderer *renderer, const AffineTransform &parent_transform, uint8_t parent_opacity) {
    if (!visible_) return;
    if (!protected_children_.empty()) {
        // Renderers are positioned in the widget's space, so they need its transform added, while
        // Node::visit below takes the parent's. Visiting them first puts them before the children
        // in drawing order.
        const AffineTransform transform = parent_transform.concat(getNodeToParentTransform());
        for (Node *node : protected_children_) node->visit(renderer, transform, parent_opacity);
    }
    Node::visit(renderer, parent_transform, parent_opacity);
}

void Widget::updateDisplayedOpacity(uint8_t parent_opacity) {
    // The base call comes first because the loop hands on the displayed opacity it updates.
    Node::updateDisplayedOpacity(parent_opacity);
    // The renderers are the widget's own look: they always follow it.
    for (Node *node : protected_children_) node->updateDisplayedOpacity(displayed_opacity_);
}

void Widget::updateDisplayedColor(const Color3B &parent_color) {
    // The same order as for opacity: the widget's displayed colour first, then its renderers.
    Node::updateDisplayedColor(parent_color);
    for (Node *node : protected_children_) node->updateDisplayedColor(displayed_color_);
}

void Widget::onEnter() {
    Node::onEnter();
    // Renderers enter after the widget and leave before it in onExit, so they run only while it
    // does.
    for (Node *node : protected_children_) node->onEnter();
}

void Widget::onExit() {
    for (Node *node : protected_children_) node->onExit();
    Node::onExit();
}

void Widget::cleanup() {
    Node::cleanup();
    for (Node *node : protected_children_) node->cleanup();
}

// ---- cloning ----

Widget *Widget::clone() {
    // The virtual call picks the kind, so a subclass that does not override makeEmptyCopy is
    // cloned as its base kind.
    Widget *copy = makeEmptyCopy();
    if (!copy) return nullptr;
    copy->copyProperties(this);
    copy->copyChildrenFrom(this);
    return copy;
}

Widget *Widget::makeEmptyCopy() {
    return Widget::create();
}

Node *Widget::cloneChild(Node *node) {
    return node ? cloneTree(node) : nullptr;
}

void Widget::copyKindProperties(Widget * /*model*/) {}

void Widget::copyChildrenFrom(Widget *model) {
    // Renderers are not among the model's children, so they are not cloned; the copy uses its own.
    cloneChildren(this, model);
}

void Widget::copyProperties(Widget *model) {
    // Kind properties go first because loading a texture can change the size; the model's custom
    // size is set afterwards and so prevails.
    copyKindProperties(model);
    copyNodeProperties(this, model);
    attributes_ = model->attributes_;
    // Must precede setContentSize, which reads this flag to choose between the custom and the
    // renderer size.
    ignore_size_ = model->ignore_size_;
    setContentSize(model->custom_size_);
    setFlippedX(model->flipped_x_);
    setFlippedY(model->flipped_y_);
    // Both flags are set directly so that the look is refreshed once, from their final values. The
    // highlight and the followed finger are not copied, so the copy starts unpressed.
    enabled_ = model->enabled_;
    bright_ = model->bright_;
    updateBrightState();
    setSwallowTouches(model->swallow_touches_);
    propagate_touch_events_ = model->propagate_touch_events_;
    // Gives the copy a listener of its own, created with the swallow flag copied above.
    setTouchEnabled(model->touch_enabled_);
    // The copied callbacks receive the copy as their sender, but whatever pointers they captured
    // still refer to the same objects as the model's.
    touch_callback_ = model->touch_callback_;
    click_callback_ = model->click_callback_;
}

}  // namespace ui
}  // namespace engine
