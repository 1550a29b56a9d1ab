/*
 * Turns elapsed seconds into poses, attachment switches and listener calls for one skeleton node.
 * Each update splits its time for a track at the points where a queued entry takes over, so the
 * old entry gets its keys up to that point and the next one gets the rest. Within a slice the
 * bones are posed on the owner first, then due keys fire, then completion. Entries are reference
 * counted: a track holds one reference for its current entry and one for each queued entry. A
 * generation number on the track tells the running code that a listener changed the current entry.
 */
#include "engine/anim/SkeletonAnimationState.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

namespace {

// A time is reached once we are this close to it, as with the engine's other waits.
const double kEpsilon = 1e-6;
// Zero-length entries queued after each other could otherwise chain without end in one update.
const int kMaxSwitchesPerUpdate = 1000;

// Holds an object for the length of a call that may drop every other reference to it.
class Hold {
public:
    explicit Hold(Ref *ref) : ref_(ref) { ref_->retain(); }
    ~Hold() { ref_->release(); }
    // A copy would release the object a second time without having retained it.
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;

private:
    Ref *ref_;
};

}  // namespace

struct SkeletonAnimationState::Track {
    int index = 0;
    SkeletonTrackEntry *current = nullptr;   // retained
    std::deque<SkeletonTrackEntry *> queue;  // retained, in play order
    double idle = 0.0;                       // seconds waited on an empty track
    unsigned int generation = 0;             // bumped whenever the current entry changes
};

// The owner stays a plain pointer: the node owns this state, so retaining it from here would keep
// both alive forever.
SkeletonAnimationState::SkeletonAnimationState(SkeletonAnimation *owner) : owner_(owner) {}

SkeletonAnimationState::~SkeletonAnimationState() {
    // No listener runs from here: the node is going away.
    for (std::unique_ptr<Track> &track : tracks_) {
        for (SkeletonTrackEntry *entry : track->queue) entry->release();
        track->queue.clear();
        safeRelease(track->current);
    }
}

// Expects an index of 0 or more. Missing lower tracks are created too, so an index always matches
// its position: trackAt(2) on an empty state makes tracks 0, 1 and 2.
SkeletonAnimationState::Track *SkeletonAnimationState::trackAt(int index) {
    while (static_cast<int>(tracks_.size()) <= index) {
        tracks_.push_back(std::make_unique<Track>());
        tracks_.back()->index = static_cast<int>(tracks_.size()) - 1;
    }
    return tracks_[static_cast<size_t>(index)].get();
}

SkeletonTrackEntry *SkeletonAnimationState::newEntry(int track, const SkeletonAnimationData *animation,
                                                     bool loop) {
    SkeletonTrackEntry *entry = new SkeletonTrackEntry(owner_->getSkeletonData(), animation, loop);
    entry->track_index_ = track;
    // The caller gets the entry even when a listener drops it from the track at once.
    entry->autorelease();
    return entry;
}

// The queue is swapped out before anything is released, so the track already has an empty queue
// when an entry's last reference goes.
void SkeletonAnimationState::dropQueue(Track *track) {
    std::deque<SkeletonTrackEntry *> dropped;
    dropped.swap(track->queue);
    for (SkeletonTrackEntry *entry : dropped) entry->release();
}

SkeletonTrackEntry *SkeletonAnimationState::setAnimation(int index, const SkeletonAnimationData *animation,
                                                         bool loop) {
    Track *track = trackAt(index);
    SkeletonTrackEntry *entry = newEntry(index, animation, loop);
    // Looked up before the switch, while the outgoing entry is still current. On an empty track
    // the entry takes no mix from here.
    if (track->current) entry->mix_duration_ = getMix(track->current->getAnimationName(), animation->name);
    dropQueue(track);
    track->idle = 0.0;
    // Marks an entry set from a listener so that the update in progress passes over it and does
    // not charge it time from before it was set. Outside an update 0 is stored, since pass_ starts
    // at 1 and is raised before it is compared.
    entry->hold_pass_ = updating_ ? pass_ : 0;
    entry->retain();
    makeCurrent(track, entry);
    return entry;
}

