/*
 * Keeps a list of display nodes for a bone and attaches the chosen one as a child node. The add
 * methods lead to insertDisplay, which takes a reference for the list; show then does the
 * attaching and detaching, driven by current_. A display can therefore stay in the list while it
 * is off the node tree. The parent bone is a second, separate link: it never affects the child
 * list, but getNodeToParentTransform climbs it to place the bone.
 */
#include "engine/anim/Bone.h"

#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
const char *kTag = "anim";
}

Bone *Bone::create(const std::string &name) {
    Bone *bone = new Bone();
    if (!bone->init()) {
        bone->release();
        return nullptr;
    }
    bone->setName(name);
    bone->autorelease();
    return bone;
}

Bone::~Bone() {
    // Each filled slot holds a reference of its own, shown or not, apart from the one the child
    // list has. Empty slots hold null.
    for (Display &display : displays_) safeRelease(display.node);
    safeRelease(parent_bone_);
}

Armature *Bone::getArmature() const { return dynamic_cast<Armature *>(parent_); }

bool Bone::setParentBone(Bone *parent) {
    // Climbs from the proposed parent. With C under B under A, asking A to hang from C visits C,
    // B, then A and is refused; a loop would make getNodeToParentTransform recurse without end.
    // Null skips the walk and unhooks the bone.
    for (const Bone *at = parent; at; at = at->parent_bone_) {
        if (at == this) {
            Log::error(kTag, "bone %s cannot hang from its own descendant", name_.c_str());
            return false;
        }
    }
    setRetained(parent_bone_, parent);
    return true;
}

bool Bone::addDisplay(Node *display, int index) {
    if (!display) {
        Log::error(kTag, "bone %s: no display node to add", name_.c_str());
        return false;
    }
    if (display->getParent()) {
        Log::error(kTag, "bone %s: the display to add already has a parent", name_.c_str());
        return false;
    }
    const BoneDisplayType type =
        dynamic_cast<Armature *>(display) ? BoneDisplayType::ARMATURE : BoneDisplayType::SPRITE;
    return insertDisplay(Display{type, display}, index);
}

bool Bone::addDisplay(Texture2D *texture, int index) {
    Sprite *sprite = texture ? Sprite::createWithTexture(texture) : nullptr;
    if (!sprite) {
        Log::error(kTag, "bone %s: no texture to make a display of", name_.c_str());
        return false;
    }
    return addDisplay(sprite, index);
}

bool Bone::addEmptyDisplay(int index) { return insertDisplay(Display{BoneDisplayType::NONE, nullptr}, index); }

bool Bone::insertDisplay(const Display &display, int index) {
    if (index < 0) {
        Log::error(kTag, "bone %s: display index %d is negative", name_.c_str(), index);
        return false;
    }
    // Taken before the old entry is released, so putting a hidden node back into its own slot does
    // not destroy it.
    if (display.node) display.node->retain();
    // With two displays, index 7 lands at index 2, and what is shown does not change.
    if (index >= getDisplayCount()) {
        displays_.push_back(display);
        return true;
    }
    const bool shown = index == current_;
    // The old node must come off while its slot still names it, because show finds the node to
    // detach through current_.
    if (shown) show(-1);
    Node *old = displays_[static_cast<size_t>(index)].node;
    displays_[static_cast<size_t>(index)] = display;
    if (shown) show(index);
    if (old) old->release();
    return true;
}

bool Bone::removeDisplay(int index) {
    if (index < 0 || index >= getDisplayCount()) {
        Log::error(kTag, "bone %s has no display %d to remove", name_.c_str(), index);
        return false;
    }
    int next = current_;
    if (index == current_) {
        show(-1);
        next = -1;
    } else if (index < current_) {
        // Later entries move down by one: with 3 shown, removing 1 leaves the same node shown as
        // 2. It stays attached, so current_ is set directly below without going through show.
        next = current_ - 1;
    }
    Node *old = displays_[static_cast<size_t>(index)].node;
    displays_.erase(displays_.begin() + index);
    current_ = next;
    if (old) old->release();
    return true;
}

bool Bone::changeDisplayWithIndex(int index, bool /*force*/) {
    if (index < -1 || index >= getDisplayCount()) {
        Log::error(kTag, "bone %s has no display %d", name_.c_str(), index);
        return false;
    }
    if (index != current_) show(index);
    return true;
}

void Bone::show(int index) {
    Node *shown = getDisplayRenderNode();
    // Held: taking the display off may otherwise drop its last reference mid-change.
    if (shown) {
        shown->retain();
        // The node may have been moved to another parent meanwhile; then it is left there.
        if (shown->getParent() == this) removeChild(shown, false);
        shown->release();
    }
    current_ = index;
    Node *next = getDisplayRenderNode();
    if (next && !next->getParent()) addChild(next);
}

Node *Bone::getDisplay(int index) const {
    // -1 ends up here too, so show handles "nothing shown" just like an empty slot.
    if (index < 0 || index >= getDisplayCount()) return nullptr;
    return displays_[static_cast<size_t>(index)].node;
}

Node *Bone::getDisplayRenderNode() const { return getDisplay(current_); }

BoneDisplayType Bone::getDisplayType() const {
    if (current_ < 0 || current_ >= getDisplayCount()) return BoneDisplayType::NONE;
    return displays_[static_cast<size_t>(current_)].type;
}

AffineTransform Bone::getNodeToParentTransform() const {
    const AffineTransform own = Node::getNodeToParentTransform();
    // Bones are siblings in the node tree, so the parent bone's placement has to be added here.
    // The call repeats up to the root bone, which adds the anchor: anchor (50, 50), root at (5, 0)
    // and child at (10, 0), all unrotated and unscaled, give (65, 50).
    if (parent_bone_) return parent_bone_->getNodeToParentTransform().concat(own);
    // Root bones sit at the armature's anchor, so a bone at (0, 0) is where the armature is placed.
    if (const Armature *armature = dynamic_cast<const Armature *>(parent_)) {
        const Vec2 anchor = armature->getAnchorPointInPoints();
        return AffineTransform::translation(anchor.x, anchor.y).concat(own);
    }
    return own;
}

}  // namespace engine
