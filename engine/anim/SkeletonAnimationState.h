#pragma once
// The tracks of one skeleton node and their timing: the entry playing on each track, the entries
// queued after it with their delays, loops with a complete event at each pass end, key events and
// attachment keys fired once their time has passed, mixes looked up by animation pair, and the
// node-wide listeners. Each step poses the bones the entry keys (blended from the entry it replaced
// while their mix runs) before that step's keys and events fire. Listeners may re-enter (set or clear
// animations): the state stops working on an entry as soon as a listener has replaced it, and entries a
// listener made current first advance in the next update.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonTrackEntry.h"

namespace engine {

class SkeletonAnimation;

class SkeletonAnimationState {
public:
    explicit SkeletonAnimationState(SkeletonAnimation *owner);
    ~SkeletonAnimationState();
    SkeletonAnimationState(const SkeletonAnimationState &) = delete;
    SkeletonAnimationState &operator=(const SkeletonAnimationState &) = delete;

    // The new entry (autoreleased, held by the track); the entries queued on the track are dropped.
    SkeletonTrackEntry *setAnimation(int track, const SkeletonAnimationData *animation, bool loop);
    // Queued after the last entry of the track: `delay` seconds of that entry's track time after it
    // starts, or, when delay <= 0, once it has played its duration (the pass in progress for a
    // looping entry that already plays). On an empty track it starts after `delay` seconds.
    SkeletonTrackEntry *addAnimation(int track, const SkeletonAnimationData *animation, bool loop,
                                     float delay);
    SkeletonTrackEntry *getCurrent(int track) const;
    void clearTrack(int track);
    void clearTracks();

    // Seconds of node time.
    void update(double delta);

    void setMix(const std::string &from, const std::string &to, float duration);
    float getMix(const std::string &from, const std::string &to) const;
    void setDefaultMix(float duration) { default_mix_ = duration < 0.0f ? 0.0f : duration; }
    float getDefaultMix() const { return default_mix_; }

    void setStartListener(const SkeletonTrackListener &listener) { start_listener_ = listener; }
    void setEndListener(const SkeletonTrackListener &listener) { end_listener_ = listener; }
    void setCompleteListener(const SkeletonCompleteListener &listener) { complete_listener_ = listener; }
    void setEventListener(const SkeletonEventListener &listener) { event_listener_ = listener; }

private:
    struct Track;

    Track *trackAt(int index);
    SkeletonTrackEntry *newEntry(int track, const SkeletonAnimationData *animation, bool loop);
    void dropQueue(Track *track);
    // Makes the entry current on its track: the old one ends, the new one starts.
    void makeCurrent(Track *track, SkeletonTrackEntry *entry);
    void advanceTrack(Track *track, double delta);
    // Advances the current entry by track time; false when a listener replaced it meanwhile.
    bool advanceEntry(Track *track, SkeletonTrackEntry *entry, double amount);
    bool fireKeys(Track *track, SkeletonTrackEntry *entry, double until, unsigned int generation);
    bool stillCurrent(const Track *track, const SkeletonTrackEntry *entry, unsigned int generation) const;

    void fireStart(SkeletonTrackEntry *entry);
    void fireEnd(SkeletonTrackEntry *entry);
    void fireComplete(SkeletonTrackEntry *entry);
    void fireEvent(SkeletonTrackEntry *entry, const SkeletonEvent &event);

    SkeletonAnimation *owner_;
    // Tracks are never removed, so a pointer to one stays good while listeners add others.
    std::vector<std::unique_ptr<Track>> tracks_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    float default_mix_ = 0.0f;
    bool updating_ = false;
    unsigned int pass_ = 1;

    SkeletonTrackListener start_listener_;
    SkeletonTrackListener end_listener_;
    SkeletonCompleteListener complete_listener_;
    SkeletonEventListener event_listener_;
};

}  // namespace engine
