/*
 * Draws a panel's optional background behind a widget and can clip the whole panel to its content
 * rectangle. The image and colour renderers are made on first use and afterwards only hidden, so
 * the settings live in the panel's own fields and are pushed to whichever renderer exists. Both
 * follow the content size through onSizeChanged, which also runs by hand after a renderer is
 * created.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Rasterizer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"

namespace engine {
namespace ui {

Layout *Layout::create() {
    Layout *layout = new Layout();
    if (!layout->init()) {
        layout->release();
        return nullptr;
    }
    layout->autorelease();
    return layout;
}

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return true;
}

void Layout::visit(Renderer *renderer, const AffineTransform &parent_transform, uint8_t parent_opacity) {
    // A hidden panel, one without clipping, or one visited with no current rasterizer takes the
    // plain path and pushes no clip.
    Rasterizer *target = clipping_ && visible_ ? Rasterizer::current() : nullptr;
    if (!target) {
        Widget::visit(renderer, parent_transform, parent_opacity);
        return;
    }
    // The rectangle is in the panel's own space, so the transform must include the panel's
    // node-to-parent step. Each push needs its popMask, or the clip would carry over to nodes
    // drawn later.
    target->pushClipRect(parent_transform.concat(getNodeToParentTransform()), Rect(Vec2::ZERO, content_size_));
    Widget::visit(renderer, parent_transform, parent_opacity);
    target->popMask();
}

void Layout::setBackGroundImage(const std::string &file, TextureResType type) {
    background_file_.file = file;
    background_file_.type = type;
    // The sprite is kept for reuse and may still hold the old texture, which is why
    // getBackGroundImageTextureSize tests the file name as well as the pointer.
    if (file.empty()) {
        if (background_image_) background_image_->setVisible(false);
        return;
    }
    if (!background_image_) {
        background_image_ = Scale9Sprite::create();
        addProtectedChild(background_image_);
    }
    background_image_->setVisible(loadTextureInto(background_image_, file, type));
    // Nine-slice settings may have been given before the sprite existed, so the stored values are
    // applied here.
    background_image_->setScale9Enabled(background_scale9_);
    background_image_->setCapInsets(background_cap_insets_);
    onSizeChanged();
}

Size Layout::getBackGroundImageTextureSize() const {
    if (!background_image_ || background_file_.file.empty()) return Size::ZERO;
    return background_image_->getOriginalSize();
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    background_scale9_ = enabled;
    if (background_image_) background_image_->setScale9Enabled(enabled);
}

void Layout::setBackGroundImageCapInsets(const Rect &insets) {
    background_cap_insets_ = insets;
    if (background_image_) background_image_->setCapInsets(insets);
}

void Layout::setBackGroundColorType(BackGroundColorType type) {
    color_type_ = type;
    // Going back to NONE hides the renderer through updateColorRenderer but does not remove it, so
    // its getter still returns it.
    if (type != BackGroundColorType::NONE && !color_renderer_) {
        color_renderer_ = LayerColor::create();
        addProtectedChild(color_renderer_);
        onSizeChanged();
    }
    updateColorRenderer();
}

void Layout::setBackGroundColor(const Color3B &color) {
    background_color_ = color;
    updateColorRenderer();
}

void Layout::setBackGroundColorOpacity(uint8_t opacity) {
    background_opacity_ = opacity;
    updateColorRenderer();
}

void Layout::updateColorRenderer() {
    if (!color_renderer_) return;
    color_renderer_->setVisible(color_type_ != BackGroundColorType::NONE);
    color_renderer_->setColor(background_color_);
    color_renderer_->setOpacity(background_opacity_);
    // The renderer's own colour and opacity are set first, then the panel's displayed values are
    // passed down to it.
    color_renderer_->updateDisplayedOpacity(displayed_opacity_);
    color_renderer_->updateDisplayedColor(displayed_color_);
}

void Layout::onSizeChanged() {
    if (background_image_) {
        background_image_->setPreferredSize(content_size_);
        centreRenderer(background_image_);
    }
    if (color_renderer_) {
        color_renderer_->setPosition(Vec2::ZERO);
        color_renderer_->changeWidthAndHeight(content_size_.width, content_size_.height);
    }
}

Widget *Layout::makeEmptyCopy() {
    return Layout::create();
}

void Layout::copyKindProperties(Widget *model) {
    auto *layout = dynamic_cast<Layout *>(model);
    if (!layout) return;
    // These two come before setBackGroundImage, which applies them to the sprite. Likewise the
    // colour and opacity are copied before setBackGroundColorType, whose update pushes them to the
    // renderer.
    background_scale9_ = layout->background_scale9_;
    background_cap_insets_ = layout->background_cap_insets_;
    if (!layout->background_file_.file.empty())
        setBackGroundImage(layout->background_file_.file, layout->background_file_.type);
    background_color_ = layout->background_color_;
    background_opacity_ = layout->background_opacity_;
    setBackGroundColorType(layout->color_type_);
    // Goes through the virtual setter so that a subclass override also runs on a copy.
    setClippingEnabled(layout->clipping_);
}

}  // namespace ui
}  // namespace engine
