/*
 * Loads a JSON bitmap font, then measures and draws strings with it. setFntFile resets all font
 * data, reads the metrics and advances, and lets readGlyphs add the drawable part, so a font can
 * measure text even when it cannot draw it. Changing either the font or the string updates the
 * content size. draw moves its pen by the same advances that getVirtualRendererSize adds up, so
 * the two must change together. The texture is requested at the first draw that needs it.
 */
#include "engine/ui/TextBMFont.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace ui {

namespace {
const char *const kTag = "ui";

// A line height or advance: a finite number from 0 to a size no font has. Others keep the fallback.
bool readMetric(const rapidjson::Value *value, float *out) {
    if (!value || !value->IsNumber()) return false;
    const double number = value->GetDouble();
    if (!(number >= 0.0 && number <= 1e5)) return false;
    *out = static_cast<float>(number);
    return true;
}

// Needs exactly count numbers, each finite and within the limit. On failure some of out may
// already be written, so the caller must discard it.
bool readNumbers(const rapidjson::Value &value, float *out, rapidjson::SizeType count) {
    if (!value.IsArray() || value.Size() != count) return false;
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        if (!value[i].IsNumber() || !std::isfinite(value[i].GetDouble()) ||
            std::fabs(value[i].GetDouble()) > 1e6)
            return false;
        out[i] = value[i].GetFloat();
    }
    return true;
}

