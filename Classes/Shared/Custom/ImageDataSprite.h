#pragma once
// A sprite that keeps its picture's decoded pixels, so a point on it can be asked for its colour
// (the fragment board picks the fragment under the finger this way).
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

class ImageDataSprite : public engine::Sprite {
public:
    static ImageDataSprite *Create(const std::string &path);
    ~ImageDataSprite() override;

    bool initWithFile(const std::string &path) override;
    using engine::Sprite::initWithFile;
    // The picture's pixel under a world point; (0, 0, 0, 0) outside it.
    engine::Color4B GetPixelColor(const engine::Vec2 &world_point) const;
    // The texture of the file, decoded and kept; null when the file cannot be read.
    engine::Texture2D *addImage(const std::string &path);

private:
    ImageDataSprite() = default;

    engine::Image *image_ = nullptr;
    // The cache entry this sprite made, removed with it.
    std::string registered_key_;
};
