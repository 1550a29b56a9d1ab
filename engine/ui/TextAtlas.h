#pragma once
// A character-map label widget: a string drawn from a strip of equal cells of one image, the first
// cell showing the start character. Headless, it measures item width x item height per character.
// Pictures draw character c from cell (c - start character), the cells read left to right and row
// by row down the image; characters before the start or past the last cell draw nothing.
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Texture2D;

namespace ui {

class TextAtlas : public Widget {
public:
    static TextAtlas *create();
    static TextAtlas *create(const std::string &text, const std::string &char_map_file, int item_width,
                             int item_height, const std::string &start_char);
    ~TextAtlas() override;
    bool init() override;

    void setProperty(const std::string &text, const std::string &char_map_file, int item_width,
                     int item_height, const std::string &start_char);
    void setString(const std::string &text);
    const std::string &getString() const { return text_; }
    size_t getStringLength() const;
    const std::string &getCharMapFile() const { return char_map_file_; }
    int getItemWidth() const { return item_width_; }
    int getItemHeight() const { return item_height_; }
    const std::string &getStartChar() const { return start_char_; }

    Size getVirtualRendererSize() const override;
    void draw(Renderer *renderer, const AffineTransform &transform, uint8_t opacity) override;
    std::string getDescription() const override { return "TextAtlas"; }

protected:
    TextAtlas() = default;
    Widget *makeEmptyCopy() override;
    void copyKindProperties(Widget *model) override;

    std::string text_;
    std::string char_map_file_;
    int item_width_ = 0;
    int item_height_ = 0;
    std::string start_char_;
    Texture2D *texture_ = nullptr;  // loaded by the first picture
    bool texture_tried_ = false;
};

}  // namespace ui
}  // namespace engine
