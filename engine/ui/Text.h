#pragma once
// A text label widget: string, font name and size, colour, alignment. Its size is measured the same
// way everywhere: a narrow character (ASCII) is 0.6 of the font size wide, any other character one
// font size; each line ("\n") is one font size high; the empty string measures nothing. Pictures draw
// it in the project's installed fonts (whatever font name it was given), aligned inside its area.
#include <string>

#include "engine/render/TextRaster.h"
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
    // Where the lines sit inside the label's area; left and top unless set.
    void setTextHorizontalAlignment(TextHAlignment alignment) { h_alignment_ = alignment; }
    TextHAlignment getTextHorizontalAlignment() const { return h_alignment_; }
    void setTextVerticalAlignment(TextVAlignment alignment) { v_alignment_ = alignment; }
    TextVAlignment getTextVerticalAlignment() const { return v_alignment_; }

    void draw(Renderer *renderer, const AffineTransform &transform, uint8_t opacity) override;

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
    TextHAlignment h_alignment_ = TextHAlignment::LEFT;
    TextVAlignment v_alignment_ = TextVAlignment::TOP;

private:
    TextPicture picture_;
};

}  // namespace ui
}  // namespace engine
