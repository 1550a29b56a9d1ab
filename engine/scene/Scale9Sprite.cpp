/*
 * Draws one picture into a box of any size, either stretched as a whole or cut into nine slices
 * whose corners keep their size while there is room. The init functions end in initWithSprite(),
 * which holds a Sprite as the source of texture, rectangle, rotation and blending and records its
 * original size. That sprite is not added as a child; draw() reads it and sends the quads itself.
 * For slices, cuts() places the lines along each axis and subRect() finds the matching piece of
 * texture.
 */
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>

#include "engine/render/Rasterizer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// Shared ending of the create functions: runs the given init on the new object, then either
// autoreleases it or releases it and answers null.
template <typename Init>
Scale9Sprite *finish(Scale9Sprite *sprite, Init init) {
    if (!init(sprite)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

// The part of a frame's texture rectangle that shows over fractions [s0, s1] (left to right) and
// [t0, t1] (bottom to top) of it, in the same form (a rotated one stays rotated).
Rect subRect(const Rect &rect, bool rotated, float s0, float s1, float t0, float t1) {
    const float w = rect.size.width, h = rect.size.height;
    // In a rotated frame the picture's x runs along the texture's y and its y along the texture's
    // x, while width and height stay those of the upright picture. For a 40x20 frame at (100,
    // 200), s 0.25 to 0.5 and t 0 to 0.5 give (100, 210, 10, 10).
    if (rotated) return Rect(rect.origin.x + t0 * h, rect.origin.y + s0 * w, (s1 - s0) * w, (t1 - t0) * h);
    // Texture y counts from the top and t from the bottom, hence 1 - t1: the lower half of a 20
    // high frame at y 200 starts at 210.
    return Rect(rect.origin.x + s0 * w, rect.origin.y + (1.0f - t1) * h, (s1 - s0) * w, (t1 - t0) * h);
}

// Cut points along one side: the source at 0, start, end and whole; the destination keeps both caps
// and stretches the middle, squeezing the caps when they do not fit.
void cuts(float whole, float start, float length, float target, float source[4], float destination[4]) {
    // Clamping keeps the cut points in ascending order whatever the insets are; a negative length
    // gives an empty middle.
    start = std::min(std::max(start, 0.0f), whole);
    float end = std::min(std::max(start + length, start), whole);
    source[0] = 0.0f;
    source[1] = start;
    source[2] = end;
    source[3] = whole;
    float low = start, high = whole - end;
    // Caps of 20 and 30 in a target of 25 are squeezed by 0.5 to 10 and 15, which leaves no
    // middle.
    if (low + high > target && low + high > 0.0f) {
        float squeeze = target / (low + high);
        low *= squeeze;
        high *= squeeze;
    }
    // With whole 30, start 10, length 10 and target 100, the source cuts are 0, 10, 20, 30 and the
    // destination cuts 0, 10, 90, 100.
    destination[0] = 0.0f;
    destination[1] = low;
    destination[2] = target - high;
    destination[3] = target;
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
    // Even an empty box gets a sprite, because setSpriteFrame() does nothing without one.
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

// The box starts at the picture's own size, so nothing is stretched until the content size
// changes. Zero insets are stored as they are and turned into thirds only in draw().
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
    // Must follow the frame change: draw() measures the insets and the scale against this size,
    // and the old one would misplace the cuts.
    original_size_ = sprite_->getContentSize();
    cap_insets_ = cap_insets;
    // A size that was already set survives a change of frame; only an empty box takes the size of
    // the new picture.
    if (content_size_.equals(Size::ZERO)) setContentSize(original_size_);
}

void Scale9Sprite::setBlendFunc(const BlendFunc &blend) {
    if (sprite_) sprite_->setBlendFunc(blend);
}

BlendFunc Scale9Sprite::getBlendFunc() const {
    return sprite_ ? sprite_->getBlendFunc() : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void Scale9Sprite::draw(Renderer * /*renderer*/, const AffineTransform &transform, uint8_t opacity) {
    Rasterizer *target = Rasterizer::current();
    if (!target || !sprite_ || !sprite_->getTexture()) return;
    const float ow = original_size_.width, oh = original_size_.height;
    const float cw = content_size_.width, ch = content_size_.height;
    // Also protects the divisions by the original size below.
    if (ow <= 0.0f || oh <= 0.0f || cw <= 0.0f || ch <= 0.0f) return;

    Rasterizer::TexturedQuad quad;
    quad.transform = transform;
    // Flips mirror the whole box, slices and all.
    if (flipped_x_) quad.transform = quad.transform.concat(AffineTransform(-1, 0, 0, 1, cw, 0));
    if (flipped_y_) quad.transform = quad.transform.concat(AffineTransform(1, 0, 0, -1, 0, ch));
    quad.texture = sprite_->getTexture();
    quad.rotated = sprite_->isTextureRectRotated();
    quad.color = displayed_color_;
    quad.opacity = opacity;
    quad.blend = sprite_->getBlendFunc();
    // Either the node's own effect or the inner sprite's is enough to draw in grey.
    quad.grey =
        Rasterizer::isGreyEffect(program_state_) || Rasterizer::isGreyEffect(sprite_->getGLProgramState());
    const Rect &rect = sprite_->getTextureRect();
    // Where the (possibly trimmed) frame sits inside the original size.
    const Rect frame = sprite_->getQuadRect();
    if (frame.size.width <= 0.0f || frame.size.height <= 0.0f) return;

    if (!scale9_enabled_) {
        // The trimmed margins scale along with the picture: a frame covering 5 to 45 of an
        // original 50, in a box 100 wide, is drawn from 10 to 90.
        const float sx = cw / ow, sy = ch / oh;
        quad.quad =
            Rect(frame.origin.x * sx, frame.origin.y * sy, frame.size.width * sx, frame.size.height * sy);
        quad.texture_rect = rect;
        target->drawTexturedQuad(quad);
        return;
    }

    Rect insets = cap_insets_;
    // Without insets the picture is cut into equal thirds: 90x60 gives a middle of 30x20 at (30,
    // 20).
    if (insets.equals(Rect::ZERO)) insets = Rect(ow / 3.0f, oh / 3.0f, ow / 3.0f, oh / 3.0f);
    float source_x[4], target_x[4], source_y[4], target_y[4];
    cuts(ow, insets.origin.x, insets.size.width, cw, source_x, target_x);
    // The insets count y from the top; the slices are laid out from the bottom.
    cuts(oh, oh - insets.origin.y - insets.size.height, insets.size.height, ch, source_y, target_y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Limits the slice to the part the trimmed frame covers, so trimmed margins take up
            // room in the box but draw nothing.
            float x0 = std::max(source_x[column], frame.getMinX()),
                  x1 = std::min(source_x[column + 1], frame.getMaxX());
            float y0 = std::max(source_y[row], frame.getMinY()),
                  y1 = std::min(source_y[row + 1], frame.getMaxY());
            float slice_w = source_x[column + 1] - source_x[column],
                  slice_h = source_y[row + 1] - source_y[row];
            // Skips slices without pixels, and keeps zero widths and heights out of the divisions
            // below.
            if (x1 <= x0 || y1 <= y0 || slice_w <= 0.0f || slice_h <= 0.0f) continue;
            // The scale is 1 for a cap that fits and less for a squeezed one; a middle going from
            // 10 to 80 gets 8.
            float kx = (target_x[column + 1] - target_x[column]) / slice_w;
            float ky = (target_y[row + 1] - target_y[row]) / slice_h;
            // Drops a middle that the caps have left no room for.
            if (kx <= 0.0f || ky <= 0.0f) continue;
            quad.quad = Rect(target_x[column] + (x0 - source_x[column]) * kx,
                             target_y[row] + (y0 - source_y[row]) * ky, (x1 - x0) * kx, (y1 - y0) * ky);
            // The fractions are measured within the frame, not the original size, as the texture
            // rectangle holds only the trimmed part: for a frame from 5 to 45, a slice from 10 to
            // 25 covers 0.125 to 0.5.
            quad.texture_rect =
                subRect(rect, quad.rotated, (x0 - frame.getMinX()) / frame.size.width,
                        (x1 - frame.getMinX()) / frame.size.width, (y0 - frame.getMinY()) / frame.size.height,
                        (y1 - frame.getMinY()) / frame.size.height);
            target->drawTexturedQuad(quad);
        }
    }
}

}  // namespace engine
