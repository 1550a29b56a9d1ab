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
#include "support/PetStage.h"

namespace monsters_test {

using pet_stage::kMonsterTable;
using pet_stage::kPetPosition;
using pet_stage::MonsterRow;
using pet_stage::SlotEvents;

// The pet's scale when the monsters record it.
constexpr float kPetScale = 0.8f;

// Frame-event rows the hit and trigger animations use.
inline const char *kFrameEvents = R"([
  {"ID": 11, "FrameName": "hit_start"}, {"ID": 12, "FrameName": "hit_sign"}, {"ID": 13, "FrameName": "hit_end"},
  {"ID": 14, "FrameName": "trigger_start"}, {"ID": 15, "FrameName": "trigger_sign"},
  {"ID": 16, "FrameName": "trigger_end"} ])";

constexpr int kFramesEventTable = 18;
constexpr int kAudioTable = 1;

class MonsterWorld : public GameFixture {
protected:
    MonsterWorld() {
        files_.WriteGameData();
        files_.Write(FixtureFiles::TableFile(kFramesEventTable), kFrameEvents);
        pet_stage::WritePet(files_);
        files_.Write(FixtureFiles::TableFile(17), pet_stage::WithSlotTexts(FixtureFiles::ReminderTextsJson()));
    }

    ~MonsterWorld() override {
        // The room stage's close: the monsters let go of the pet before it goes.
        MonsterCollection *monsters = RuntimeInfo::SharedMonsterCollection();
        monsters->SetCurGameMonster(nullptr);
        monsters->MonstersClear();
    }

    // Rows by row id; every other id of 1 to 78 gets a plain row (SubType 0, no events).
    void WriteMonsters(const std::map<int, std::string> &rows) const {
        pet_stage::WriteMonsters(files_, rows);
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
        pet_ = pet_stage::PlacePet(scene_, kPetScale);
        ASSERT_NE(pet_, nullptr);
        Bind();
        Arrive();
        if (clear_log) engine::Log::clear();
    }

    // Every monster bound to the pet, as the room stage does when it is built.
    void Bind() { pet_stage::BindMonsters(pet_); }

    // The room stage closed and built again: new machines, and the pet arrives.
    void Rebuild() {
        RuntimeInfo::SharedMonsterCollection()->MonstersClear();
        Bind();
        Arrive();
    }

    // The pet's arrival: every monster readied, then activated, and a frame for the machines.
    void Arrive() {
        pet_stage::MonstersArrive();
        harness_.step(2);
    }

    static GameMonster *Monster(int type) { return pet_stage::Monster(type); }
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
