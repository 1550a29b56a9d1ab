#pragma once
// An armature made from registered armature data: a node with the data's box and anchor, its bones as
// children in set-up pose, and the animation that plays its movements. Playback advances in the
// scheduler's update while the armature is in the running scene, so it stands still while the node
// is paused or off-scene. Game classes may derive from it with their own init; one that overrides
// update calls Armature::update, which advances the animation.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

class ArmatureAnimation;
class Bone;

class Armature : public Node {
public:
    // Autoreleased; null (logged) when no registered file has an armature of that name.
    static Armature *create(const std::string &name);
    ~Armature() override;

    // Builds the named armature; false (logged) when its data is missing.
    virtual bool init(const std::string &name);
    using Node::init;

    const std::string &getArmatureName() const { return armature_name_; }
    ArmatureAnimation *getAnimation() const { return animation_; }
    const std::shared_ptr<const ArmatureData> &getArmatureData() const { return data_; }

    // Null when the armature has no such bone.
    Bone *getBone(const std::string &name) const;
    // In the data's order.
    const std::vector<Bone *> &getBones() const { return bones_; }
    const std::map<std::string, Bone *> &getBoneDic() const { return bone_dic_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    Armature() = default;

private:
    Node *makeDisplay(const ArmatureDisplayData &display);

    std::string armature_name_;
    std::shared_ptr<const ArmatureData> data_;
    ArmatureAnimation *animation_ = nullptr;  // retained
    std::vector<Bone *> bones_;               // retained, besides hanging as children
    std::map<std::string, Bone *> bone_dic_;
};

}  // namespace engine
