/*
 * Keeps one pixel buffer that is drawn into and shown: the image holds the bytes, the rasterizer
 * writes to them, and the texture made from the image appears through a sprite. begin() and end()
 * push and pop that rasterizer as the current drawing target, and must be paired. The sprite is
 * not added as a child; only its parent is set, so visiting, entering, leaving, cleanup, opacity
 * and colour are each passed on to it here.
 */
#include "engine/scene/RenderTexture.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

const char *kTag = "render";

// Clamps first, as converting an out-of-range float to a byte is undefined, then rounds to
// nearest: 0.5 becomes 128.
uint8_t toByte(float v) {
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

}  // namespace

RenderTexture *RenderTexture::create(int width, int height) {
    return create(width, height, Texture2D::PixelFormat::RGBA8888);
}

RenderTexture *RenderTexture::create(int width, int height, Texture2D::PixelFormat format) {
    RenderTexture *texture = new RenderTexture();
    if (!texture->initWithWidthAndHeight(width, height, format)) {
        texture->release();
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

RenderTexture::~RenderTexture() {
    // The canvas goes first because it points into the pixels of image_, which is released last.
    delete canvas_;  // also takes it off the target stack if end() never came
    // Someone else may still hold the sprite, and it must not keep a pointer to a destroyed
    // parent.
    if (sprite_ && sprite_->getParent() == this) sprite_->setParent(nullptr);
    safeRelease(sprite_);
    safeRelease(texture_);
    safeRelease(image_);
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat /*format*/) {
    if (width <= 0 || height <= 0) {
        Log::error(kTag, "render texture needs a size of at least one pixel, not %dx%d", width, height);
        return false;
    }
    if (!Node::init()) return false;
    // The cast comes first so the product is computed in size_t and not in int.
    std::vector<unsigned char> transparent(static_cast<size_t>(width) * height * 4, 0);
    Image *image = new Image();
    Texture2D *texture = new Texture2D();
    // The fields are set only after both steps succeed, so on failure the locals are released here
    // and the destructor finds null pointers.
    if (!image->initWithRawData(transparent.data(), width, height) || !texture->initWithImage(image)) {
        texture->release();
        image->release();
        return false;
    }
    width_ = width;
    height_ = height;
    image_ = image;
    texture_ = texture;
    // What is drawn here is colour times alpha, so its sprites blend it as such.
    texture_->setPremultipliedAlpha(true);
    canvas_ = new Rasterizer(image_->getData(), width_, height_);

    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    sprite_ = Sprite::createWithTexture(texture_);
    // The sprite comes from a create function and is not in the child list, so this node needs its
    // own reference.
    sprite_->retain();
    sprite_->setFlippedY(true);
    sprite_->setParent(this);
    sprite_->setPosition(Vec2(width * 0.5f, height * 0.5f));
    return true;
}

void RenderTexture::begin() {
    Rasterizer::pushTarget(canvas_);
    ++begun_;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    canvas_->clear(Color4B(toByte(r), toByte(g), toByte(b), toByte(a)));
}

void RenderTexture::end() {
    // An unmatched end() is refused here, so the count never goes negative and the target stack is
    // left alone.
    if (begun_ == 0) {
        Log::error(kTag, "render texture end() without begin()");
        return;
    }
    Rasterizer::popTarget(canvas_);
    --begun_;
}

Color4B RenderTexture::getPixel(int x, int y) const {
    return canvas_->getPixel(x, y);
}

Image *RenderTexture::newImage() const {
    std::vector<unsigned char> rows(static_cast<size_t>(width_) * height_ * 4);
    const size_t stride = static_cast<size_t>(width_) * 4;
    const unsigned char *canvas = image_->getData();
    // Reverses the row order: in a canvas 3 rows high, row 0 is copied to row 2 and row 1 stays in
    // the middle.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&rows[static_cast<size_t>(height_ - 1 - y) * stride], canvas + y * stride, stride);
    Image *image = new Image();
    image->initWithRawData(rows.data(), width_, height_);
    return image;
}

bool RenderTexture::saveToFile(const std::string &file, bool is_rgba, const SaveCallback &callback) {
    return saveToFile(file, Image::Format::PNG, is_rgba, callback);
}

bool RenderTexture::saveToFile(const std::string &file, Image::Format format, bool is_rgba,
                               const SaveCallback &callback) {
    if (format != Image::Format::PNG) {
        Log::error(kTag, "render texture can only be saved as PNG: %s", file.c_str());
        return false;
    }
    Image *image = newImage();
    bool saved = image->saveToFile(file, !is_rgba);
    // newImage() handed over ownership, so the copy is released whether or not the save worked,
    // and before the callback runs.
    image->release();
    if (saved && callback) {
        FileUtils *files = FileUtils::getInstance();
        callback(this, FileUtils::isAbsolutePath(file) ? file : files->getWritablePath() + file);
    }
    return saved;
}

void RenderTexture::visit(Renderer *renderer, const AffineTransform &parent_transform,
                          uint8_t parent_opacity) {
    if (!visible_) return;
    const AffineTransform transform = parent_transform.concat(getNodeToParentTransform());
    size_t i = 0;
    // Relies on children_ being ordered by z: children below 0 are drawn behind the canvas sprite,
    // and from the first child at 0 or above they are drawn over it.
    for (; i < children_.size() && children_[i]->getLocalZOrder() < 0; ++i)
        children_[i]->visit(renderer, transform, parent_opacity);
    sprite_->visit(renderer, transform, parent_opacity);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, transform, parent_opacity);
}

void RenderTexture::onEnter() {
    Node::onEnter();
    // The running checks here and in onExit() keep the sprite from entering or leaving twice.
    if (!sprite_->isRunning()) sprite_->onEnter();
}

void RenderTexture::onExit() {
    if (sprite_->isRunning()) sprite_->onExit();
    Node::onExit();
}

void RenderTexture::cleanup() {
    sprite_->cleanup();
    Node::cleanup();
}

void RenderTexture::updateDisplayedOpacity(uint8_t parent_opacity) {
    // The base call comes first because it updates displayed_opacity_, which is then handed to the
    // sprite. The sprite is null until initialisation has made it.
    Node::updateDisplayedOpacity(parent_opacity);
    // The sprite is the node's own look, so it always follows.
    if (sprite_) sprite_->updateDisplayedOpacity(displayed_opacity_);
}

void RenderTexture::updateDisplayedColor(const Color3B &parent_color) {
    Node::updateDisplayedColor(parent_color);
    if (sprite_) sprite_->updateDisplayedColor(displayed_color_);
}

}  // namespace engine
