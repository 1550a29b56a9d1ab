/*
 * Shows one image through a single nine-slice renderer and keeps the widget's size in step with
 * it. Loading records the texture's size and passes it to the base widget; size and flip changes
 * come back through the hooks, which forward them to the renderer. The hooks use renderer_
 * unchecked, so init must have succeeded first.
 */
#include "engine/ui/ImageView.h"

#include "engine/scene/Scale9Sprite.h"

namespace engine {
namespace ui {

ImageView *ImageView::create() {
    ImageView *image = new ImageView();
    if (!image->init()) {
        // Drops the reference held since construction, which frees the half-made object.
        image->release();
        return nullptr;
    }
    image->autorelease();
    return image;
}

ImageView *ImageView::create(const std::string &file, TextureResType type) {
    ImageView *image = create();
    if (image) image->loadTexture(file, type);
    return image;
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    renderer_ = addPlainRenderer();
    if (!renderer_) return false;
    ignore_size_ = true;
    return true;
}

bool ImageView::loadTexture(const std::string &file, TextureResType type) {
    // On a miss the method leaves before texture_size_ and the content size are touched, so both
    // keep their earlier values.
    if (!loadTextureInto(renderer_, render_file_, file, type)) return false;
    texture_size_ = renderer_->getOriginalSize();
    updateContentSizeWithTextureSize(texture_size_);
    return true;
}

void ImageView::setScale9Enabled(bool enabled) {
    scale9_enabled_ = enabled;
    renderer_->setScale9Enabled(enabled);
    // A nine-slice image is made to fill its box, so it keeps the custom size.
    if (enabled) ignoreContentAdaptWithSize(false);
}

void ImageView::setCapInsets(const Rect &insets) {
    renderer_->setCapInsets(insets);
}

Node *ImageView::getVirtualRenderer() {
    return renderer_;
}

void ImageView::onSizeChanged() {
    renderer_->setPreferredSize(content_size_);
    centreRenderer(renderer_);
}

void ImageView::onFlipChanged() {
    renderer_->setFlippedX(flipped_x_);
    renderer_->setFlippedY(flipped_y_);
}

Widget *ImageView::makeEmptyCopy() {
    return ImageView::create();
}

void ImageView::copyKindProperties(Widget *model) {
    auto *image = dynamic_cast<ImageView *>(model);
    if (!image) return;
    scale9_enabled_ = image->scale9_enabled_;
    // Set on the renderer directly rather than through setScale9Enabled, which would also switch
    // off the texture-sized mode.
    renderer_->setScale9Enabled(scale9_enabled_);
    renderer_->setCapInsets(image->renderer_->getCapInsets());
    // An image that never had a file is copied without attempting a load.
    if (!image->render_file_.file.empty()) loadTexture(image->render_file_.file, image->render_file_.type);
}

}  // namespace ui
}  // namespace engine
