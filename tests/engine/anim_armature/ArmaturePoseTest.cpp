// Bone frames: the pose a playing movement gives the bones it keys, eased, held, blended in over its
// tween frames, with keyed display changes; bones it does not key keep what the game gave them.
#include "ArmatureFixture.h"

using engine::Armature;
using engine::Bone;

namespace armature_test {
namespace {

// base turns; tip, on base, steps right and changes its display at frame 30; still is never keyed.
const char *kArmFile = R"({ "format": "armature", "fps": 60,
  "armatures": [ { "name": "arm", "size": [100, 100],
      "bones": [
        { "name": "base", "rotation": 10 },
        { "name": "tip", "parent": "base", "position": [50, 0],
          "displays": [ { "type": "none" }, { "type": "none" } ] },
        { "name": "still", "position": [5, 5] } ],
      "movements": [
        { "name": "swing", "frames": 61, "bones": {
            "base": [ { "frame": 0, "rotation": 0 }, { "frame": 60, "rotation": 90, "scale": [2, 1] } ],
            "tip": [ { "frame": 0, "tween": false }, { "frame": 30, "position": [20, 0], "display": 1 } ] } },
        { "name": "eased", "frames": 61, "bones": {
            "base": [ { "frame": 0, "rotation": 0, "ease": "in" }, { "frame": 60, "rotation": 100 } ] } },
        { "name": "hold", "frames": 30, "loop": true, "bones": { "base": [ { "frame": 0, "rotation": -70 } ] } }
      ] } ] })";

class ArmaturePoseTest : public ArmatureTest {
protected:
    Armature *addArm() {
        harness_.writeResource("ani/arm.json", kArmFile);
        if (!engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("ani/arm.json")) return nullptr;
        Armature *arm = Armature::create("arm");
        if (arm) scene_->addChild(arm);
        return arm;
    }
};

TEST_F(ArmaturePoseTest, KeyedBonesFollowTheirFramesOverTheSetUpPose) {
    Armature *arm = addArm();
    ASSERT_NE(arm, nullptr);
    Bone *base = arm->getBone("base");
    Bone *tip = arm->getBone("tip");
    arm->getAnimation()->play("swing");
    step(29);
    // Rotations add to the set-up 10 degrees; a frame that does not tween holds until the next.
    EXPECT_NEAR(base->getRotation(), 10.0f + 90.0f * 29 / 60, 1e-3);
    EXPECT_FLOAT_EQ(tip->getPositionX(), 50.0f);
    EXPECT_EQ(tip->getCurrentDisplayIndex(), 0);
    step(1);
    EXPECT_FLOAT_EQ(tip->getPositionX(), 70.0f);
    EXPECT_EQ(tip->getCurrentDisplayIndex(), 1);
    // A display the game changes afterwards is not changed back by the same frame.
    tip->changeDisplayWithIndex(0, true);
    step(30);
    EXPECT_EQ(tip->getCurrentDisplayIndex(), 0);
    EXPECT_NEAR(base->getRotation(), 100.0f, 1e-3);
    EXPECT_NEAR(base->getScaleX(), 2.0f, 1e-4);
    // The tip hangs from the turned base: straight up from the armature's anchor.
    engine::Vec2 tip_world = tip->convertToWorldSpace(engine::Vec2::ZERO);
    engine::Vec2 anchor = arm->convertToWorldSpace(arm->getAnchorPointInPoints());
    engine::Vec2 offset = tip_world - anchor;
    EXPECT_NEAR(offset.length(), 140.0f, 1e-2);  // 70 along base's x, stretched 2

    arm->getAnimation()->play("eased");
    step(30);
    // Ease "in" (power 2) at the halfway frame: a quarter of the way.
    EXPECT_NEAR(base->getRotation(), 10.0f + 25.0f, 1e-3);
}

TEST_F(ArmaturePoseTest, TweenFramesBlendFromThePoseAtThePlay) {
    Armature *arm = addArm();
    ASSERT_NE(arm, nullptr);
    Bone *base = arm->getBone("base");
    arm->getAnimation()->play("swing");
    step(60);
    ASSERT_NEAR(base->getRotation(), 100.0f, 1e-3);
    arm->getAnimation()->play("hold", 10);
    step(5);
    // Half of the ten blend frames: halfway from 100 to -60.
    EXPECT_NEAR(base->getRotation(), 20.0f, 1e-3);
    step(5);
    EXPECT_NEAR(base->getRotation(), -60.0f, 1e-3);
    // Without blend frames the pose is the movement's at once.
    arm->getAnimation()->play("swing", 0);
    step(1);
    EXPECT_NEAR(base->getRotation(), 10.0f + 1.5f, 1e-3);
}

TEST_F(ArmaturePoseTest, UnkeyedBonesKeepWhatTheGameSets) {
    Armature *arm = addArm();
    ASSERT_NE(arm, nullptr);
    Bone *still = arm->getBone("still");
    arm->getAnimation()->play("swing");
    step(2);
    still->setPosition(40, 40);
    still->setRotation(33);
    step(3);
    EXPECT_EQ(still->getPosition(), engine::Vec2(40, 40));
    EXPECT_FLOAT_EQ(still->getRotation(), 33.0f);
}

TEST_F(ArmaturePoseTest, MalformedBoneFramesRefuseTheFileWithOneError) {
    struct Case {
        const char *name;
        const char *bones;
    };
    const Case cases[] = {
        {"unknown bone", R"({ "tail": [ { "frame": 0 } ] })"},
        {"frames out of order", R"({ "base": [ { "frame": 5 }, { "frame": 5 } ] })"},
        {"frame past the movement", R"({ "base": [ { "frame": 10 } ] })"},
        {"frame missing", R"({ "base": [ { "rotation": 5 } ] })"},
        {"unknown ease", R"({ "base": [ { "frame": 0, "ease": "wobble" } ] })"},
        {"display the bone lacks", R"({ "base": [ { "frame": 0, "display": 0 } ] })"},
        {"no frames", R"({ "base": [] })"},
        {"rotation not a number", R"({ "base": [ { "frame": 0, "rotation": "x" } ] })"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(R"({ "format": "armature", "armatures": [ { "name": "bad",
            "size": [1, 1], "bones": [ { "name": "base" } ],
            "movements": [ { "name": "m", "frames": 10, "bones": )") +
                                 c.bones + " } ] } ] }";
        harness_.writeResource("ani/bad.json", file);
        engine::Log::clear();
        EXPECT_FALSE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("ani/bad.json"));
        EXPECT_EQ(errorCount(), 1u);
    }
}

}  // namespace
}  // namespace armature_test
