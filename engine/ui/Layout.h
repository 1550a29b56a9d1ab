#pragma once
// A panel: a widget that holds other widgets, with an optional background image (nine-slice) and an
// optional background colour of its own opacity, and optional clipping to its content rectangle
// (touches outside a clipping panel miss everything inside it). Anchored at its lower-left corner.
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class LayerColor;

namespace ui {

class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };

    static Layout *create();
    bool init() override;

    // An empty name removes the image.
    void setBackGroundImage(const std::string &file, TextureResType type = TextureResType::LOCAL);
    const ResourceData &getBackGroundImageFile() const { return background_file_; }
    // The image's own size; zero without one.
    Size getBackGroundImageTextureSize() const;
    void setBackGroundImageScale9Enabled(bool enabled);
    bool isBackGroundImageScale9Enabled() const { return background_scale9_; }
    void setBackGroundImageCapInsets(const Rect &insets);
    // Null until an image is set.
    Scale9Sprite *getBackGroundImageRenderer() const { return background_image_; }

    void setBackGroundColorType(BackGroundColorType type);
    BackGroundColorType getBackGroundColorType() const { return color_type_; }
    void setBackGroundColor(const Color3B &color);
    const Color3B &getBackGroundColor() const { return background_color_; }
    void setBackGroundColorOpacity(uint8_t opacity);
    uint8_t getBackGroundColorOpacity() const { return background_opacity_; }
    // Null while the colour type is NONE.
    LayerColor *getBackGroundColorRenderer() const { return color_renderer_; }

    virtual void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }

    std::string getDescription() const override { return "Layout"; }

    // A clipping panel draws itself and its children only inside its content rectangle.
    using Widget::visit;
    void visit(Renderer *renderer, const AffineTransform &parent_transform, uint8_t parent_opacity) override;

protected:
    Layout() = default;
    Widget *makeEmptyCopy() override;
    void copyKindProperties(Widget *model) override;
    void onSizeChanged() override;
    void updateColorRenderer();

    Scale9Sprite *background_image_ = nullptr;  // protected child, or null
    ResourceData background_file_;
    bool background_scale9_ = false;
    Rect background_cap_insets_;
    LayerColor *color_renderer_ = nullptr;  // protected child, or null
    BackGroundColorType color_type_ = BackGroundColorType::NONE;
    Color3B background_color_ = Color3B::WHITE;
    uint8_t background_opacity_ = 255;
    bool clipping_ = false;
};

}  // namespace ui
}  // namespace engine
