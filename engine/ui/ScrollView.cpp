/*
 * Keeps one inner container as the view's real child and scrolls by moving that container. Its
 * position runs from minPosition() up to 0 on both axes; the y axis points up, so the lowest y
 * shows the top of the content. Touches from the view's own listener and reports from children
 * meet in handleChildTouchEvent, which decides when a drag begins and passes its deltas to
 * moveContent. Timed scrolling goes through scrollTo as a tagged action on the container, which a
 * drag stops when it takes over. Nearly every method uses inner_ without a null check, so init
 * must have succeeded first.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/Touch.h"

namespace engine {
namespace ui {

namespace {
// Marks the scroll action on the inner container, so stopping or querying it leaves actions with
// other tags alone.
const int kAutoScrollTag = 0x5c011;
}

ScrollView *ScrollView::create() {
    ScrollView *view = new ScrollView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::init() {
    if (!Layout::init()) return false;
    inner_ = Layout::create();
    if (!inner_) return false;
    // The qualified call bypasses this class's addChild, which would add the container to itself.
    Node::addChild(inner_);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

// ---- geometry ----

const Size &ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

const Vec2 &ScrollView::getInnerContainerPosition() const {
    return inner_->getPosition();
}

// With y pointing up, the top edge is position.y plus height, so growth is taken off y. Growing
// from 300 to 500 at y = -200 gives y = -400, and the top edge stays at 100. The clamp then
// applies and can shift that edge if the result is out of bounds.
void ScrollView::setInnerContainerSize(const Size &size) {
    const Size view = content_size_;
    const Size old_size = inner_->getContentSize();
    // Fitting to the view keeps minPosition() at or below zero, which clampPosition relies on.
    // onSizeChanged passes the container's own size by reference, so it has to be read before
    // setContentSize.
    const Size fitted(std::max(size.width, view.width), std::max(size.height, view.height));
    inner_->setContentSize(fitted);
    Vec2 position = inner_->getPosition();
    position.y += old_size.height - fitted.height;
    inner_->setPosition(clampPosition(position));
}

void ScrollView::setInnerContainerPosition(const Vec2 &position) {
    // Set as given, without a clamp; a position outside the bounds stays until the next drag step
    // or size change.
    inner_->setPosition(position);
}

Vec2 ScrollView::minPosition() const {
    const Size &inner = inner_->getContentSize();
    return Vec2(content_size_.width - inner.width, content_size_.height - inner.height);
}

// For a view 100 high with content 300 high the lowest y is -200, so -250 becomes -200 and 50
// becomes 0.
Vec2 ScrollView::clampPosition(const Vec2 &position) const {
    const Vec2 lowest = minPosition();
    return Vec2(std::min(0.0f, std::max(lowest.x, position.x)),
                std::min(0.0f, std::max(lowest.y, position.y)));
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // The container does not exist until init has created it. Reapplying its current size enlarges
    // it if the view has outgrown it and clamps its position to the new bounds.
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

// ---- scrolling ----

void ScrollView::scrollTo(const Vec2 &position, float time, bool attenuated) {
    // Stopped even for an immediate jump; otherwise the earlier action would go on moving the
    // container away from the new position.
    inner_->stopActionByTag(kAutoScrollTag);
    if (!(time > 0.0f)) {
        inner_->setPosition(position);
        return;
    }
    ActionInterval *move = MoveTo::create(time, position);
    if (attenuated) move = EaseOut::create(move, 2.0f);
    // The tag goes on after the optional easing wrapper, because the outer action is the one that
    // runs and is later looked up.
    move->setTag(kAutoScrollTag);
    inner_->runAction(move);
}

void ScrollView::scrollToTop(float time, bool attenuated) {
    // The lowest y lines up the top edges: content 300 high in a view 100 high sits at -200, with
    // its top at 100.
    scrollTo(Vec2(inner_->getPositionX(), minPosition().y), time, attenuated);
}

void ScrollView::scrollToBottom(float time, bool attenuated) {
    scrollTo(Vec2(inner_->getPositionX(), 0.0f), time, attenuated);
}

void ScrollView::scrollToLeft(float time, bool attenuated) {
    scrollTo(Vec2(0.0f, inner_->getPositionY()), time, attenuated);
}

void ScrollView::scrollToRight(float time, bool attenuated) {
    scrollTo(Vec2(minPosition().x, inner_->getPositionY()), time, attenuated);
}

bool ScrollView::isAutoScrolling() const {
    return inner_->getActionByTag(kAutoScrollTag) != nullptr;
}

void ScrollView::moveContent(const Vec2 &delta) {
    const bool horizontal = direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
    const bool vertical = direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
    Vec2 position = inner_->getPosition();
    if (horizontal) position.x += delta.x;
    if (vertical) position.y += delta.y;
    // Both axes are clamped, including one that the direction keeps from moving.
    inner_->setPosition(clampPosition(position));
}

// ---- touches ----

void ScrollView::handleChildTouchEvent(TouchEventType type, Widget *sender, Touch *touch) {
    // A child that lets the finger through hands it to our own listener as well: the child's
    // reports lead, so the finger counts once and the child still loses it when we scroll.
    const bool child_finger =
        child_touch_id_ == touch->getId() && child_touch_start_ == touch->getStartLocation();
    // The start location is compared as well as the id, so a later finger that reuses an id but
    // starts elsewhere is not mistaken for the child's.
    if (sender == this && child_finger) return;
    switch (type) {
        case TouchEventType::BEGAN:
            drag_start_ = touch->getLocation();
            scrolling_ = false;
            child_touch_id_ = sender == this ? -1 : touch->getId();
            child_touch_start_ = touch->getStartLocation();
            break;
        case TouchEventType::MOVED:
            if (direction_ == Direction::NONE) break;
            // Measured from where the finger went down, so small steps add up: moves of 6 and then
            // 5 points the same way make 11 and start the drag.
            if (!scrolling_ && touch->getLocation().distance(drag_start_) > kTakeOverDistance) {
                scrolling_ = true;
                // A timed scroll runs on until the drag really starts, so a mere tap does not stop
                // it. From here both would set the position.
                inner_->stopActionByTag(kAutoScrollTag);
            }
            if (scrolling_) {
                if (sender != this) sender->setHighlighted(false);
                // Only the latest delta is applied, so the distance covered before the take-over
                // is not caught up.
                moveContent(touch->getDelta());
            }
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            scrolling_ = false;
            child_touch_id_ = -1;
            break;
    }
}

bool ScrollView::onTouchBegan(Touch *touch, Event *event) {
    const bool taken = Layout::onTouchBegan(touch, event);
    // A touch the base class declines never reaches the drag logic from here.
    if (taken) handleChildTouchEvent(TouchEventType::BEGAN, this, touch);
    return taken;
}

void ScrollView::onTouchMoved(Touch *touch, Event *event) {
    // Follows the one finger held in touch_id_; moves of other fingers are ignored.
    if (touch->getId() != touch_id_) return;
    Layout::onTouchMoved(touch, event);
    handleChildTouchEvent(TouchEventType::MOVED, this, touch);
}

void ScrollView::onTouchEnded(Touch *touch, Event *event) {
    if (touch->getId() != touch_id_) return;
    // The base class goes first, so for the view's own drag anything it calls still sees
    // isScrolling() as true.
    Layout::onTouchEnded(touch, event);
    handleChildTouchEvent(TouchEventType::ENDED, this, touch);
}

void ScrollView::onTouchCancelled(Touch *touch, Event *event) {
    if (touch->getId() != touch_id_) return;
    Layout::onTouchCancelled(touch, event);
    handleChildTouchEvent(TouchEventType::CANCELED, this, touch);
}

// ---- children ----

void ScrollView::addChild(Node *child) {
    inner_->addChild(child);
}

void ScrollView::addChild(Node *child, int local_z_order) {
    inner_->addChild(child, local_z_order);
}

void ScrollView::addChild(Node *child, int local_z_order, int tag) {
    inner_->addChild(child, local_z_order, tag);
}

void ScrollView::addChild(Node *child, int local_z_order, const std::string &name) {
    inner_->addChild(child, local_z_order, name);
}

void ScrollView::removeChild(Node *child, bool cleanup) {
    // The container cannot be removed this way, since the other methods go on using it.
    if (child == inner_) return;
    inner_->removeChild(child, cleanup);
}

void ScrollView::removeAllChildren() {
    inner_->removeAllChildren();
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    inner_->removeAllChildrenWithCleanup(cleanup);
}

const ChildList &ScrollView::getChildren() const {
    return inner_->getChildren();
}

size_t ScrollView::getChildrenCount() const {
    return inner_->getChildrenCount();
}

Node *ScrollView::getChildByTag(int tag) const {
    return inner_->getChildByTag(tag);
}

Node *ScrollView::getChildByName(const std::string &name) const {
    return inner_->getChildByName(name);
}

// ---- cloning ----

Widget *ScrollView::makeEmptyCopy() {
    return ScrollView::create();
}

void ScrollView::copyKindProperties(Widget *model) {
    Layout::copyKindProperties(model);
    auto *view = dynamic_cast<ScrollView *>(model);
    // A model of another kind passes on just what Layout copies. Drag and finger state is not
    // copied.
    if (!view) return;
    direction_ = view->direction_;
    bounce_ = view->bounce_;
    scroll_bar_ = view->scroll_bar_;
}

void ScrollView::copyChildrenFrom(Widget *model) {
    auto *view = dynamic_cast<ScrollView *>(model);
    if (!view) return;
    // The model's getChildren() lists its container's children, so the container itself is not
    // cloned; this view already has its own from init.
    for (Node *child : view->getChildren()) {
        if (Node *copy = cloneChild(child)) addChild(copy);
    }
    setInnerContainerSize(view->getInnerContainerSize());
    // Set after the size, because setInnerContainerSize shifts and clamps the position.
    inner_->setPosition(view->getInnerContainerPosition());
}

}  // namespace ui
}  // namespace engine
