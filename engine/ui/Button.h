#pragma once
// A button: normal, pressed and disabled images (each a nine-slice renderer with an inner sprite;
// the pressed and disabled looks fall back to the normal image when not given) and an optional
// title. Touch-enabled from the start; its size is the normal image's unless a custom size is kept.
#include <string>

#include "engine/render/TextRaster.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class Button : public Widget {
public:
    static Button *create();
    static Button *create(const std::string &normal, const std::string &pressed = "",
                          const std::string &disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // Empty names leave that look unset. Each answers false (logged) when its image is missing.
    void loadTextures(const std::string &normal, const std::string &pressed, const std::string &disabled,
                      TextureResType type = TextureResType::LOCAL);
    bool loadTextureNormal(const std::string &file, TextureResType type = TextureResType::LOCAL);
    bool loadTexturePressed(const std::string &file, TextureResType type = TextureResType::LOCAL);
    bool loadTextureDisabled(const std::string &file, TextureResType type = TextureResType::LOCAL);
    const ResourceData &getNormalFile() const { return normal_file_; }
    const ResourceData &getPressedFile() const { return pressed_file_; }
    const ResourceData &getDisabledFile() const { return disabled_file_; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_enabled_; }
    void setCapInsets(const Rect &insets);

    void setTitleText(const std::string &text) { title_text_ = text; }
    const std::string &getTitleText() const { return title_text_; }
    void setTitleFontName(const std::string &font) { title_font_ = font; }
    const std::string &getTitleFontName() const { return title_font_; }
    void setTitleFontSize(float size) { title_font_size_ = size; }
    float getTitleFontSize() const { return title_font_size_; }
    void setTitleColor(const Color3B &color) { title_color_ = color; }
    const Color3B &getTitleColor() const { return title_color_; }
    // The title, centred on the button over its image.
    void draw(Renderer *renderer, const AffineTransform &transform, uint8_t opacity) override;

    Size getVirtualRendererSize() const override { return normal_size_; }
    // The renderer showing now.
    Node *getVirtualRenderer() override;
    Scale9Sprite *getRendererNormal() const { return normal_; }
    Scale9Sprite *getRendererClicked() const { return pressed_; }
    Scale9Sprite *getRendererDisabled() const { return disabled_; }
    std::string getDescription() const override { return "Button"; }

protected:
    Button() = default;
    Widget *makeEmptyCopy() override;
    void copyKindProperties(Widget *model) override;
    void onSizeChanged() override;
    void onFlipChanged() override;
    void onPressStateChangedToNormal() override { show(normal_); }
    void onPressStateChangedToPressed() override { show(pressed_loaded_ ? pressed_ : normal_); }
    void onPressStateChangedToDisabled() override { show(disabled_loaded_ ? disabled_ : normal_); }
    void show(Scale9Sprite *renderer);

    Scale9Sprite *normal_ = nullptr;  // the three are protected children
    Scale9Sprite *pressed_ = nullptr;
    Scale9Sprite *disabled_ = nullptr;
    ResourceData normal_file_;
    ResourceData pressed_file_;
    ResourceData disabled_file_;
    bool pressed_loaded_ = false;
    bool disabled_loaded_ = false;
    Size normal_size_;
    bool scale9_enabled_ = false;
    std::string title_text_;
    std::string title_font_;
    float title_font_size_ = 14.0f;
    Color3B title_color_ = Color3B::WHITE;
    TextPicture title_picture_;
};

}  // namespace ui
}  // namespace engine
