/*
 * Writes an armature file and an animation table, loads both and starts a scene, so that tests can
 * bind game objects to real nodes and drive them frame by frame. The two texts depend on each
 * other: a row's AniFileName and AniName have to name an armature and a movement in the armature
 * file, and AniId repeats the row ids. Setup writes the files before loading them and loads them
 * before an armature is created by name. A test then adds nodes to the scene, binds objects held
 * by Keep and advances time with Step.
 */
#pragma once
// A running scene with the game's frame update on (the state machines tick once per frame), one
// armature file and the animation-table rows that name its movements. Objects made through Keep are
// cleared and released at the end of the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Implementary/Data/Static/AniTbl.h"
#include "Implementary/GameObject/GameObject.h"
#include "Shared/Tools/GlobalSchedule.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "support/GameFixture.h"

namespace gameobject_test {

// "tool" is the actor's armature (100 x 80, centred), "target" the target's (60 x 60, centred).
inline const char *kArmatureFile = R"({ "format": "armature", "fps": 60,
  "armatures": [
    { "name": "tool", "size": [100, 80], "anchor": [0.5, 0.5],
      "bones": [ { "name": "body",
                   "displays": [ { "type": "image", "texture": "ani/body.png", "size": [100, 80] } ] },
                 { "name": "tip", "position": [40, 0], "z": 1,
                   "displays": [ { "type": "image", "texture": "ani/tip.png", "size": [20, 20] } ] },
                 { "name": "empty", "displays": [ { "type": "none" } ] },
                 { "name": "nested", "displays": [ { "type": "armature", "armature": "spark" } ] } ],
      "movements": [
        { "name": "idle", "frames": 10, "loop": true },
        { "name": "touch", "frames": 6 },
        { "name": "hit", "frames": 12, "events": [ { "frame": 4, "bone": "body", "name": "hit" } ] },
        { "name": "release", "frames": 6 },
        { "name": "release_loop", "frames": 6, "loop": true },
        { "name": "done", "frames": 6 },
        { "name": "long", "frames": 20 } ] },
    { "name": "target", "size": [60, 60], "anchor": [0.5, 0.5],
      "bones": [ { "name": "body",
                   "displays": [ { "type": "image", "texture": "ani/t.png", "size": [60, 60] } ] } ],
      "movements": [
        { "name": "t_hit", "frames": 12,
          "events": [ { "frame": 2, "name": "start" }, { "frame": 6, "name": "sign" },
                      { "frame": 10, "name": "end" } ] },
        { "name": "t_done", "frames": 6 } ] },
    { "name": "spark", "size": [10, 10],
      "bones": [ { "name": "core",
                   "displays": [ { "type": "image", "texture": "ani/s.png", "size": [10, 10] } ] } ],
      "movements": [ { "name": "spin", "frames": 4, "loop": true } ] } ] })";

// Ids 1 to 7 name movements of "tool", 11 and 12 those of "target". The values must equal the "ID"
// fields in kAniRows.
enum AniId {
    kAniIdle = 1,
    kAniTouch = 2,
    kAniHit = 3,
    kAniRelease = 4,
    kAniReleaseLoop = 5,
    kAniDone = 6,
    kAniLong = 7,
    kAniTargetHit = 11,
    kAniTargetDone = 12,
    // Its row is valid but names a movement that "tool" lacks, which separates a failed play from
    // an unknown id.
    kAniMissingMovement = 20,
};

// All rows point at the path the constructor writes kArmatureFile to, so the two paths have to
// change together.
inline const char *kAniRows = R"([
  { "ID": 1, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "tool", "AniName": "idle" },
  { "ID": 2, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "tool", "AniName": "touch" },
  { "ID": 3, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "tool", "AniName": "hit" },
  { "ID": 4, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "tool", "AniName": "release" },
  { "ID": 5, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "tool", "AniName": "release_loop" },
  { "ID": 6, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "tool", "AniName": "done" },
  { "ID": 7, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "tool", "AniName": "long" },
  { "ID": 11, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "target", "AniName": "t_hit" },
  { "ID": 12, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "target", "AniName": "t_done" },
  { "ID": 20, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "tool", "AniName": "nope" } ])";

class GameObjectTest : public GameFixture {
protected:
    // The checks in here are non-fatal: a failed load is recorded and the test body still runs.
    GameObjectTest() {
        files_.Write("ani/tools.json", kArmatureFile);
        files_.Write("data/ani.json", kAniRows);
        EXPECT_TRUE(AniTbl::SharedAniTbl()->Load("data/ani.json"));
        EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("ani/tools.json"));
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        // One frame runs with the scene before the game's own update is started.
        harness_.step();
        GlobalSchedule::Start(0.0f, 0.0f);
        // Done last, so that what the setup logged does not count in tests that expect an exact
        // number of log lines.
        engine::Log::clear();
    }

    // Clear comes before release, because the release may drop the last reference and destroy the
    // object. The table is emptied after the objects have let go of their nodes.
    ~GameObjectTest() override {
        for (GameObject *object : kept_) {
            object->Clear();
            object->release();
        }
        AniTbl::SharedAniTbl()->Clear();
    }

    // Held until the end of the test.
    template <typename T>
    T *Keep(T *object) {
        // The fixture takes a reference of its own, matched by one release in the destructor. An
        // object made with new already holds one, so its maker must release that after Keep, as
        // the interaction tests do.
        object->retain();
        kept_.push_back(object);
        return object;
    }

    // The name must be an armature of the loaded file; otherwise the test is marked failed and
    // null is returned. Without a parent the armature goes into the scene, and the parent node
    // then owns it.
    engine::Armature *AddArmature(const std::string &name, const engine::Vec2 &position,
                                  engine::Node *parent = nullptr) {
        engine::Armature *armature = engine::Armature::create(name);
        EXPECT_NE(armature, nullptr);
        if (!armature) return nullptr;
        armature->setPosition(position);
        (parent ? parent : scene_)->addChild(armature);
        return armature;
    }

    // An image widget of the given size, anchored at its centre.
    engine::ui::ImageView *AddImage(const engine::Size &size, const engine::Vec2 &position,
                                    engine::Node *parent = nullptr, int z_order = 0) {
        engine::ui::ImageView *image = engine::ui::ImageView::create();
        // The widget has no texture, so it must stop adapting to its content for the size set next
        // to hold.
        image->ignoreContentAdaptWithSize(false);
        image->setContentSize(size);
        image->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        image->setPosition(position);
        (parent ? parent : scene_)->addChild(image, z_order);
        return image;
    }

    // One step is one frame of 1/60 s, so 0.85 s takes 51 steps.
    void Step(int frames = 1) { harness_.step(frames); }

    engine::Scene *scene_ = nullptr;
    // One reference is held per entry, so an object kept twice is also released twice.
    std::vector<GameObject *> kept_;
};

}  // namespace gameobject_test
