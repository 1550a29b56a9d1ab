#pragma once
// A texture: its pixel size, the sampling mode, and (unless it is a placeholder) the image that holds
// its pixels, kept so pixel queries and the software rasterizer can read them.
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    // Formats a caller may ask for; pixels are always kept as RGBA8888 here.
    enum class PixelFormat { AUTO, BGRA8888, RGBA8888, RGB888, RGB565, A8, I8, AI88, RGBA4444, RGB5A1 };

    Texture2D();
    ~Texture2D() override;

    // Shares the image (retained) as the texture's pixels.
    bool initWithImage(Image *image);
    // A texture of a declared size without pixels, for data that names an image we do not have.
    bool initAsPlaceholder(int pixels_wide, int pixels_high);

    int getPixelsWide() const { return pixels_wide_; }
    int getPixelsHigh() const { return pixels_high_; }
    Size getContentSizeInPixels() const;
    // In points; the game runs at a content scale factor of 1, so points are pixels.
    Size getContentSize() const { return getContentSizeInPixels(); }
    Image *getImage() const { return image_; }
    bool isPlaceholder() const { return image_ == nullptr; }

    void setAntiAliasTexParameters() { antialiased_ = true; }
    void setAliasTexParameters() { antialiased_ = false; }
    bool isAntialiased() const { return antialiased_; }

    // Whether colours are stored multiplied by their alpha (decoded images are not).
    bool hasPremultipliedAlpha() const { return premultiplied_alpha_; }
    void setPremultipliedAlpha(bool premultiplied) { premultiplied_alpha_ = premultiplied; }

    // A number unique to this texture, as a GL texture name would be.
    unsigned int getName() const { return name_; }
    // The key the texture cache holds it under (its full path for files), "" when uncached.
    const std::string &getKey() const { return key_; }
    void setKey(const std::string &key) { key_ = key; }

private:
    Image *image_ = nullptr;
    int pixels_wide_ = 0;
    int pixels_high_ = 0;
    bool antialiased_ = true;
    bool premultiplied_alpha_ = false;
    unsigned int name_ = 0;
    std::string key_;
};

}  // namespace engine
