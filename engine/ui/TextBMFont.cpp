#include "engine/ui/TextBMFont.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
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
}  // namespace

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

bool TextBMFont::init() {
    if (!Widget::init()) return false;
    ignore_size_ = true;
    return true;
}

void TextBMFont::setFntFile(const std::string &fnt_file) {
    fnt_file_ = fnt_file;
    advances_.clear();
    default_advance_ = kFallbackAdvance;
    line_height_ = kFallbackLineHeight;
    if (fnt_file.empty()) {
        updateContentSizeWithTextureSize(getVirtualRendererSize());
        return;
    }
    const std::string text = FileUtils::getInstance()->getStringFromFile(fnt_file);
    rapidjson::Document doc;
    const bool ours =
        !text.empty() && json::parse(text, &doc) && json::stringMember(doc, "format") == "bmfont";
    if (!ours) {
        Log::error(kTag, "bitmap font %s is missing or not a bmfont file", fnt_file.c_str());
    } else {
        readMetric(json::member(doc, "lineHeight"), &line_height_);
        readMetric(json::member(doc, "defaultAdvance"), &default_advance_);
        if (const rapidjson::Value *advances = json::objectMember(doc, "advances")) {
            for (auto it = advances->MemberBegin(); it != advances->MemberEnd(); ++it) {
                float advance = 0.0f;
                if (readMetric(&it->value, &advance)) advances_[it->name.GetString()] = advance;
            }
        }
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
    default_advance_ = label->default_advance_;
    line_height_ = label->line_height_;
    setString(label->text_);
}

}  // namespace ui
}  // namespace engine
