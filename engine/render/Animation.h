#pragma once
// A frame animation: sprite frames shown one after another, each for the same time, played a number
// of loops. AnimationCache keeps animations by name until they are removed or the engine is reset.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame;

class Animation : public Ref {
public:
    // Retains the frames; null frames are skipped. Autoreleased.
    static Animation *createWithSpriteFrames(const std::vector<SpriteFrame *> &frames,
                                             float delay_per_unit = 0.0f, unsigned int loops = 1);
    ~Animation() override;

    void addSpriteFrame(SpriteFrame *frame);
    const std::vector<SpriteFrame *> &getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_per_unit_; }
    void setDelayPerUnit(float delay) { delay_per_unit_ = delay; }
    unsigned int getLoops() const { return loops_; }
    void setLoops(unsigned int loops) { loops_ = loops; }
    // The time of one loop.
    float getDuration() const { return delay_per_unit_ * static_cast<float>(frames_.size()); }
    // Whether the sprite shows its first frame again when the animation ends.
    bool getRestoreOriginalFrame() const { return restore_original_frame_; }
    void setRestoreOriginalFrame(bool restore) { restore_original_frame_ = restore; }

private:
    Animation() = default;

    std::vector<SpriteFrame *> frames_;
    float delay_per_unit_ = 0.0f;
    unsigned int loops_ = 1;
    bool restore_original_frame_ = false;
};

class AnimationCache {
public:
    static AnimationCache *getInstance();
    static void destroyInstance();

    // Retains the animation under the name, replacing any earlier one.
    void addAnimation(Animation *animation, const std::string &name);
    // Null when there is none of that name.
    Animation *getAnimation(const std::string &name) const;
    void removeAnimation(const std::string &name);
    size_t getAnimationCount() const { return animations_.size(); }

private:
    AnimationCache() = default;
    ~AnimationCache();

    std::map<std::string, Animation *> animations_;
};

}  // namespace engine
