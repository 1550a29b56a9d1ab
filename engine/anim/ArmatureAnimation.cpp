#include "engine/anim/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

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

bool ArmatureAnimation::play(const std::string &name, int /*duration_to*/, int loop) {
    const ArmatureMovementData *movement = data_ ? data_->findMovement(name) : nullptr;
    if (!movement) {
        Log::error(kTag, "armature %s has no movement %s", data_ ? data_->name.c_str() : "?", name.c_str());
        return false;
    }
    return begin(movement, loop);
}

bool ArmatureAnimation::playWithIndex(int index, int /*duration_to*/, int loop) {
    if (index < 0 || index >= getMovementCount()) {
        Log::error(kTag, "armature %s has no movement %d", data_ ? data_->name.c_str() : "?", index);
        return false;
    }
    return begin(&data_->movements[static_cast<size_t>(index)], loop);
}

bool ArmatureAnimation::begin(const ArmatureMovementData *movement, int loop) {
    ++generation_;
    movement_ = movement;
    movement_id_ = movement->name;
    position_ = 0.0;
    current_frame_ = 0;
    next_event_ = 0;
    loop_ = loop < 0 ? movement->loop : loop > 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    start_pending_ = true;
    return true;
}

bool ArmatureAnimation::gotoAndPlay(int frame) { return jumpTo(frame, false, "gotoAndPlay"); }

bool ArmatureAnimation::gotoAndPause(int frame) { return jumpTo(frame, true, "gotoAndPause"); }

bool ArmatureAnimation::jumpTo(int frame, bool paused, const char *operation) {
    if (!movement_) {
        Log::error(kTag, "%s(%d): no movement is current", operation, frame);
        return false;
    }
    const int last = movement_->frames - 1;
    if (frame < 0 || frame > last) {
        Log::error(kTag, "%s(%d): movement %s has frames 0 to %d", operation, frame, movement_id_.c_str(), last);
        frame = std::max(0, std::min(frame, last));
    }
    ++generation_;
    position_ = frame;
    current_frame_ = frame;
    const auto &events = movement_->events;
    next_event_ = static_cast<size_t>(
        std::lower_bound(events.begin(), events.end(), frame,
                         [](const ArmatureFrameEventData &event, int f) { return event.frame < f; }) -
        events.begin());
    playing_ = true;
    complete_ = false;
    paused_ = paused;
    return true;
}

void ArmatureAnimation::pause() {
    if (movement_) paused_ = true;
}

void ArmatureAnimation::resume() { paused_ = false; }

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
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::error(kTag, "speed scale %g refused: it must be 0 or more", static_cast<double>(scale));
        return;
    }
    speed_scale_ = scale;
}

int ArmatureAnimation::getRawDuration() const { return movement_ ? movement_->frames : 0; }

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
    release();
    armature->release();
}

void ArmatureAnimation::step(float dt) {
    const unsigned int generation = generation_;
    if (start_pending_) {
        start_pending_ = false;
        if (!fireMovementEvent(MovementEventType::START, generation)) return;
    }
    if (dt > 0.0f) position_ += static_cast<double>(dt) * data_->fps * speed_scale_;
    const int frames = movement_->frames;
    // A stall of minutes must not turn into millions of loop reports; loops past these are skipped.
    const double kMaxLoopsPerStep = 1000.0;
    if (loop_ && position_ > frames * kMaxLoopsPerStep) {
        position_ = std::fmod(position_, static_cast<double>(frames)) + frames * (kMaxLoopsPerStep - 1.0);
    }
    while (true) {
        if (position_ + kFrameEpsilon < frames) {
            current_frame_ = static_cast<int>(std::floor(position_ + kFrameEpsilon));
            fireFrameEvents(current_frame_, generation);
            return;
        }
        // This pass has run all its frames.
        current_frame_ = frames - 1;
        if (!fireFrameEvents(frames - 1, generation)) return;
        if (!loop_) {
            position_ = frames - 1;
            playing_ = false;
            complete_ = true;
            fireMovementEvent(MovementEventType::COMPLETE, generation);
            return;
        }
        position_ = std::max(0.0, position_ - frames);
        next_event_ = 0;
        current_frame_ = std::min(static_cast<int>(std::floor(position_ + kFrameEpsilon)), frames - 1);
        if (!fireMovementEvent(MovementEventType::LOOP_COMPLETE, generation)) return;
    }
}

bool ArmatureAnimation::interrupted(unsigned int generation) const {
    // Off the running scene an armature does not advance, so the rest of the step waits too.
    return generation != generation_ || !armature_ || !armature_->isRunning() || paused_ ||
           (!playing_ && !complete_);
}

bool ArmatureAnimation::fireMovementEvent(MovementEventType type, unsigned int generation) {
    if (movement_callback_) {
        // Copies: the callback may replace itself or play another movement.
        MovementEventCallback callback = movement_callback_;
        const std::string movement_id = movement_id_;
        callback(armature_, type, movement_id);
    }
    return !interrupted(generation);
}

bool ArmatureAnimation::fireFrameEvents(int up_to_frame, unsigned int generation) {
    // The events live in data_, which this animation keeps whatever the callbacks do.
    const auto &events = movement_->events;
    while (next_event_ < events.size() && events[next_event_].frame <= up_to_frame) {
        const ArmatureFrameEventData &event = events[next_event_++];
        if (!frame_callback_) continue;
        FrameEventCallback callback = frame_callback_;
        Bone *bone = event.bone.empty() ? nullptr : armature_->getBone(event.bone);
        callback(bone, event.name, event.frame, current_frame_);
        if (interrupted(generation)) return false;
    }
    return true;
}

}  // namespace engine
