#pragma once
// Sprite frames by name, filled from sprite-sheet files ("format": "spritesheet", whatever the file's
// extension) or one by one. Frames remember the sheet that brought them, so a sheet's frames can be
// dropped again without touching frames other sheets or callers added under the same names later.
#include <map>
#include <set>
#include <string>

namespace engine {

class SpriteFrame;

class SpriteFrameCache {
public:
    static SpriteFrameCache *getInstance();
    static void destroyInstance();

    // Loads every frame of a sheet; a sheet already loaded is not read again. A missing, malformed or
    // foreign file adds nothing, logs one error naming it and answers false. When the sheet's image is
    // missing or broken, that is logged and the frames use a placeholder texture of the sheet's extent.
    bool addSpriteFramesWithFile(const std::string &file);
    bool isSpriteFramesWithFileLoaded(const std::string &file) const;
    // Retains the frame under the name, replacing any frame of that name.
    void addSpriteFrame(SpriteFrame *frame, const std::string &name);
    // Null when there is no frame of that name.
    SpriteFrame *getSpriteFrameByName(const std::string &name) const;
    void removeSpriteFrameByName(const std::string &name);
    void removeSpriteFramesFromFile(const std::string &file);
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    struct Entry {
        SpriteFrame *frame;
        std::string sheet;  // full path of the sheet that added it, "" for frames added one by one
    };

    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    void put(const std::string &name, SpriteFrame *frame, const std::string &sheet);

    std::map<std::string, Entry> frames_;
    std::set<std::string> loaded_sheets_;             // full paths
    std::map<std::string, std::string> sheet_names_;  // name as asked -> full path, for files gone since
};

}  // namespace engine
