#pragma once
// The pet on the room stage for the monster and care-tool tests: the monster table a test writes
// (every other monster a plain row without events), the pet's skeleton, and every monster bound to
// it, readied and activated the way the room stage does it.
#include <map>
#include <string>

#include "Implementary/GameObject/Monster/GameMonster.h"
#include "Implementary/GameObject/Monster/MonsterCollection.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "engine/anim/Armature.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "support/FixtureFiles.h"

namespace pet_stage {

constexpr int kMonsterTable = 12;

// Where the stage puts the pet: every monster's area hangs from its anchor.
inline const engine::Vec2 kPetPosition(320.0f, 300.0f);

// The pet: a root bone and a head bone, with the foam and hat slots empty; what matters is the node
// the monsters share.
inline const char *kPetSkeleton = R"({ "format": "skeleton", "size": [300, 400],
  "bones": [ { "name": "root" }, { "name": "head", "parent": "root", "x": 10, "y": 150 } ],
  "slots": [ { "name": "ruye", "bone": "root" }, { "name": "skin_maozi", "bone": "head" } ],
  "skins": { "default": {
    "ruye": { "ruye_t": { "type": "region", "width": 40, "height": 40, "path": "ruye_t" } },
    "skin_maozi": { "maozi_00": { "type": "region", "width": 20, "height": 20, "path": "maozi_00" } } } },
  "animations": { "idle": { "duration": 1.0 } } })";

// Texts naming the slots and attachments above (ids 900 to 904), to go into the text table.
inline const char *kPetSlotTexts = R"(
  {"ID": 900, "Text": "ruye", "Attachment": "", "Text_cn": ""},
  {"ID": 901, "Text": "ruye_t", "Attachment": "", "Text_cn": ""},
  {"ID": 902, "Text": "skin_maozi", "Attachment": "", "Text_cn": ""},
  {"ID": 903, "Text": "dress/maozi_01", "Attachment": "maozi_00", "Text_cn": ""},
  {"ID": 904, "Text": "maozi_00", "Attachment": "", "Text_cn": ""})";
inline const char *kPetAtlas = R"({ "format": "atlas", "pages": ["pet.png"], "regions": [
  { "name": "ruye_t", "page": 0, "rect": [0, 0, 40, 40] }, { "name": "maozi_00", "page": 0, "rect": [0, 0, 20, 20] } ] })";

// One monster row: its row id, SubType, Trigger rectangle and events; no animations.
inline std::string MonsterRow(int id, int sub_type, const std::string &trigger, const std::string &events,
                              const std::string &sounds = "{-1,-1,-1}") {
    return "{\"ClassID\": " + std::to_string(id) + ", \"SubType\": " + std::to_string(sub_type) +
           ", \"Name\": \"m" + std::to_string(id) + "\", \"Trigger\": \"" + trigger +
           "\", \"AniID\": \"{0,0,0,0,0}\", \"EventsParm\": \"" + events + "\", \"SoundID\": \"" + sounds +
           "\", \"RandomID\": 4}";
}

// The pet's skeleton at "ani/pet.json" and "ani/pet.atlas".
inline void WritePet(const FixtureFiles &files) {
    files.Write("ani/pet.json", kPetSkeleton);
    files.Write("ani/pet.atlas", kPetAtlas);
}

// A text table with the slot texts added.
inline std::string WithSlotTexts(const std::string &texts) {
    return texts.substr(0, texts.rfind(']')) + "," + kPetSlotTexts + "]\n";
}

// A slot row: event 600 on the slot named by text 900 (foam) or 902 (hat), one attachment.
inline std::string SlotEvents(bool hat, const std::string &more = "") {
    return hat ? "[{600,902,1}.{601,904}.{200}.{201}" + more + "]" : "[{600,900,1}.{601,901}" + more + "]";
}

// Rows by row id; every other id of 1 to 78 gets a plain row (SubType 0, no events).
inline void WriteMonsters(const FixtureFiles &files, const std::map<int, std::string> &rows) {
    std::string text = "[";
    for (int id = 1; id <= kGameMonsterCount; ++id) {
        auto row = rows.find(id);
        text += (id > 1 ? ",\n" : "\n") +
                (row != rows.end() ? row->second : MonsterRow(id, 0, "{0,0,0,0}", "[]"));
    }
    files.Write(FixtureFiles::TableFile(kMonsterTable), text + "\n]");
}

// The pet's skeleton on the scene at the stage's place and scale; null when it cannot be made.
inline engine::SkeletonAnimation *PlacePet(engine::Node *scene, float scale = 1.0f) {
    engine::SkeletonAnimation *pet =
        engine::SkeletonAnimation::createWithFile("ani/pet.json", "ani/pet.atlas");
    if (!pet) return nullptr;
    pet->setPosition(kPetPosition);
    pet->setScale(scale);
    scene->addChild(pet);
    return pet;
}

inline GameMonster *Monster(int type) {
    return RuntimeInfo::SharedMonsterCollection()->game_monster(static_cast<EGameMonsterType>(type));
}

// Every monster bound to the pet, as the room stage does when it is built.
inline void BindMonsters(engine::SkeletonAnimation *pet) {
    for (int type = 0; type < kGameMonsterCount; ++type) {
        if (GameMonster *monster = Monster(type)) {
            monster->InitMonster(static_cast<EGameMonsterType>(type), pet, true);
        }
    }
}

// The pet's arrival: every monster readied, then activated; the machines enter on the next frames.
inline void MonstersArrive() {
    RuntimeInfo::SharedMonsterCollection()->MonstersGoReady();
    RuntimeInfo::SharedMonsterCollection()->MonstersGoActive();
}

// The tool menu's binding of a care tool: its armature at the position, under a holder that also
// carries the done sign, with lock badge, completion node and panel. Null when the armature or the
// tool is missing.
inline GameLivelyProp *BindTool(engine::Node *scene, EGamePropType type, const std::string &armature_name,
                                const engine::Vec2 &position, bool lock_visible = false) {
    engine::Node *holder = engine::Node::create();
    scene->addChild(holder);
    engine::ui::ImageView *fulfil = engine::ui::ImageView::create();
    fulfil->setName("Image_fufil");
    holder->addChild(fulfil);
    engine::ui::ImageView *sign = engine::ui::ImageView::create();
    sign->setName("Image_right");
    fulfil->addChild(sign);
    engine::Armature *armature = engine::Armature::create(armature_name);
    if (!armature) return nullptr;
    armature->setPosition(position);
    holder->addChild(armature);
    engine::ui::ImageView *lock = engine::ui::ImageView::create();
    lock->setName("Image_lock");
    lock->setVisible(lock_visible);
    armature->addChild(lock);
    engine::ui::ImageView *mark = engine::ui::ImageView::create();
    mark->setName("Image_xx");
    armature->addChild(mark);
    engine::ui::Layout *mask = engine::ui::Layout::create();
    mask->setName("mask");
    armature->addChild(mask);
    GameLivelyProp *tool = RuntimeInfo::SharedPropCollection()->game_prop_cast<GameLivelyProp>(type);
    if (tool) tool->InitProp(type, armature, lock, mark, mask, true);
    return tool;
}

}  // namespace pet_stage
