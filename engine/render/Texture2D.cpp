/*
 * Gives a texture its size and pixels, either shared from an image or declared without any; a
 * refused init leaves the texture as it was.
 */
#include "engine/render/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"

namespace engine {

namespace {
unsigned int g_next_name = 1;
}

Texture2D::Texture2D() : name_(g_next_name++) {}

Texture2D::~Texture2D() {
    safeRelease(image_);
}

bool Texture2D::initWithImage(Image *image) {
    if (!image || image->isEmpty()) {
        Log::error("render", "texture needs an image with pixels");
        return false;
    }
    setRetained(image_, image);
    pixels_wide_ = image->getWidth();
    pixels_high_ = image->getHeight();
    return true;
}

bool Texture2D::initAsPlaceholder(int pixels_wide, int pixels_high) {
    // Zero passes, so a 0 by 0 placeholder is valid; the check comes before the old image is let
    // go.
    if (pixels_wide < 0 || pixels_high < 0) return false;
    safeRelease(image_);
    pixels_wide_ = pixels_wide;
    pixels_high_ = pixels_high;
    return true;
}

Size Texture2D::getContentSizeInPixels() const {
    return Size(static_cast<float>(pixels_wide_), static_cast<float>(pixels_high_));
}

}  // namespace engine
