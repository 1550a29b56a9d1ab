#pragma once
// One bone of an armature: a node in the armature's set-up pose with a list of displays (sprites,
// nested armatures or nothing), one of which it shows as its child. Bones hang side by side under
// their armature, drawn by z, while their transform follows the parent bone, so a bone's world
// transform (and its display's) is exact.
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Armature;
class Texture2D;

// The kind of the display a bone shows, numbered as the game's data numbers them.
enum class BoneDisplayType { SPRITE = 0, ARMATURE = 1, NONE = 3 };

class Bone : public Node {
public:
    // Autoreleased; the node name is the bone's name.
    static Bone *create(const std::string &name);
    ~Bone() override;

    // The armature the bone hangs under, or null once taken out of it.
    Armature *getArmature() const;
    Bone *getParentBone() const { return parent_bone_; }
    // Refused (logged) when it would make the bone its own ancestor.
    bool setParentBone(Bone *parent);

    // Puts the node in the display list at the index: past the end it is appended, otherwise it
    // replaces the display there (shown at once when that one was shown). An Armature is an ARMATURE
    // display, any other node a SPRITE display. A node that already has a parent is refused.
    bool addDisplay(Node *display, int index);
    // A sprite of the whole texture.
    bool addDisplay(Texture2D *texture, int index);
    // An empty slot: showing it shows nothing.
    bool addEmptyDisplay(int index);
    // The shown display follows its entry; removing the shown display shows nothing.
    bool removeDisplay(int index);
    // -1 shows nothing. An index out of range is logged and changes nothing. Headless there is
    // nothing to refresh, so force only matters for the index already shown, where it is a no-op.
    bool changeDisplayWithIndex(int index, bool force);

    int getCurrentDisplayIndex() const { return current_; }
    int getDisplayCount() const { return static_cast<int>(displays_.size()); }
    // The display node at the index (null for an empty slot or a bad index).
    Node *getDisplay(int index) const;
    // The shown display's node, or null.
    Node *getDisplayRenderNode() const;
    BoneDisplayType getDisplayType() const;

    // The parent bone's transform (or the armature's anchor) composed with this bone's own.
    AffineTransform getNodeToParentTransform() const override;

protected:
    Bone() = default;

private:
    struct Display {
        BoneDisplayType type;
        Node *node;  // retained; null for an empty slot
    };

    bool insertDisplay(const Display &display, int index);
    void show(int index);

    std::vector<Display> displays_;
    int current_ = -1;
    Bone *parent_bone_ = nullptr;  // retained
};

}  // namespace engine
