#pragma once
// A bitmap-font label widget: a string drawn with the glyphs of a bitmap-font file. The file path is
// kept as given. Headless, the width is the sum of the glyph advances the font file lists (its
// "defaultAdvance" for characters it lacks) and the height its line height per line; without a
// readable font file every character advances by a fixed 20 points on a 32-point line.
//
// Font file: { "format": "bmfont", "lineHeight": 32, "defaultAdvance": 20,
//              "advances": { "0": 18, "1": 12 }, "texture": "fonts/num.png",
//              "glyphs": { "0": { "rect": [0, 0, 16, 24], "offset": [1, 4] } } }
// Pictures draw each glyph's rectangle of the texture (pixels, y from the top row) with its top-left
// corner `offset` right of the pen and down from the line's top; characters without one draw nothing.
#include <rapidjson/document.h>

#include <map>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Texture2D;

namespace ui {

class TextBMFont : public Widget {
public:
    static constexpr float kFallbackAdvance = 20.0f;
    static constexpr float kFallbackLineHeight = 32.0f;

    static TextBMFont *create();
    static TextBMFont *create(const std::string &text, const std::string &fnt_file);
    ~TextBMFont() override;
    bool init() override;

    // A missing, malformed or foreign font file is logged once and measured with the fallback.
    void setFntFile(const std::string &fnt_file);
    const std::string &getFntFile() const { return fnt_file_; }
    void setString(const std::string &text);
    const std::string &getString() const { return text_; }
    size_t getStringLength() const;

    Size getVirtualRendererSize() const override;
    void draw(Renderer *renderer, const AffineTransform &transform, uint8_t opacity) override;
    std::string getDescription() const override { return "TextBMFont"; }

protected:
    TextBMFont() = default;
    Widget *makeEmptyCopy() override;
    void readGlyphs(const rapidjson::Value &doc);
    void copyKindProperties(Widget *model) override;

    std::string text_;
    std::string fnt_file_;
    std::map<std::string, float> advances_;
    struct Glyph {
        Rect rect;
        Vec2 offset;
    };
    std::map<std::string, Glyph> glyphs_;
    std::string texture_file_;      // resolved; "" when the font has no glyph image
    Texture2D *texture_ = nullptr;  // loaded by the first picture
    bool texture_tried_ = false;
    float default_advance_ = kFallbackAdvance;
    float line_height_ = kFallbackLineHeight;
};

}  // namespace ui
}  // namespace engine
