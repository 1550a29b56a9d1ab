#include "engine/scene/Scale9Sprite.h"

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

template <typename Init>
Scale9Sprite *finish(Scale9Sprite *sprite, Init init) {
    if (!init(sprite)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

}  // namespace

Scale9Sprite::~Scale9Sprite() {
    safeRelease(sprite_);
}

Scale9Sprite *Scale9Sprite::create() {
    return finish(new Scale9Sprite(), [](Scale9Sprite *s) { return s->init(); });
}

Scale9Sprite *Scale9Sprite::create(const std::string &filename) {
    return finish(new Scale9Sprite(), [&](Scale9Sprite *s) { return s->initWithFile(filename); });
}

Scale9Sprite *Scale9Sprite::create(const std::string &filename, const Rect &rect, const Rect &cap_insets) {
    return finish(new Scale9Sprite(),
                  [&](Scale9Sprite *s) { return s->initWithFile(filename, rect, cap_insets); });
}

Scale9Sprite *Scale9Sprite::createWithSpriteFrame(SpriteFrame *frame) {
    return finish(new Scale9Sprite(), [&](Scale9Sprite *s) { return s->initWithSpriteFrame(frame); });
}

Scale9Sprite *Scale9Sprite::createWithSpriteFrameName(const std::string &name) {
    return finish(new Scale9Sprite(), [&](Scale9Sprite *s) { return s->initWithSpriteFrameName(name); });
}

Scale9Sprite *Scale9Sprite::createWithSpriteFrameName(const std::string &name, const Rect &cap_insets) {
    return finish(new Scale9Sprite(),
                  [&](Scale9Sprite *s) { return s->initWithSpriteFrameName(name, cap_insets); });
}

bool Scale9Sprite::init() {
    return initWithSprite(Sprite::create(), Rect::ZERO);
}

bool Scale9Sprite::initWithFile(const std::string &filename) {
    Sprite *sprite = Sprite::create(filename);
    return sprite && initWithSprite(sprite, Rect::ZERO);
}

bool Scale9Sprite::initWithFile(const std::string &filename, const Rect &rect, const Rect &cap_insets) {
    Sprite *sprite = Sprite::create(filename, rect);
    return sprite && initWithSprite(sprite, cap_insets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame *frame, const Rect &cap_insets) {
    Sprite *sprite = frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
    return sprite && initWithSprite(sprite, cap_insets);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string &name, const Rect &cap_insets) {
    Sprite *sprite = Sprite::createWithSpriteFrameName(name);
    return sprite && initWithSprite(sprite, cap_insets);
}

bool Scale9Sprite::initWithSprite(Sprite *sprite, const Rect &cap_insets) {
    if (!sprite || !Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setRetained(sprite_, sprite);
    original_size_ = sprite->getContentSize();
    cap_insets_ = cap_insets;
    setContentSize(original_size_);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame *frame, const Rect &cap_insets) {
    if (!frame || !sprite_) return;
    sprite_->setSpriteFrame(frame);
    original_size_ = sprite_->getContentSize();
    cap_insets_ = cap_insets;
    if (content_size_.equals(Size::ZERO)) setContentSize(original_size_);
}

void Scale9Sprite::setBlendFunc(const BlendFunc &blend) {
    if (sprite_) sprite_->setBlendFunc(blend);
}

BlendFunc Scale9Sprite::getBlendFunc() const {
    return sprite_ ? sprite_->getBlendFunc() : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

}  // namespace engine
