/*
 * Turns sprite-sheet JSON into named, retained frames and drops them by name, by sheet or all at
 * once. Loading resolves the file to its full path, parses every frame into a temporary list,
 * finds or fakes the sheet's texture, and only then stores the frames through put. The full path
 * is the sheet's identity: it marks the sheet as loaded, tags each entry it brought, and is what
 * the names callers used map to. These three records must change together.
 */
#include "engine/render/SpriteFrameCache.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

const char *kTag = "render";
SpriteFrameCache *g_instance = nullptr;

std::string fullPath(const std::string &name) {
    return FileUtils::getInstance()->fullPathForFilename(name);
}

// Keeps the trailing slash so that a file name can be appended directly: "ui/a.json" gives "ui/",
// and a path without a slash gives "".
std::string folderOf(const std::string &path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

struct ParsedFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original_size;
};

// Demands exactly count numbers. On failure out may already be partly written, so callers must not
// use it then.
bool readNumbers(const rapidjson::Value &value, float *out, rapidjson::SizeType count) {
    if (!value.IsArray() || value.Size() != count) return false;
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        // No sheet is a million pixels wide; larger numbers are damage, not data.
        if (!value[i].IsNumber() || std::fabs(value[i].GetDouble()) > 1e6) return false;
        out[i] = static_cast<float>(value[i].GetDouble());
    }
    return true;
}

bool parseFrame(const std::string &name, const rapidjson::Value &value, ParsedFrame *frame) {
    if (!value.IsObject()) return false;
    frame->name = name;
    float r[4];
    const rapidjson::Value *rect = json::member(value, "rect");
    // The rectangle is the one required member. A zero width or height passes, a negative one does
    // not.
    if (!rect || !readNumbers(*rect, r, 4) || r[2] < 0 || r[3] < 0) return false;
    frame->rect = Rect(r[0], r[1], r[2], r[3]);
    // Default for a sheet without "sourceSize"; it has to be set before that member is read, which
    // replaces it.
    frame->original_size = frame->rect.size;
    // The optional members may be absent, but one that is present with the wrong type rejects the
    // frame, and with it the whole sheet.
    if (const rapidjson::Value *rotated = json::member(value, "rotated")) {
        if (!rotated->IsBool()) return false;
        frame->rotated = rotated->GetBool();
    }
    float pair[2];
    if (const rapidjson::Value *offset = json::member(value, "offset")) {
        if (!readNumbers(*offset, pair, 2)) return false;
        frame->offset = Vec2(pair[0], pair[1]);
    }
    if (const rapidjson::Value *source = json::member(value, "sourceSize")) {
        if (!readNumbers(*source, pair, 2) || pair[0] < 0 || pair[1] < 0) return false;
        frame->original_size = Size(pair[0], pair[1]);
    }
    return true;
}

// The sheet's image: its path as written (from the resource root), else next to the sheet.
Texture2D *loadSheetTexture(const std::string &sheet_name, const std::string &sheet_path,
                            const std::string &texture_name, const std::vector<ParsedFrame> &frames) {
    std::string path = texture_name;
    if (fullPath(path).empty()) path = folderOf(sheet_path) + texture_name;
    Texture2D *texture = nullptr;
    if (!fullPath(path).empty()) {
        texture = TextureCache::getInstance()->addImage(path);
    } else {
        Log::error(kTag, "image file not found: %s (sprite sheet %s)", texture_name.c_str(),
                   sheet_name.c_str());
    }
    if (texture) return texture;

    // Keep the frames usable for sizes and hit tests even without pixels.
    float wide = 0.0f, high = 0.0f;
    for (const ParsedFrame &f : frames) {
        // A rotated region lies on its side in the texture, so its extents swap: a rotated rect of
        // (10, 20, 30, 40) covers 40 by 30 pixels and reaches x = 50, y = 50.
        float w = f.rotated ? f.rect.size.height : f.rect.size.width;
        float h = f.rotated ? f.rect.size.width : f.rect.size.height;
        wide = std::max(wide, f.rect.origin.x + w);
        high = std::max(high, f.rect.origin.y + h);
    }
    Texture2D *placeholder = new Texture2D();
    // Clamped so absurd rectangles in the data cannot overflow the pixel size.
    const float limit = 65536.0f;
    // Adding 0.5 before the cast rounds to the nearest pixel, so 49.6 becomes 50. Both extents
    // start at zero, so negative origins cannot make them negative.
    placeholder->initAsPlaceholder(static_cast<int>(std::min(wide, limit) + 0.5f),
                                   static_cast<int>(std::min(high, limit) + 0.5f));
    placeholder->autorelease();
    return placeholder;
}

}  // namespace

