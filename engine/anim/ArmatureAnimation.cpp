/*
 * Advances a playback position counted in frames, poses the keyed bones from it and reports events
 * through two callbacks. play and playWithIndex lead to begin, the two seeks to jumpTo; these set
 * the state that update later hands to step. step turns dt into frames, calls applyPose before the
 * events of the frames reached, and repeats this for each pass a looping movement completes.
 * Callbacks may change the playback in the middle of a step, so plays, seeks and stops bump
 * generation_, and a step ends early when its own number is out of date.
 */
#include "engine/anim/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionEase.h"
#include "engine/anim/Armature.h"
#include "engine/anim/Bone.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
const char *kTag = "anim";
// Float frame times summed in frames must not land a hair short of a frame they reach.
const double kFrameEpsilon = 1e-4;
}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature *armature)
    : armature_(armature), data_(armature ? armature->getArmatureData() : nullptr) {}

ArmatureAnimation::~ArmatureAnimation() {}

bool ArmatureAnimation::play(const std::string &name, int duration_to, int loop) {
    const ArmatureMovementData *movement = data_ ? data_->findMovement(name) : nullptr;
    if (!movement) {
        Log::error(kTag, "armature %s has no movement %s", data_ ? data_->name.c_str() : "?", name.c_str());
        return false;
    }
    return begin(movement, loop, duration_to);
}

bool ArmatureAnimation::playWithIndex(int index, int duration_to, int loop) {
    // The count is 0 when there is no data, so this test also keeps data_ from being dereferenced
    // below while null.
    if (index < 0 || index >= getMovementCount()) {
        Log::error(kTag, "armature %s has no movement %d", data_ ? data_->name.c_str() : "?", index);
        return false;
    }
    return begin(&data_->movements[static_cast<size_t>(index)], loop, duration_to);
}

bool ArmatureAnimation::begin(const ArmatureMovementData *movement, int loop, int duration_to) {
    // A step that is waiting on a callback compares this number afterwards and drops its remaining
    // events, so none of the old movement's follow.
    ++generation_;
    // 0 is a real choice and means no blend-in, even if the movement has one; negative values fall
    // back to the movement's tween.
    blend_frames_ = duration_to < 0 ? movement->tween : duration_to;
    if (blend_frames_ > 0 && armature_) {
        const std::vector<Bone *> &bones = armature_->getBones();
        // The snapshot takes the bones as they stand, also halfway through an earlier blend, so a
        // new play starts without a jump. Its index is the bone's, the same one timeline.bone
        // uses.
        blend_from_.resize(bones.size());
        for (size_t i = 0; i < bones.size(); ++i) {
            blend_from_[i] = BonePose{bones[i]->getPosition(), bones[i]->getRotation(),
                                      Vec2(bones[i]->getScaleX(), bones[i]->getScaleY())};
        }
    }
    // One slot per timeline, not per bone. -1 makes the first keyed display show again even if the
    // previous play ended on the same one.
    shown_display_frame_.assign(movement->bone_timelines.size(), -1);
    movement_ = movement;
    movement_id_ = movement->name;
    position_ = 0.0;
    current_frame_ = 0;
    next_event_ = 0;
    loop_ = loop < 0 ? movement->loop : loop > 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    // Two plays before the next update give one START, carrying the later movement's name.
    start_pending_ = true;
    return true;
}

bool ArmatureAnimation::gotoAndPlay(int frame) {
    return jumpTo(frame, false, "gotoAndPlay");
}

bool ArmatureAnimation::gotoAndPause(int frame) {
    return jumpTo(frame, true, "gotoAndPause");
}

// Also restarts a completed movement, since it sets playing_ and clears complete_. start_pending_
// is left alone, so a seek straight after a play still reports START.
bool ArmatureAnimation::jumpTo(int frame, bool paused, const char *operation) {
    if (!movement_) {
        Log::error(kTag, "%s(%d): no movement is current", operation, frame);
        return false;
    }
    const int last = movement_->frames - 1;
    if (frame < 0 || frame > last) {
        Log::error(kTag, "%s(%d): movement %s has frames 0 to %d", operation, frame, movement_id_.c_str(),
                   last);
        frame = std::max(0, std::min(frame, last));
    }
    ++generation_;
    position_ = frame;
    current_frame_ = frame;
    const auto &events = movement_->events;
    // Finds the first event not before the target frame. With events at 2, 5, 5 and 8, a seek to 5
    // gives index 1, so both events at 5 are still to come; a seek to 6 gives index 3.
    next_event_ = static_cast<size_t>(
        std::lower_bound(events.begin(), events.end(), frame,
                         [](const ArmatureFrameEventData &event, int f) { return event.frame < f; }) -
        events.begin());
    playing_ = true;
    complete_ = false;
    paused_ = paused;
    // A jump lands on the movement's own pose, paused or not.
    blend_frames_ = 0;
    // Posed here because update returns early while paused, so a gotoAndPause would otherwise not
    // show its frame.
    applyPose();
    return true;
}

void ArmatureAnimation::pause() {
    if (movement_) paused_ = true;
}

