#pragma once
// The page images and named regions a skeleton's attachments draw from, read from an atlas file.
// Pages come through the texture cache; a page image that is not there becomes a placeholder of the
// size its regions cover, so sizes and hit tests still work without pixels.
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

struct SkeletonAtlasRegion {
    std::string name;
    int page = 0;
    Rect rect;  // in the page's pixels
};

class SkeletonAtlas : public Ref {
public:
    // Autoreleased; null with one logged error naming the file when it is missing or damaged.
    static SkeletonAtlas *createWithFile(const std::string &file);
    ~SkeletonAtlas() override;

    const std::string &getFile() const { return file_; }
    size_t getPageCount() const { return pages_.size(); }
    Texture2D *getPage(size_t index) const { return index < pages_.size() ? pages_[index] : nullptr; }
    const std::vector<SkeletonAtlasRegion> &getRegions() const { return regions_; }
    // Null when the atlas has no region of that name.
    const SkeletonAtlasRegion *findRegion(const std::string &name) const;

private:
    SkeletonAtlas() = default;
    bool initWithFile(const std::string &file);

    std::string file_;
    std::vector<Texture2D *> pages_;  // retained
    std::vector<SkeletonAtlasRegion> regions_;
};

}  // namespace engine
