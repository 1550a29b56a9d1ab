#pragma once
// A pet on a small skeleton: six touch areas (two of them overlapping), an animation per slot with a
// known length, a role row whose sounds are music (slot 0), two looping effects (slots 1 and 5) and
// one-shots, on the launched world of the view shells. The room stage, frame menu, contest and
// loading views have roots, so the rest check finds everything it asks for.
#include <gtest/gtest.h>

#include <string>

#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/Screen/Menu/GameSelectView.h"
#include "Implementary/Screen/Play/Game/GameCompetition.h"
#include "Implementary/Screen/ScreenManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/Node.h"
#include "support/FrameMenuLayout.h"
#include "support/WorldShellsFixture.h"

namespace roles_test {

constexpr int kAudioTable = 1;
constexpr int kAniTable = 3;
constexpr int kRoleTable = 8;
constexpr int kTextTable = 17;
constexpr int kPlayScreen = 5;

// Where the stage's "Node_role" stands; the skeleton's origin goes there.
inline const engine::Vec2 kRolePosition(320.0f, 300.0f);
// Where the stage's layout puts the need icon.
inline const engine::Vec2 kIconPosition(440.0f, 680.0f);

// Areas 0 and 1 overlap at the head; areas 2 to 5 stand apart. Box k of the list is area k's.
inline const char *kPetSkeleton = R"({ "format": "skeleton", "size": [300, 400],
  "bones": [ { "name": "root" }, { "name": "head", "parent": "root", "y": 200 } ],
  "slots": [ { "name": "area0", "bone": "head", "attachment": "area0" },
             { "name": "area1", "bone": "head", "attachment": "area1" },
             { "name": "area2", "bone": "root", "attachment": "area2" },
             { "name": "area3", "bone": "root", "attachment": "area3" },
             { "name": "area4", "bone": "root", "attachment": "area4" },
             { "name": "area5", "bone": "root", "attachment": "area5" } ],
  "skins": { "default": {
    "area0": { "area0": { "type": "boundingbox", "vertices": [-20, -20, 20, -20, 20, 20, -20, 20] } },
    "area1": { "area1": { "type": "boundingbox", "vertices": [-60, -60, 60, -60, 60, 60, -60, 60] } },
    "area2": { "area2": { "type": "boundingbox", "vertices": [-50, 0, 50, 0, 50, 100, -50, 100] } },
    "area3": { "area3": { "type": "boundingbox", "vertices": [-150, 0, -100, 0, -100, 50, -150, 50] } },
    "area4": { "area4": { "type": "boundingbox", "vertices": [100, 0, 150, 0, 150, 50, 100, 50] } },
    "area5": { "area5": { "type": "boundingbox", "vertices": [-50, -60, 50, -60, 50, -10, -50, -10] } } } },
  "animations": { "idle": { "duration": 1.0 }, "pass": { "duration": 1.0 }, "react": { "duration": 0.8 },
                  "rest": { "duration": 1.5 }, "mouse": { "duration": 2.0 },
                  "bed": { "duration": 2.0, "events": [ { "time": 0.5, "name": "sound" } ] } } })";
inline const char *kPetAtlas = R"({ "format": "atlas", "pages": ["pet.png"], "regions": [] })";

// Animation row 600 + slot: slot 3 the pass, 8 idle, 15 rest, 16 the bed, 5 the mouse, all others react.
inline std::string AniRows() {
    std::string rows = "[";
    for (int slot = 0; slot < 18; ++slot) {
        const char *name = slot == 3    ? "pass"
                           : slot == 8  ? "idle"
                           : slot == 15 ? "rest"
                           : slot == 16 ? "bed"
                           : slot == 5  ? "mouse"
                                        : "react";
        rows += std::string(slot ? ",\n" : "\n") + "{\"ID\": " + std::to_string(600 + slot) +
                ", \"Name\": \"pet\", \"Type\": 2, \"AniFilePath\": \"ani/pet.json\", \"AniFileName\": "
                "\"ani/pet.atlas\", \"AniName\": \"" +
                name + "\"}";
    }
    // The frame menu's gift rows.
    return rows + ",\n" + FrameMenuAniRows() + "]";
}