SpriteFrameCache *SpriteFrameCache::getInstance() {
    if (!g_instance) g_instance = new SpriteFrameCache();
    return g_instance;
}

// The destructor releases the cached frames. A later getInstance starts again with an empty cache.
void SpriteFrameCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string &file) {
    std::string full = fullPath(file);
    if (full.empty()) {
        Log::error(kTag, "sprite sheet not found: %s", file.c_str());
        return false;
    }
    if (loaded_sheets_.count(full)) {
        // The same sheet may be asked for under several names; each is noted so that removal works
        // with any of them.
        sheet_names_[file] = full;
        return true;
    }
    std::string text = FileUtils::getInstance()->getStringFromFile(full);
    rapidjson::Document doc;
    if (!json::parse(text, &doc) || !doc.IsObject()) {
        Log::error(kTag, "sprite sheet does not parse: %s", file.c_str());
        return false;
    }
    if (json::stringMember(doc, "format") != "spritesheet") {
        Log::error(kTag, "not a sprite sheet (format): %s", file.c_str());
        return false;
    }
    const rapidjson::Value *texture = json::member(doc, "texture");
    const rapidjson::Value *frames = json::objectMember(doc, "frames");
    if (!texture || !texture->IsString() || !frames) {
        Log::error(kTag, "sprite sheet lacks its texture or frames: %s", file.c_str());
        return false;
    }
    // Nothing is stored until every frame has parsed, so a malformed one leaves the cache as it
    // was.
    std::vector<ParsedFrame> parsed;
    for (auto it = frames->MemberBegin(); it != frames->MemberEnd(); ++it) {
        ParsedFrame frame;
        // Built with its explicit length, so a name containing a null character is not cut short.
        std::string name(it->name.GetString(), it->name.GetStringLength());
        if (!parseFrame(name, it->value, &frame)) {
            Log::error(kTag, "sprite sheet %s: frame \"%s\" is malformed", file.c_str(), name.c_str());
            return false;
        }
        parsed.push_back(frame);
    }

    Texture2D *sheet_texture = loadSheetTexture(file, full, texture->GetString(), parsed);
    for (const ParsedFrame &f : parsed) {
        SpriteFrame *frame =
            SpriteFrame::createWithTexture(sheet_texture, f.rect, f.rotated, f.offset, f.original_size);
        // If a name occurs twice, the later frame wins, because put replaces the entry.
        put(f.name, frame, full);
    }
    loaded_sheets_.insert(full);
    sheet_names_[file] = full;
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string &file) const {
    std::string full = fullPath(file);
    return !full.empty() && loaded_sheets_.count(full) > 0;
}

void SpriteFrameCache::put(const std::string &name, SpriteFrame *frame, const std::string &sheet) {
    // Retained before the old frame is released: storing the same frame again under its own name
    // could otherwise destroy it in between.
    frame->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        SpriteFrame *old = it->second.frame;
        // The new sheet tag comes with the new frame, so removing the sheet that first supplied
        // this name leaves the entry alone.
        it->second = Entry{frame, sheet};
        old->release();
    } else {
        frames_[name] = Entry{frame, sheet};
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame *frame, const std::string &name) {
    if (!frame) return;
    put(name, frame, "");
}

// The cache keeps its own reference and adds none for the caller, who must retain the frame to
// hold it beyond its removal.
SpriteFrame *SpriteFrameCache::getSpriteFrameByName(const std::string &name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.frame;
}

// The sheet stays marked as loaded, so adding it again does not bring this frame back; the sheet
// has to be removed first.
void SpriteFrameCache::removeSpriteFrameByName(const std::string &name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    SpriteFrame *frame = it->second.frame;
    frames_.erase(it);
    frame->release();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string &file) {
    std::string full = fullPath(file);
    auto asked = sheet_names_.find(file);
    // A file that no longer resolves is still found by the name it was loaded under.
    if (full.empty() && asked != sheet_names_.end()) full = asked->second;
    // Stops when the sheet is not loaded. An empty path never enters the set, so frames added one
    // by one, whose tag is "", are not swept away here.
    if (!loaded_sheets_.erase(full)) return;
    for (auto it = sheet_names_.begin(); it != sheet_names_.end();)
        it = it->second == full ? sheet_names_.erase(it) : std::next(it);
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->second.sheet == full) {
            SpriteFrame *frame = it->second.frame;
            // The iterator moves on as the entry is erased, and the map no longer holds the frame
            // when it is released.
            it = frames_.erase(it);
            frame->release();
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    std::map<std::string, Entry> old;
    // Swapped out first, so the cache is already empty while the frames are being released.
    old.swap(frames_);
    loaded_sheets_.clear();
    sheet_names_.clear();
    for (auto &entry : old) entry.second.frame->release();
}

}  // namespace engine
