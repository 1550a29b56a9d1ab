/*
 * Builds autoreleased frames that hold a reference to their texture; the shorter factories end in
 * the five-argument one, and clone goes through it too, sharing the texture.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame *SpriteFrame::create(const std::string &filename, const Rect &rect) {
    Texture2D *texture = TextureCache::getInstance()->addImage(filename);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

SpriteFrame *SpriteFrame::createWithTexture(Texture2D *texture, const Rect &rect) {
    // Treats the region as untrimmed: no offset, and an original size equal to its own.
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame *SpriteFrame::createWithTexture(Texture2D *texture, const Rect &rect, bool rotated,
                                            const Vec2 &offset, const Size &original_size) {
    SpriteFrame *frame = new SpriteFrame();
    // Goes through setRetained, so the destructor has a reference to give up.
    frame->setTexture(texture);
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->original_size_ = original_size;
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    safeRelease(texture_);
}

void SpriteFrame::setTexture(Texture2D *texture) {
    setRetained(texture_, texture);
}

SpriteFrame *SpriteFrame::clone() const {
    return createWithTexture(texture_, rect_, rotated_, offset_, original_size_);
}

}  // namespace engine