// Pet sound of slot k: "pet<k>" (row 700 + k); slot 0 is music, slots 1 and 5 loop. Row 503 the mouse.
inline std::string AudioRows() {
    std::string rows =
        "[{\"ID\": 503, \"Name\": \"mouse\", \"File\": \"mouse\", \"PlayType\": 1, \"Loop\": 1}";
    for (int slot = 0; slot < 18; ++slot) {
        const bool loops = slot == 1 || slot == 5;
        rows += ",\n{\"ID\": " + std::to_string(700 + slot) + ", \"Name\": \"pet\", \"File\": \"pet" +
                std::to_string(slot) + "\", \"PlayType\": " + (slot == 0 ? "0" : "1") +
                ", \"Loop\": " + (loops || slot == 0 ? "0" : "1") + "}";
    }
    return rows + "]";
}

inline std::string SoundFile(int slot) {
    return "sound/android/pet" + std::to_string(slot) + ".ogg";
}

inline std::string RoleRows(const std::string &events) {
    std::string audio = "{", ani = "{";
    for (int slot = 0; slot < 18; ++slot) {
        audio += (slot ? "," : "") + std::to_string(700 + slot);
        ani += (slot ? "," : "") + std::to_string(600 + slot);
    }
    audio += "}";
    ani += "}";
    std::string rows = "[";
    for (int id = 1; id <= 4; ++id) {
        rows += std::string(id > 1 ? ",\n" : "\n") + "{\"ID\": " + std::to_string(id) +
                ", \"Name\": \"pet\", \"EventsParm\": \"" + (id == 1 ? events : "[]") + "\", \"Audio\": \"" +
                audio + "\", \"AniRes\": \"" + ani + "\", \"RandomID\": 2, \"ShopItemID\": 0}";
    }
    return rows + "]";
}

inline std::string AreaTexts() {
    std::string rows;
    for (int area = 0; area < 6; ++area) {
        rows += std::string(area ? ",\n" : "") + "{\"ID\": " + std::to_string(601 + area) +
                ", \"Text\": \"area" + std::to_string(area) +
                "\", \"Attachment\": \"\", \"Text_cn\": \"area\"}";
    }
    return rows;
}

class RoleWorld : public WorldShellsFixture {
protected:
    RoleWorld() {
        files_.Write("ani/pet.json", kPetSkeleton);
        files_.Write("ani/pet.atlas", kPetAtlas);
        files_.Write(FixtureFiles::TableFile(kAniTable), AniRows());
        files_.Write(FixtureFiles::TableFile(kAudioTable), AudioRows());
        files_.Write(FixtureFiles::TableFile(kTextTable), TextRows(AreaTexts()));
        WriteRoles("[]");
    }
    ~RoleWorld() override {
        ScreenManager::SharedSceneManager()->set_running_screen_id(0);
    }

    void WriteRoles(const std::string &events) {
        files_.Write(FixtureFiles::TableFile(kRoleTable), RoleRows(events));
    }

    // Launched on the play screen with the room stage, frame menu, contest and loading views live;
    // the stage built binds pet 0 under its "Node_role".
    void LaunchStage() {
        Launch();
        ScreenManager::SharedSceneManager()->set_running_screen_id(kPlayScreen);
        contest_ = Register<GameCompetition>(GameCompetition::kViewId);
        loading_root_ = ViewManager::SharedLayoutManager()->AddLayout(kViewLoading)->ui();
        loading_root_->setVisible(false);
        screen_->addChild(loading_root_);

        // The stage was built on its layout with pet 0 chosen.
        screen_->addChild(stage_->root());
        skeleton_ = pet_->spine_ani();
        ASSERT_NE(skeleton_, nullptr);
        harness_.step();
        engine::Log::clear();
    }

    engine::RecordingAudioBackend *sounds() { return harness_.sounds(); }
    size_t Starts(int slot) { return sounds()->countStarts(SoundFile(slot)); }
    std::string Animation() const {
        engine::SkeletonTrackEntry *entry = skeleton_ ? skeleton_->getCurrent(0) : nullptr;
        return entry ? entry->getAnimationName() : std::string();
    }
    // The world point of a point of the skeleton's own space.
    engine::Vec2 World(const engine::Vec2 &local) const { return skeleton_->convertToWorldSpace(local); }

    GameCompetition *contest_ = nullptr;
    engine::Node *loading_root_ = nullptr;
    engine::SkeletonAnimation *skeleton_ = nullptr;
};

}  // namespace roles_test