void ArmatureAnimation::resume() {
    paused_ = false;
}

// The bones keep their last pose, and the callbacks and speed scale stay set for the next play.
void ArmatureAnimation::stop() {
    ++generation_;
    movement_ = nullptr;
    movement_id_.clear();
    position_ = 0.0;
    current_frame_ = 0;
    next_event_ = 0;
    loop_ = false;
    playing_ = false;
    paused_ = false;
    complete_ = false;
    start_pending_ = false;
}

void ArmatureAnimation::setSpeedScale(float scale) {
    // NaN is not less than 0, so it needs the finite test. A scale of 0 passes and holds the
    // position while updates go on posing the bones.
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::error(kTag, "speed scale %g refused: it must be 0 or more", static_cast<double>(scale));
        return;
    }
    speed_scale_ = scale;
}

int ArmatureAnimation::getRawDuration() const {
    return movement_ ? movement_->frames : 0;
}

int ArmatureAnimation::getMovementDuration(const std::string &name) const {
    const ArmatureMovementData *movement = data_ ? data_->findMovement(name) : nullptr;
    if (!movement) {
        Log::error(kTag, "armature %s has no movement %s", data_ ? data_->name.c_str() : "?", name.c_str());
        return 0;
    }
    return movement->frames;
}

int ArmatureAnimation::getMovementCount() const {
    return data_ ? static_cast<int>(data_->movements.size()) : 0;
}

bool ArmatureAnimation::hasMovement(const std::string &name) const {
    return data_ && data_->findMovement(name) != nullptr;
}

void ArmatureAnimation::update(float dt) {
    if (!armature_ || !movement_ || !playing_ || paused_) return;
    // Held: a callback may drop the armature, and with it this animation.
    Armature *armature = armature_;
    armature->retain();
    retain();
    step(dt);
    // The armature is released through the local pointer, so no member is read after this object
    // gives up its own hold.
    release();
    armature->release();
}

void ArmatureAnimation::step(float dt) {
    const unsigned int generation = generation_;
    if (start_pending_) {
        // Cleared before the call, so that a callback that plays again can set it for the next
        // update.
        start_pending_ = false;
        if (!fireMovementEvent(MovementEventType::START, generation)) return;
    }
    // At 60 fps and speed 2, a dt of 0.5 adds 60 frames. A dt of 0 adds none, but the pose and the
    // due events are still handled.
    if (dt > 0.0f) position_ += static_cast<double>(dt) * data_->fps * speed_scale_;
    const int frames = movement_->frames;
    // A stall of minutes must not turn into millions of loop reports; loops past these are skipped.
    const double kMaxLoopsPerStep = 1000.0;
    if (loop_ && position_ > frames * kMaxLoopsPerStep) {
        // Keeps the place within the pass and drops whole loops: with 10 frames, 25003 becomes 3 +
        // 9990 = 9993, which reports 999 loops and ends at frame 3.
        position_ = std::fmod(position_, static_cast<double>(frames)) + frames * (kMaxLoopsPerStep - 1.0);
    }
    // Each turn finishes one pass or settles inside one. With 10 frames and position 23, two
    // passes complete (23, then 13) and the third turn poses at 3.
    while (true) {
        if (position_ + kFrameEpsilon < frames) {
            current_frame_ = static_cast<int>(std::floor(position_ + kFrameEpsilon));
            applyPose();
            fireFrameEvents(current_frame_, generation);
            return;
        }
        // This pass has run all its frames.
        current_frame_ = frames - 1;
        // The last frame is posed exactly, then the overshoot is put back because the next pass
        // starts from it.
        const double position = position_;
        position_ = frames - 1;
        applyPose();
        position_ = position;
        // If a callback pauses here, the position stays at the end of the pass, so the first
        // update after resume reports the remaining events and then completes it.
        if (!fireFrameEvents(frames - 1, generation)) return;
        if (!loop_) {
            position_ = frames - 1;
            // Set before COMPLETE is reported, so a callback sees the finished state and a play it
            // makes is not overwritten.
            playing_ = false;
            complete_ = true;
            fireMovementEvent(MovementEventType::COMPLETE, generation);
            return;
        }
        // The epsilon lets a pass end at 9.99995 of 10, which would leave a slightly negative
        // position without the max.
        position_ = std::max(0.0, position_ - frames);
        next_event_ = 0;
        // A blend-in longer than the movement is cut off at the end of the first pass; otherwise
        // it would start over from the old pose in each loop.
        blend_frames_ = 0;
        shown_display_frame_.assign(shown_display_frame_.size(), -1);
        current_frame_ = std::min(static_cast<int>(std::floor(position_ + kFrameEpsilon)), frames - 1);
        if (!fireMovementEvent(MovementEventType::LOOP_COMPLETE, generation)) return;
    }
}

