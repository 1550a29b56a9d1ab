#pragma once
// One animation played or queued on a track of a skeleton node: its loop flag, the delay before it
// starts, its track time, the mix that blends it in, and listeners of its own. A node's listeners
// hear every entry; an entry's listeners are called first and end with the entry.
#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class SkeletonData;
struct SkeletonAnimationData;
struct SkeletonEvent;

using SkeletonTrackListener = std::function<void(int track)>;
using SkeletonCompleteListener = std::function<void(int track, int loop_count)>;
using SkeletonEventListener = std::function<void(int track, const SkeletonEvent &event)>;

class SkeletonTrackEntry : public Ref {
public:
    ~SkeletonTrackEntry() override;

    int getTrackIndex() const { return track_index_; }
    const SkeletonAnimationData &getAnimation() const { return *animation_; }
    const std::string &getAnimationName() const;
    // The animation's length in seconds.
    float getDuration() const;

    bool getLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Queued: the track time of the entry before it at which it starts (seconds of waiting on an
    // empty track).
    float getDelay() const { return static_cast<float>(delay_); }
    // Seconds of track time since it started; where in the animation that is.
    float getTrackTime() const { return static_cast<float>(track_time_); }
    float getAnimationTime() const;
    // Where in the animation its pose is taken now: a looping entry wraps past each pass.
    float getPoseTime() const;
    // Passes completed so far (one complete event each).
    int getCompletedLoops() const { return completed_loops_; }
    float getTimeScale() const { return time_scale_; }
    void setTimeScale(float scale) { time_scale_ = scale < 0.0f ? 0.0f : scale; }

    // The blend from the entry it replaced, in seconds; the mix time runs up to the duration.
    float getMixDuration() const { return mix_duration_; }
    void setMixDuration(float duration) { mix_duration_ = duration < 0.0f ? 0.0f : duration; }
    float getMixTime() const { return static_cast<float>(mix_time_); }
    // The entry being blended out, null once the mix is over.
    SkeletonTrackEntry *getMixingFrom() const { return mixing_from_; }

    bool isStarted() const { return started_; }
    bool isEnded() const { return ended_; }

    // Replace the entry's listener of that kind; an empty function removes it.
    void setStartListener(const SkeletonTrackListener &listener) { start_listener_ = listener; }
    void setEndListener(const SkeletonTrackListener &listener) { end_listener_ = listener; }
    void setCompleteListener(const SkeletonCompleteListener &listener) { complete_listener_ = listener; }
    void setEventListener(const SkeletonEventListener &listener) { event_listener_ = listener; }

private:
    friend class SkeletonAnimationState;

    SkeletonTrackEntry(SkeletonData *data, const SkeletonAnimationData *animation, bool loop);

    SkeletonData *data_;  // retained: the animation lives in it
    const SkeletonAnimationData *animation_;
    int track_index_ = 0;
    bool loop_;
    double delay_ = 0.0;
    double track_time_ = 0.0;
    float time_scale_ = 1.0f;
    float mix_duration_ = 0.0f;
    double mix_time_ = 0.0;
    SkeletonTrackEntry *mixing_from_ = nullptr;  // retained

    // Playback position: the track time the current pass began at, and the next key of each kind.
    double pass_start_ = 0.0;
    size_t next_event_ = 0;
    size_t next_key_ = 0;
    int completed_loops_ = 0;
    bool finished_ = false;  // a non-looping entry reached its end
    bool started_ = false;
    bool ended_ = false;
    // The update pass in which a call made it current; it first advances in the next one.
    unsigned int hold_pass_ = 0;

    SkeletonTrackListener start_listener_;
    SkeletonTrackListener end_listener_;
    SkeletonCompleteListener complete_listener_;
    SkeletonEventListener event_listener_;
};

}  // namespace engine
