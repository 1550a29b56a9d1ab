/*
 * Turns a JSON atlas file into retained page textures plus a list of named rectangles on them. The
 * data moves in two passes: page names and regions are read and checked first, and only then are
 * the images loaded, so a damaged file loads no texture. While regions are read, the area they
 * cover on each page is added up, and that area becomes the size of a placeholder when an image
 * cannot be loaded.
 */
#include "engine/anim/SkeletonAtlas.h"

#include <algorithm>

#include "engine/anim/SkeletonJson.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Keeps the trailing slash so that an image name can be appended directly: "a/b/c.json" gives
// "a/b/", and a bare file name gives an empty string.
std::string folderOf(const std::string &path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The page image as written (from the resource root), else next to the atlas file.
Texture2D *loadPage(const std::string &atlas_file, const std::string &image, const Size &covered) {
    FileUtils *files = FileUtils::getInstance();
    std::string path = image;
    if (files->fullPathForFilename(path).empty())
        path = folderOf(files->fullPathForFilename(atlas_file)) + image;
    Texture2D *texture = nullptr;
    if (!files->fullPathForFilename(path).empty()) {
        texture = TextureCache::getInstance()->addImage(path);
    } else {
        Log::error("skeleton", "image file not found: %s (atlas %s)", image.c_str(), atlas_file.c_str());
    }
    // The atlas takes its own reference here, because its destructor releases every page whichever
    // way it was obtained.
    if (texture) {
        texture->retain();
        return texture;
    }
    Texture2D *placeholder = new Texture2D();
    // Adding 0.5 before the cast rounds to the nearest pixel: a covered width of 63.6 gives 64,
    // where a plain cast would give 63.
    placeholder->initAsPlaceholder(static_cast<int>(covered.width + 0.5f),
                                   static_cast<int>(covered.height + 0.5f));
    return placeholder;
}

}  // namespace

SkeletonAtlas *SkeletonAtlas::createWithFile(const std::string &file) {
    SkeletonAtlas *atlas = new SkeletonAtlas();
    if (!atlas->initWithFile(file)) {
        // Drops the reference that came with new, so a half-read atlas is destroyed at once.
        atlas->release();
        return nullptr;
    }
    atlas->autorelease();
    return atlas;
}

SkeletonAtlas::~SkeletonAtlas() {
    for (Texture2D *page : pages_) page->release();
}

bool SkeletonAtlas::initWithFile(const std::string &file) {
    rapidjson::Document doc;
    if (!SkeletonJson::readDocument(file, "atlas", "atlas", &doc)) return false;
    file_ = file;
    const rapidjson::Value *pages = json::arrayMember(doc, "pages");
    const rapidjson::Value *regions = json::arrayMember(doc, "regions");
    if (!pages || !regions) {
        Log::error("skeleton", "atlas file lacks its pages or regions: %s", file.c_str());
        return false;
    }
    std::vector<std::string> page_names;
    for (const rapidjson::Value &page : pages->GetArray()) {
        if (!page.IsString() || page.GetStringLength() == 0) {
            Log::error("skeleton", "atlas file %s: a page is not an image name", file.c_str());
            return false;
        }
        page_names.emplace_back(page.GetString(), page.GetStringLength());
    }
    std::vector<Size> covered(page_names.size());
    for (const rapidjson::Value &value : regions->GetArray()) {
        SkeletonAtlasRegion region;
        float r[4];
        const rapidjson::Value *rect = json::member(value, "rect");
        // The order of the tests matters: the page is known to be non-negative before it is cast
        // to size_t, and rect is known to be non-null before it is read.
        bool ok = value.IsObject() && SkeletonJson::readString(value, "name", "", &region.name) &&
                  !region.name.empty() && SkeletonJson::readInt(value, "page", 0, &region.page) &&
                  region.page >= 0 && static_cast<size_t>(region.page) < page_names.size() && rect &&
                  SkeletonJson::readNumbers(*rect, r, 4) && r[0] >= 0 && r[1] >= 0 && r[2] >= 0 && r[3] >= 0;
        // A repeated name is refused too, since lookups go by name and could reach only the first
        // of the two.
        if (!ok || findRegion(region.name)) {
            Log::error("skeleton", "atlas file %s: region \"%s\" is malformed", file.c_str(),
                       region.name.c_str());
            return false;
        }
        region.rect = Rect(r[0], r[1], r[2], r[3]);
        Size &size = covered[static_cast<size_t>(region.page)];
        // Keeps the farthest right and bottom edges seen on the page: regions (0, 0, 64, 32) and
        // (64, 0, 32, 48) together cover 96 by 48.
        size.width = std::max(size.width, r[0] + r[2]);
        size.height = std::max(size.height, r[1] + r[3]);
        regions_.push_back(region);
    }
    // Exactly one page is added per name, in file order, so a region's page number is a valid
    // index into pages_.
    for (size_t i = 0; i < page_names.size(); ++i)
        pages_.push_back(loadPage(file, page_names[i], covered[i]));
    return true;
}

const SkeletonAtlasRegion *SkeletonAtlas::findRegion(const std::string &name) const {
    for (const SkeletonAtlasRegion &region : regions_) {
        if (region.name == name) return &region;
    }
    return nullptr;
}

}  // namespace engine
