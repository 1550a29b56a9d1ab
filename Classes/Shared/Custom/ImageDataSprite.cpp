/*
 * Loads a picture twice over: as a texture for drawing, shared through the texture cache, and as
 * decoded pixels kept for colour lookups. Initialising goes through addImage, which fills both, so
 * a lookup needs a successful load first.
 */
#include "Shared/Custom/ImageDataSprite.h"

#include <cmath>

#include "Shared/Custom/AddTexure.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

ImageDataSprite *ImageDataSprite::Create(const std::string &path) {
    ImageDataSprite *sprite = new ImageDataSprite();
    if (!sprite->initWithFile(path)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

ImageDataSprite::~ImageDataSprite() {
    if (image_) image_->release();
    // The key is set just when this sprite put the texture into the cache; an entry found there
    // already is left alone.
    if (!registered_key_.empty()) engine::TextureCache::getInstance()->removeTextureForKey(registered_key_);
}

engine::Texture2D *ImageDataSprite::addImage(const std::string &path) {
    if (image_) {
        image_->release();
        image_ = nullptr;
    }
    const std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) return nullptr;
    // The pixels are kept even when the cache already has the picture, so every sprite can answer.
    engine::Image *image = engine::Image::create();
    if (!image->initWithImageFile(full)) return nullptr;
    image->retain();
    image_ = image;
    engine::TextureCache *cache = engine::TextureCache::getInstance();
    if (engine::Texture2D *cached = cache->getTextureForKey(full)) return cached;
    engine::Texture2D *texture = new engine::Texture2D();
    texture->initWithImage(image);
    if (AddTexure(full, texture)) {
        registered_key_ = full;
    } else {
        texture->autorelease();
    }
    return texture;
}

bool ImageDataSprite::initWithFile(const std::string &path) {
    engine::Texture2D *texture = addImage(path);
    if (!texture) return false;
    return initWithTexture(texture, engine::Rect(0, 0, texture->getPixelsWide(), texture->getPixelsHigh()));
}

// Turns the world point into a pixel of the picture and reads four bytes there, so the decoded
// image must have four channels a pixel.
engine::Color4B ImageDataSprite::GetPixelColor(const engine::Vec2 &world_point) const {
    if (!image_) {
        GAME_CHECK_FAILED();
        return engine::Color4B(0, 0, 0, 0);
    }
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    // Node space is in points while the image is in pixels: at a scale factor of 2, point 10 is
    // pixel 20.
    const engine::Vec2 local = convertToNodeSpace(world_point) * scale;
    const int width = image_->getWidth(), height = image_->getHeight();
    if (local.x < 0 || local.y < 0 || local.x >= width || local.y >= height)
        return engine::Color4B(0, 0, 0, 0);
    const int column = static_cast<int>(std::floor(local.x));
    // Node space counts up from the bottom and image rows down from the top: in a picture 100
    // high, y 0.5 gives row 99 and y 99.5 gives row 0.
    const int row = height - static_cast<int>(std::floor(local.y)) - 1;
    const unsigned char *p = image_->getData() + (static_cast<size_t>(row) * width + column) * 4;
    return engine::Color4B(p[0], p[1], p[2], p[3]);
}
