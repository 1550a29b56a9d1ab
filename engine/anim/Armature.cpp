/*
 * Builds a node tree of bones and their displays from registered armature data, then drives its
 * animation while the node is in a scene. A display can itself be an armature, so init recurses
 * through makeDisplay and create. File-level state shared by those nested calls bounds the depth
 * and the total number of parts. Bones are created in one pass and linked to their parents in a
 * second.
 */
#include "engine/anim/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/Bone.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

const char *kTag = "anim";
// Names of the armatures being built, innermost last, so data nesting an armature in itself stops.
std::vector<std::string> g_building;
// With eight names on the stack, a ninth level is refused. The stack and the counters below are
// plain globals without a lock, so armatures must be built on one thread at a time.
const size_t kMaxNesting = 8;
// Bones and displays one outermost armature builds, nested ones included: eight levels of a dozen
// nested displays each would otherwise build hundreds of millions of nodes.
const size_t kMaxParts = 10000;
size_t g_parts_built = 0;
bool g_parts_exhausted = false;

std::string folderOf(const std::string &path) {
    size_t slash = path.find_last_of('/');
    // Keeps the slash so a file name can be appended directly: "a/b.json" gives "a/", and a bare
    // "b.json" gives an empty string.
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Stands in for an image we do not have, at the size the data declares, so hit tests still work.
Sprite *placeholderSprite(const Size &size) {
    // Caps each side before the conversion to int, which a huge declared size could overflow.
    const float limit = 65536.0f;
    Texture2D *texture = new Texture2D();
    texture->initAsPlaceholder(static_cast<int>(std::lround(std::min(size.width, limit))),
                               static_cast<int>(std::lround(std::min(size.height, limit))));
    Sprite *sprite = Sprite::createWithTexture(texture);
    texture->release();
    return sprite;
}

}  // namespace

Armature *Armature::create(const std::string &name) {
    Armature *armature = new Armature();
    if (!armature->init(name)) {
        // Runs the destructor, which also frees the bones a half-finished init had already
        // collected.
        armature->release();
        return nullptr;
    }
    armature->autorelease();
    return armature;
}

Armature::~Armature() {
    if (animation_) {
        // Cleared first because someone else may still hold the animation after this reference is
        // dropped, and it must not reach a destroyed armature.
        animation_->armature_ = nullptr;
        safeRelease(animation_);
    }
    for (Bone *bone : bones_) bone->release();
}

bool Armature::init(const std::string &name) {
    std::shared_ptr<const ArmatureData> data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data) {
        Log::error(kTag, "no armature named %s: its file is not registered", name.c_str());
        return false;
    }
    // Searching the whole stack also catches indirect loops: when A shows B and B shows A, the
    // second A is refused and B gets an empty slot there.
    if (std::find(g_building.begin(), g_building.end(), name) != g_building.end() ||
        g_building.size() >= kMaxNesting) {
        Log::error(kTag, "armature %s is nested inside itself", name.c_str());
        return false;
    }
    // Only the outermost call resets the counters; nested calls add to the same total.
    const bool outermost = g_building.empty();
    if (outermost) {
        g_parts_built = 0;
        g_parts_exhausted = false;
    }
    if (g_parts_exhausted) return false;
    if (!Node::init()) return false;
    armature_name_ = name;
    // Must be set before the bones are built, since makeDisplay reads the data's file path. The
    // shared pointer also keeps the data alive as long as this armature.
    data_ = data;
    setContentSize(data->size);
    setAnchorPoint(data->anchor);
    animation_ = new ArmatureAnimation(this);

    g_building.push_back(name);
    for (const ArmatureBoneData &bone_data : data->bones) {
        // Counted before anything is built, so the bone that crosses the limit is not created. A
        // bone with 3 displays adds 4, and a nested armature among them adds its own bones on top.
        g_parts_built += 1 + bone_data.displays.size();
        if (g_parts_built > kMaxParts) g_parts_exhausted = true;
        if (g_parts_exhausted) break;
        Bone *bone = Bone::create(bone_data.name);
        bone->retain();
        bone->setPosition(bone_data.position);
        bone->setRotation(bone_data.rotation);
        bone->setScale(bone_data.scale.x, bone_data.scale.y);
        for (size_t i = 0; i < bone_data.displays.size(); ++i) {
            Node *display = makeDisplay(bone_data.displays[i]);
            if (display) {
                bone->addDisplay(display, static_cast<int>(i));
            } else {
                // Fills the slot anyway, so display indices keep matching the positions in the
                // data.
                bone->addEmptyDisplay(static_cast<int>(i));
            }
        }
        if (bone->getDisplayCount() > 0) bone->changeDisplayWithIndex(0, true);
        bones_.push_back(bone);
        bone_dic_[bone_data.name] = bone;
    }
    // Reached after an early break too, so the stack stays balanced for the next build.
    g_building.pop_back();
    // The flag stays set while the nested calls unwind, so each enclosing init fails as well and
    // only the outermost logs it.
    if (g_parts_exhausted) {
        if (outermost) {
            Log::error(kTag, "armature %s would build more than %zu bones and displays", name.c_str(),
                       kMaxParts);
        }
        return false;
    }
    // The data names only bones of this armature and never loops (the loader checks both).
    for (size_t i = 0; i < bones_.size(); ++i) {
        const std::string &parent = data->bones[i].parent;
        // Needs every bone in the dictionary already, because a parent may come later in the data
        // than its child.
        if (!parent.empty()) bones_[i]->setParentBone(getBone(parent));
        addChild(bones_[i], data->bones[i].z);
    }
    return true;
}

Node *Armature::makeDisplay(const ArmatureDisplayData &display) {
    switch (display.kind) {
    case ArmatureDisplayData::Kind::NONE:
        return nullptr;
    case ArmatureDisplayData::Kind::ARMATURE:
        // A missing nested armature is logged by create and leaves an empty slot.
        return Armature::create(display.armature);
    case ArmatureDisplayData::Kind::IMAGE:
        break;
    }
    Sprite *sprite = nullptr;
    if (display.from_sprite_frame) {
        if (SpriteFrame *frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(display.texture)) {
            sprite = Sprite::createWithSpriteFrame(frame);
        }
    } else {
        // As written from the resource root, else next to the armature file.
        FileUtils *files = FileUtils::getInstance();
        std::string path = display.texture;
        // For texture "x.png" in an armature from "a/b.json", this tries "x.png" and then
        // "a/x.png".
        if (!files->isFileExist(path)) path = folderOf(data_->file) + display.texture;
        if (files->isFileExist(path)) sprite = Sprite::create(path);
    }
    if (!sprite) {
        Log::write(LogLevel::Warn, kTag, "armature %s: image %s not found, showing a placeholder",
                   armature_name_.c_str(), display.texture.c_str());
        sprite = placeholderSprite(display.size);
    }
    return sprite;
}

Bone *Armature::getBone(const std::string &name) const {
    auto found = bone_dic_.find(name);
    return found == bone_dic_.end() ? nullptr : found->second;
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void Armature::update(float dt) {
    if (animation_) animation_->update(dt);
}

}  // namespace engine
