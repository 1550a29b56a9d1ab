#pragma once
// A small world for the care tools: the launch's tables on a fixture folder (the prop, handler and
// monster rows a test writes), a running scene with the game's frame update on, the pet's skeleton
// with every monster bound to it as the room stage binds them, and the tools bound to their
// armatures the way the tool menu binds them, each under a holder with its done sign.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/Dynamic/PropInfo.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/Monster/GameMonster.h"
#include "Implementary/GameObject/Monster/MonsterCollection.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Play/Game/GameContent.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/GlobalSchedule.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "support/FrameMenuLayout.h"
#include "support/GameFixture.h"
#include "support/PetStage.h"
#include "support/ViewFiles.h"

namespace props_test {

// Three tool armatures, 60 x 60 with their origin as anchor, so a drag moves them by the finger's
// own distance. The comb has real movements; its hit passes the three hit frames at 4, 10 and 20.
inline const char *kToolArmatures = R"({ "format": "armature", "fps": 60, "armatures": [
  { "name": "ani_shuzi", "size": [60, 60], "anchor": [0, 0],
    "bones": [ { "name": "body", "position": [30, 30],
                 "displays": [ { "type": "image", "texture": "ani/comb.png", "size": [60, 60] } ] } ],
    "movements": [ { "name": "idle", "frames": 30, "loop": true }, { "name": "touch", "frames": 6 },
      { "name": "trigger", "frames": 12 },
      { "name": "hit", "frames": 24, "events": [ { "frame": 4, "name": "prop_hit_begin" },
          { "frame": 10, "name": "prop_hit" }, { "frame": 20, "name": "prop_hit_end" } ] },
      { "name": "release", "frames": 6 }, { "name": "done", "frames": 6 } ] },
  { "name": "ani_huasa", "size": [60, 60], "anchor": [0, 0],
    "bones": [ { "name": "body", "position": [30, 30],
                 "displays": [ { "type": "image", "texture": "ani/shower.png", "size": [60, 60] } ] } ],
    "movements": [ { "name": "idle", "frames": 30, "loop": true } ] },
  { "name": "ani_muyuye", "size": [60, 60], "anchor": [0, 0],
    "bones": [ { "name": "body", "position": [30, 30],
                 "displays": [ { "type": "image", "texture": "ani/wash.png", "size": [60, 60] } ] } ],
    "movements": [ { "name": "idle", "frames": 30, "loop": true } ] } ] })";

inline const char *kAniRows = R"([
  {"ID": 401, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "ani_shuzi", "AniName": "idle"},
  {"ID": 402, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "ani_shuzi", "AniName": "touch"},
  {"ID": 403, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "ani_shuzi", "AniName": "trigger"},
  {"ID": 404, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "ani_shuzi", "AniName": "hit"},
  {"ID": 405, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "ani_shuzi", "AniName": "release"},
  {"ID": 406, "Type": 1, "AniFilePath": "ani/tools.json", "AniFileName": "ani_shuzi", "AniName": "done"} ])";

inline const char *kFrameEvents = R"([
  {"ID": 5, "FrameName": "prop_hit_begin"}, {"ID": 6, "FrameName": "prop_hit"},
  {"ID": 7, "FrameName": "prop_hit_end"}, {"ID": 10, "FrameName": "prop_trigger"},
  {"ID": 11, "FrameName": "hit_start"}, {"ID": 12, "FrameName": "hit_sign"},
  {"ID": 13, "FrameName": "hit_end"} ])";

// The reminder texts every launch reads, and the bone name the tools' event 52 names.
inline const char *kTexts = R"([
  {"ID": 15, "Text": "a", "Attachment": "", "Text_cn": "a"},
  {"ID": 16, "Text": "b", "Attachment": "", "Text_cn": "b"},
  {"ID": 17, "Text": "c", "Attachment": "", "Text_cn": "c"},
  {"ID": 18, "Text": "d", "Attachment": "", "Text_cn": "d"},
  {"ID": 650, "Text": "body", "Attachment": "", "Text_cn": "body"} ])";

// Shop items 10 (coins) and 11 (video) with their economy entries, and the lock pictures.
inline const char *kShop = R"([
  {"ClassID": 10, "ObjectType": 3, "ObjectID": 1, "ObjectIndex": 0, "UnlockType": 1, "LimitType": 1,
   "EconomyID": 10, "IconTexID": 0, "costID": ""},
  {"ClassID": 11, "ObjectType": 3, "ObjectID": 2, "ObjectIndex": 0, "UnlockType": 3, "LimitType": 1,
   "EconomyID": 11, "IconTexID": 0, "costID": ""} ])";
