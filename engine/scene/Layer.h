#pragma once
// Layer: a window-sized node the screens and mini games build on. Its position is its lower-left
// corner, while scale and rotation act about its centre.
// LayerColor: a layer filled with one colour (drawn by the renderer from its colour and opacity).
#include "engine/input/EventKeyboard.h"
#include "engine/scene/Node.h"

namespace engine {

class Event;
class EventListenerKeyboard;

class Layer : public Node {
public:
    static Layer *create();
    bool init() override;
    ~Layer() override;

    // A keyboard listener at the layer's scene-graph priority that calls onKeyPressed and
    // onKeyReleased; switching it off removes the listener.
    virtual void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return keyboard_listener_ != nullptr; }
    virtual void onKeyPressed(EventKeyboard::KeyCode key_code, Event *event);
    virtual void onKeyReleased(EventKeyboard::KeyCode key_code, Event *event);

protected:
    Layer() = default;

private:
    EventListenerKeyboard *keyboard_listener_ = nullptr;
};

class LayerColor : public Layer {
public:
    static LayerColor *create();
    static LayerColor *create(const Color4B &color);
    static LayerColor *create(const Color4B &color, float width, float height);
    bool init() override;
    // A zero size means the window's size.
    virtual bool initWithColor(const Color4B &color, float width, float height);
    bool initWithColor(const Color4B &color);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);
    // The fill: colour and opacity as one value.
    Color4B getColor4B() const;
    // Fills the content rectangle with the displayed colour and opacity.
    void draw(Renderer *renderer, const AffineTransform &transform, uint8_t opacity) override;

protected:
    LayerColor() = default;
};

}  // namespace engine
