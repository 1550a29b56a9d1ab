#pragma once
// A fresh game per test with a running scene and small animation data written next to the tests: the
// armature file "ani/tool.json" (armature "tool": a body bone with one image, a hand bone with two;
// movements "idle" looping 30 frames, "hit" once 24 frames), the skeleton pair "spine/pet.json" +
// "spine/pet.atlas" (a hat slot on the head, an empty top slot, a half-transparent shadow; animations
// "idle" 2 s, "stand" 1 s, "chuxian" 0.5 s), a particle file, and the animation and particle tables.
// Frames are counted from 1 after the set-up, so recorders can note when a callback ran.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Implementary/Data/Static/AniTbl.h"
#include "Implementary/Data/Static/ParticleTbl.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"

namespace animtools_test {

inline const char *kArmatureFile = R"({ "format": "armature", "fps": 60,
  "armatures": [ { "name": "tool", "size": [100, 80], "anchor": [0.5, 0.5],
    "bones": [
      { "name": "body", "displays": [ { "type": "image", "texture": "ani/body.png" } ] },
      { "name": "hand", "parent": "body", "position": [20, 0], "z": 1,
        "displays": [ { "type": "image", "texture": "ani/hand.png" }, { "type": "none" } ] } ],
    "movements": [
      { "name": "idle", "frames": 30, "loop": true,
        "events": [ { "frame": 15, "bone": "hand", "name": "blink" } ] },
      { "name": "hit", "frames": 24, "loop": false,
        "events": [ { "frame": 10, "bone": "hand", "name": "hit1" },
                    { "frame": 20, "bone": "body", "name": "hit2" } ] }
    ] } ] })";

// head at (10, 150) in the skeleton: body (10, 100) plus 50 up.
inline const char *kSkeletonFile = R"({ "format": "skeleton", "size": [200, 300],
  "bones": [ { "name": "root" },
             { "name": "body", "parent": "root", "x": 10, "y": 100 },
             { "name": "head", "parent": "body", "x": 0, "y": 50, "scaleX": 2, "scaleY": 0.5 } ],
  "slots": [ { "name": "skin_maozi", "bone": "head", "attachment": "maozi_00" },
             { "name": "skin_shangyi", "bone": "body" },
             { "name": "shadow", "bone": "root", "attachment": "shadow", "color": [255, 255, 255, 128] } ],
  "skins": { "default": {
      "skin_maozi": { "maozi_00": { "width": 40, "height": 30 },
                      "maozi_01": { "type": "mesh", "width": 20, "height": 20 } },
      "skin_shangyi": { "shangyi_00": { "width": 50, "height": 50 } },
      "shadow": { "shadow": { "width": 60, "height": 10 } } } },
  "animations": {
    "idle": { "duration": 2.0, "events": [ { "time": 0.5, "name": "sound", "int": 3 } ] },
    "stand": { "duration": 1.0 },
    "chuxian": { "duration": 0.5, "events": [ { "time": 0.25, "name": "pop" } ] } } })";

inline const char *kAtlasFile = R"({ "format": "atlas", "pages": ["pet.png"],
  "regions": [ { "name": "maozi_00", "page": 0, "rect": [0, 0, 40, 30] },
               { "name": "maozi_01", "page": 0, "rect": [40, 0, 20, 20] },
               { "name": "shangyi_00", "page": 0, "rect": [0, 30, 50, 50] },
               { "name": "shadow", "page": 0, "rect": [0, 80, 60, 10] } ] })";

// Armature rows 1 to 3, skeleton rows (type 2) 10 to 13; rows 3 and 13 name movements nobody has.
inline const char *kAniTable = R"([
  { "ID": 1, "Name": "tool idle", "Type": 1,
    "AniFilePath": "ani/tool.json", "AniFileName": "tool", "AniName": "idle" },
  { "ID": 2, "Name": "tool hit", "Type": 1,
    "AniFilePath": "ani/tool.json", "AniFileName": "tool", "AniName": "hit" },
  { "ID": 3, "Name": "tool fly", "Type": 1,
    "AniFilePath": "ani/tool.json", "AniFileName": "tool", "AniName": "fly" },
  { "ID": 10, "Name": "pet idle", "Type": 2,
    "AniFilePath": "spine/pet.json", "AniFileName": "spine/pet.atlas", "AniName": "idle" },
  { "ID": 11, "Name": "pet stand", "Type": 2,
    "AniFilePath": "spine/pet.json", "AniFileName": "spine/pet.atlas", "AniName": "stand" },
  { "ID": 12, "Name": "pet chuxian", "Type": 2,
    "AniFilePath": "spine/pet.json", "AniFileName": "spine/pet.atlas", "AniName": "chuxian" },
  { "ID": 13, "Name": "pet nope", "Type": 2,
    "AniFilePath": "spine/pet.json", "AniFileName": "spine/pet.atlas", "AniName": "nope" } ])";

inline const char *kParticleTable = R"([
  { "ID": 1, "Name": "Particle_star", "ResFilePath": "particles/star.json" },
  { "ID": 2, "Name": "Particle_gone", "ResFilePath": "particles/gone.json" } ])";

class AnimToolsTest : public GameFixture {
protected:
    AnimToolsTest() {
        files_.Write("ani/tool.json", kArmatureFile);
        files_.Write("spine/pet.json", kSkeletonFile);
        files_.Write("spine/pet.atlas", kAtlasFile);
        files_.Write("particles/star.json",
                     R"({ "format": "particle", "duration": 1.0, "maxParticles": 10, "life": 0.5 })");
        files_.Write("data/ani.json", kAniTable);
        files_.Write("data/particle.json", kParticleTable);
        WritePng("ani/body.png", 100, 80);
        WritePng("ani/hand.png", 20, 20);
        WritePng("spine/pet.png", 64, 96);
        WritePng("dress/hat.png", 32, 16);
        EXPECT_TRUE(AniTbl::SharedAniTbl()->Load("data/ani.json"));
        EXPECT_TRUE(ParticleTbl::SharedParticalTbl()->Load("data/particle.json"));
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        harness_.step();
        engine::Log::clear();
    }

    void WritePng(const std::string &path, int width, int height) {
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 255);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(pixels.data(), width, height));
        files_.Write(path, "");
        ASSERT_TRUE(image.saveToFile(files_.root() + path));
    }

    // Frames of 1/60 s; answers the number of the last one.
    int Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame_;
            harness_.step();
        }
        return frame_;
    }
    // Recorders note "<frame> <what>".
    void Note(const std::string &what) { events_.push_back(std::to_string(frame_) + " " + what); }

    engine::Scene *scene_ = nullptr;
    int frame_ = 0;
    std::vector<std::string> events_;
};

}  // namespace animtools_test
