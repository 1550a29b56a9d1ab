/*
 * Gives the armature tests an engine they can drive step by step and a log of what the animation
 * reported. The constructor runs a scene and writes the pet file, load registers it, and addPet
 * puts an armature on the scene and hooks record to it. step and bigStep raise frame_ before they
 * run the engine, and the callbacks set by record stamp their lines in events_ with it. Tests
 * compare these lines as text, so stamp, wording and order matter.
 */
#pragma once
// A fresh engine with a running scene and one armature file registered ("ani/pet.json": the armature
// "pet" with three bones and three movements, and "star", nested in pet's hat bone), stepped at
// 1/60 s. The recorder writes every movement and frame event as "<frame> <what>" lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/Bone.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "support/LogCount.h"

namespace armature_test {

// The idle events are listed out of order, 15 before 0, hit2 names no bone, and jump has no loop
// setting, so it plays once. Tests rely on these details and on the exact frame numbers.
inline const char *kPetFile = R"({ "format": "armature", "fps": 60,
  "armatures": [
    { "name": "pet", "size": [120, 160], "anchor": [0.5, 0.5],
      "bones": [
        { "name": "body", "parent": "", "position": [0, 0], "z": 0,
          "displays": [ { "type": "image", "texture": "ani/body.png", "size": [120, 160] },
                        { "type": "image", "texture": "btn_ok.png", "textureType": "plist", "size": [8, 8] },
                        { "type": "none" } ] },
        { "name": "head", "parent": "body", "position": [0, 50], "rotation": 90, "scale": [2, 1], "z": 2,
          "displays": [ { "type": "image", "texture": "ani/head.png", "size": [40, 30] } ] },
        { "name": "hat", "parent": "head", "position": [10, 0], "z": 1,
          "displays": [ { "type": "armature", "armature": "star" } ] } ],
      "movements": [
        { "name": "idle", "frames": 30, "loop": true, "tween": 5,
          "events": [ { "frame": 15, "bone": "head", "name": "blink" },
                      { "frame": 0, "bone": "body", "name": "step" } ] },
        { "name": "hit", "frames": 24, "loop": false,
          "events": [ { "frame": 10, "bone": "body", "name": "hit1" }, { "frame": 11, "name": "hit2" } ] },
        { "name": "jump", "frames": 12 } ] },
    { "name": "star", "size": [20, 20],
      "bones": [ { "name": "core", "displays": [ { "type": "image", "texture": "ani/star.png" } ] } ],
      "movements": [ { "name": "spin", "frames": 6, "loop": true } ] } ] })";

// Indexed by the value of MovementEventType, so the order must match the enum, and a value without
// an entry here would read past the end.
inline const char *kMovementNames[] = {"START", "COMPLETE", "LOOP_COMPLETE"};

class ArmatureTest : public ::testing::Test {
protected:
    // Writes the file without registering it, so tests can also start from an empty manager. The
    // set-up step goes straight to the harness and leaves frame_ at 0; the log is cleared last, so
    // errorCount starts at 0.
    ArmatureTest() {
        harness_.writeResource("ani/pet.json", kPetFile);
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        harness_.step();
        engine::Log::clear();
    }

    bool load() { return engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("ani/pet.json"); }

    // A registered "pet" on the scene at (200, 100), its events recorded.
    engine::Armature *addPet() {
        // Returns null if the file is refused or the armature cannot be made, which is why tests
        // assert on the result first.
        if (!load()) return nullptr;
        engine::Armature *pet = engine::Armature::create("pet");
        if (!pet) return nullptr;
        pet->setPosition(200, 100);
        scene_->addChild(pet);
        record(pet);
        return pet;
    }

    // Replaces the callbacks the armature had. The lambdas hold this, so they may run only while
    // the fixture lives.
    void record(engine::Armature *armature) {
        armature->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature *, engine::MovementEventType type, const std::string &id) {
                events_.push_back(std::to_string(frame_) + " " + kMovementNames[static_cast<int>(type)] + " " + id);
            });
        armature->getAnimation()->setFrameEventCallFunc(
            [this](engine::Bone *bone, const std::string &name, int origin, int current) {
                // Gives "10 hit1@body 10/10": the step, the event, its bone, then the frame the
                // event is keyed at and the frame playback has reached. An event without a bone
                // shows "-".
                events_.push_back(std::to_string(frame_) + " " + name + "@" + (bone ? bone->getName() : "-") +
                                  " " + std::to_string(origin) + "/" + std::to_string(current));
            });
    }

    // Frames are counted from 1 after the set-up.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Raised first, so callbacks run by this step carry its number.
            ++frame_;
            harness_.step();
        }
    }
    // One frame of the given length.
    void bigStep(float seconds) {
        ++frame_;
        engine::Director::getInstance()->mainLoop(seconds);
    }


    // Declared first, so it is built before the other members and destroyed after them.
    engine::Harness harness_;
    engine::Scene *scene_ = nullptr;
    // Tests may set it back to 0 to count from a new play.
    int frame_ = 0;
    std::vector<std::string> events_;
};

}  // namespace armature_test
