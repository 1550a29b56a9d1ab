#pragma once
// One slot of a skeleton node: the bone it hangs on, its colour (alpha 0..1 included, read and
// written freely) and the attachment it shows, if any.
#include <string>

#include "engine/base/Color.h"

namespace engine {

class SkeletonAttachment;
class SkeletonBone;
struct SkeletonSlotData;

class SkeletonSlot {
public:
    SkeletonSlot(const SkeletonSlotData *data, SkeletonBone *bone);
    ~SkeletonSlot();
    SkeletonSlot(const SkeletonSlot &) = delete;
    SkeletonSlot &operator=(const SkeletonSlot &) = delete;

    const SkeletonSlotData &getData() const { return *data_; }
    const std::string &getName() const;
    SkeletonBone *getBone() const { return bone_; }

    Color4F color;

    // Null when the slot shows nothing. Retained while shown.
    SkeletonAttachment *getAttachment() const { return attachment_; }
    void setAttachment(SkeletonAttachment *attachment);
    // The shown attachment's name, "" when none.
    const std::string &getAttachmentName() const;

private:
    const SkeletonSlotData *data_;
    SkeletonBone *bone_;
    SkeletonAttachment *attachment_ = nullptr;
};

}  // namespace engine