void ArmatureAnimation::applyPose() {
    if (!armature_ || !movement_) return;
    const std::vector<Bone *> &bones = armature_->getBones();
    const double at = position_ + kFrameEpsilon;
    float alpha = 1.0f;
    if (blend_frames_ > 0) {
        if (position_ >= blend_frames_) {
            blend_frames_ = 0;
        } else {
            alpha = static_cast<float>(position_ / blend_frames_);
        }
    }
    for (size_t t = 0; t < movement_->bone_timelines.size(); ++t) {
        const ArmatureBoneTimelineData &timeline = movement_->bone_timelines[t];
        const std::vector<ArmatureBoneFrameData> &frames = timeline.frames;
        // The index was checked against the data's bones when the file was read; the armature's
        // own list is checked separately here.
        if (timeline.bone >= bones.size()) continue;
        Bone *bone = bones[timeline.bone];
        const ArmatureBoneData &setup = data_->bones[timeline.bone];
        // The last frame reached, and the one after it.
        size_t next = 0;
        while (next < frames.size() && frames[next].frame <= at) ++next;
        // Before the first key its pose is held: with keys at 5 and 15, position 2 uses the key at
        // 5.
        const ArmatureBoneFrameData &from = frames[next == 0 ? 0 : next - 1];
        Vec2 position = from.position, scale = from.scale;
        float rotation = from.rotation;
        if (next > 0 && next < frames.size() && from.tween) {
            const ArmatureBoneFrameData &to = frames[next];
            // Keys at 10 and 20 with position 15 give 0.5. Key frames strictly increase, so the
            // divisor is never 0. The clamp catches a key that the epsilon counts as reached a
            // hair early.
            float share = static_cast<float>((position_ - from.frame) / (to.frame - from.frame));
            share = std::max(0.0f, std::min(1.0f, share));
            if (from.ease) share = from.ease->ease(share);
            position = position + (to.position - position) * share;
            scale = scale + (to.scale - scale) * share;
            rotation += (to.rotation - rotation) * share;
        }
        // Combined with the set-up pose before blending, because blend_from_ holds the nodes'
        // final values, not offsets.
        position = setup.position + position;
        rotation += setup.rotation;
        scale = Vec2(setup.scale.x * scale.x, setup.scale.y * scale.y);
        if (alpha < 1.0f && timeline.bone < blend_from_.size()) {
            const BonePose &was = blend_from_[timeline.bone];
            position = was.position + (position - was.position) * alpha;
            // Blends the plain numbers, not the shorter way round: 350 to 10 degrees passes 180 at
            // the halfway point.
            rotation = was.rotation + (rotation - was.rotation) * alpha;
            scale = was.scale + (scale - was.scale) * alpha;
        }
        bone->setPosition(position);
        bone->setRotation(rotation);
        bone->setScale(scale.x, scale.y);
        // A keyed display shows once, when its frame is reached; the game may change it afterwards.
        int shown = -1;
        // The latest reached key that names a display wins. With display 1 keyed at 0 and a key at
        // 5 that names none, position 7 still gives the key at 0. A big step over several keyed
        // displays shows just the last.
        for (size_t k = 0; k < next; ++k) {
            if (frames[k].display != ArmatureBoneFrameData::kKeepDisplay) shown = static_cast<int>(k);
        }
        if (shown >= 0 && shown != shown_display_frame_[t]) {
            shown_display_frame_[t] = shown;
            bone->changeDisplayWithIndex(frames[static_cast<size_t>(shown)].display, false);
        }
    }
}

// pause does not bump generation_, so it is tested by itself; events not yet reported then wait at
// next_event_ for the resume.
bool ArmatureAnimation::interrupted(unsigned int generation) const {
    // Off the running scene an armature does not advance, so the rest of the step waits too.
    return generation != generation_ || !armature_ || !armature_->isRunning() || paused_ ||
           (!playing_ && !complete_);
}

bool ArmatureAnimation::fireMovementEvent(MovementEventType type, unsigned int generation) {
    if (movement_callback_) {
        // Copies: the callback may replace itself or play another movement.
        auto callback = movement_callback_;
        // The name as the movement's data has it, kept alive by data: no copy of the string.
        std::shared_ptr<const ArmatureData> data = data_;
        if (movement_ && movement_->name == movement_id_) {
            callback(armature_, type, movement_->name);
        } else {
            // A copy, because the callback may play or stop, which would change movement_id_ under
            // the reference it was given.
            const std::string movement_id = movement_id_;
            callback(armature_, type, movement_id);
        }
    }
    return !interrupted(generation);
}

bool ArmatureAnimation::fireFrameEvents(int up_to_frame, unsigned int generation) {
    // The events live in data_, which this animation keeps whatever the callbacks do.
    const auto &events = movement_->events;
    while (next_event_ < events.size() && events[next_event_].frame <= up_to_frame) {
        // Moved on before the callback, so a pause does not repeat this event and a seek made
        // inside the callback is kept.
        const ArmatureFrameEventData &event = events[next_event_++];
        // Without a callback events are passed over, not saved up for one set later.
        if (!frame_callback_) continue;
        auto callback = frame_callback_;
        Bone *bone = event.bone.empty() ? nullptr : armature_->getBone(event.bone);
        callback(bone, event.name, event.frame, current_frame_);
        if (interrupted(generation)) return false;
    }
    return true;
}

}  // namespace engine
