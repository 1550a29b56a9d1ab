/*
 * Draws a string from an image divided into equal cells. setProperty and setString store the
 * values and update the size from the character count, without needing the image. The image is
 * requested at the first draw that has something to show, then retained until the file changes or
 * the label is destroyed.
 */
#include "engine/ui/TextAtlas.h"

#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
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

TextAtlas::~TextAtlas() {
    safeRelease(texture_);
}

bool TextAtlas::init() {
    if (!Widget::init()) return false;
    ignore_size_ = true;
    return true;
}

void TextAtlas::setProperty(const std::string &text, const std::string &char_map_file, int item_width,
                            int item_height, const std::string &start_char) {
    // Compared before the new name is stored. A change of text or cell size alone keeps the loaded
    // image; a new file clears the flag so that the next draw loads it.
    if (char_map_file != char_map_file_) {
        safeRelease(texture_);
        texture_tried_ = false;
    }
    char_map_file_ = char_map_file;
    // Sizes of zero or less become 0, and draw returns on them before it divides by them.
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

void TextAtlas::draw(Renderer * /*renderer*/, const AffineTransform &transform, uint8_t opacity) {
    Rasterizer *target = Rasterizer::current();
    if (!target || text_.empty() || item_width_ <= 0 || item_height_ <= 0 || char_map_file_.empty()) return;
    if (!texture_tried_) {
        // Set before the attempt, so a missing image is requested once and not on every draw.
        texture_tried_ = true;
        // The cache logs a missing image itself.
        setRetained(texture_, TextureCache::getInstance()->addImage(char_map_file_));
    }
    if (!texture_) return;
    // Whole cells only: an image 100 pixels wide with cells of 16 has 6 columns.
    const int columns = texture_->getPixelsWide() / item_width_;
    const int cells = columns * (texture_->getPixelsHigh() / item_height_);
    const int start = start_char_.empty() ? 0 : static_cast<unsigned char>(start_char_[0]);
    Rasterizer::TexturedQuad quad =
        Rasterizer::TexturedQuad::of(texture_, transform, displayed_color_, opacity);
    const float w = static_cast<float>(item_width_), h = static_cast<float>(item_height_);
    float x = 0.0f;
    for (const std::string &character : splitUtf8(text_)) {
        // With start character "0", "7" gives cell 7; in 5 columns that is column 2 of row 1,
        // counting from 0. Characters of several bytes get -1 and are not drawn.
        const int cell = character.size() == 1 ? static_cast<unsigned char>(character[0]) - start : -1;
        // If the image is smaller than one cell, cells is 0 and this test also prevents the
        // division by zero columns below.
        if (cell >= 0 && cell < cells) {
            quad.quad = Rect(x, 0.0f, w, h);
            quad.texture_rect = Rect((cell % columns) * w, (cell / columns) * h, w, h);
            target->drawTexturedQuad(quad);
        }
        // Advances past undrawn characters too, matching the width measured from the character
        // count.
        x += w;
    }
}

Widget *TextAtlas::makeEmptyCopy() {
    return TextAtlas::create();
}

void TextAtlas::copyKindProperties(Widget *model) {
    auto *label = dynamic_cast<TextAtlas *>(model);
    // The image is not copied; a fresh clone requests it at its own first draw.
    if (label)
        setProperty(label->text_, label->char_map_file_, label->item_width_, label->item_height_,
                    label->start_char_);
}

}  // namespace ui
}  // namespace engine
