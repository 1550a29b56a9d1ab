/*
 * Plays keyframed animation on a node tree, one whole frame at a time. Running the action binds
 * each track to a node; step turns elapsed seconds into frames, and enterFrame applies a frame's
 * values before it fires callbacks. Those callbacks may restart, re-aim or drop the timeline, so
 * generation_ tells the code beneath them that its frame is stale, and retain/release pairs keep
 * the object alive meanwhile. The keyframe data is shared and only read here.
 */
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionEase.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"

namespace engine {
namespace ui {

namespace {

const char *const kTag = "Timeline";

// Clamps before rounding, so 300 gives 255, -4 gives 0 and 127.5 gives 128. NaN is caught first
// because rounding it has no defined result.
uint8_t toOpacity(float value) {
    if (std::isnan(value)) return 0;
    return static_cast<uint8_t>(std::lround(std::min(255.0f, std::max(0.0f, value))));
}

// Picks the loader by the node's runtime type; a node that is none of the three kinds is left
// unchanged.
void showTexture(Node *node, const TimelineData::Keyframe &key) {
    if (auto *image = dynamic_cast<ImageView *>(node)) {
        image->loadTexture(key.texture, key.texture_type);
    } else if (auto *button = dynamic_cast<Button *>(node)) {
        button->loadTextureNormal(key.texture, key.texture_type);
    } else if (auto *sprite = dynamic_cast<Sprite *>(node)) {
        if (key.texture_type == TextureResType::PLIST) {
            sprite->setSpriteFrame(key.texture);
        } else {
            sprite->setTexture(key.texture);
        }
    }
}

}  // namespace

Timeline::Timeline(const std::shared_ptr<const TimelineData> &data) : data_(data) {}

Timeline::~Timeline() {
    unbind();
}

Timeline *Timeline::create(const std::shared_ptr<const TimelineData> &data) {
    if (!data) return nullptr;
    Timeline *timeline = new Timeline(data);
    // With the range preset to 0..duration, resume works even when no range was ever asked for.
    timeline->end_ = data->duration;
    timeline->autorelease();
    return timeline;
}

Timeline *Timeline::clone() const {
    // The clone shares the keyframe data but starts with no bindings, callbacks or playback
    // position.
    return create(data_);
}

// ---- binding ----

void Timeline::startWithTarget(Node *target) {
    Action::startWithTarget(target);
    bind(target);
    // A frame asked for before the run found no bound nodes to change, so its values are applied
    // now. Its events are not fired again.
    if (positioned_) applyFrame(current_);
}

void Timeline::bind(Node *root) {
    unbind();
    for (const TimelineData::Track &track : data_->tracks) {
        Node *node = Helper::seekNodeByName(root, track.node);
        if (node) {
            node->retain();
        } else {
            Log::write(LogLevel::Warn, kTag, "no node '%s' for a timeline track", track.node.c_str());
        }
        // A missing node still takes a null slot, since bound_, shown_texture_ and the data's
        // tracks are read with the same index.
        bound_.push_back(node);
        shown_texture_.push_back(-1);
    }
}

void Timeline::unbind() {
    std::vector<Node *> bound;
    // The members are emptied before any release, so code run by a node's destruction finds no
    // half-released list.
    bound.swap(bound_);
    shown_texture_.clear();
    for (Node *node : bound) {
        if (node) node->release();
    }
}

// ---- playback ----

bool Timeline::isAnimationInfoExists(const std::string &name) const {
    return getAnimationInfo(name) != nullptr;
}

const TimelineData::Animation *Timeline::getAnimationInfo(const std::string &name) const {
    for (const TimelineData::Animation &animation : data_->animations) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

void Timeline::setAnimationEndCallFunc(const std::string &name, const Callback &callback) {
    if (!callback) {
        // An empty callback removes the entry, which is why enterFrame can call what it finds
        // without testing it.
        end_callbacks_.erase(name);
        return;
    }
    end_callbacks_[name] = callback;
}

bool Timeline::play(const std::string &name, bool loop) {
    const TimelineData::Animation *animation = getAnimationInfo(name);
    if (!animation) {
        Log::error(kTag, "no animation '%s' in the timeline", name.c_str());
        return false;
    }
    startRange(animation->start, animation->end, loop);
    return true;
}

void Timeline::gotoFrameAndPlay(int start_frame, bool loop) {
    // A start beyond the duration becomes a one-frame range: 120 in a 100-frame timeline plays
    // 120..120.
    startRange(start_frame, std::max(start_frame, data_->duration), loop);
}

void Timeline::gotoFrameAndPlay(int start_frame, int end_frame, bool loop) {
    startRange(start_frame, end_frame, loop);
}

void Timeline::startRange(int start_frame, int end_frame, bool loop) {
    // Clamping comes before the order check, so -5..10 plays as 0..10, while -5..-1 becomes 0..-1
    // and is refused with the current playback untouched.
    if (start_frame < 0) start_frame = 0;
    if (end_frame < start_frame) {
        Log::error(kTag, "frame range %d..%d runs backwards", start_frame, end_frame);
        return;
    }
    ++generation_;
    start_ = start_frame;
    end_ = end_frame;
    loop_ = loop;
    playing_ = true;
    positioned_ = true;
    pending_ = 0.0;
    // The start frame is entered at once, not on the next step, and its callbacks may drop the
    // last outside reference.
    retain();
    enterFrame(start_frame);
    release();
}

void Timeline::gotoFrameAndPause(int frame) {
    ++generation_;
    // start_ and end_ stay as they were, so resume continues within the earlier range.
    current_ = frame < 0 ? 0 : frame;
    playing_ = false;
    positioned_ = true;
    pending_ = 0.0;
    applyFrame(current_);
}

void Timeline::resume() {
    if (playing_) return;
    // The current frame is not entered again; the next one follows after a full interval.
    ++generation_;
    playing_ = true;
}

bool Timeline::step(float dt) {
    // Never done: a timeline stays on its node until taken off.
    if (!playing_) return false;
    const double interval = 1.0 / static_cast<double>(data_->fps);
    pending_ += static_cast<double>(dt);
    retain();
    // A long dt visits each frame it covers: at 60 fps, 0.05 s enters three. The tolerance keeps
    // rounding error from delaying a frame that is due.
    while (playing_ && pending_ >= interval - kTimeEpsilon) {
        pending_ -= interval;
        int next = current_ + 1;
        // The end frame has had its full interval by now, so a looping 0..10 range takes 11
        // intervals per round.
        if (current_ >= end_) {
            if (!loop_) {
                playing_ = false;
                break;
            }
            next = start_;
        }
        if (!enterFrame(next)) break;
    }
    // Leftover time is dropped, so a later resume does not jump ahead.
    if (!playing_) pending_ = 0.0;
    release();
    return false;
}

bool Timeline::enterFrame(int frame) {
    // Compared after each callback; a changed value means the frame, range or loop flag may no
    // longer be the ones being worked on.
    const unsigned int generation = generation_;
    current_ = frame;
    applyFrame(frame);
    for (const TimelineData::Event &event : data_->events) {
        if (event.frame != frame) continue;
        // The copy keeps the function alive if the callback replaces or clears itself.
        FrameEventCallback callback = frame_event_callback_;
        if (callback) callback(event.frame, event.text);
        if (generation != generation_) return false;
    }
    if (frame != end_) return true;
    Callback last = last_frame_callback_;
    if (last) last();
    if (generation != generation_) return false;
    for (const TimelineData::Animation &animation : data_->animations) {
        // Matching is by range, not by the name played: animations with equal ranges each get
        // their end callback, also after gotoFrameAndPlay with the same numbers.
        if (animation.start != start_ || animation.end != end_) continue;
        auto found = end_callbacks_.find(animation.name);
        if (found == end_callbacks_.end()) continue;
        Callback callback = found->second;
        callback();
        if (generation != generation_) return false;
    }
    // Cleared only after the callbacks, so isPlaying still answers true inside them.
    if (!loop_) playing_ = false;
    return true;
}

// ---- values ----

void Timeline::applyFrame(int frame) {
    for (size_t i = 0; i < bound_.size(); ++i) {
        if (bound_[i]) applyTrack(i, frame);
    }
}

void Timeline::applyTrack(size_t index, int frame) {
    const TimelineData::Track &track = data_->tracks[index];
    const std::vector<TimelineData::Keyframe> &keys = track.frames;
    // The last keyframe at or before the frame; nothing is applied before the first one.
    size_t at = keys.size();
    for (size_t k = 0; k < keys.size() && keys[k].frame <= frame; ++k) at = k;
    if (at == keys.size()) return;
    const TimelineData::Keyframe &key = keys[at];
    Node *node = bound_[index];
    if (track.property == TimelineData::Property::VISIBLE) {
        node->setVisible(key.visible);
        return;
    }
    if (track.property == TimelineData::Property::TEXTURE) {
        // The texture is loaded only when the keyframe changes, not on every frame it holds.
        if (shown_texture_[index] != static_cast<int>(at)) {
            shown_texture_[index] = static_cast<int>(at);
            showTexture(node, key);
        }
        return;
    }
    float x = key.x;
    float y = key.y;
    if (at + 1 < keys.size() && keys[at + 1].frame > key.frame) {
        const TimelineData::Keyframe &next = keys[at + 1];
        // With keys at frames 10 and 20 and x going from 0 to 100, frame 15 gives t = 0.5 and x =
        // 50. The arriving keyframe's ease then bends t.
        float t = static_cast<float>(frame - key.frame) / static_cast<float>(next.frame - key.frame);
        if (next.ease) t = next.ease->ease(t);
        x = key.x + (next.x - key.x) * t;
        y = key.y + (next.y - key.y) * t;
    }
    switch (track.property) {
        case TimelineData::Property::POSITION:
            node->setPosition(Vec2(x, y));
            break;
        case TimelineData::Property::SCALE:
            node->setScaleX(x);
            node->setScaleY(y);
            break;
        case TimelineData::Property::ROTATION:
            // Equal angles are a plain rotation; different ones must be set per axis.
            if (x == y) {
                node->setRotation(x);
            } else {
                node->setRotationSkewX(x);
                node->setRotationSkewY(y);
            }
            break;
        case TimelineData::Property::OPACITY:
            node->setOpacity(toOpacity(x));
            break;
        default:
            break;
    }
}

}  // namespace ui
}  // namespace engine