inline const char *kEconomy = R"([
  {"ClassID": 10, "Name": "tool a", "Type": 3, "ConsumeCoin": 50, "ProduceCoin": 0, "ConsumeGem": 0,
   "ProduceGem": 0},
  {"ClassID": 11, "Name": "tool b", "Type": 3, "ConsumeCoin": 0, "ProduceCoin": 0, "ConsumeGem": 0,
   "ProduceGem": 0} ])";
inline const char *kImages = R"([
  {"ID": 703, "Res": "lock_video.png", "TextureResType": 0, "Data": "{}", "Res_cn": "v.png"},
  {"ID": 704, "Res": "lock_off.png", "TextureResType": 0, "Data": "{}", "Res_cn": "n.png"},
  {"ID": 705, "Res": "lock_coin.png", "TextureResType": 0, "Data": "{}", "Res_cn": "c.png"},
  {"ID": 707, "Res": "lock_game.png", "TextureResType": 0, "Data": "{}", "Res_cn": "g.png"} ])";

constexpr int kImageTable = 2;
constexpr int kAniTable = 3;
constexpr int kPropTable = 9;
constexpr int kHandlerTable = 10;
constexpr int kShopTable = 15;
constexpr int kTextTable = 17;
constexpr int kFramesEventTable = 18;
constexpr int kEconomyTable = 19;

using pet_stage::kMonsterTable;
using pet_stage::kPetPosition;
using pet_stage::MonsterRow;

// The usual events of a care tool: it hits what it finds, its "body" bone takes touches, and it
// takes touch begin, move and end.
inline const char *kToolEvents = "[{50}.{52,650}.{53}.{54}.{55}]";

// A prop row: id, SubType, targets, events, shop item, missions and order.
inline std::string PropRow(int id, const std::string &targets, const std::string &events, int shop, int order,
                           const std::string &missions = "{1}", int sub_type = 1) {
    return "{\"ClassID\": " + std::to_string(id) + ", \"SubType\": " + std::to_string(sub_type) +
           ", \"SubID\": " + std::to_string(id) + ", \"Targets\": \"" + targets +
           "\", \"SoundID\": \"{-1,-1,-1,-1}\", \"HandleEvents\": \"" + events +
           "\", \"ShopItemID\": " + std::to_string(shop) + ", \"MissionID\": \"" + missions +
           "\", \"Order\": " + std::to_string(order) + "}";
}

// A handler row: id, Trigger, MoveRange, animations and events.
inline std::string HandlerRow(int id, const std::string &trigger, const std::string &events,
                              const std::string &anis = "{0,0,0,0,0,0}",
                              const std::string &range = "{0,0,0,0}") {
    return "{\"ClassID\": " + std::to_string(id) + ", \"Trigger\": \"" + trigger +
           "\", \"DisplayRect\": \"{0,0,60,60}\", \"MoveRange\": \"" + range + "\", \"AniID\": \"" + anis +
           "\", \"HandleEvents\": \"" + events + "\", \"ShopItemID\": \"{}\"}";
}

class PropWorld : public GameFixture {
protected:
    PropWorld() {
        files_.WriteGameData();
        ViewFiles().Write(files_);
        files_.Write("ani/tools.json", kToolArmatures);
        {
            // The frame menu's gift rows after the tools'.
            std::string rows = kAniRows;
            files_.Write(FixtureFiles::TableFile(kAniTable),
                         rows.substr(0, rows.rfind(']')) + ",\n" + FrameMenuAniRows() + "]");
        }
        files_.Write(FixtureFiles::TableFile(kFramesEventTable), kFrameEvents);
        files_.Write(FixtureFiles::TableFile(kTextTable), pet_stage::WithSlotTexts(kTexts));
        files_.Write(FixtureFiles::TableFile(kShopTable), kShop);
        files_.Write(FixtureFiles::TableFile(kEconomyTable), kEconomy);
        files_.Write(FixtureFiles::TableFile(kImageTable), kImages);
        pet_stage::WritePet(files_);
        ScreenManager::SharedSceneManager()->touch_prop_type_ = -1000;
        ScreenManager::SharedSceneManager()->touch_prop_mark_ = 0;
    }

    ~PropWorld() override {
        // The tool menu's and the room stage's close: nothing keeps pointing at the nodes.
        RuntimeInfo::SharedPropCollection()->PropsClear();
        RuntimeInfo::SharedMonsterCollection()->MonstersClear();
    }

