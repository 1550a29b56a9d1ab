#pragma once
// A scroll view: a clipping panel whose children live in an inner container that a drag moves
// along the scroll direction, within its bounds. Touches that children take are handed up to it
// (see Widget::propagateTouchEvent): once such a finger has moved far enough the view takes over,
// the child loses its highlight (so its touch ends as cancelled) and the content follows the finger.
// Children added to the view go into the inner container, and the view's child lookups search it.
#include <string>
#include <vector>

#include "engine/ui/Layout.h"

namespace engine {
namespace ui {

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    // How far (points) a child's finger moves before the view takes the touch over.
    static constexpr float kTakeOverDistance = 10.0f;

    static ScrollView *create();
    bool init() override;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    Layout *getInnerContainer() const { return inner_; }
    // Never smaller than the view; the content's top edge keeps its place in the view.
    void setInnerContainerSize(const Size &size);
    const Size &getInnerContainerSize() const;
    void setInnerContainerPosition(const Vec2 &position);
    const Vec2 &getInnerContainerPosition() const;

    // Moves the content to an edge over `time` seconds (at once when time <= 0), slowing down
    // towards the end when attenuated.
    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void jumpToTop() { scrollToTop(0.0f, false); }
    void jumpToBottom() { scrollToBottom(0.0f, false); }
    void jumpToLeft() { scrollToLeft(0.0f, false); }
    void jumpToRight() { scrollToRight(0.0f, false); }
    bool isAutoScrolling() const;
    // Whether a finger is dragging the content now.
    bool isScrolling() const { return scrolling_; }

    // Kept for the game to set; drags stay within the bounds either way.
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setScrollBarEnabled(bool enabled) { scroll_bar_ = enabled; }
    bool isScrollBarEnabled() const { return scroll_bar_; }

    // Children go to (and are looked up in) the inner container.
    void addChild(Node *child) override;
    void addChild(Node *child, int local_z_order) override;
    void addChild(Node *child, int local_z_order, int tag) override;
    void addChild(Node *child, int local_z_order, const std::string &name) override;
    void removeChild(Node *child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    const ChildList &getChildren() const;
    size_t getChildrenCount() const;
    Node *getChildByTag(int tag) const;
    Node *getChildByName(const std::string &name) const;
    template <typename T>
    T getChildByName(const std::string &name) const {
        return dynamic_cast<T>(getChildByName(name));
    }

    void handleChildTouchEvent(TouchEventType type, Widget *sender, Touch *touch) override;
    bool onTouchBegan(Touch *touch, Event *event) override;
    void onTouchMoved(Touch *touch, Event *event) override;
    void onTouchEnded(Touch *touch, Event *event) override;
    void onTouchCancelled(Touch *touch, Event *event) override;

    std::string getDescription() const override { return "ScrollView"; }

protected:
    ScrollView() = default;
    Widget *makeEmptyCopy() override;
    void copyKindProperties(Widget *model) override;
    void copyChildrenFrom(Widget *model) override;
    void onSizeChanged() override;

    // The lowest and highest inner position along each axis.
    Vec2 minPosition() const;
    void moveContent(const Vec2 &delta);
    void scrollTo(const Vec2 &position, float time, bool attenuated);
    Vec2 clampPosition(const Vec2 &position) const;

    Layout *inner_ = nullptr;  // the one real child
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    bool scroll_bar_ = true;
    bool scrolling_ = false;
    Vec2 drag_start_;
    int child_touch_id_ = -1;  // the finger a child reported, while it is down
    Vec2 child_touch_start_;
};

}  // namespace ui
}  // namespace engine
