/*
 * Runs the scene tree: ownership, drawing order, placement, inherited colour, and the steps of
 * entering and leaving. A parent holds one reference to each child and inserts children by z
 * order, then arrival, which visit relies on to draw some of them before the node itself. Opacity
 * and colour are pushed down as displayed values when they change, while transforms are worked out
 * on each request. Actions, schedules and listeners live in the director's managers under the
 * node's address and run only while the node is running and not paused. Lifecycle callbacks may
 * reshape the tree, so the code around them holds nodes and checks parents again.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/base/Angle.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/GLProgramState.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// One counter for all parents; a higher number means a later arrival, which draws over siblings of
// the same z.
unsigned int g_next_order_of_arrival = 1;
// Moves on whenever children are added, removed or reordered or a node's visibility flips, so
// whoever remembers an order can tell by a changed number that it may be stale. Moving or scaling
// a node leaves it alone.
unsigned long long g_drawing_order_version = 0;

void drawingOrderChanged() {
    ++g_drawing_order_version;
}

double cosDegrees(float degrees) {
    double sine = 0.0, cosine = 1.0;
    sinCosDegrees(degrees, sine, cosine);
    return cosine;
}

// Lower z first, and for equal z the earlier arrival. Insertion, reordering and sorting share this
// rule, so they agree on each child's place.
bool visitsBefore(const Node *a, const Node *b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// Calls fn on each child held for the duration, so callbacks may reshape the tree meanwhile.
template <typename Fn>
void forEachHeld(const ChildList &children, Fn fn) {
    if (children.empty()) return;
    // A copy taken before the first call: children added meanwhile are not called, and children
    // removed meanwhile still are, which is why the callers' functions look at parent_ again.
    std::vector<Node *> held(children);
    for (Node *child : held) child->retain();
    for (Node *child : held) fn(child);
    for (Node *child : held) child->release();
}

// Multiplies two bytes as fractions of 255, rounding down: 128 by 128 is 16384 / 255 = 64, and a
// factor of 255 leaves the value unchanged. The product needs more than a byte, hence the wider
// type.
uint8_t scaleByte(uint8_t value, uint8_t factor) {
    return static_cast<uint8_t>(static_cast<unsigned int>(value) * factor / 255u);
}
}  // namespace

Node::Node() {}

Node::~Node() {
    drawingOrderChanged();
    // Only an existing director: a node outliving it must not bring it back.
    if (Director *director = Director::peekInstance()) {
        director->getActionManager()->removeAllActionsFromTarget(this);
        director->getScheduler()->unscheduleAllForTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    // Swapped out first, so code that runs while the children are released finds this node without
    // children.
    ChildList children;
    children.swap(children_);
    for (Node *child : children) {
        // A child held elsewhere outlives this node and must not keep a pointer to it.
        child->parent_ = nullptr;
        child->release();
    }
    safeRelease(user_object_);
    safeRelease(program_state_);
}

Node *Node::create() {
    Node *node = new Node();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool Node::init() {
    return true;
}

// ---- tree ----

namespace {
// Refuses null silently and the other cases with a logged error. The walk starts at the parent
// itself, so adding a node to itself is caught too. The addChild variants ask this before they set
// a tag or name, which leaves a refused child unchanged.
bool canAdopt(const Node *parent, const Node *child) {
    if (!child) return false;
    if (child->getParent()) {
        Log::error("Node", "addChild: the child already has a parent");
        return false;
    }
    for (const Node *ancestor = parent; ancestor; ancestor = ancestor->getParent()) {
        if (ancestor == child) {
            Log::error("Node", "addChild: a node cannot hold its own ancestor");
            return false;
        }
    }
    return true;
}
}  // namespace

void Node::addChild(Node *child) {
    if (!canAdopt(this, child)) return;
    // The child keeps the z it already has, such as one set by setLocalZOrder while it had no
    // parent.
    insertChild(child, child->local_z_order_);
}

void Node::addChild(Node *child, int local_z_order) {
    if (!canAdopt(this, child)) return;
    insertChild(child, local_z_order);
}

void Node::addChild(Node *child, int local_z_order, int tag) {
    if (!canAdopt(this, child)) return;
    child->setTag(tag);
    insertChild(child, local_z_order);
}

void Node::addChild(Node *child, int local_z_order, const std::string &name) {
    if (!canAdopt(this, child)) return;
    child->setName(name);
    insertChild(child, local_z_order);
}

// Lists the child, links it and gives it the inherited opacity and colour before it enters, so its
// onEnter already sees its final place in the tree. Callers must have passed canAdopt.
void Node::insertChild(Node *child, int z) {
    if (Node *old_parent = child->leaving_parent_) {
        // Back before the parent it left finished clearing its list: its old place goes first.
        child->leaving_parent_ = nullptr;
        auto stale = std::find(old_parent->children_.begin(), old_parent->children_.end(), child);
        // The old parent still holds its reference and lets it go when it is done.
        if (stale != old_parent->children_.end()) old_parent->children_.erase(stale);
    }
    child->retain();
    child->local_z_order_ = z;
    child->order_of_arrival_ = g_next_order_of_arrival++;
    // Kept sorted by z then arrival: a new child goes after every sibling of its z.
    children_.insert(std::upper_bound(children_.begin(), children_.end(), child, visitsBefore), child);
    child->parent_ = this;
    drawingOrderChanged();
    // 255 and white are the neutral factors: under a parent that does not cascade, the child shows
    // its own values.
    child->updateDisplayedOpacity(cascade_opacity_ ? displayed_opacity_ : 255);
    child->updateDisplayedColor(cascade_color_ ? displayed_color_ : Color3B::WHITE);
    if (running_) {
        child->onEnter();
        // onEnter may have taken the child out again, hence the second look at parent_. If this
        // node has not finished its own transition, the child gets the call later, along with its
        // siblings.
        if (transition_finished_ && child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node *child, bool cleanup) {
    // While removeAllChildrenWithCleanup is at work, a child that has left is still listed but has
    // no parent, so this test also turns away a second removal.
    if (!child || child->parent_ != this) return;
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    detachChild(child, static_cast<size_t>(found - children_.begin()), cleanup);
}

// Exit and cleanup run while the child is still linked, so its callbacks can reach the parent;
// only then is it unlisted. The index is the child's place on entry and is just a first guess
// after the callbacks.
void Node::detachChild(Node *child, size_t index, bool cleanup) {
    child->retain();  // the callbacks below may drop every other reference
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The callbacks may have reordered or removed children meanwhile.
    if (index >= children_.size() || children_[index] != child) {
        auto found = std::find(children_.begin(), children_.end(), child);
        index = found == children_.end() ? children_.size() : static_cast<size_t>(found - children_.begin());
    }
    // If a callback already removed the child, the list's reference went with it, and releasing
    // again here would be one too many.
    if (index < children_.size() && child->parent_ == this) {
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
        child->parent_ = nullptr;
        drawingOrderChanged();
        // Without a parent the child goes back to its own opacity and colour.
        child->updateDisplayedOpacity(255);
        child->updateDisplayedColor(Color3B::WHITE);
        child->release();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    // Removes the first match only; others with the same tag stay.
    if (Node *child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string &name, bool cleanup) {
    if (Node *child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    if (children_.empty()) return;
    // The children leave in order, each exiting and cleaned up as removeChild does it, but the list
    // is cut once at the end rather than after each: clearing N children stays linear. Until then
    // the ones that left stay listed, with no parent.
    retain();
    // The children to remove are fixed here. One that a callback adds meanwhile is not among them
    // and stays.
    std::vector<Node *> held(children_);
    for (Node *child : held) child->retain();
    std::vector<Node *> left;
    for (Node *child : held) {
        // A sibling's callback may have removed this child or moved it to another parent; the same
        // test after its own callbacks covers what those did.
        if (child->parent_ != this) continue;
        if (child->running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        if (child->parent_ != this) continue;
        child->parent_ = nullptr;
        // Marks the entry still in the list as stale: the cut below goes by this mark, and
        // insertChild uses it to find the entry if the child is added somewhere first.
        child->leaving_parent_ = this;
        child->updateDisplayedOpacity(255);
        child->updateDisplayedColor(Color3B::WHITE);
        left.push_back(child);
    }
    // A child that came back meanwhile already lost its old place (see insertChild).
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [this](const Node *child) { return child->leaving_parent_ == this; }),
                    children_.end());
    drawingOrderChanged();
    for (Node *child : left) {
        if (child->leaving_parent_ == this) child->leaving_parent_ = nullptr;
    }
    // Released last, in order: destructors may come back to this node.
    for (Node *child : left) child->release();
    for (Node *child : held) child->release();
    release();
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node *Node::getChildByTag(int tag) const {
    for (Node *child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node *Node::getChildByName(const std::string &name) const {
    // An empty name finds nothing, rather than the first child without a name.
    if (name.empty()) return nullptr;
    for (Node *child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

// Takes the child out and puts it back without exit, enter or a change of references. The fresh
// arrival number places it after the siblings of its new z: with children at z 0, 0 and 1, moving
// the first to 1 puts it last.
void Node::reorderChild(Node *child, int local_z_order) {
    if (!child || child->parent_ != this) return;
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    children_.erase(found);
    child->local_z_order_ = local_z_order;
    child->order_of_arrival_ = g_next_order_of_arrival++;
    children_.insert(std::upper_bound(children_.begin(), children_.end(), child, visitsBefore), child);
    drawingOrderChanged();
}

void Node::sortAllChildren() {
    // Children are kept in order as they arrive or move; this only settles a custom reordering.
    std::stable_sort(children_.begin(), children_.end(), visitsBefore);
    reorder_dirty_ = false;
    drawingOrderChanged();
}

unsigned long long Node::getDrawingOrderVersion() {
    return g_drawing_order_version;
}

Node *Node::getRootNode() {
    Node *root = this;
    while (root->parent_) root = root->parent_;
    // Only a scene counts as a root, so a node in a detached subtree gets null.
    return dynamic_cast<Scene *>(root) ? root : nullptr;
}

void Node::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    // visit skips a hidden node with everything below it, so this changes what is drawn as much as
    // a removal does.
    drawingOrderChanged();
}

void Node::setLocalZOrder(int z) {
    // Setting the same z again does not bring the node in front of its equals; reorderChild on the
    // parent does.
    if (local_z_order_ == z) return;
    if (parent_) {
        // Through the parent, because writing the field alone would leave its list out of order.
        parent_->reorderChild(this, z);
    } else {
        local_z_order_ = z;
    }
}

void Node::setUserObject(Ref *object) {
    setRetained(user_object_, object);
}

std::string Node::getAttribute(const std::string &key) const {
    auto found = attributes_.find(key);
    // A missing key and one stored with an empty value read the same.
    return found == attributes_.end() ? std::string() : found->second;
}

// ---- geometry ----

void Node::setPosition(const Vec2 &position) {
    position_ = position;
}

void Node::setAnchorPoint(const Vec2 &anchor) {
    anchor_point_ = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
    // The anchor is a fraction of the size: (0.5, 0.5) on a 100 by 40 node is the point (50, 20).
    return Vec2(anchor_point_.x * content_size_.width, anchor_point_.y * content_size_.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignore_anchor_for_position_ = ignore;
}

void Node::setContentSize(const Size &size) {
    content_size_ = size;
}

void Node::setScale(float scale) {
    scale_x_ = scale_y_ = scale;
}

void Node::setScale(float scale_x, float scale_y) {
    scale_x_ = scale_x;
    scale_y_ = scale_y;
}

void Node::setScaleX(float scale_x) {
    scale_x_ = scale_x;
}

void Node::setScaleY(float scale_y) {
    scale_y_ = scale_y;
}

void Node::setRotation(float degrees) {
    rotation_x_ = rotation_y_ = degrees;
    // Keeps the z of the 3D rotation in step with the flat one, as setRotation3D does the other
    // way round.
    rotation_3d_.z = degrees;
}

void Node::setRotationSkewX(float degrees) {
    rotation_x_ = degrees;
}

void Node::setRotationSkewY(float degrees) {
    rotation_y_ = degrees;
}

void Node::setRotation3D(const Vec3 &degrees) {
    rotation_3d_ = degrees;
    rotation_x_ = rotation_y_ = degrees.z;
}

Vec3 Node::getRotation3D() const {
    // z is read from rotation_x_, since setRotationSkewX changes that without touching
    // rotation_3d_.
    return Vec3(rotation_3d_.x, rotation_3d_.y, rotation_x_);
}

void Node::setSkewX(float degrees) {
    skew_x_ = degrees;
}

void Node::setSkewY(float degrees) {
    skew_y_ = degrees;
}

// ---- opacity and colour ----

void Node::setOpacity(uint8_t opacity) {
    // The node's own value is kept apart from the displayed one, so a parent can fade out and back
    // without loss. An own opacity of 128 under a parent displayed at 128 shows as 64.
    real_opacity_ = opacity;
    updateDisplayedOpacity(parent_ && parent_->cascade_opacity_ ? parent_->displayed_opacity_ : 255);
}

void Node::updateDisplayedOpacity(uint8_t parent_opacity) {
    displayed_opacity_ = scaleByte(real_opacity_, parent_opacity);
    // The push goes down only as far as cascading is enabled; below a node that does not cascade
    // nothing changes.
    if (cascade_opacity_) cascadeOpacityToChildren();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascade_opacity_ == enabled) return;
    cascade_opacity_ = enabled;
    if (enabled) {
        cascadeOpacityToChildren();
    } else {
        disableCascadeOpacity();
    }
}

void Node::cascadeOpacityToChildren() {
    for (Node *child : children_) child->updateDisplayedOpacity(displayed_opacity_);
}

void Node::disableCascadeOpacity() {
    // 255 stands for an opaque parent, so each child returns to its own opacity.
    for (Node *child : children_) child->updateDisplayedOpacity(255);
}

void Node::setColor(const Color3B &color) {
    real_color_ = color;
    updateDisplayedColor(parent_ && parent_->cascade_color_ ? parent_->displayed_color_ : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B &parent_color) {
    // Each channel is scaled by the parent's: own red 200 under a parent red of 128 shows as 100,
    // and white changes nothing.
    displayed_color_ =
        Color3B(scaleByte(real_color_.r, parent_color.r), scaleByte(real_color_.g, parent_color.g),
                scaleByte(real_color_.b, parent_color.b));
    if (cascade_color_) cascadeColorToChildren();
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascade_color_ == enabled) return;
    cascade_color_ = enabled;
    if (enabled) {
        cascadeColorToChildren();
    } else {
        disableCascadeColor();
    }
}

void Node::cascadeColorToChildren() {
    for (Node *child : children_) child->updateDisplayedColor(displayed_color_);
}

void Node::disableCascadeColor() {
    for (Node *child : children_) child->updateDisplayedColor(Color3B::WHITE);
}

// ---- lifecycle ----

void Node::onEnter() {
    transition_finished_ = false;
    // Set before the children enter, so a child added by one of their callbacks is started by
    // insertChild.
    running_ = true;
    // A node paused by hand stays paused when it enters; resume lifts that.
    if (!paused_) resumeSchedulerAndActions();
    forEachHeld(children_, [this](Node *child) {
        // A child that a callback took out and put back has already entered through insertChild,
        // and the running_ test keeps it from entering twice.
        if (child->parent_ == this && !child->running_) child->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    transition_finished_ = true;
    forEachHeld(children_, [this](Node *child) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachHeld(children_, [this](Node *child) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    });
}

void Node::onExit() {
    // Only paused, not removed: a node taken out without cleanup carries on with its actions and
    // schedules when it enters again.
    pauseSchedulerAndActions();
    running_ = false;
    transition_finished_ = false;
    forEachHeld(children_, [this](Node *child) {
        if (child->parent_ == this && child->running_) child->onExit();
    });
}

// Ends the actions and schedules of the whole subtree for good. Event listeners are not touched
// here; the destructor removes them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachHeld(children_, [this](Node *child) {
        if (child->parent_ == this) child->cleanup();
    });
}

// ---- transforms ----

AffineTransform Node::getNodeToParentTransform() const {
    // Rotation is clockwise; the x component turns the node's y axis, the y component its x axis.
    double sin_x = 0.0, cos_x = 1.0, sin_y = 0.0, cos_y = 1.0;
    sinCosDegrees(rotation_x_, sin_x, cos_x);
    sinCosDegrees(rotation_y_, sin_y, cos_y);
    // Turns about the y and x axes are shown flat, as a narrower or lower node: 60 degrees about y
    // halves the width, and past 90 the cosine is negative and mirrors it.
    const double scale_x = scale_x_ * cosDegrees(rotation_3d_.y);
    const double scale_y = scale_y_ * cosDegrees(rotation_3d_.x);
    // (a, b) is where the node's x axis lands and (c, d) its y axis. At 90 degrees and scale 1
    // they are (0, -1) and (1, 0): x points down and y to the right, a clockwise turn.
    double a = cos_y * scale_x;
    double b = -sin_y * scale_x;
    double c = sin_x * scale_y;
    double d = cos_x * scale_y;
    // Skew acts before rotation and scale. All four results are worked out from the old a to d
    // before any is replaced. With no rotation and scale 1, a skew x of 45 degrees turns (c, d)
    // from (0, 1) into (1, 1), so the top leans right.
    if (skew_x_ != 0.0f || skew_y_ != 0.0f) {
        const double tan_x = std::tan(skew_x_ * kPi / 180.0);
        const double tan_y = std::tan(skew_y_ * kPi / 180.0);
        const double a2 = a + c * tan_y, b2 = b + d * tan_y;
        const double c2 = a * tan_x + c, d2 = b * tan_x + d;
        a = a2, b = b2, c = c2, d = d2;
    }
    // Scale, rotation and skew act about the anchor, and the anchor sits at the position (at
    // position + anchor when the anchor is ignored for positioning).
    const Vec2 anchor = getAnchorPointInPoints();
    double x = position_.x;
    double y = position_.y;
    if (ignore_anchor_for_position_) {
        x += anchor.x;
        y += anchor.y;
    }
    // Takes off where the matrix sends the anchor, so that the anchor itself lands on (x, y). A
    // 100 by 100 node anchored at its centre, at 200 with scale 2, starts at 200 - 2 * 50 = 100
    // and spans 100 to 300.
    x -= a * anchor.x + c * anchor.y;
    y -= b * anchor.x + d * anchor.y;
    return AffineTransform(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c),
                           static_cast<float>(d), static_cast<float>(x), static_cast<float>(y));
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().invert();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    for (const Node *ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        // Each ancestor goes in front of what is gathered so far, so a point passes through the
        // nearest parent first and the root last.
        transform = ancestor->getNodeToParentTransform().concat(transform);
    }
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().invert();
}

Vec2 Node::convertToNodeSpace(const Vec2 &world_point) const {
    return getWorldToNodeTransform().apply(world_point);
}

Vec2 Node::convertToWorldSpace(const Vec2 &node_point) const {
    return getNodeToWorldTransform().apply(node_point);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2 &world_point) const {
    // Measured from the anchor instead of the lower-left corner: the centre of a centre-anchored
    // node comes out as (0, 0).
    return convertToNodeSpace(world_point) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2 &node_point) const {
    return convertToWorldSpace(node_point + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    // In the parent's space, from the content size alone; children that reach beyond it do not
    // count.
    return getNodeToParentTransform().apply(Rect(0.0f, 0.0f, content_size_.width, content_size_.height));
}

// ---- actions ----

Action *Node::runAction(Action *action) {
    if (!action) return nullptr;
    // The last argument starts the action paused, so one given to a node that is not running waits
    // until onEnter resumes it. Schedules are added the same way.
    getActionManager()->addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAllActions() {
    // Without a director there is nothing to stop, and asking for one just for that would create
    // it.
    if (Director *director = Director::peekInstance())
        director->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action *action) {
    if (Director *director = Director::peekInstance()) director->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (Director *director = Director::peekInstance())
        director->getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    if (Director *director = Director::peekInstance()) {
        director->getActionManager()->removeAllActionsByTag(tag, this);
    }
}

Action *Node::getActionByTag(int tag) {
    Director *director = Director::peekInstance();
    return director ? director->getActionManager()->getActionByTag(tag, this) : nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    Director *director = Director::peekInstance();
    return director ? director->getActionManager()->getNumberOfRunningActionsInTarget(this) : 0;
}

// ---- schedules ----

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    getScheduler()->scheduleUpdate(this, priority, !running_ || paused_);
}

void Node::unscheduleUpdate() {
    if (Director *director = Director::peekInstance()) director->getScheduler()->unscheduleUpdate(this);
}

void Node::update(float /*delta*/) {}