SkeletonTrackEntry *SkeletonAnimationState::addAnimation(int index, const SkeletonAnimationData *animation,
                                                         bool loop, float delay) {
    Track *track = trackAt(index);
    // Mix and delay are measured against the entry that will play just before this one, which is
    // the last queued entry if there is one and the current entry otherwise.
    SkeletonTrackEntry *last = track->queue.empty() ? track->current : track->queue.back();
    SkeletonTrackEntry *entry = newEntry(index, animation, loop);
    entry->retain();
    if (!last) {
        if (delay <= 0.0f) {
            entry->hold_pass_ = updating_ ? pass_ : 0;
            makeCurrent(track, entry);
        } else {
            entry->delay_ = delay;
            track->idle = 0.0;
            track->queue.push_back(entry);
        }
        return entry;
    }
    // The mix is fixed when the entry is queued; a later setMix does not reach it.
    entry->mix_duration_ = getMix(last->getAnimationName(), animation->name);
    double start = delay;
    if (delay <= 0.0f) {
        double duration = last->getDuration();
        start = duration;
        // A looping entry that already plays hands over at the end of the pass in progress.
        if (last == track->current && last->loop_ && duration > kEpsilon)
            start = last->pass_start_ + duration;
    }
    entry->delay_ = start;
    track->queue.push_back(entry);
    return entry;
}

SkeletonTrackEntry *SkeletonAnimationState::getCurrent(int index) const {
    if (index < 0 || index >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[static_cast<size_t>(index)]->current;
}

void SkeletonAnimationState::clearTrack(int index) {
    if (index < 0 || index >= static_cast<int>(tracks_.size())) return;
    Track *track = tracks_[static_cast<size_t>(index)].get();
    dropQueue(track);
    track->idle = 0.0;
    SkeletonTrackEntry *old = track->current;
    if (!old) return;
    // The track is emptied and its generation raised before the end listener runs, so an animation
    // which that listener sets starts on a clean track and is not wiped afterwards.
    track->current = nullptr;
    ++track->generation;
    safeRelease(old->mixing_from_);
    fireEnd(old);
    old->release();
}

void SkeletonAnimationState::clearTracks() {
    // The size is read on every turn because an end listener may add tracks.
    for (size_t i = 0; i < tracks_.size(); ++i) clearTrack(static_cast<int>(i));
}

// Takes over a reference the caller already holds, so callers retain first or pass on the queue's
// reference. The end event of the old entry runs before the start event of the new one.
void SkeletonAnimationState::makeCurrent(Track *track, SkeletonTrackEntry *entry) {
    SkeletonTrackEntry *old = track->current;
    track->current = entry;  // the reference the caller took moves to the track
    unsigned int generation = ++track->generation;
    entry->track_index_ = track->index;
    if (old) {
        // Only one entry blends out at a time; an older blend is dropped.
        safeRelease(old->mixing_from_);
        // The mix takes its own reference before the track's is released below, which keeps the
        // old entry alive while it blends out.
        if (entry->mix_duration_ > 0.0f) setRetained(entry->mixing_from_, old);
        fireEnd(old);
        old->release();
    }
    // An end listener that played something else has replaced the entry before it started.
    if (track->generation == generation && track->current == entry) fireStart(entry);
}

void SkeletonAnimationState::update(double delta) {
    if (delta < 0.0) delta = 0.0;
    // A listener may call update again; only the outermost call clears the flag, so the outer one
    // still counts as updating after the inner returns.
    bool outer = !updating_;
    updating_ = true;
    ++pass_;
    unsigned int pass = pass_;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        Track *track = tracks_[i].get();
        if (track->current && track->current->hold_pass_ == pass) continue;
        advanceTrack(track, delta);
    }
    if (outer) updating_ = false;
}

