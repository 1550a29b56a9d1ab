#pragma once
// A small world for the monsters: a launch's tables on a fixture folder (the monster rows a test
// writes, every other monster a plain row without events), a running scene with the game's frame
// update on, and the pet's skeleton bound to all 78 monsters the way the room stage binds them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/Monster/GameLivelyMonster.h"
#include "Implementary/GameObject/Monster/GameMonster.h"
#include "Implementary/GameObject/Monster/MonsterCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/GlobalSchedule.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"

namespace monsters_test {

// The pet: one root bone, nothing to draw; what matters is the node the monsters share.
inline const char *kPetSkeleton = R"({ "format": "skeleton", "size": [300, 400],
  "bones": [ { "name": "root" } ], "slots": [], "skins": { "default": {} },
  "animations": { "idle": { "duration": 1.0 } } })";
inline const char *kPetAtlas = R"({ "format": "atlas", "pages": ["pet.png"], "regions": [] })";

// Where the stage puts the pet, and its scale when the monsters record it.
inline const engine::Vec2 kPetPosition(320.0f, 300.0f);
constexpr float kPetScale = 0.8f;

// Frame-event rows the hit and trigger animations use.
inline const char *kFrameEvents = R"([
  {"ID": 11, "FrameName": "hit_start"}, {"ID": 12, "FrameName": "hit_sign"}, {"ID": 13, "FrameName": "hit_end"},
  {"ID": 14, "FrameName": "trigger_start"}, {"ID": 15, "FrameName": "trigger_sign"},
  {"ID": 16, "FrameName": "trigger_end"} ])";

constexpr int kMonsterTable = 12;
constexpr int kFramesEventTable = 18;
constexpr int kAudioTable = 1;

// One monster row: its row id, SubType, Trigger rectangle and events; no animations.
inline std::string MonsterRow(int id, int sub_type, const std::string &trigger, const std::string &events,
                              const std::string &sounds = "{-1,-1,-1}") {
    return "{\"ClassID\": " + std::to_string(id) + ", \"SubType\": " + std::to_string(sub_type) +
           ", \"Name\": \"m" + std::to_string(id) + "\", \"Trigger\": \"" + trigger +
           "\", \"AniID\": \"{0,0,0,0,0}\", \"EventsParm\": \"" + events + "\", \"SoundID\": \"" + sounds +
           "\", \"RandomID\": 4}";
}

class MonsterWorld : public GameFixture {
protected:
    MonsterWorld() {
        files_.WriteGameData();
        files_.Write(FixtureFiles::TableFile(kFramesEventTable), kFrameEvents);
        files_.Write("ani/pet.json", kPetSkeleton);
        files_.Write("ani/pet.atlas", kPetAtlas);
    }

    ~MonsterWorld() override {
        // The room stage's close: the monsters let go of the pet before it goes.
        MonsterCollection *monsters = RuntimeInfo::SharedMonsterCollection();
        monsters->SetCurGameMonster(nullptr);
        monsters->MonstersClear();
    }

    // Rows by row id; every other id of 1 to 78 gets a plain row (SubType 0, no events).
    void WriteMonsters(const std::map<int, std::string> &rows) const {
        std::string text = "[";
        for (int id = 1; id <= kGameMonsterCount; ++id) {
            auto row = rows.find(id);
            text += (id > 1 ? ",\n" : "\n") +
                    (row != rows.end() ? row->second : MonsterRow(id, 0, "{0,0,0,0}", "[]"));
        }
        files_.Write(FixtureFiles::TableFile(kMonsterTable), text + "\n]");
    }

    // The launch's tables, saved state and world objects; what the launch logged is dropped unless
    // the test is about it (the fixture's tables have no props, for one).
    void Launch(bool clear_log = true) const {
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
        ASSERT_TRUE(UserInfo::SharedUserInfo()->Initialize());
        if (clear_log) engine::Log::clear();
    }

    // The play screen's room stage: the pet on a running scene and every monster bound to it, then
    // readied and activated as the pet's arrival does, with a few frames for the machines to enter.
    void BuildStage(bool clear_log = true) {
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        harness_.step();
        GlobalSchedule::Start(0.0f, 0.0f);
        pet_ = engine::SkeletonAnimation::createWithFile("ani/pet.json", "ani/pet.atlas");
        ASSERT_NE(pet_, nullptr);
        pet_->setPosition(kPetPosition);
        pet_->setScale(kPetScale);
        scene_->addChild(pet_);
        Bind();
        Arrive();
        if (clear_log) engine::Log::clear();
    }

    // Every monster bound to the pet, as the room stage does when it is built.
    void Bind() {
        for (int type = 0; type < kGameMonsterCount; ++type) {
            const EGameMonsterType monster_type = static_cast<EGameMonsterType>(type);
            if (GameMonster *monster = Monster(type)) monster->InitMonster(monster_type, pet_, true);
        }
    }

    // The room stage closed and built again: new machines, and the pet arrives.
    void Rebuild() {
        RuntimeInfo::SharedMonsterCollection()->MonstersClear();
        Bind();
        Arrive();
    }

    // The pet's arrival: every monster readied, then activated, and a frame for the machines.
    void Arrive() {
        RuntimeInfo::SharedMonsterCollection()->MonstersGoReady();
        RuntimeInfo::SharedMonsterCollection()->MonstersGoActive();
        harness_.step(2);
    }

    static GameMonster *Monster(int type) {
        return RuntimeInfo::SharedMonsterCollection()->game_monster(static_cast<EGameMonsterType>(type));
    }
    static GameLivelyMonster *Lively(int type) {
        GameMonster *monster = Monster(type);
        return monster ? monster->cast_lively_monster() : nullptr;
    }
    static int State(GameMonster *monster) {
        return monster && monster->fsm() ? monster->fsm()->current_state_id() : -1;
    }

    void Step(int frames = 1) { harness_.step(frames); }

    engine::Scene *scene_ = nullptr;
    engine::SkeletonAnimation *pet_ = nullptr;
};

}  // namespace monsters_test
