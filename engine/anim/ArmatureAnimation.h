#pragma once
// Plays an armature's movements and reports their events.
//
// Time: a movement lasts its `frames` frames at the file's fps; each scheduler update advances the
// playback by dt x fps x speed scale frames. Frame k is reached once k frames have passed since the
// play (frame 0 at the first update). Everything is reported during the armature's update:
//  - START in the first update after play / playWithIndex (never from inside the call);
//  - a frame event once in each pass, in the update that reaches its frame, also when one big step
//    passes several frames (in frame order; the current frame given is where playback then is);
//  - LOOP_COMPLETE each time a looping movement has run all its frames (playback goes on from 0);
//  - COMPLETE when a non-looping movement has run all its frames; it then stays on its last frame.
// Callbacks may play, seek, pause or stop this animation, or drop the armature: what was left of the
// step is then not reported.
// Pose: in each update, before its frame events, the bones the movement keys take their pose at the
// playback position (frames eased on their way to the next one; a keyed display shows once its frame
// is reached); bones it does not key keep whatever they have. Over the blend-in (tween) frames the
// keyed bones move from where they were at the play towards the movement's pose; the timing is the
// same with or without them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ArmatureData.h"
#include "engine/base/Ref.h"
#include "engine/base/SharedFunction.h"
#include "engine/base/Vec2.h"

namespace engine {

class Armature;
class Bone;

enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

using MovementEventCallback =
    std::function<void(Armature *, MovementEventType, const std::string &movement_id)>;
using FrameEventCallback = std::function<void(Bone *, const std::string &event_name, int origin_frame_index,
                                              int current_frame_index)>;

class ArmatureAnimation : public Ref {
public:
    ~ArmatureAnimation() override;

    // Null once the armature is gone.
    Armature *getArmature() const { return armature_; }

    // Plays from frame 0. duration_to: blend-in frames (-1: the movement's own); loop: -1 the
    // movement's own setting, 0 once, more than 0 looping. A missing movement is logged, answers false
    // and leaves the playback as it was.
    bool play(const std::string &name, int duration_to = -1, int loop = -1);
    // By the movement's place in the file.
    bool playWithIndex(int index, int duration_to = -1, int loop = -1);
    // Jump within the current movement (frames outside it are logged and clamped to it), then play on
    // from there or hold there paused. The frame's own events come with the next update that runs.
    bool gotoAndPlay(int frame);
    bool gotoAndPause(int frame);
    void pause();
    void resume();
    // Ends the movement: nothing is current afterwards.
    void stop();

    // Negative or non-finite scales are logged and ignored.
    void setSpeedScale(float scale);
    float getSpeedScale() const { return speed_scale_; }

    // "" when nothing is current.
    const std::string &getCurrentMovementID() const { return movement_id_; }
    int getCurrentFrameIndex() const { return current_frame_; }
    // The current movement's length in frames, 0 when nothing is current.
    int getRawDuration() const;
    // A movement's length in frames; 0 (logged) when the armature has no such movement.
    int getMovementDuration(const std::string &name) const;
    int getMovementCount() const;
    bool hasMovement(const std::string &name) const;

    // Playing: a movement is current, not paused and not complete.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isComplete() const { return complete_; }
    bool isLooping() const { return loop_; }

    // An empty function clears the callback.
    // Shared callbacks: one kept by the caller is set again without a copy.
    void setMovementEventCallFunc(
        const SharedFunction<void(Armature *, MovementEventType, const std::string &)> &callback) {
        movement_callback_ = callback;
    }
    void setFrameEventCallFunc(const SharedFunction<void(Bone *, const std::string &, int, int)> &callback) {
        frame_callback_ = callback;
    }

    // Called by the armature's scheduled update.
    void update(float dt);

private:
    friend class Armature;
    explicit ArmatureAnimation(Armature *armature);

    bool begin(const ArmatureMovementData *movement, int loop, int duration_to);
    void applyPose();
    bool jumpTo(int frame, bool paused, const char *operation);
    void step(float dt);
    // Each answers false when the callback cut the step short.
    bool fireMovementEvent(MovementEventType type, unsigned int generation);
    bool fireFrameEvents(int up_to_frame, unsigned int generation);
    bool interrupted(unsigned int generation) const;

    Armature *armature_;  // weak: the armature owns this animation
    std::shared_ptr<const ArmatureData> data_;
    const ArmatureMovementData *movement_ = nullptr;
    std::string movement_id_;
    double position_ = 0.0;  // frames passed in the current pass
    int current_frame_ = 0;
    size_t next_event_ = 0;  // the first event of the pass not yet reported
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool start_pending_ = false;
    float speed_scale_ = 1.0f;
    unsigned int generation_ = 0;  // bumped by every play, seek and stop
    // The blend-in: frames it lasts (0: none, or over) and each bone's pose at the play.
    struct BonePose {
        Vec2 position;
        float rotation;
        Vec2 scale;
    };
    int blend_frames_ = 0;
    std::vector<BonePose> blend_from_;
    // Per bone timeline, the frame whose display was shown last (-1: none yet).
    std::vector<int> shown_display_frame_;
    // Shared, so holding one for its call copies nothing.
    SharedFunction<void(Armature *, MovementEventType, const std::string &)> movement_callback_;
    SharedFunction<void(Bone *, const std::string &, int, int)> frame_callback_;
};

}  // namespace engine
