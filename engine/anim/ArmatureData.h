#pragma once
// What an armature file says about one armature: its box, its bones in set-up pose with their display
// lists, and its movements with their frame events. Read once by the data manager and shared, never
// changed afterwards, by every armature made from it.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class ActionEase;

struct ArmatureDisplayData {
    enum class Kind { IMAGE, ARMATURE, NONE };
    Kind kind = Kind::NONE;
    // IMAGE: a texture path, or a sprite-frame name when from_sprite_frame is set.
    std::string texture;
    bool from_sprite_frame = false;
    // The size a placeholder takes when the image is not there.
    Size size;
    // ARMATURE: the nested armature's name.
    std::string armature;
};

struct ArmatureBoneData {
    std::string name;
    std::string parent;  // "" for a bone hanging from the armature itself
    Vec2 position;
    float rotation = 0.0f;  // degrees, clockwise like a node's
    Vec2 scale = Vec2(1.0f, 1.0f);
    int z = 0;
    std::vector<ArmatureDisplayData> displays;
};

struct ArmatureFrameEventData {
    int frame = 0;
    std::string bone;  // "" when the event names no bone
    std::string name;
};

// A bone's pose at a frame of a movement, over its set-up pose.
struct ArmatureBoneFrameData {
    static constexpr int kKeepDisplay = -2;
    int frame = 0;
    Vec2 position;                     // added to the set-up position
    float rotation = 0.0f;             // added to the set-up rotation
    Vec2 scale = Vec2(1.0f, 1.0f);     // multiplies the set-up scale
    int display = kKeepDisplay;        // shown from this frame on (-1: nothing)
    bool tween = true;                 // false holds the pose until the next frame
    std::shared_ptr<ActionEase> ease;  // shapes the way to the next frame; null is straight
};

struct ArmatureBoneTimelineData {
    size_t bone = 0;                            // index into the armature's bones
    std::vector<ArmatureBoneFrameData> frames;  // at least one, by frame
};

struct ArmatureMovementData {
    std::string name;
    int frames = 1;
    bool loop = false;
    int tween = 0;  // blend-in frames
    // Ordered by frame; events of one frame keep the file's order.
    std::vector<ArmatureFrameEventData> events;
    // Only the bones named here move when the movement plays.
    std::vector<ArmatureBoneTimelineData> bone_timelines;
};

struct ArmatureData {
    std::string name;
    std::string file;  // full path of the file it came from
    float fps = 60.0f;
    Size size;
    Vec2 anchor = Vec2(0.5f, 0.5f);
    std::vector<ArmatureBoneData> bones;  // file order
    std::vector<ArmatureMovementData> movements;

    const ArmatureMovementData *findMovement(const std::string &movement) const {
        for (const ArmatureMovementData &m : movements) {
            if (m.name == movement) return &m;
        }
        return nullptr;
    }
};

}  // namespace engine
