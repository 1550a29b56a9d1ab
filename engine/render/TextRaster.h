#pragma once
// Sets text in the two fonts the project installs, through FreeType: Latin and everything else the
// Latin font has from its DejaVu Sans, the rest (the Chinese texts) from WenQuanYi Micro Hei. Both are
// read from their fixed Debian paths, never looked up on the system, so the same text gives the same
// pixels wherever the packages are installed. Only pictures call this: nothing is set while frames
// merely run.
#include <cstdint>
#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Size.h"

namespace engine {

class Image;
class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class TextRaster {
public:
    static const char *const kLatinFontPath;
    static const char *const kChineseFontPath;

    // White glyphs with their coverage as alpha, one line per "\n", each font_size pixels high and
    // placed by the alignment across the widest. New (the caller releases it); null for empty text
    // or when no font can be opened (logged once).
    static Image *render(const std::string &text, float font_size, TextHAlignment alignment);

    // Closes the fonts; they open again on the next render.
    static void destroyInstance();
};

// A label's text as pictures draw it: set once, and again only when what it shows changes.
class TextPicture {
public:
    TextPicture() = default;
    ~TextPicture();
    TextPicture(const TextPicture &) = delete;
    TextPicture &operator=(const TextPicture &) = delete;

    // Into the current target: the lines aligned inside `box` (node space, from the origin), in the
    // text colour times the node's; text wider or taller than the box overhangs it on the sides the
    // alignment leaves open.
    void draw(const std::string &text, float font_size, TextHAlignment h, TextVAlignment v, const Size &box,
              const Color4B &text_color, const Color3B &node_color, uint8_t opacity,
              const AffineTransform &transform);

private:
    Texture2D *glyphs_ = nullptr;
    std::string key_;
};

}  // namespace engine
