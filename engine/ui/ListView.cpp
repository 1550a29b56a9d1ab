/*
 * Keeps a retained, ordered vector of widgets beside the children of the scroll view's inner
 * container. Widgets arrive through the insert methods, which choose the place, or through the
 * addChild overrides, which append by way of adopt; both end in refreshView. Game code can detach
 * a widget without telling the list, so index-based calls first run syncItems. refreshView sizes
 * the container from the items, then walks them again to place them.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace ui {

ListView *ListView::create() {
    ListView *view = new ListView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ListView::init() {
    return ScrollView::init();
}

ListView::~ListView() {
    for (Widget *item : items_) item->release();
    items_.clear();
    safeRelease(model_);
}

// ---- items ----

void ListView::setItemModel(Widget *model) {
    setRetained(model_, model);
}

// Does nothing without a model. A null clone is turned away by insertCustomItem.
void ListView::pushBackDefaultItem() {
    if (model_) pushBackCustomItem(model_->clone());
}

void ListView::insertDefaultItem(ssize_t index) {
    if (model_) insertCustomItem(model_->clone(), index);
}

void ListView::pushBackCustomItem(Widget *item) {
    insertCustomItem(item, static_cast<ssize_t>(items_.size()));
}

// Refuses null and any widget that already has a parent. Detached entries are dropped before the
// index is clamped, so it counts only present items: with three entries, one of them detached,
// index 3 becomes 2 and appends.
void ListView::insertCustomItem(Widget *item, ssize_t index) {
    if (!item) return;
    if (item->getParent()) {
        Log::error("ui", "list item '%s' already has a parent", item->getName().c_str());
        return;
    }
    syncItems();
    if (index < 0) index = 0;
    if (index > static_cast<ssize_t>(items_.size())) index = static_cast<ssize_t>(items_.size());
    item->retain();
    items_.insert(items_.begin() + index, item);
    // Calling this class's own addChild here would run adopt and append the item a second time.
    ScrollView::addChild(item, item->getLocalZOrder());
    refreshView();
}

void ListView::removeItem(ssize_t index) {
    if (Widget *item = getItem(index)) removeChild(item, true);
}

// Synced before the size is read: a count including a detached item would give an index past the
// end once getItem syncs, and nothing would be removed. An empty list gives -1, for which getItem
// returns null.
void ListView::removeLastItem() {
    syncItems();
    removeItem(static_cast<ssize_t>(items_.size()) - 1);
}

void ListView::removeAllItems() {
    removeAllChildrenWithCleanup(true);
}

Widget *ListView::getItem(ssize_t index) {
    syncItems();
    if (index < 0 || index >= static_cast<ssize_t>(items_.size())) return nullptr;
    return items_[static_cast<size_t>(index)];
}

const std::vector<Widget *> &ListView::getItems() {
    syncItems();
    return items_;
}

ssize_t ListView::getIndex(Widget *item) {
    syncItems();
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<ssize_t>(it - items_.begin());
}

// The list's own reference keeps a detached item alive until it is released here, so asking for
// its parent is valid. The order of the kept items is unchanged.
void ListView::syncItems() {
    auto gone = [this](const Widget *item) { return item->getParent() != inner_; };
    if (std::none_of(items_.begin(), items_.end(), gone)) return;
    std::vector<Widget *> kept;
    for (Widget *item : items_) {
        if (gone(item)) {
            item->release();
        } else {
            kept.push_back(item);
        }
    }
    items_.swap(kept);
}

// ---- layout ----

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    refreshView();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    refreshView();
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    // A size change before the inner container exists must stop here, as refreshView dereferences
    // it.
    if (inner_) refreshView();
}

// Vertical example with heights 40 and 60, margin 10 and anchors at 0.5: the length is 110, and in
// a container that high the bottom edges land at 70 and 0, the positions at y 90 and 30.
void ListView::refreshView() {
    // Resizing the inner container below can come back here through onSizeChanged.
    if (refreshing_) return;
    refreshing_ = true;
    syncItems();
    const bool horizontal = direction_ == Direction::HORIZONTAL;
    float length = 0.0f;
    for (size_t i = 0; i < items_.size(); ++i) {
        const Size &size = items_[i]->getContentSize();
        // A mirrored item has a negative scale but takes up the same room, hence the absolute
        // value.
        length += horizontal ? size.width * std::fabs(items_[i]->getScaleX())
                             : size.height * std::fabs(items_[i]->getScaleY());
        if (i > 0) length += margin_;
    }
    setInnerContainerSize(horizontal ? Size(length, content_size_.height)
                                     : Size(content_size_.width, length));
    const Size inner = inner_->getContentSize();
    float cursor = horizontal ? 0.0f : inner.height;
    for (Widget *item : items_) {
        const Vec2 &anchor = item->getAnchorPoint();
        const float w = item->getContentSize().width * std::fabs(item->getScaleX());
        const float h = item->getContentSize().height * std::fabs(item->getScaleY());
        if (horizontal) {
            float y = (inner.height - h) * 0.5f;
            if (gravity_ == Gravity::TOP) y = inner.height - h;
            if (gravity_ == Gravity::BOTTOM) y = 0.0f;
            item->setPosition(Vec2(cursor + w * anchor.x, y + h * anchor.y));
            cursor += w + margin_;
        } else {
            float x = 0.0f;
            if (gravity_ == Gravity::RIGHT) x = inner.width - w;
            if (gravity_ == Gravity::CENTER_HORIZONTAL) x = (inner.width - w) * 0.5f;
            item->setPosition(Vec2(x + w * anchor.x, cursor - h + h * anchor.y));
            cursor -= h + margin_;
        }
    }
    refreshing_ = false;
}

// ---- children ----

void ListView::adopt(Node *child) {
    // Plain nodes stay ordinary children; a widget becomes an item only if the base class really
    // put it in the inner container.
    auto *item = dynamic_cast<Widget *>(child);
    if (item && item->getParent() == inner_) {
        item->retain();
        items_.push_back(item);
        refreshView();
    }
}

void ListView::addChild(Node *child) {
    ScrollView::addChild(child);
    adopt(child);
}

void ListView::addChild(Node *child, int local_z_order) {
    ScrollView::addChild(child, local_z_order);
    adopt(child);
}

void ListView::addChild(Node *child, int local_z_order, int tag) {
    ScrollView::addChild(child, local_z_order, tag);
    adopt(child);
}

void ListView::addChild(Node *child, int local_z_order, const std::string &name) {
    ScrollView::addChild(child, local_z_order, name);
    adopt(child);
}

void ListView::removeChild(Node *child, bool cleanup) {
    auto it = std::find(items_.begin(), items_.end(), child);
    if (it != items_.end()) {
        items_.erase(it);
        // Out of the container first, released last: our reference may be the last one.
        ScrollView::removeChild(child, cleanup);
        child->release();
        refreshView();
        return;
    }
    ScrollView::removeChild(child, cleanup);
}

void ListView::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    // Emptying the list first means no entry is left pointing at a removed child, while the local
    // vector keeps the items alive until the container has let go.
    std::vector<Widget *> items;
    items.swap(items_);
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    for (Widget *item : items) item->release();
    refreshView();
}

// ---- cloning ----

Widget *ListView::makeEmptyCopy() {
    return ListView::create();
}

void ListView::copyKindProperties(Widget *model) {
    ScrollView::copyKindProperties(model);
    auto *view = dynamic_cast<ListView *>(model);
    if (!view) return;
    margin_ = view->margin_;
    gravity_ = view->gravity_;
    // Cloned so that the two lists do not share one model widget.
    if (view->model_) setItemModel(view->model_->clone());
}

void ListView::copyChildrenFrom(Widget *model) {
    auto *view = dynamic_cast<ListView *>(model);
    if (!view) return;
    for (Widget *item : view->getItems()) {
        if (Node *copy = cloneChild(item)) pushBackCustomItem(static_cast<Widget *>(copy));
    }
    // Comes last because each push above resizes the container through refreshView.
    inner_->setPosition(view->getInnerContainerPosition());
}

}  // namespace ui
}  // namespace engine