void SkeletonAnimationState::advanceTrack(Track *track, double delta) {
    double remaining = delta;
    for (int switches = 0; switches < kMaxSwitchesPerUpdate; ++switches) {
        SkeletonTrackEntry *entry = track->current;
        if (!entry) {
            if (track->queue.empty()) return;
            SkeletonTrackEntry *head = track->queue.front();
            // With a delay of 1, 0.75 already waited and 0.5 remaining, the entry needs 0.25 more
            // and then starts with the other 0.25 to play.
            double need = head->delay_ - track->idle;
            if (need > remaining + kEpsilon) {
                track->idle += remaining;
                return;
            }
            remaining = std::max(0.0, remaining - std::max(0.0, need));
            track->idle = 0.0;
            track->queue.pop_front();
            unsigned int generation = track->generation;
            makeCurrent(track, head);
            // makeCurrent raises the generation exactly once itself. Any other count means a
            // listener changed the track, and what it set must not receive the rest of this time.
            if (track->generation != generation + 1 || track->current != head) return;
            continue;
        }

        Hold hold(entry);
        unsigned int generation = track->generation;
        double scale = entry->time_scale_;
        double step = remaining;
        bool hand_over = false;
        if (!track->queue.empty()) {
            // The gap is in track time and is converted to node seconds by the time scale. At
            // track time 0.9 with a delay of 1.0 and scale 2, the hand-over is 0.05 seconds away;
            // from a remaining 0.1 the next entry gets 0.05. At scale 0 the gap never closes, so
            // the queue waits unless the hand-over is already due.
            double need = track->queue.front()->delay_ - entry->track_time_;
            double need_seconds = std::numeric_limits<double>::infinity();
            if (need <= kEpsilon) {
                need_seconds = 0.0;
            } else if (scale > 0.0) {
                need_seconds = need / scale;
            }
            if (need_seconds <= remaining + kEpsilon) {
                step = std::min(need_seconds, remaining);
                hand_over = true;
            }
        }
        if (!advanceEntry(track, entry, step * scale)) return;
        if (!hand_over) return;
        // Listeners may have emptied the queue without replacing the entry.
        if (!stillCurrent(track, entry, generation) || track->queue.empty()) return;
        remaining = std::max(0.0, remaining - step);
        SkeletonTrackEntry *next = track->queue.front();
        track->queue.pop_front();
        makeCurrent(track, next);
        if (track->generation != generation + 1 || track->current != next) return;
    }
}

bool SkeletonAnimationState::stillCurrent(const Track *track, const SkeletonTrackEntry *entry,
                                          unsigned int generation) const {
    return track->generation == generation && track->current == entry;
}

// Works in track time, already multiplied by the entry's scale, so that scale also stretches the
// mix. One call may cross several passes: from 0 with duration 1 and amount 2.5, it completes
// twice and then fires the keys up to 0.5 of the third pass.
bool SkeletonAnimationState::advanceEntry(Track *track, SkeletonTrackEntry *entry, double amount) {
    unsigned int generation = track->generation;
    entry->track_time_ += amount;
    // The pose first, so listeners of this step's events see the bones where the animation has them.
    float alpha = 1.0f;
    if (SkeletonTrackEntry *from = entry->mixing_from_) {
        entry->mix_time_ = std::min<double>(entry->mix_time_ + amount, entry->mix_duration_);
        if (entry->mix_time_ >= entry->mix_duration_ - kEpsilon) {
            safeRelease(entry->mixing_from_);
        } else {
            // The entry blending out plays on, silently, under the one blending in.
            from->track_time_ += amount;
            // The outgoing pose goes on in full first, then the incoming one moves the bones from
            // there. A mix of 0.4 that has run 0.1 gives an alpha of 0.25. The order matters, as
            // the second call starts from what the first left.
            owner_->applyBoneKeys(from->getAnimation(), from->getPoseTime(), 1.0f);
            alpha = static_cast<float>(entry->mix_time_ / entry->mix_duration_);
        }
    }
    owner_->applyBoneKeys(entry->getAnimation(), entry->getPoseTime(), alpha);
    const double duration = entry->getDuration();
    for (;;) {
        double local = entry->track_time_ - entry->pass_start_;
        if (!fireKeys(track, entry, std::min(local, duration), generation)) return false;
        if (local < duration - kEpsilon) return true;
        // A looping entry of zero length is treated as one that does not loop, because its pass
        // start would never move and this loop would not end. A finished entry stays current and
        // keeps its pose, but completes only once.
        if (!entry->loop_ || duration <= kEpsilon) {
            if (!entry->finished_) {
                entry->finished_ = true;
                ++entry->completed_loops_;
                fireComplete(entry);
                if (!stillCurrent(track, entry, generation)) return false;
            }
            return true;
        }
        // One pass of a looping entry is over: the next begins with its keys from the start.
        ++entry->completed_loops_;
        // The pass start moves instead of track time going back to 0, so the delays of queued
        // entries stay comparable.
        entry->pass_start_ += duration;
        entry->next_event_ = 0;
        entry->next_key_ = 0;
        fireComplete(entry);
        if (!stillCurrent(track, entry, generation)) return false;
        // Keys at the very start of the next pass wait until time moves into it.
        if (entry->track_time_ - entry->pass_start_ <= kEpsilon) return true;
    }
}