    // Props 1 to 16 and their handler rows: the given ones, and a plain wardrobe category for every
    // other id, so the collection has no hole.
    void WriteProps(const std::map<int, std::string> &props,
                    const std::map<int, std::string> &handlers) const {
        std::string prop_text = "[";
        for (int id = 1; id <= kPropTypeCount; ++id) {
            auto row = props.find(id);
            prop_text += (id > 1 ? ",\n" : "\n") +
                         (row != props.end() ? row->second : PropRow(id, "[]", "[]", 0, 0, "{}", 2));
        }
        files_.Write(FixtureFiles::TableFile(kPropTable), prop_text + "\n]");
        std::string handler_text = "[";
        bool first = true;
        for (const auto &row : handlers) {
            handler_text += (first ? "\n" : ",\n") + row.second;
            first = false;
        }
        files_.Write(FixtureFiles::TableFile(kHandlerTable), handler_text + "\n]");
    }

    // Monsters 1 to 78: the given ones, a plain target for every other id.
    void WriteMonsters(const std::map<int, std::string> &rows) const {
        pet_stage::WriteMonsters(files_, rows);
    }

    // The launch, the play screen's views the tools talk to, the pet with its monsters, and a
    // current pet of the given type.
    void Launch(int pet_type = 0) {
        // The window comes first: an open MoveRange takes the visible size while the tables load.
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("pet", engine::Rect(0, 0, 640, 960)));
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
        ASSERT_TRUE(UserInfo::SharedUserInfo()->Initialize());
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("ani/tools.json"));
        RoleCollection *roles = RuntimeInfo::SharedRoleCollection();
        if (pet_type >= 0) roles->cur_game_role_ = roles->game_roles()[static_cast<size_t>(pet_type)];
        ViewManager *views = ViewManager::SharedLayoutManager();
        views->AddLayout(kViewGameMenu);
        views->AddLayout(kViewGameContent);
        frame_ = views->AddLayout(kViewFrameMenu)->logic_cast<FrameMenuView>();
        // A game screen: the views' delayed calls run on it.
        scene_ = GameScreen::Create(5);
        engine::Director::getInstance()->runWithScene(scene_);
        // The frame menu on the screen, so its flights and fades play.
        if (frame_) scene_->addChild(frame_->root(), ViewManager::ViewZOrder(kViewFrameMenu));
        harness_.step();
        GlobalSchedule::Start(0.0f, 0.0f);
        pet_ = pet_stage::PlacePet(scene_);
        ASSERT_NE(pet_, nullptr);
        pet_stage::BindMonsters(pet_);
        pet_stage::MonstersArrive();
        harness_.step(2);
    }

    // The tool menu's binding of a care tool: its armature at the position (its lower-left corner),
    // under a holder that also carries the done sign, with lock badge, completion node and panel.
    GameLivelyProp *BindTool(EGamePropType type, const std::string &armature_name,
                             const engine::Vec2 &position, bool lock_visible = false) {
        GameLivelyProp *tool = pet_stage::BindTool(scene_, type, armature_name, position, lock_visible);
        EXPECT_NE(tool, nullptr);
        return tool;
    }

    // The care tools readied and activated as the tool menu does, with frames for their machines.
    void ActivateTools() {
        RuntimeInfo::SharedPropCollection()->PropsGoReady(kPropSubTypeLively);
        RuntimeInfo::SharedPropCollection()->PropsGoActive(kPropSubTypeLively);
        harness_.step(2);
    }

    static void Unlock(int economy_id) {
        UserInfo::SharedUserInfo()->GetEconomyList()->EconomyForceUnlock(
            static_cast<EGameEconomyId>(economy_id), false);
    }
    static GameMonster *Monster(int type) { return pet_stage::Monster(type); }
    static GameLivelyProp *Tool(EGamePropType type) {
        return RuntimeInfo::SharedPropCollection()->game_prop_cast<GameLivelyProp>(type);
    }
    static int State(GamePositiveObject *prop) {
        return prop && prop->fsm() ? prop->fsm()->current_state_id() : -1;
    }
    static int State(GameNegativeObject *monster) {
        return monster && monster->fsm() ? monster->fsm()->current_state_id() : -1;
    }
    // Where the finger grabs a tool: the middle of its "body" bone.
    static engine::Vec2 Grip(GameProp *prop) {
        return prop->node()->convertToWorldSpace(engine::Vec2(30.0f, 30.0f));
    }
    // The finger's point that brings the tool's Trigger rectangle onto the middle of the area.
    static engine::Vec2 Over(GameProp *prop, const engine::Rect &area) {
        const engine::Rect own = prop->GetObjAreaInWorld();
        const engine::Vec2 grip = Grip(prop);
        return grip + engine::Vec2(area.getMidX() - own.getMidX(), area.getMidY() - own.getMidY());
    }

    engine::Scene *scene_ = nullptr;
    engine::SkeletonAnimation *pet_ = nullptr;
    FrameMenuView *frame_ = nullptr;
};

}  // namespace props_test
