#pragma once
// A fresh engine per test with a small skeleton written next to the test: a body bone turned a right
// angle and stretched, a head on it, an outfit slot with two images, two touch areas, two skins and
// three animations. Frames are counted from 1 so listeners can note when they ran.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "support/LogCount.h"

namespace skeleton_test {

// body: (10, 100), turned 90 degrees counter-clockwise, x stretched 2: its x axis points up, 2 per unit.
// head: 50 along body's x axis, so at (10, 200) in the skeleton.
inline const char *kSkeletonJson = R"({ "format": "skeleton", "size": [300, 400],
  "bones": [
    { "name": "root" },
    { "name": "body", "parent": "root", "x": 10, "y": 100, "rotation": 90, "scaleX": 2, "scaleY": 1 },
    { "name": "head", "parent": "body", "x": 50, "y": 0 } ],
  "slots": [
    { "name": "skin_maozi", "bone": "head", "attachment": "maozi_00", "color": [255, 255, 255, 255] },
    { "name": "touch_head", "bone": "head", "attachment": "touch_head" },
    { "name": "touch_body", "bone": "body", "attachment": "touch_body", "color": [255, 255, 255, 128] },
    { "name": "skin_shangyi", "bone": "body" } ],
  "skins": {
    "default": {
      "skin_maozi": {
        "maozi_00": { "type": "region", "x": 0, "y": 20, "width": 80, "height": 60, "path": "maozi_00" },
        "maozi_01": { "type": "mesh", "width": 40, "height": 30, "path": "maozi_01" } },
      "touch_head": {
        "touch_head": { "type": "boundingbox", "vertices": [-60, -50, 60, -50, 60, 60, -60, 60] } },
      "touch_body": {
        "touch_body": { "type": "boundingbox", "vertices": [-20, -20, 20, -20, 20, 20, -20, 20] } },
      "skin_shangyi": { "shangyi_00": { "path": "shangyi_00" } } },
    "skins1": {
      "skin_maozi": { "maozi_00": { "type": "region", "width": 10, "height": 10, "path": "maozi_01" } } } },
  "animations": {
    "idle": { "duration": 2.0,
      "events": [ { "time": 0.5, "name": "sound", "int": 3, "float": 1.5, "string": "a.ogg" } ],
      "attachments": [ { "time": 1.0, "slot": "skin_maozi", "attachment": "maozi_01" },
                       { "time": 1.5, "slot": "skin_shangyi", "attachment": "shangyi_00" } ] },
    "chuxian": { "duration": 1.0,
      "events": [ { "time": 0, "name": "begin" }, { "time": 1.0, "name": "last" } ] },
    "stand": { "duration": 0.5 } } })";

inline const char *kAtlasJson = R"({ "format": "atlas", "pages": ["pet.png"],
  "regions": [ { "name": "maozi_00", "page": 0, "rect": [0, 0, 80, 60] },
               { "name": "maozi_01", "page": 0, "rect": [80, 0, 40, 30] },
               { "name": "shangyi_00", "page": 0, "rect": [0, 60, 50, 50] } ] })";

class SkeletonTest : public ::testing::Test {
protected:
    SkeletonTest() {
        harness_.writeResource("pet/pet.json", kSkeletonJson);
        harness_.writeResource("pet/pet.atlas", kAtlasJson);
        writePng("pet/pet.png", 128, 128);
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        harness_.step(1);
        engine::Log::clear();
    }

    void writePng(const std::string &name, int w, int h) {
        std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4, 200);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(pixels.data(), w, h));
        harness_.writeResource(name, "");  // makes the folders
        ASSERT_TRUE(image.saveToFile(harness_.resourceDir() + "/" + name));
    }

    // A node on the cached pet data, in the running scene.
    engine::SkeletonAnimation *addPet() {
        engine::SkeletonAnimation *pet =
            engine::SkeletonDataCache::getInstance()->createAnimation("pet/pet.json", "pet/pet.atlas");
        EXPECT_NE(pet, nullptr);
        if (pet) scene_->addChild(pet);
        return pet;
    }

    int step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame_;
            harness_.step(1);
        }
        return frame_;
    }


    engine::Harness harness_;
    engine::Scene *scene_ = nullptr;
    int frame_ = 0;
};

}  // namespace skeleton_test
