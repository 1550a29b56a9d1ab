/*
 * Measures and draws a text label. Changing the string or font size measures the text again and
 * passes the result to the inherited size update, while the font name, colour and alignment leave
 * the size alone. Drawing hands the stored properties and the current content size to the text
 * picture.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {
namespace ui {

Text *Text::create() {
    Text *text = new Text();
    if (!text->init()) {
        text->release();
        return nullptr;
    }
    text->autorelease();
    return text;
}

Text *Text::create(const std::string &string, const std::string &font, float font_size) {
    Text *text = create();
    if (!text) return nullptr;
    text->setFontName(font);
    text->setFontSize(font_size);
    text->setString(string);
    return text;
}

bool Text::init() {
    if (!Widget::init()) return false;
    ignore_size_ = true;
    return true;
}

void Text::setString(const std::string &text) {
    text_ = text;
    updateContentSizeWithTextureSize(getVirtualRendererSize());
}

size_t Text::getStringLength() const {
    return splitUtf8(text_).size();
}

void Text::setFontSize(float size) {
    font_size_ = size;
    updateContentSizeWithTextureSize(getVirtualRendererSize());
}

Size Text::measure(const std::string &text, float font_size) {
    if (text.empty()) return Size::ZERO;
    float widest = 0.0f;
    float line = 0.0f;
    int lines = 1;
    for (const std::string &character : splitUtf8(text)) {
        if (character == "\n") {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            continue;
        }
        line += font_size * (static_cast<unsigned char>(character[0]) < 0x80 ? 0.6f : 1.0f);
    }
    // The last line has no newline after it to trigger the comparison in the loop.
    widest = std::max(widest, line);
    return Size(widest, font_size * static_cast<float>(lines));
}

void Text::draw(Renderer * /*renderer*/, const AffineTransform &transform, uint8_t opacity) {
    picture_.draw(text_, font_size_, h_alignment_, v_alignment_, getContentSize(), text_color_,
                  displayed_color_, opacity, transform);
}

Widget *Text::makeEmptyCopy() {
    return Text::create();
}

void Text::copyKindProperties(Widget *model) {
    auto *text = dynamic_cast<Text *>(model);
    if (!text) return;
    font_ = text->font_;
    font_size_ = text->font_size_;
    text_color_ = text->text_color_;
    h_alignment_ = text->h_alignment_;
    v_alignment_ = text->v_alignment_;
    // Comes last so that the measurement uses the font size just copied.
    setString(text->text_);
}

}  // namespace ui
}  // namespace engine
