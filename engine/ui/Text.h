#pragma once
// A text label widget: string, font name and size, colour. Headless, its size is measured the same
// way everywhere: a narrow character (ASCII) is 0.6 of the font size wide, any other character one
// font size; each line ("\n") is one font size high; the empty string measures nothing.
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class Text : public Widget {
public:
    static Text *create();
    static Text *create(const std::string &text, const std::string &font, float font_size);
    bool init() override;

    void setString(const std::string &text);
    const std::string &getString() const { return text_; }
    // In characters, not bytes.
    size_t getStringLength() const;
    void setFontName(const std::string &font) { font_ = font; }
    const std::string &getFontName() const { return font_; }
    void setFontSize(float size);
    float getFontSize() const { return font_size_; }
    void setTextColor(const Color4B &color) { text_color_ = color; }
    const Color4B &getTextColor() const { return text_color_; }

    static Size measure(const std::string &text, float font_size);
    Size getVirtualRendererSize() const override { return measure(text_, font_size_); }
    std::string getDescription() const override { return "Text"; }

protected:
    Text() = default;
    Widget *makeEmptyCopy() override;
    void copyKindProperties(Widget *model) override;

    std::string text_;
    std::string font_;
    float font_size_ = 10.0f;
    Color4B text_color_ = Color4B::WHITE;
};

}  // namespace ui
}  // namespace engine
