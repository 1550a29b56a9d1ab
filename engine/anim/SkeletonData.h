#pragma once
// What a skeleton file says: bones and slots in set-up pose, skins of attachments, and animations
// with their key events and attachment keys. Loaded once with its atlas and shared, unchanged, by
// every skeleton node made from it; it counts those nodes so an owner can tell whether it is in use.
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

class SkeletonAtlas;
class SkeletonAttachment;

struct SkeletonBoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for the root
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f;  // degrees, counter-clockwise
    float scale_x = 1.0f, scale_y = 1.0f;
};

struct SkeletonSlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in set-up pose; "" for none
    Color4F color;           // 0..1
};

// A key event as the listeners get it.
struct SkeletonEvent {
    std::string name;
    int int_value = 0;
    float float_value = 0.0f;
    std::string string_value;
    float time = 0.0f;  // seconds into the animation
};

struct SkeletonAttachmentKey {
    float time = 0.0f;
    int slot = 0;
    std::string attachment;  // "" empties the slot
};

// How a bone key moves on to the next one: straight, holding until the next key, or along a cubic
// Bezier from (0, 0) to (1, 1) through two control points whose x lie in 0..1.
struct SkeletonCurve {
    enum class Kind { LINEAR, STEPPED, BEZIER };
    Kind kind = Kind::LINEAR;
    float cx1 = 0.0f, cy1 = 0.0f, cx2 = 1.0f, cy2 = 1.0f;
    // The share of the way to the next key at `percent` (0..1) of the time between them.
    float apply(float percent) const;
};

struct SkeletonBoneKey {
    float time = 0.0f;
    // rotate: degrees added to the set-up rotation (in a); translate: points added to the set-up
    // position; scale: factors of the set-up scale.
    float a = 0.0f, b = 0.0f;
    SkeletonCurve curve;  // towards the next key
};

struct SkeletonBoneTimeline {
    enum class Kind { ROTATE, TRANSLATE, SCALE };
    int bone = 0;
    Kind kind = Kind::ROTATE;
    std::vector<SkeletonBoneKey> keys;  // at least one, by time
    // The keyed values at a time of the animation; before the first key the first, after the last the last.
    void sample(float time, float *a, float *b) const;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0.0f;
    // Both ordered by time; keys of one time keep the file's order.
    std::vector<SkeletonEvent> events;
    std::vector<SkeletonAttachmentKey> attachment_keys;
    // Only the bones named here move when the animation plays.
    std::vector<SkeletonBoneTimeline> bone_timelines;
};

struct SkeletonSkin {
    struct Entry {
        int slot = 0;
        std::string name;
        SkeletonAttachment *attachment = nullptr;  // held by the skeleton data
    };
    std::string name;
    std::vector<Entry> entries;  // file order

    SkeletonAttachment *find(int slot, const std::string &attachment) const;
    // The slot's first attachment name in file order, "" when the skin holds none for it.
    std::string firstAttachmentName(int slot) const;
};

class SkeletonData : public Ref {
public:
    // Autoreleased; null with one logged error naming the file when it is missing or damaged, or
    // names a region the atlas lacks. Positions and sizes are multiplied by `scale`.
    static SkeletonData *createWithFile(const std::string &file, SkeletonAtlas *atlas, float scale = 1.0f);
    // Loads the atlas file first; a bad atlas is its own one logged error.
    static SkeletonData *createWithFiles(const std::string &file, const std::string &atlas_file,
                                         float scale = 1.0f);
    ~SkeletonData() override;

    const std::string &getFile() const { return file_; }
    SkeletonAtlas *getAtlas() const { return atlas_; }
    const Size &getSize() const { return size_; }
    const std::vector<SkeletonBoneData> &getBones() const { return bones_; }
    const std::vector<SkeletonSlotData> &getSlots() const { return slots_; }
    const std::vector<SkeletonSkin> &getSkins() const { return skins_; }
    const std::vector<SkeletonAnimationData> &getAnimations() const { return animations_; }
    // Index, or -1 when absent.
    int findBoneIndex(const std::string &name) const;
    int findSlotIndex(const std::string &name) const;
    // Null when absent; the default skin is the one named "default", null when the file has none.
    const SkeletonSkin *findSkin(const std::string &name) const;
    const SkeletonSkin *getDefaultSkin() const { return findSkin("default"); }
    const SkeletonAnimationData *findAnimation(const std::string &name) const;

    // Skeleton nodes made on this data and still alive.
    int getNodeCount() const { return node_count_; }
    bool isInUse() const { return node_count_ > 0; }

private:
    friend class SkeletonAnimation;

    SkeletonData() = default;
    bool initWithFile(const std::string &file, SkeletonAtlas *atlas, float scale);

    std::string file_;
    SkeletonAtlas *atlas_ = nullptr;  // retained
    Size size_;
    std::vector<SkeletonBoneData> bones_;
    std::vector<SkeletonSlotData> slots_;
    std::vector<SkeletonSkin> skins_;
    std::vector<SkeletonAnimationData> animations_;
    int node_count_ = 0;
};

}  // namespace engine
