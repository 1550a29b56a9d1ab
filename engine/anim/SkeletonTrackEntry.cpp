/*
 * Keeps the skeleton data alive for as long as the entry exists and turns its running track time
 * into a time within the animation.
 */
#include "engine/anim/SkeletonTrackEntry.h"

#include <algorithm>
#include <cmath>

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

float SkeletonTrackEntry::getPoseTime() const {
    double duration = animation_->duration;
    double local = std::max(0.0, track_time_ - pass_start_);
    // With a duration of 2 and 5 seconds since the pass began, a looping entry gives 1, where
    // getAnimationTime stops at 2. The 1e-6 test keeps fmod away from a zero length.
    if (loop_ && duration > 1e-6 && local >= duration) local = std::fmod(local, duration);
    return static_cast<float>(std::min(local, duration));
}

}  // namespace engine
