/*
 * Builds animations that hold one reference per stored frame, and keeps a process-wide map from
 * names to animations, created on first use, that holds one reference per entry. Lookups hand out
 * the pointer without adding a reference, so a caller that keeps an animation beyond its removal
 * or replacement has to retain it. After destroyInstance the next getInstance starts with an empty
 * map.
 */
#include "engine/render/Animation.h"

#include "engine/render/SpriteFrame.h"

namespace engine {

Animation *Animation::createWithSpriteFrames(const std::vector<SpriteFrame *> &frames, float delay_per_unit,
                                             unsigned int loops) {
    Animation *animation = new Animation();
    for (SpriteFrame *frame : frames) animation->addSpriteFrame(frame);
    animation->delay_per_unit_ = delay_per_unit;
    animation->loops_ = loops;
    animation->autorelease();
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame *frame : frames_) frame->release();
}

// A frame added twice is stored and retained twice, which matches the one release per entry in the
// destructor.
void Animation::addSpriteFrame(SpriteFrame *frame) {
    if (!frame) return;
    frame->retain();
    frames_.push_back(frame);
}

namespace {
AnimationCache *g_animation_cache = nullptr;
}

AnimationCache *AnimationCache::getInstance() {
    if (!g_animation_cache) g_animation_cache = new AnimationCache();
    return g_animation_cache;
}

void AnimationCache::destroyInstance() {
    delete g_animation_cache;
    g_animation_cache = nullptr;
}

AnimationCache::~AnimationCache() {
    for (auto &entry : animations_) entry.second->release();
}

void AnimationCache::addAnimation(Animation *animation, const std::string &name) {
    if (!animation) return;
    // Retained before the old entry is released: adding the same animation again under its name
    // could otherwise destroy it.
    animation->retain();
    auto it = animations_.find(name);
    if (it != animations_.end()) {
        it->second->release();
        it->second = animation;
        return;
    }
    animations_[name] = animation;
}

Animation *AnimationCache::getAnimation(const std::string &name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimation(const std::string &name) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return;
    Animation *animation = it->second;
    animations_.erase(it);
    animation->release();
}

}  // namespace engine
