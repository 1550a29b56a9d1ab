#pragma once
// A layout's timeline: named animations over frame ranges at the file's frame rate, keyframes that
// move, scale, turn, fade, show and retexture nodes of the layout, frame events and end callbacks.
// It is an action: run it on the layout's root (root->runAction(timeline)), which binds its tracks
// to the nodes of those names (shallowest match under the root), and it advances with the root's
// actions, so it stands still while the root is paused or off the stage.
//
// Playback visits every frame from the start frame to the end frame, one per 1/fps seconds; at each
// frame it applies the keyframe values, then fires that frame's events, then, at the end frame, the
// last-frame callback and the end callback of the animation that covers exactly that range. A
// looping range goes on from its start frame again; otherwise playback stops on the end frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/ui/TimelineData.h"

namespace engine {
namespace ui {

class Timeline : public Action {
public:
    using FrameEventCallback = std::function<void(int frame, const std::string &text)>;
    using Callback = std::function<void()>;

    // Autoreleased; null without data.
    static Timeline *create(const std::shared_ptr<const TimelineData> &data);
    ~Timeline() override;

    // False (logged) when the timeline has no animation of that name.
    bool play(const std::string &name, bool loop);
    // Plays from the frame to the timeline's last frame.
    void gotoFrameAndPlay(int start_frame, bool loop = true);
    void gotoFrameAndPlay(int start_frame, int end_frame, bool loop);
    // Shows the frame (values only, no events) and stops there.
    void gotoFrameAndPause(int frame);
    void pause() { playing_ = false; }
    // Goes on from the current frame within the last range asked for.
    void resume();
    bool isPlaying() const { return playing_; }
    bool isLoop() const { return loop_; }
    int getCurrentFrame() const { return current_; }
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }
    int getDuration() const { return data_->duration; }
    float getFps() const { return data_->fps; }
    bool isAnimationInfoExists(const std::string &name) const;
    // Null when there is none of that name.
    const TimelineData::Animation *getAnimationInfo(const std::string &name) const;
    const TimelineData &getData() const { return *data_; }

    void setFrameEventCallFunc(const FrameEventCallback &callback) { frame_event_callback_ = callback; }
    void clearFrameEventCallFunc() { frame_event_callback_ = nullptr; }
    void setLastFrameCallFunc(const Callback &callback) { last_frame_callback_ = callback; }
    void clearLastFrameCallFunc() { last_frame_callback_ = nullptr; }
    void setAnimationEndCallFunc(const std::string &name, const Callback &callback);

    // Action: never done by itself; stop it with the root's stopAction.
    Timeline *clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node *target) override;
    bool step(float dt) override;

private:
    explicit Timeline(const std::shared_ptr<const TimelineData> &data);
    void bind(Node *root);
    void unbind();
    void startRange(int start_frame, int end_frame, bool loop);
    // Applies, fires and, at the end frame, calls back; answers false when a callback restarted or
    // re-aimed playback, so the caller stops working on the frame it had.
    bool enterFrame(int frame);
    void applyFrame(int frame);
    void applyTrack(size_t index, int frame);

    std::shared_ptr<const TimelineData> data_;
    std::vector<Node *> bound_;       // per track, retained, null when the node is missing
    std::vector<int> shown_texture_;  // per track, the keyframe whose texture is shown, -1 none
    int start_ = 0;
    int end_ = 0;
    int current_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    bool positioned_ = false;      // a frame was asked for before the timeline was run
    double pending_ = 0.0;         // seconds towards the next frame
    unsigned int generation_ = 0;  // bumped by every play, goto and resume
    FrameEventCallback frame_event_callback_;
    Callback last_frame_callback_;
    std::map<std::string, Callback> end_callbacks_;
};

}  // namespace ui
}  // namespace engine
