/*
 * Turns an action's progress into a frame index and shows that frame on a sprite. The duration
 * spans all loops together, so update splits progress back into loops and touches the sprite only
 * when the index changes.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animate *Animate::create(Animation *animation) {
    if (!animation) return nullptr;
    Animate *action = new Animate();
    animation->retain();
    action->animation_ = animation;
    return autoreleaseOrNull(
        action, action->initWithDuration(animation->getDuration() * float(animation->getLoops())));
}

Animate::~Animate() {
    if (original_frame_) original_frame_->release();
    if (animation_) animation_->release();
}

void Animate::startWithTarget(Node *target) {
    ActionInterval::startWithTarget(target);
    // No index equals -1, so the first update of a rerun sets its frame even if the last run ended
    // on it.
    shown_ = -1;
    if (original_frame_) original_frame_->release();
    original_frame_ = nullptr;
    if (auto *sprite = dynamic_cast<Sprite *>(target)) {
        if (animation_->getRestoreOriginalFrame()) {
            original_frame_ = sprite->getSpriteFrame();
            // Own reference, so the frame stays valid while others are shown; the next start or
            // the destructor drops it.
            if (original_frame_) original_frame_->retain();
        }
    }
}

void Animate::stop() {
    if (original_frame_) {
        if (auto *sprite = dynamic_cast<Sprite *>(target_)) sprite->setSpriteFrame(original_frame_);
    }
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto *sprite = dynamic_cast<Sprite *>(target_);
    const std::vector<SpriteFrame *> &frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    const unsigned int loops = std::max(1u, animation_->getLoops());
    // Progress within the current loop; the very end shows the last frame.
    double loop_progress = double(t) * loops;
    // With 4 frames and 2 loops, t = 0.625 gives 1.25, then 0.25 in the second loop: frame 1. At t
    // = 1 the fraction would be 0 and show the first frame again.
    if (t < 1.0f)
        loop_progress -= std::floor(loop_progress);
    else
        loop_progress = 1.0;
    int index = int(loop_progress * double(frames.size()));
    index = std::min(index, int(frames.size()) - 1);
    if (index == shown_) return;
    shown_ = index;
    sprite->setSpriteFrame(frames[size_t(index)]);
}

Animate *Animate::clone() const {
    return create(animation_);
}

}  // namespace engine
