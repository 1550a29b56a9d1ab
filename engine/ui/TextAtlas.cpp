#include "engine/ui/TextAtlas.h"

#include "engine/ui/Utf8.h"

namespace engine {
namespace ui {

TextAtlas *TextAtlas::create() {
    TextAtlas *label = new TextAtlas();
    if (!label->init()) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

TextAtlas *TextAtlas::create(const std::string &text, const std::string &char_map_file, int item_width,
                             int item_height, const std::string &start_char) {
    TextAtlas *label = create();
    if (label) label->setProperty(text, char_map_file, item_width, item_height, start_char);
    return label;
}

bool TextAtlas::init() {
    if (!Widget::init()) return false;
    ignore_size_ = true;
    return true;
}

void TextAtlas::setProperty(const std::string &text, const std::string &char_map_file, int item_width,
                            int item_height, const std::string &start_char) {
    char_map_file_ = char_map_file;
    item_width_ = item_width > 0 ? item_width : 0;
    item_height_ = item_height > 0 ? item_height : 0;
    start_char_ = start_char;
    setString(text);
}

void TextAtlas::setString(const std::string &text) {
    text_ = text;
    updateContentSizeWithTextureSize(getVirtualRendererSize());
}

size_t TextAtlas::getStringLength() const {
    return splitUtf8(text_).size();
}

Size TextAtlas::getVirtualRendererSize() const {
    if (text_.empty()) return Size::ZERO;
    return Size(static_cast<float>(item_width_) * static_cast<float>(getStringLength()),
                static_cast<float>(item_height_));
}

Widget *TextAtlas::makeEmptyCopy() {
    return TextAtlas::create();
}

void TextAtlas::copyKindProperties(Widget *model) {
    auto *label = dynamic_cast<TextAtlas *>(model);
    if (label)
        setProperty(label->text_, label->char_map_file_, label->item_width_, label->item_height_,
                    label->start_char_);
}

}  // namespace ui
}  // namespace engine
