/*
 * Turns a texture, an image file or a sprite frame into one textured quad that is handed to the
 * current rasterizer. Each init path passes through initEmpty() and then records the texture, the
 * rectangle and the content size. The rectangle is written only in the three-argument
 * setTextureRect(), which also forgets the frame and its offset, so setSpriteFrame() puts both
 * back afterwards. The default blend is worked out from the texture, so it has to be refreshed
 * after texture_ changes. draw() only reads this state.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Shared tail of the create functions: a failed init gives up the reference that new handed out
// and returns null, while a successful one passes that reference to the autorelease pool. Callers
// who keep the sprite must retain it.
template <typename Init>
Sprite *finish(Sprite *sprite, Init init) {
    if (!init(sprite)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

SpriteFrame *findFrame(const std::string &name) {
    SpriteFrame *frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) Log::error("render", "sprite frame not found: %s", name.c_str());
    return frame;
}

}  // namespace

Sprite::Sprite() {}

Sprite::~Sprite() {
    safeRelease(sprite_frame_);
    safeRelease(texture_);
}

Sprite *Sprite::create() {
    return finish(new Sprite(), [](Sprite *s) { return s->init(); });
}

Sprite *Sprite::create(const std::string &filename) {
    return finish(new Sprite(), [&](Sprite *s) { return s->initWithFile(filename); });
}

Sprite *Sprite::create(const std::string &filename, const Rect &rect) {
    return finish(new Sprite(), [&](Sprite *s) { return s->initWithFile(filename, rect); });
}

Sprite *Sprite::createWithTexture(Texture2D *texture) {
    return finish(new Sprite(), [&](Sprite *s) { return s->initWithTexture(texture); });
}

Sprite *Sprite::createWithTexture(Texture2D *texture, const Rect &rect, bool rotated) {
    return finish(new Sprite(), [&](Sprite *s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite *Sprite::createWithSpriteFrame(SpriteFrame *frame) {
    return finish(new Sprite(), [&](Sprite *s) { return s->initWithSpriteFrame(frame); });
}

Sprite *Sprite::createWithSpriteFrameName(const std::string &name) {
    return finish(new Sprite(), [&](Sprite *s) { return s->initWithSpriteFrameName(name); });
}

// The part shared by all init paths. It isn't virtual and leaves texture and rectangle alone, so
// the other inits can call it without running init(), which a subclass may override.
bool Sprite::initEmpty() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::init() {
    if (!initEmpty()) return false;
    setTextureRect(Rect::ZERO);
    return true;
}

bool Sprite::initWithFile(const std::string &filename) {
    Texture2D *texture = TextureCache::getInstance()->addImage(filename);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string &filename, const Rect &rect) {
    Texture2D *texture = TextureCache::getInstance()->addImage(filename);
    return texture && initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D *texture) {
    if (!texture) return false;
    // The null test above has to come first, because the texture's size is read here to build a
    // rectangle that covers all of it.
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D *texture, const Rect &rect, bool rotated) {
    if (!texture || !initEmpty()) return false;
    setRetained(texture_, texture);
    // Reads texture_, so it must follow the line that stores the new texture.
    updateDefaultBlend();
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame *frame) {
    if (!frame || !initEmpty()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string &name) {
    SpriteFrame *frame = findFrame(name);
    return frame && initWithSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D *texture) {
    // Setting the same texture again changes nothing: a partial rectangle, a frame and its offset
    // all survive. Only a different texture resets the view to the whole image.
    if (texture == texture_) return;
    setRetained(texture_, texture);
    updateDefaultBlend();
    // A null texture leaves a zero rectangle and a zero content size, and draw() then returns
    // early.
    Rect whole = texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
    setTextureRect(whole, false, whole.size);
}

void Sprite::setTexture(const std::string &filename) {
    Texture2D *texture = TextureCache::getInstance()->addImage(filename);
    if (texture) setTexture(texture);
}

void Sprite::setTextureRect(const Rect &rect) {
    setTextureRect(rect, false, rect.size);
}

// The held frame is let go because it no longer describes what is shown. The untrimmed size may
// exceed the rectangle: a 60x40 rectangle cut from a 100x80 image gives a content size of 100x80,
// and getQuadRect() centres the smaller quad in it.
void Sprite::setTextureRect(const Rect &rect, bool rotated, const Size &untrimmed_size) {
    safeRelease(sprite_frame_);
    rect_ = rect;
    rect_rotated_ = rotated;
    frame_offset_ = Vec2::ZERO;
    setContentSize(untrimmed_size);
}

void Sprite::setSpriteFrame(SpriteFrame *frame) {
    if (!frame) return;
    frame->retain();  // the frame may be ours already, and setTexture below drops the one we hold
    // texture_ is replaced directly instead of through setTexture(), which would first set the
    // rectangle and content size to the whole texture. A frame from the same texture skips this
    // step.
    if (frame->getTexture() != texture_) {
        setRetained(texture_, frame->getTexture());
        updateDefaultBlend();
    }
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // Must come after setTextureRect(), which zeroes the offset and releases the previous frame.
    frame_offset_ = frame->getOffset();
    // Takes over the reference retained at the top, so no second retain is needed here.
    sprite_frame_ = frame;
}

void Sprite::setSpriteFrame(const std::string &name) {
    SpriteFrame *frame = findFrame(name);
    if (frame) setSpriteFrame(frame);
}

SpriteFrame *Sprite::getSpriteFrame() const {
    if (sprite_frame_) return sprite_frame_;
    // Without a held frame, one is built on each call from the current state. The present content
    // size stands in as the original size, so a size set on the node since then shows up in the
    // result.
    return SpriteFrame::createWithTexture(texture_, rect_, rect_rotated_, frame_offset_, content_size_);
}

// From here on updateDefaultBlend() returns at once, so later texture or frame changes keep this
// blend. Nothing in this class clears the flag again.
void Sprite::setBlendFunc(const BlendFunc &blend) {
    blend_ = blend;
    blend_set_ = true;
}

void Sprite::updateDefaultBlend() {
    if (blend_set_) return;
    bool premultiplied = texture_ && texture_->hasPremultipliedAlpha();
    blend_ = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

// Centres the rectangle in the content box, then shifts it by the frame offset. With content
// 100x80, rectangle 60x40 and offset (5, -10), x is 20 + 5 = 25 and y is 20 - 10 = 10. Flipping in
// x negates only that offset, giving x = 15, so the trimmed margins mirror along with the image.
Rect Sprite::getQuadRect() const {
    float x =
        (content_size_.width - rect_.size.width) * 0.5f + (flipped_x_ ? -frame_offset_.x : frame_offset_.x);
    float y =
        (content_size_.height - rect_.size.height) * 0.5f + (flipped_y_ ? -frame_offset_.y : frame_offset_.y);
    return Rect(x, y, rect_.size.width, rect_.size.height);
}

void Sprite::draw(Renderer * /*renderer*/, const AffineTransform &transform, uint8_t opacity) {
    Rasterizer *target = Rasterizer::current();
    if (!target || !texture_) return;
    Rasterizer::TexturedQuad quad;
    quad.transform = transform;
    quad.quad = getQuadRect();
    quad.texture = texture_;
    quad.texture_rect = rect_;
    quad.rotated = rect_rotated_;
    quad.flipped_x = flipped_x_;
    quad.flipped_y = flipped_y_;
    quad.color = displayed_color_;
    quad.opacity = opacity;
    quad.blend = blend_;
    quad.grey = Rasterizer::isGreyEffect(program_state_);
    quad.combine = Rasterizer::combineOf(program_state_);
    if (quad.combine != TexelCombine::None) {
        // The boards bind their layer as "u_texture1", the kit's blend sprite as "u_blend".
        const UniformValue *layer = program_state_->getUniformValue("u_texture1");
        // The second name is tried only when the first has no value; if both are set, "u_texture1"
        // wins.
        if (!layer) layer = program_state_->getUniformValue("u_blend");
        if (layer && layer->type == UniformValue::Type::Texture) quad.second = layer->texture;
        const UniformValue *filter = program_state_->getUniformValue("filter_color");
        // A uniform of another type is ignored, and the quad keeps the filter it was constructed
        // with.
        if (filter && filter->type == UniformValue::Type::Vec4) {
            for (int i = 0; i < 4; ++i) quad.filter[i] = filter->values[i];
        }
    }
    target->drawTexturedQuad(quad);
}

}  // namespace engine
