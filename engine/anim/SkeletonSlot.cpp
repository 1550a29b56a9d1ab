/*
 * Starts with the set-up colour and holds a reference to the attachment it shows until that
 * changes or the slot dies.
 */
#include "engine/anim/SkeletonSlot.h"

#include "engine/anim/SkeletonAttachment.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

SkeletonSlot::SkeletonSlot(const SkeletonSlotData *data, SkeletonBone *bone)
    : color(data->color), data_(data), bone_(bone) {}

SkeletonSlot::~SkeletonSlot() {
    safeRelease(attachment_);
}

const std::string &SkeletonSlot::getName() const {
    return data_->name;
}

void SkeletonSlot::setAttachment(SkeletonAttachment *attachment) {
    setRetained(attachment_, attachment);
}

const std::string &SkeletonSlot::getAttachmentName() const {
    // The function returns a reference, so the empty name must outlive the call.
    static const std::string kNone;
    return attachment_ ? attachment_->getName() : kNone;
}

}  // namespace engine
