/*
 * Holds one thing a slot can show and works out its outline in the bone's space. An image keeps
 * its placement, its pixel rectangle and the texture coordinates derived from that rectangle,
 * while a bounding box keeps only raw vertices. The texture is held by reference count, so a clone
 * shares the pixels but can be placed or retextured on its own.
 */
#include "engine/anim/SkeletonAttachment.h"

#include "engine/anim/SkeletonBone.h"
#include "engine/render/Texture2D.h"

namespace engine {

SkeletonAttachment *SkeletonAttachment::create(Type type, const std::string &name) {
    SkeletonAttachment *attachment = new SkeletonAttachment(type, name);
    attachment->autorelease();
    return attachment;
}

SkeletonAttachment::~SkeletonAttachment() {
    safeRelease(texture_);
}

SkeletonAttachment *SkeletonAttachment::clone() const {
    SkeletonAttachment *copy = create(type_, name_);
    copy->path_ = path_;
    copy->setPlacement(x_, y_, rotation_, scale_x_, scale_y_, width_, height_);
    // Goes through the setter so that the copy takes its own reference to the texture, which its
    // destructor later releases.
    copy->setTexture(texture_, texture_rect_);
    copy->vertices_ = vertices_;
    return copy;
}

void SkeletonAttachment::setPlacement(float x, float y, float rotation, float scale_x, float scale_y,
                                      float width, float height) {
    x_ = x;
    y_ = y;
    rotation_ = rotation;
    scale_x_ = scale_x;
    scale_y_ = scale_y;
    width_ = width;
    height_ = height;
}

void SkeletonAttachment::setTexture(Texture2D *texture, const Rect &rect) {
    setRetained(texture_, texture);
    texture_rect_ = rect;
    float wide = texture ? static_cast<float>(texture->getPixelsWide()) : 0.0f;
    float high = texture ? static_cast<float>(texture->getPixelsHigh()) : 0.0f;
    // For a texture 256 pixels wide, a rectangle from x 64 to 96 gives u 0.25 and u2 0.375.
    // Without a texture, or with one of no size, the coordinates become 0 instead of dividing by
    // zero.
    u_ = wide > 0 ? rect.getMinX() / wide : 0.0f;
    v_ = high > 0 ? rect.getMinY() / high : 0.0f;
    u2_ = wide > 0 ? rect.getMaxX() / wide : 0.0f;
    v2_ = high > 0 ? rect.getMaxY() / high : 0.0f;
}

void SkeletonAttachment::setWholeTexture(Texture2D *texture) {
    setRetained(texture_, texture);
    texture_rect_ = texture ? Rect(Vec2(), texture->getContentSizeInPixels()) : Rect::ZERO;
    u_ = 0.0f;
    v_ = 0.0f;
    u2_ = 1.0f;
    v2_ = 1.0f;
}

std::vector<Vec2> SkeletonAttachment::getLocalPolygon() const {
    std::vector<Vec2> polygon;
    if (!hasImage()) {
        // Steps through x, y pairs; a leftover single number at the end is ignored.
        for (size_t i = 0; i + 1 < vertices_.size(); i += 2)
            polygon.emplace_back(vertices_[i], vertices_[i + 1]);
        return polygon;
    }
    // The rectangle is placed like a little bone of its own: scaled, turned, then moved to (x, y).
    AffineTransform place = SkeletonBone::localTransform(x_, y_, rotation_, scale_x_, scale_y_);
    // Half sizes, because (x, y) is the centre. A 10 by 4 image at (100, 50) turned by 90 degrees
    // puts its corner (-5, -2) at (102, 45).
    float hw = width_ * 0.5f, hh = height_ * 0.5f;
    for (const Vec2 &corner : {Vec2(-hw, -hh), Vec2(hw, -hh), Vec2(hw, hh), Vec2(-hw, hh)})
        polygon.push_back(place.apply(corner));
    return polygon;
}

}  // namespace engine
