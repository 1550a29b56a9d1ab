#pragma once
// The base of every widget: a node that can take touches through its own listener (registered on
// itself with scene-graph priority, so it shares one ordering with every other listener), with the
// enabled, touch-enabled, highlighted and bright flags, a hit test on its content rectangle in world
// space, touch phases passed up to parent widgets (scroll and list views react to them), a custom
// size that image widgets may ignore in favour of their texture's size, flips, and deep cloning.
//
// A widget draws through renderer nodes of its own (a nine-slice sprite, a colour layer, ...). They
// are parented to the widget for their transforms and entered with it, but are never among its
// children, so child lookups and child counts see only what the layout or the game put there.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Scale9Sprite;
class Touch;

namespace ui {

// Where a texture name points: an image file, or a frame of the sprite-frame cache.
enum class TextureResType { LOCAL = 0, PLIST = 1 };

// A texture as a widget was asked to show it, so another widget can be given the same.
struct ResourceData {
    TextureResType type = TextureResType::LOCAL;
    std::string file;
};

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
    enum class BrightStyle { NONE, NORMAL, HIGHLIGHT };
    using TouchCallback = std::function<void(Ref *, TouchEventType)>;
    using ClickCallback = std::function<void(Ref *)>;

    static Widget *create();
    bool init() override;
    ~Widget() override;

    // Disabled widgets take no touch (nor do widgets under a disabled widget) and show their
    // disabled look; touch-enabled decides whether the widget listens at all.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isAncestorsEnabled() const;
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touch_enabled_; }
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    BrightStyle getBrightStyle() const;
    // On by default: a touch the widget takes reaches no listener below it.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_touches_; }
    // On by default: each touch phase is also handed to the nearest parent widget.
    void setPropagateTouchEvents(bool propagate) { propagate_touch_events_ = propagate; }
    bool isPropagateTouchEvents() const { return propagate_touch_events_; }

    // Whether the world point lies on the content rectangle (edges included), whatever the
    // rotations and scales above; a widget squashed to nothing is never hit.
    virtual bool hitTest(const Vec2 &world_point) const;
    // Whether the point is inside every clipping ancestor (a panel with clipping on, a scroll view).
    bool isClippingParentContainsPoint(const Vec2 &world_point) const;

    // One callback of each kind; setting one replaces the previous.
    void addTouchEventListener(const TouchCallback &callback) { touch_callback_ = callback; }
    void addClickEventListener(const ClickCallback &callback) { click_callback_ = callback; }
    const Vec2 &getTouchBeganPosition() const { return touch_began_position_; }
    const Vec2 &getTouchMovePosition() const { return touch_move_position_; }
    const Vec2 &getTouchEndPosition() const { return touch_end_position_; }

    // Hands a phase of the sender's touch to the nearest parent widget, if any.
    void propagateTouchEvent(TouchEventType type, Widget *sender, Touch *touch);
    // Called on a parent widget for a child's touch phase; the base passes it further up while
    // this widget propagates.
    virtual void handleChildTouchEvent(TouchEventType type, Widget *sender, Touch *touch);

    // The size the layout or the game asked for; the content size follows it unless the widget
    // ignores it in favour of its renderer's own size.
    void setContentSize(const Size &size) override;
    const Size &getCustomSize() const { return custom_size_; }
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignore_size_; }
    // The renderer's own size (a texture's, a text's); the content size for widgets without one.
    virtual Size getVirtualRendererSize() const;
    // The node that shows the widget; the widget itself for those that draw nothing of their own.
    virtual Node *getVirtualRenderer();

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flipped_x_; }
    bool isFlippedY() const { return flipped_y_; }

    // A deep copy, autoreleased: same kind, properties, callbacks and children (names, tags and
    // kinds kept). Plain nodes and sprites among the children are copied too.
    Widget *clone();
    // The kind's name, e.g. "ImageView".
    virtual std::string getDescription() const { return "Widget"; }

    using Node::visit;
    void visit(Renderer *renderer, const AffineTransform &parent_transform, uint8_t parent_opacity) override;
    void updateDisplayedOpacity(uint8_t parent_opacity) override;
    void updateDisplayedColor(const Color3B &parent_color) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // The listener's phases; public so the tests and the game's own listeners can reason about them.
    virtual bool onTouchBegan(Touch *touch, Event *event);
    virtual void onTouchMoved(Touch *touch, Event *event);
    virtual void onTouchEnded(Touch *touch, Event *event);
    virtual void onTouchCancelled(Touch *touch, Event *event);

protected:
    Widget();

    // A fresh, empty widget of the same kind.
    virtual Widget *makeEmptyCopy();
    // Kind-specific properties (textures, text, ...), copied before the common ones.
    virtual void copyKindProperties(Widget *model);
    virtual void copyChildrenFrom(Widget *model);
    void copyProperties(Widget *model);

    // The content size changed: renderers follow it.
    virtual void onSizeChanged();
    virtual void onFlipChanged() {}
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    // The renderer's size changed (a texture loaded, a text set): the content size follows when the
    // widget ignores its custom size.
    void updateContentSizeWithTextureSize(const Size &size);

    // A deep copy of any child: widgets clone themselves, plain nodes and sprites are rebuilt, other
    // kinds are left out (null).
    static Node *cloneChild(Node *node);
    void addProtectedChild(Node *node);
    // Centres a renderer on the content rectangle.
    void centreRenderer(Node *node);
    // Loads a texture into a nine-slice renderer; false (logged) when the file or frame is missing.
    static bool loadTextureInto(Scale9Sprite *renderer, const std::string &file, TextureResType type);
    // The same, noting the file in `record` whether or not it loads.
    static bool loadTextureInto(Scale9Sprite *renderer, ResourceData &record, const std::string &file,
                                TextureResType type);
    // A plain (not nine-slice) image renderer added as a protected child; null when none can be made.
    Scale9Sprite *addPlainRenderer();

    void updateBrightState();
    void dispatchTouchEvent(TouchEventType type);
    // The touch ended on the widget: the ENDED phase, then the click.
    virtual void onTouchEndedInside();

    bool enabled_ = true;
    bool touch_enabled_ = false;
    bool bright_ = true;
    bool highlighted_ = false;
    bool swallow_touches_ = true;
    bool propagate_touch_events_ = true;
    bool ignore_size_ = false;
    bool flipped_x_ = false;
    bool flipped_y_ = false;
    Size custom_size_;
    Vec2 touch_began_position_;
    Vec2 touch_move_position_;
    Vec2 touch_end_position_;
    TouchCallback touch_callback_;
    ClickCallback click_callback_;
    EventListenerTouchOneByOne *touch_listener_ = nullptr;  // retained while touch-enabled
    int touch_id_ = -1;                                     // the finger the widget follows
    std::vector<Node *> protected_children_;                // renderers, retained
};

}  // namespace ui
}  // namespace engine
