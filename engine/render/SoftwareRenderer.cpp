/*
 * Keeps a pixel buffer and a rasterizer that writes into it, and rebuilds the pair when the frame
 * size changes. A draw sizes them, clears them, then makes the rasterizer the current target while
 * the scene visits itself. The reading methods use the same buffer, so they show what the latest
 * draw left there.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {

SoftwareRenderer::SoftwareRenderer(int width, int height) : follow_window_(width <= 0 || height <= 0) {
    if (!follow_window_) resize(width, height);
}

SoftwareRenderer::~SoftwareRenderer() {
    delete canvas_;
}

void SoftwareRenderer::resize(int width, int height) {
    if (width == width_ && height == height_ && canvas_) return;
    // The rasterizer was given a raw pointer into pixels_, which assign may reallocate, so the old
    // one goes first and its successor is made last.
    delete canvas_;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    canvas_ = new Rasterizer(pixels_.data(), width_, height_);
}

void SoftwareRenderer::drawScene(Node *scene) {
    if (follow_window_) {
        Size window = Director::getInstance()->getWinSize();
        resize(static_cast<int>(std::lround(window.width)), static_cast<int>(std::lround(window.height)));
    }
    if (!canvas_) return;
    canvas_->clear(clear_color_);
    if (!scene || width_ == 0 || height_ == 0) return;
    // Drawing code finds its canvas through Rasterizer::current(), as TextPicture::draw does, so
    // push and pop must enclose the visit.
    Rasterizer::pushTarget(canvas_);
    scene->visit(this, AffineTransform::IDENTITY, 255);
    Rasterizer::popTarget(canvas_);
}

Color4B SoftwareRenderer::getPixel(int x, int y) const {
    return canvas_ ? canvas_->getPixel(x, y) : Color4B(0, 0, 0, 0);
}

Image *SoftwareRenderer::newImage() const {
    if (width_ == 0 || height_ == 0) return nullptr;
    std::vector<unsigned char> rows(pixels_.size());
    const size_t stride = static_cast<size_t>(width_) * 4;
    // Flips the rows: with a height of 3, buffer row 0 (the bottom) becomes image row 2.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&rows[static_cast<size_t>(height_ - 1 - y) * stride], &pixels_[y * stride], stride);
    Image *image = new Image();
    if (!image->initWithRawData(rows.data(), width_, height_)) {
        image->release();
        return nullptr;
    }
    return image;
}

bool SoftwareRenderer::saveToFile(const std::string &path) const {
    Image *image = newImage();
    if (!image) {
        Log::error("render", "no frame drawn yet to save as %s", path.c_str());
        return false;
    }
    bool saved = image->saveToFile(path);
    image->release();
    return saved;
}

}  // namespace engine