// Keeps the slash, so a file name can be appended directly: "fonts/num.json" gives "fonts/". A
// path without a slash gives an empty folder.
std::string folderOf(const std::string &path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

void TextBMFont::readGlyphs(const rapidjson::Value &doc) {
    const rapidjson::Value *texture = json::member(doc, "texture");
    const rapidjson::Value *glyphs = json::member(doc, "glyphs");
    // A font with neither entry is valid and serves for measuring only, so nothing is logged.
    // Having just one of them counts as malformed.
    if (!texture && !glyphs) return;
    bool ok = texture && texture->IsString() && glyphs && glyphs->IsObject();
    // Collected aside so that one bad glyph rejects the whole set and glyphs_ stays as setFntFile
    // left it, empty.
    std::map<std::string, Glyph> read;
    // When ok is false, glyphs may be null; doc.MemberEnd() then merely supplies an iterator of
    // the right type, and the loop does not run.
    for (auto it = ok ? glyphs->MemberBegin() : doc.MemberEnd(); ok && it != glyphs->MemberEnd(); ++it) {
        float rect[4], offset[2] = {0.0f, 0.0f};
        const rapidjson::Value *r = json::member(it->value, "rect");
        const rapidjson::Value *o = json::member(it->value, "offset");
        ok = r && readNumbers(*r, rect, 4) && rect[2] >= 0 && rect[3] >= 0 &&
             (!o || readNumbers(*o, offset, 2));
        if (ok) {
            read[std::string(it->name.GetString(), it->name.GetStringLength())] =
                Glyph{Rect(rect[0], rect[1], rect[2], rect[3]), Vec2(offset[0], offset[1])};
        }
    }
    if (!ok) {
        Log::error(kTag, "bitmap font %s: its texture or glyphs are malformed; it draws nothing",
                   fnt_file_.c_str());
        // The metrics and advances read earlier remain, so the label keeps its measured size.
        return;
    }
    // As written from the resource root, else beside the font file.
    FileUtils *files = FileUtils::getInstance();
    std::string path = texture->GetString();
    // For a font "ui/num.json" with texture "num.png", "num.png" is tried first and "ui/num.png"
    // is used otherwise. The second path is not checked here.
    if (!files->isFileExist(path)) path = folderOf(fnt_file_) + texture->GetString();
    glyphs_ = read;
    texture_file_ = path;
}

void TextBMFont::draw(Renderer * /*renderer*/, const AffineTransform &transform, uint8_t opacity) {
    Rasterizer *target = Rasterizer::current();
    // An empty glyph map covers no font, a rejected font and one meant for measuring only, so the
    // texture is not requested for them.
    if (!target || glyphs_.empty() || text_.empty()) return;
    if (!texture_tried_) {
        // Set before the attempt, so a failed load is not repeated on every draw.
        texture_tried_ = true;
        // The cache logs a missing image itself.
        setRetained(texture_, TextureCache::getInstance()->addImage(texture_file_));
    }
    if (!texture_) return;
    Rasterizer::TexturedQuad quad =
        Rasterizer::TexturedQuad::of(texture_, transform, displayed_color_, opacity);
    // y points up, so the first line starts at the full text height: two lines of 32 have their
    // tops at 64 and 32.
    float pen = 0.0f, top = getVirtualRendererSize().height;
    for (const std::string &character : splitUtf8(text_)) {
        if (character == "\n") {
            pen = 0.0f;
            top -= line_height_;
            continue;
        }
        auto glyph = glyphs_.find(character);
        if (glyph != glyphs_.end()) {
            const Rect &rect = glyph->second.rect;
            // The quad is placed by its lower left corner. With top 32, offset (1, 4) and a glyph
            // 24 high, y is 32 - 4 - 24 = 4, which leaves the glyph's top 4 below the line's top.
            quad.quad = Rect(pen + glyph->second.offset.x, top - glyph->second.offset.y - rect.size.height,
                             rect.size.width, rect.size.height);
            quad.texture_rect = rect;
            target->drawTexturedQuad(quad);
        }
        auto advance = advances_.find(character);
        // The pen also moves for characters without a glyph, which therefore leave a gap as wide
        // as measured.
        pen += advance != advances_.end() ? advance->second : default_advance_;
    }
}

TextBMFont *TextBMFont::create() {
    TextBMFont *label = new TextBMFont();
    if (!label->init()) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

TextBMFont *TextBMFont::create(const std::string &text, const std::string &fnt_file) {
    TextBMFont *label = create();
    if (!label) return nullptr;
    label->setFntFile(fnt_file);
    label->setString(text);
    return label;
}

TextBMFont::~TextBMFont() {
    safeRelease(texture_);
}

bool TextBMFont::init() {
    if (!Widget::init()) return false;
    ignore_size_ = true;
    return true;
}

// Everything from the previous font is cleared before reading, so a failed load falls back to the
// fixed metrics and not to old data.
void TextBMFont::setFntFile(const std::string &fnt_file) {
    fnt_file_ = fnt_file;
    advances_.clear();
    glyphs_.clear();
    texture_file_.clear();
    safeRelease(texture_);
    texture_tried_ = false;
    default_advance_ = kFallbackAdvance;
    line_height_ = kFallbackLineHeight;
    // An empty path means no font: the fallback metrics apply and nothing is logged.
    if (fnt_file.empty()) {
        updateContentSizeWithTextureSize(getVirtualRendererSize());
        return;
    }
    const std::string text = FileUtils::getInstance()->getStringFromFile(fnt_file);
    rapidjson::Document doc;
    // The order matters: the document is searched for its format only after it has parsed.
    const bool ours =
        !text.empty() && json::parse(text, &doc) && json::stringMember(doc, "format") == "bmfont";
    if (!ours) {
        Log::error(kTag, "bitmap font %s is missing or not a bmfont file", fnt_file.c_str());
    } else {
        // A missing or unusable value leaves the fallback set above in place.
        readMetric(json::member(doc, "lineHeight"), &line_height_);
        readMetric(json::member(doc, "defaultAdvance"), &default_advance_);
        if (const rapidjson::Value *advances = json::objectMember(doc, "advances")) {
            for (auto it = advances->MemberBegin(); it != advances->MemberEnd(); ++it) {
                float advance = 0.0f;
                // A bad entry is skipped alone, and its character then uses the default advance.
                if (readMetric(&it->value, &advance)) advances_[it->name.GetString()] = advance;
            }
        }
        readGlyphs(doc);
    }
    updateContentSizeWithTextureSize(getVirtualRendererSize());
}

void TextBMFont::setString(const std::string &text) {
    text_ = text;
    updateContentSizeWithTextureSize(getVirtualRendererSize());
}

size_t TextBMFont::getStringLength() const {
    return splitUtf8(text_).size();
}

Size TextBMFont::getVirtualRendererSize() const {
    if (text_.empty()) return Size::ZERO;
    float widest = 0.0f;
    float line = 0.0f;
    int lines = 1;
    for (const std::string &character : splitUtf8(text_)) {
        if (character == "\n") {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            continue;
        }
        auto it = advances_.find(character);
        line += it != advances_.end() ? it->second : default_advance_;
    }
    // Takes in the last line, which no newline closes.
    widest = std::max(widest, line);
    return Size(widest, line_height_ * static_cast<float>(lines));
}

Widget *TextBMFont::makeEmptyCopy() {
    return TextBMFont::create();
}

void TextBMFont::copyKindProperties(Widget *model) {
    auto *label = dynamic_cast<TextBMFont *>(model);
    if (!label) return;
    // Copied, not read again: a clone of a label whose font was missing logs nothing more.
    fnt_file_ = label->fnt_file_;
    advances_ = label->advances_;
    glyphs_ = label->glyphs_;
    // The path is copied but not the texture, so a fresh clone requests it at its first draw.
    texture_file_ = label->texture_file_;
    default_advance_ = label->default_advance_;
    line_height_ = label->line_height_;
    // Last, because measuring needs the advances and line height copied above.
    setString(label->text_);
}

}  // namespace ui
}  // namespace engine
