// Bone keys: the pose a playing animation gives its keyed bones, curve by curve, blended over a mix,
// followed by the touch areas, and never written over bones or slots it does not key.
#include "SkeletonFixture.h"
#include "engine/anim/SkeletonBone.h"
#include "engine/anim/SkeletonBounds.h"
#include "engine/anim/SkeletonSlot.h"

using engine::SkeletonAnimation;
using engine::SkeletonBone;
using engine::Vec2;

namespace skeleton_test {
namespace {

// arm hangs 100 to the right of the root; leg is never keyed. Each animation keys arm with one
// curve kind over one second; "hold" keeps it turned 40 degrees.
const char *kPoseJson = R"({ "format": "skeleton",
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "x": 100 },
             { "name": "leg", "parent": "root", "y": -50 } ],
  "slots": [ { "name": "touch_arm", "bone": "arm", "attachment": "touch_arm" },
             { "name": "skin", "bone": "leg", "attachment": "a" } ],
  "skins": { "default": {
      "touch_arm": { "touch_arm": { "type": "boundingbox", "vertices": [-10, -10, 40, -10, 40, 10, -10, 10] } },
      "skin": { "a": { "path": "a" }, "b": { "path": "a" } } } },
  "animations": {
    "linear": { "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } } },
    "stepped": { "bones": { "arm": { "translate": [ { "time": 0, "x": 0, "y": 0, "curve": "stepped" },
                                                    { "time": 1, "x": 50, "y": 0 } ] } } },
    "bezier": { "bones": { "arm": { "scale": [ { "time": 0, "x": 1, "y": 1, "curve": [0.333333, 0, 0.666667, 1] },
                                               { "time": 1, "x": 3, "y": 3 } ] } } },
    "hold": { "duration": 1, "bones": { "arm": { "rotate": [ { "time": 0, "angle": 40 } ] } } } } })";

const char *kPoseAtlas = R"({ "format": "atlas", "pages": ["pet.png"],
  "regions": [ { "name": "a", "page": 0, "rect": [0, 0, 10, 10] } ] })";

class SkeletonPoseTest : public SkeletonTest {
protected:
    SkeletonPoseTest() {
        harness_.writeResource("pose/pose.json", kPoseJson);
        harness_.writeResource("pose/pose.atlas", kPoseAtlas);
        writePng("pose/pet.png", 16, 16);
    }

    SkeletonAnimation *addPose() {
        SkeletonAnimation *node = SkeletonAnimation::createWithFile("pose/pose.json", "pose/pose.atlas");
        EXPECT_NE(node, nullptr);
        if (node) scene_->addChild(node);
        return node;
    }
};