// Merges two lists, each expected in time order, since the scan stops at the first key not yet
// due. With events at 0.2 and 0.5 and an attachment key at 0.5, the order is event, attachment,
// event.
bool SkeletonAnimationState::fireKeys(Track *track, SkeletonTrackEntry *entry, double until,
                                      unsigned int generation) {
    const SkeletonAnimationData &animation = entry->getAnimation();
    for (;;) {
        bool key = entry->next_key_ < animation.attachment_keys.size() &&
                   animation.attachment_keys[entry->next_key_].time <= until + kEpsilon;
        bool event = entry->next_event_ < animation.events.size() &&
                     animation.events[entry->next_event_].time <= until + kEpsilon;
        if (!key && !event) return true;
        // At one time the attachments switch first, so an event listener sees them switched.
        if (key && (!event || animation.attachment_keys[entry->next_key_].time <=
                                  animation.events[entry->next_event_].time)) {
            const SkeletonAttachmentKey &k = animation.attachment_keys[entry->next_key_++];
            owner_->applyAttachmentKey(k.slot, k.attachment);
        } else {
            // The position moves on before the listener runs, so an update called from inside it
            // does not fire the same event again.
            fireEvent(entry, animation.events[entry->next_event_++]);
            if (!stillCurrent(track, entry, generation)) return false;
        }
    }
}

void SkeletonAnimationState::fireStart(SkeletonTrackEntry *entry) {
    Hold hold(entry);
    // Set before the listeners run, so an entry replaced by its own start listener still gets its
    // end event.
    entry->started_ = true;
    // Copies: a listener may replace itself while it runs.
    SkeletonTrackListener own = entry->start_listener_;
    SkeletonTrackListener node = start_listener_;
    if (own) own(entry->track_index_);
    if (node) node(entry->track_index_);
}

void SkeletonAnimationState::fireEnd(SkeletonTrackEntry *entry) {
    // An entry replaced before it started gets no end event, and no entry gets two.
    if (!entry->started_ || entry->ended_) return;
    Hold hold(entry);
    entry->ended_ = true;
    SkeletonTrackListener own = entry->end_listener_;
    SkeletonTrackListener node = end_listener_;
    if (own) own(entry->track_index_);
    if (node) node(entry->track_index_);
}

void SkeletonAnimationState::fireComplete(SkeletonTrackEntry *entry) {
    Hold hold(entry);
    SkeletonCompleteListener own = entry->complete_listener_;
    SkeletonCompleteListener node = complete_listener_;
    if (own) own(entry->track_index_, entry->completed_loops_);
    if (node) node(entry->track_index_, entry->completed_loops_);
}

void SkeletonAnimationState::fireEvent(SkeletonTrackEntry *entry, const SkeletonEvent &event) {
    Hold hold(entry);
    SkeletonEvent copy = event;
    SkeletonEventListener own = entry->event_listener_;
    SkeletonEventListener node = event_listener_;
    if (own) own(entry->track_index_, copy);
    if (node) node(entry->track_index_, copy);
}

void SkeletonAnimationState::setMix(const std::string &from, const std::string &to, float duration) {
    // The pair is ordered: a mix from walk to run says nothing about run to walk.
    mixes_[std::make_pair(from, to)] = duration < 0.0f ? 0.0f : duration;
}

float SkeletonAnimationState::getMix(const std::string &from, const std::string &to) const {
    auto found = mixes_.find(std::make_pair(from, to));
    // A stored 0 counts as a mix of its own and wins over the default.
    return found == mixes_.end() ? default_mix_ : found->second;
}

}  // namespace engine
