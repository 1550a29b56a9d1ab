#pragma once
// What a layout file's timeline holds, as the layout reader found it: the frame rate, named
// animations (frame ranges), keyframe tracks that address nodes by name, and frame events. Shared,
// unchanged, by a timeline and its clones.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

class ActionEase;

namespace ui {

struct TimelineData {
    enum class Property { POSITION, SCALE, ROTATION, OPACITY, VISIBLE, TEXTURE };

    // One value at one frame. Position, scale and rotation use x and y (a single scale or rotation
    // is the same in both), opacity uses x; visible and texture hold until the next keyframe.
    // The ease shapes the stretch that arrives at this keyframe; null is linear.
    struct Keyframe {
        int frame = 0;
        float x = 0.0f;
        float y = 0.0f;
        bool visible = true;
        std::string texture;
        TextureResType texture_type = TextureResType::LOCAL;
        std::shared_ptr<ActionEase> ease;
    };

    struct Track {
        std::string node;
        Property property = Property::POSITION;
        std::vector<Keyframe> frames;  // by frame, ascending
    };

    struct Event {
        int frame = 0;
        std::string text;
    };

    struct Animation {
        std::string name;
        int start = 0;
        int end = 0;
    };

    float fps = 60.0f;
    int duration = 0;  // in frames
    std::vector<Animation> animations;
    std::vector<Track> tracks;
    std::vector<Event> events;  // by frame, ascending
};

}  // namespace ui
}  // namespace engine
