/*
 * Draws UTF-8 text with FreeType into a white image whose alpha is the glyph coverage, then places
 * it as a tinted quad. Rendering takes two passes over the same glyphs: the first measures the
 * lines to size the image, the second draws them. TextPicture keeps the resulting texture and
 * renders again only when the text, font size or horizontal alignment changes. The fonts are
 * shared by all text and stay open until destroyInstance.
 */
#include "engine/render/TextRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"

namespace engine {

const char *const TextRaster::kLatinFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char *const TextRaster::kChineseFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

namespace {

const char *kTag = "render";
// Load flags of both passes, so the advances measured are the advances drawn.
const FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

struct Fonts {
    FT_Library library = nullptr;
    // The order is the order of preference in glyphFor; an entry is null when its font did not
    // open.
    FT_Face faces[2] = {nullptr, nullptr};  // Latin, Chinese
};
Fonts *g_fonts = nullptr;

// Opened once; a font that cannot be opened is logged once and left out until the next reset.
Fonts *fonts() {
    if (g_fonts) return g_fonts;
    // Stored before anything is opened, so a failure is remembered too and not retried on each
    // call.
    g_fonts = new Fonts();
    if (FT_Init_FreeType(&g_fonts->library) != 0) {
        Log::error(kTag, "FreeType does not start: no text is drawn");
        g_fonts->library = nullptr;
        return g_fonts;
    }
    const char *paths[2] = {TextRaster::kLatinFontPath, TextRaster::kChineseFontPath};
    for (int i = 0; i < 2; ++i) {
        if (FT_New_Face(g_fonts->library, paths[i], 0, &g_fonts->faces[i]) != 0) {
            Log::error(kTag, "font %s cannot be opened (scripts/install-deps installs it)", paths[i]);
            g_fonts->faces[i] = nullptr;
        }
    }
    return g_fonts;
}

// Code points of UTF-8 text; a broken byte becomes the replacement character.
std::vector<char32_t> decode(const std::string &text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length. Zero marks a byte that cannot start
        // a sequence, such as a stray continuation byte.
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        bool ok = length > 0 && i + length <= text.size();
        for (size_t k = 1; ok && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: C3 A9 starts with 3, and 3 * 64 + 41 = 233,
            // which is U+00E9.
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(ok ? code : 0xFFFD);
        // After an error only one byte is skipped, so decoding can resume at the next valid lead
        // byte. E4 B8 cut off at the end of the text gives two replacement characters.
        i += ok ? length : 1;
    }
    return out;
}

// Glyph indices are numbered per font, so an index means something only together with its face.
struct Glyph {
    FT_Face face;
    FT_UInt index;
};

// FT_Get_Char_Index answers 0 for a character the font lacks, which moves the search on to the
// next face. At least one face must be open, as render checks beforehand.
Glyph glyphFor(const Fonts &f, char32_t code) {
    for (FT_Face face : f.faces) {
        if (!face) continue;
        if (FT_UInt index = FT_Get_Char_Index(face, code)) return Glyph{face, index};
    }
    // Neither font has it: the Latin font's missing-glyph box.
    return Glyph{f.faces[0] ? f.faces[0] : f.faces[1], 0};
}

}  // namespace

Image *TextRaster::render(const std::string &text, float font_size, TextHAlignment alignment) {
    // Written as a negated comparison so that a NaN size is refused as well.
    if (text.empty() || !(font_size > 0.0f)) return nullptr;
    Fonts *f = fonts();
    if (!f->library || (!f->faces[0] && !f->faces[1])) return nullptr;
    // Keeps the size between 1 and 2048 pixels: 0.3 rounds to 0 and is raised to 1.
    const int pixels = std::max(1, static_cast<int>(std::lround(std::min(font_size, 2048.0f))));
    for (FT_Face face : f->faces) {
        if (face) FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    }

    // Lines of glyphs and their advances (26.6 fixed point).
    std::vector<std::vector<Glyph>> lines(1);
    std::vector<long> widths(1, 0);
    for (char32_t code : decode(text)) {
        if (code == '\n') {
            lines.emplace_back();
            widths.push_back(0);
            continue;
        }
        Glyph glyph = glyphFor(*f, code);
        if (FT_Load_Glyph(glyph.face, glyph.index, kLoadFlags) != 0) continue;
        lines.back().push_back(glyph);
        // The face's glyph slot is overwritten by its next load, so the advance is read at once
        // and the glyph is loaded again for drawing.
        widths.back() += glyph.face->glyph->advance.x;
    }
    const long widest = *std::max_element(widths.begin(), widths.end());
    // Rounds up from 64ths of a pixel: a width of 130 units needs 3 pixels.
    const int width = static_cast<int>((widest + 63) / 64);
    const int height = pixels * static_cast<int>(lines.size());
    // Text made only of newlines has no width and ends here.
    if (width <= 0 || height <= 0) return nullptr;

    // The baseline sits where the Latin font's ascent to descent fills the line.
    FT_Face metrics = f->faces[0] ? f->faces[0] : f->faces[1];
    const double ascent = metrics->ascender, descent = -static_cast<double>(metrics->descender);
    // With ascender 800, descender -200 and 20 pixels, the baseline is 16 rows below the line's
    // top. The lower bound of 1 avoids dividing by zero.
    const int baseline = static_cast<int>(std::lround(pixels * ascent / std::max(1.0, ascent + descent)));

    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4, 255);
    // Every pixel stays white and starts transparent; only alpha is written later, so the quad's
    // colour can tint the text.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
    for (size_t line = 0; line < lines.size(); ++line) {
        long pen = 0;
        // Half the free space goes to the left: a 400-unit line in a 10-pixel (640-unit) image
        // starts at 120.
        if (alignment == TextHAlignment::CENTER) pen = (static_cast<long>(width) * 64 - widths[line]) / 2;
        if (alignment == TextHAlignment::RIGHT) pen = static_cast<long>(width) * 64 - widths[line];
        const int top = static_cast<int>(line) * pixels;
        for (const Glyph &glyph : lines[line]) {
            if (FT_Load_Glyph(glyph.face, glyph.index, kLoadFlags | FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot slot = glyph.face->glyph;
            const FT_Bitmap &bitmap = slot->bitmap;
            // The pen stays in 64ths and only the position drawn is rounded, so rounding errors do
            // not add up along the line: 120 gives pixel 2.
            const int left = static_cast<int>((pen + 32) / 64) + slot->bitmap_left;
            // FreeType's bitmap_top counts upwards from the baseline, while image rows count
            // downwards.
            const int row0 = top + baseline - slot->bitmap_top;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                for (unsigned int r = 0; r < bitmap.rows; ++r) {
                    const int y = row0 + static_cast<int>(r);
                    // Glyphs may reach beyond their advance or line height; whatever falls outside
                    // the image is cut off.
                    if (y < 0 || y >= height) continue;
                    // Rows are pitch bytes apart, which can differ from the bitmap's width.
                    const unsigned char *src = bitmap.buffer + static_cast<long>(r) * bitmap.pitch;
                    for (unsigned int c = 0; c < bitmap.width; ++c) {
                        const int x = left + static_cast<int>(c);
                        if (x < 0 || x >= width) continue;
                        unsigned char &alpha = rgba[(static_cast<size_t>(y) * width + x) * 4 + 3];
                        // Takes the larger coverage, so a glyph overlapping its neighbour does not
                        // erase it.
                        alpha = std::max(alpha, src[c]);
                    }
                }
            }
            pen += slot->advance.x;
        }
    }
    Image *image = new Image();
    image->initWithRawData(rgba.data(), width, height);
    return image;
}

TextPicture::~TextPicture() {
    safeRelease(glyphs_);
}

void TextPicture::draw(const std::string &text, float font_size, TextHAlignment h, TextVAlignment v,
                       const Size &box, const Color4B &text_color, const Color3B &node_color, uint8_t opacity,
                       const AffineTransform &transform) {
    Rasterizer *target = Rasterizer::current();
    if (!target || text.empty()) return;
    // Only what changes the image belongs in the key. Colours, opacity, box and vertical alignment
    // are applied to the quad at each draw, so changing them costs no new render.
    const std::string key =
        std::to_string(font_size) + "|" + std::to_string(static_cast<int>(h)) + "|" + text;
    if (key != key_) {
        key_ = key;
        safeRelease(glyphs_);
        if (Image *image = TextRaster::render(text, font_size, h)) {
            glyphs_ = new Texture2D();
            glyphs_->initWithImage(image);
            image->release();
        }
    }
    if (!glyphs_) return;
    const float w = static_cast<float>(glyphs_->getPixelsWide()),
                height = static_cast<float>(glyphs_->getPixelsHigh());
    // Left and top are the defaults. With y upwards, an image 30 high in a box 100 high starts at
    // y = 70; one larger than the box gets a negative y and hangs out below.
    float x = 0.0f, y = box.height - height;
    if (h == TextHAlignment::CENTER) x = (box.width - w) * 0.5f;
    if (h == TextHAlignment::RIGHT) x = box.width - w;
    if (v == TextVAlignment::CENTER) y = (box.height - height) * 0.5f;
    if (v == TextVAlignment::BOTTOM) y = 0.0f;
    // Multiplies two channels as fractions of 255, rounded, so 255 leaves the other value
    // unchanged: 128 * 255 gives 128.
    auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    Rasterizer::TexturedQuad quad = Rasterizer::TexturedQuad::of(
        glyphs_, transform,
        Color3B(times(node_color.r, text_color.r), times(node_color.g, text_color.g),
                times(node_color.b, text_color.b)),
        times(opacity, text_color.a));
    quad.quad = Rect(x, y, w, height);
    target->drawTexturedQuad(quad);
}

void TextRaster::destroyInstance() {
    if (!g_fonts) return;
    // The faces belong to the library, so they are closed before it.
    for (FT_Face face : g_fonts->faces) {
        if (face) FT_Done_Face(face);
    }
    if (g_fonts->library) FT_Done_FreeType(g_fonts->library);
    delete g_fonts;
    g_fonts = nullptr;
}

}  // namespace engine
