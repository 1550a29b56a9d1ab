#include "engine/anim/SkeletonTrackEntry.h"

#include <algorithm>

#include "engine/anim/SkeletonData.h"

namespace engine {

SkeletonTrackEntry::SkeletonTrackEntry(SkeletonData *data, const SkeletonAnimationData *animation, bool loop)
    : data_(data), animation_(animation), loop_(loop) {
    data_->retain();
}

SkeletonTrackEntry::~SkeletonTrackEntry() {
    safeRelease(mixing_from_);
    data_->release();
}

const std::string &SkeletonTrackEntry::getAnimationName() const {
    return animation_->name;
}

float SkeletonTrackEntry::getDuration() const {
    return animation_->duration;
}

float SkeletonTrackEntry::getAnimationTime() const {
    double duration = animation_->duration;
    double local = track_time_ - pass_start_;
    return static_cast<float>(std::max(0.0, std::min(local, duration)));
}

}  // namespace engine