TEST_F(SkeletonPoseTest, EachCurveKindPosesTheBoneAtStartMidKeyAndEnd) {
    struct Case {
        const char *animation;
        // At 0 s, 0.25 s and the end: arm's world rotation, world x, world scale.
        float rotation[3], x[3], scale[3];
    };
    // The Bezier's control x at thirds make its time straight, so it eases as 3t^2 - 2t^3:
    // 0.15625 of the way at a quarter.
    const Case cases[] = {
        {"linear", {0, 22.5f, 90}, {100, 100, 100}, {1, 1, 1}},
        {"stepped", {0, 0, 0}, {100, 100, 150}, {1, 1, 1}},
        {"bezier", {0, 0, 0}, {100, 100, 100}, {1, 1.3125f, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.animation);
        SkeletonAnimation *node = addPose();
        SkeletonBone *arm = node->findBone("arm");
        node->setAnimation(0, c.animation, false);
        node->update(0.0f);
        const int frames[3] = {0, 15, 45};
        for (int i = 0; i < 3; ++i) {
            step(frames[i]);
            EXPECT_NEAR(arm->getWorldRotation(), c.rotation[i], 1e-3) << "at stop " << i;
            EXPECT_NEAR(arm->getWorldX(), c.x[i], 1e-3) << "at stop " << i;
            EXPECT_NEAR(arm->getWorldScaleX(), c.scale[i], 1e-4) << "at stop " << i;
        }
        // Past the end a non-looping animation holds its last pose.
        step(30);
        EXPECT_NEAR(arm->getWorldRotation(), c.rotation[2], 1e-3);
        EXPECT_NEAR(arm->getWorldX(), c.x[2], 1e-3);
        node->removeFromParent();
    }
}

TEST_F(SkeletonPoseTest, TouchAreaFollowsThePose) {
    SkeletonAnimation *node = addPose();
    engine::SkeletonBounds bounds;
    bounds.update(node);
    EXPECT_NE(bounds.containsPoint(Vec2(130, 0)), nullptr);
    EXPECT_EQ(bounds.containsPoint(Vec2(100, 30)), nullptr);
    node->setAnimation(0, "linear", false);
    step(60);
    bounds.update(node);
    // Turned a right angle about the arm's root, the box now stands above it.
    EXPECT_EQ(bounds.containsPoint(Vec2(130, 0)), nullptr);
    EXPECT_NE(bounds.containsPoint(Vec2(100, 30)), nullptr);
}

TEST_F(SkeletonPoseTest, MixBlendsFromTheOldPoseOverTheMixTime) {
    SkeletonAnimation *node = addPose();
    SkeletonBone *arm = node->findBone("arm");
    ASSERT_TRUE(node->setMix("linear", "hold", 0.5f));
    node->setAnimation(0, "linear", false);
    step(60);
    EXPECT_NEAR(arm->rotation, 90.0f, 1e-3);
    node->setAnimation(0, "hold", true);
    step(15);
    // Halfway through the mix: halfway between 90 and 40.
    EXPECT_NEAR(arm->rotation, 65.0f, 1e-3);
    step(15);
    EXPECT_NEAR(arm->rotation, 40.0f, 1e-3);
    EXPECT_EQ(node->getCurrent(0)->getMixingFrom(), nullptr);
}

TEST_F(SkeletonPoseTest, WhatTheGameSetsOnUnkeyedBonesAndSlotsStays) {
    SkeletonAnimation *node = addPose();
    node->setAnimation(0, "linear", true);
    step(10);
    SkeletonBone *leg = node->findBone("leg");
    leg->x = 33.0f;
    leg->rotation = 12.0f;
    node->findBone("arm")->rotation = -5.0f;
    engine::SkeletonSlot *skin = node->findSlot("skin");
    skin->color.a = 0.25f;
    ASSERT_TRUE(node->setAttachment("skin", "b"));
    step(1);
    EXPECT_FLOAT_EQ(leg->x, 33.0f);
    EXPECT_FLOAT_EQ(leg->rotation, 12.0f);
    EXPECT_FLOAT_EQ(skin->color.a, 0.25f);
    EXPECT_EQ(skin->getAttachmentName(), "b");
    // The keyed bone is the animation's again.
    EXPECT_NEAR(node->findBone("arm")->rotation, 90.0f * 11 / 60, 1e-3);
}

TEST_F(SkeletonPoseTest, MalformedBoneKeysRefuseTheFileWithOneError) {
    struct Case {
        const char *name;
        const char *animation;
    };
    const Case cases[] = {
        {"unknown bone", R"({ "bones": { "tail": { "rotate": [ { "time": 0, "angle": 1 } ] } } })"},
        {"unknown kind", R"({ "bones": { "arm": { "shear": [ { "time": 0, "x": 1 } ] } } })"},
        {"keys out of order", R"({ "bones": { "arm": { "rotate": [ { "time": 1 }, { "time": 0.5 } ] } } })"},
        {"no keys", R"({ "bones": { "arm": { "rotate": [] } } })"},
        {"bad curve", R"({ "bones": { "arm": { "rotate": [ { "time": 0, "curve": [2, 0, 0, 1] } ] } } })"},
        {"unknown curve name",
         R"({ "bones": { "arm": { "rotate": [ { "time": 0, "curve": "smooth" } ] } } })"},
        {"angle not a number", R"({ "bones": { "arm": { "rotate": [ { "time": 0, "angle": "9" } ] } } })"},
        {"key after the end", R"({ "duration": 0.5, "bones": { "arm": { "rotate": [ { "time": 1 } ] } } })"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string json = std::string(R"({ "format": "skeleton", "bones": [ { "name": "root" },
            { "name": "arm", "parent": "root" } ], "animations": { "a": )") +
                           c.animation + " } }";
        harness_.writeResource("pose/bad.json", json);
        engine::Log::clear();
        EXPECT_EQ(SkeletonAnimation::createWithFile("pose/bad.json", "pose/pose.atlas"), nullptr);
        EXPECT_EQ(errorCount(), 1u);
    }
}

}  // namespace
}  // namespace skeleton_test
