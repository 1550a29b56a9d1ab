/*
 * Sets up window-sized nodes that can take keys and fill themselves with a colour. A layer listens
 * to the keyboard exactly while keyboard_listener_ is set. LayerColor stores its fill in the
 * node's own colour and opacity, so a parent's tint and fade reach it as they reach other nodes.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/render/Rasterizer.h"

namespace engine {

Layer *Layer::create() {
    Layer *layer = new Layer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer::~Layer() {
    // The listener's callbacks capture a bare this, so it must be off before the layer is gone.
    setKeyboardEnabled(false);
}

void Layer::setKeyboardEnabled(bool enabled) {
    if (enabled == isKeyboardEnabled()) return;
    Director *director = Director::peekInstance();
    if (!enabled) {
        // Without a director there is no dispatcher to tell, but the layer's own reference still
        // has to be released.
        if (director) director->getEventDispatcher()->removeEventListener(keyboard_listener_);
        keyboard_listener_->release();
        keyboard_listener_ = nullptr;
        return;
    }
    if (!director) return;
    keyboard_listener_ = EventListenerKeyboard::create();
    // The layer's own reference keeps the pointer good for the later removal, whatever the
    // dispatcher does with its own.
    keyboard_listener_->retain();
    keyboard_listener_->onKeyPressed = [this](EventKeyboard::KeyCode key, Event *event) {
        onKeyPressed(key, event);
    };
    keyboard_listener_->onKeyReleased = [this](EventKeyboard::KeyCode key, Event *event) {
        onKeyReleased(key, event);
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard_listener_, this);
}

void Layer::onKeyPressed(EventKeyboard::KeyCode, Event *) {}

void Layer::onKeyReleased(EventKeyboard::KeyCode, Event *) {}

LayerColor *LayerColor::create() {
    return create(Color4B(0, 0, 0, 0), 0.0f, 0.0f);
}

LayerColor *LayerColor::create(const Color4B &color) {
    return create(color, 0.0f, 0.0f);
}

LayerColor *LayerColor::create(const Color4B &color, float width, float height) {
    LayerColor *layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B &color) {
    return initWithColor(color, 0.0f, 0.0f);
}

bool LayerColor::initWithColor(const Color4B &color, float width, float height) {
    // Named outright: a plain init() would reach LayerColor::init, which calls back here without
    // end.
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // One side above zero replaces both, so 200 by 0 gives a layer without height, not one as high
    // as the window.
    if (width > 0.0f || height > 0.0f) setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) {
    setContentSize(Size(width, content_size_.height));
}

void LayerColor::changeHeight(float height) {
    setContentSize(Size(content_size_.width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

Color4B LayerColor::getColor4B() const {
    // The layer's own values, before a parent's tint or fade; draw uses the displayed ones.
    return Color4B(real_color_.r, real_color_.g, real_color_.b, real_opacity_);
}

void LayerColor::draw(Renderer * /*renderer*/, const AffineTransform &transform, uint8_t opacity) {
    Rasterizer *target = Rasterizer::current();
    if (!target) return;
    const Vec2 corners[4] = {Vec2(0, 0), Vec2(content_size_.width, 0),
                             Vec2(content_size_.width, content_size_.height), Vec2(0, content_size_.height)};
    // The opacity argument already contains displayed_opacity_ (see Node::visit), so multiplying
    // that in here would fade the layer twice.
    const Color4F fill(displayed_color_.r / 255.0f, displayed_color_.g / 255.0f, displayed_color_.b / 255.0f,
                       opacity / 255.0f);
    target->fillPolygon(transform, corners, 4, fill, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

}  // namespace engine