void Node::schedule(SEL_SCHEDULE selector) {
    schedule(selector, 0.0f, REPEAT_FOREVER, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, REPEAT_FOREVER, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    getScheduler()->schedule(selector, this, interval, repeat, delay, !running_ || paused_);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    // A repeat of zero asks for no call after the first.
    schedule(selector, 0.0f, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    if (Director *director = Director::peekInstance()) director->getScheduler()->unschedule(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const {
    Director *director = Director::peekInstance();
    return director && director->getScheduler()->isScheduled(selector, this);
}

void Node::schedule(const std::function<void(float)> &callback, float interval, unsigned int repeat,
                    float delay, const std::string &key) {
    if (!callback) return;
    // The node is held while its callback runs, like a selector's target.
    Node *self = this;
    // Captures a bare pointer: a reference kept in the stored callback would hold the node for as
    // long as the schedule stands.
    auto held = [self, callback](float dt) {
        self->retain();
        callback(dt);
        // The callback may have dropped every other reference, so the node can be gone after this
        // line and nothing may follow it.
        self->release();
    };
    getScheduler()->schedule(held, this, interval, repeat, delay, !running_ || paused_, key);
}

void Node::schedule(const std::function<void(float)> &callback, float interval, const std::string &key) {
    schedule(callback, interval, REPEAT_FOREVER, 0.0f, key);
}

void Node::scheduleOnce(const std::function<void(float)> &callback, float delay, const std::string &key) {
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string &key) {
    if (Director *director = Director::peekInstance()) director->getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string &key) const {
    Director *director = Director::peekInstance();
    return director && director->getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    if (Director *director = Director::peekInstance()) director->getScheduler()->unscheduleAllForTarget(this);
}

// ---- pausing ----

void Node::pause() {
    // Kept apart from running_, so entering the scene does not undo it. Children are not paused
    // along with the node.
    paused_ = true;
    pauseSchedulerAndActions();
}

void Node::resume() {
    paused_ = false;
    // Off the stage only the flag is cleared, and the next onEnter does the resuming.
    if (running_) resumeSchedulerAndActions();
}

void Node::pauseSchedulerAndActions() {
    Director *director = Director::peekInstance();
    if (!director) return;
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
    director->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Director *director = Director::peekInstance();
    if (!director) return;
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
    director->getEventDispatcher()->resumeEventListenersForTarget(this);
}

// ---- drawing ----

void Node::visit(Renderer *renderer, const AffineTransform &parent_transform, uint8_t parent_opacity) {
    if (!visible_) return;
    const AffineTransform transform = parent_transform.concat(getNodeToParentTransform());
    size_t i = 0;
    // The sorted list has the negative z at its front: with children at -1, 0 and 2, the first is
    // drawn behind this node and the other two over it.
    for (; i < children_.size() && children_[i]->local_z_order_ < 0; ++i) {
        children_[i]->visit(renderer, transform, parent_opacity);
    }
    // Only this node's draw gets its displayed opacity multiplied in. The children receive
    // parent_opacity unchanged, because their displayed values already include this node's when it
    // cascades.
    draw(renderer, transform, scaleByte(displayed_opacity_, parent_opacity));
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, transform, parent_opacity);
}

void Node::visit() {
    Director *director = Director::peekInstance();
    // Starts from the identity, so the ancestors' transforms are not applied: the node is drawn as
    // though it were a root.
    visit(director ? director->getRenderer() : nullptr, AffineTransform::IDENTITY, 255);
}

void Node::draw(Renderer * /*renderer*/, const AffineTransform & /*transform*/, uint8_t /*opacity*/) {}

void Node::setGLProgramState(GLProgramState *state) {
    setRetained(program_state_, state);
}

Scheduler *Node::getScheduler() const {
    // Adding work goes through getInstance and so needs a director, while the calls that stop or
    // query work only peek for one.
    return Director::getInstance()->getScheduler();
}

ActionManager *Node::getActionManager() const {
    return Director::getInstance()->getActionManager();
}

EventDispatcher *Node::getEventDispatcher() const {
    return Director::getInstance()->getEventDispatcher();
}

}  // namespace engine
