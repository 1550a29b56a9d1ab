/*
 * Builds a small, fully computed set of config tables, armatures and a menu layout, and launches
 * the toy room on them. The string builders derive their ids from the good's type, so a good's
 * row, its animations, sounds, shop item and economy entry refer to one another by arithmetic
 * alone. The GoodWorld constructor writes the files; a test may then overwrite a table, and
 * LaunchRoom reads the result, binds the goods and brings them to the active state. Table changes
 * therefore belong before LaunchRoom. The fixture keeps its own reference to the menu root,
 * because goods can be bound to it again after a clear, and gives it up in the destructor.
 */
#pragma once
// The toy room on small data: six 100 x 100 good armatures (anchor at their origin, a "touch" bone)
// on the tool menu's layout with their lock badges and the mouse's winding panel, bound by the tool
// menu, on the launched world of the view shells with a 640 x 960 design view. Each good's row
// names its movements; the mouse's row has no release animation.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Implementary/GameObject/Goods/GameGood.h"
#include "Implementary/GameObject/Goods/GoodCollection.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Shared/Tools/Fsm.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GLView.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "support/ToolMenuLayout.h"
#include "support/WorldShellsFixture.h"

namespace goods_test {

// Table numbers, turned into file paths by FixtureFiles::TableFile. Writing the same number again
// replaces the whole table, which is how a test varies one.
constexpr int kImageTable = 2;
constexpr int kAniTable = 3;
constexpr int kAudioTable = 1;
constexpr int kGoodTable = 13;
constexpr int kShopTable = 15;
constexpr int kTextTable = 17;
constexpr int kFramesEventTable = 18;
constexpr int kEconomyTable = 19;

// Indexed by good type. Each name serves three times: as the armature's name, as the AniFileName
// in the animation rows and as the node name in the menu layout, so the three must stay equal.
inline const char *const kNames[kGoodTypeCount] = {"ani_yinyue", "ani_qiu",        "ani_shuiqiang",
                                                   "ani_laoshu", "ani_xiaochuang", "ani_xiaoche"};
// Lower-left corners on the tool menu; the ball rests above the floor edge (240 px) plus its radius.
inline const engine::Vec2 kPlaces[kGoodTypeCount] = {{20, 100},  {200, 400}, {340, 100},
                                                     {500, 100}, {20, 600},  {340, 600}};

// Every type gets the same armature under its own name. The picture is centred on the bone at (50,
// 50), so it covers (0, 0) to (100, 100) from the node's origin. At 60 fps the six-frame movements
// last 0.1 s, and the tests' frame counts after a touch or a release rest on that.
inline std::string Armatures() {
    std::string text = R"({ "format": "armature", "fps": 60, "armatures": [)";
    for (int type = 0; type < kGoodTypeCount; ++type) {
        text += std::string(type ? "," : "") + R"({ "name": ")" + kNames[type] +
                R"(", "size": [100, 100], "anchor": [0, 0],
    "bones": [ { "name": "touch", "position": [50, 50],
                 "displays": [ { "type": "image", "texture": "ani/good.png", "size": [100, 100] } ] } ],
    "movements": [ { "name": "idle", "frames": 30, "loop": true }, { "name": "touch", "frames": 6 },
      { "name": "release", "frames": 6 }, { "name": "trigger", "frames": 30, "loop": true },
      { "name": "hit", "frames": 24, "events": [ { "frame": 4, "name": "good_start" },
          { "frame": 10, "name": "good_sign" }, { "frame": 20, "name": "good_end" } ] },
      { "name": "done", "frames": 6 } ] })";
    }
    return text + "] }";
}

// Animation 700 + 10 type + slot.
inline std::string AniRows() {
    // The position in this array is the slot number that AniList uses, so the order is part of the
    // data: slot 2 must stay the release.
    const char *movements[] = {"idle", "touch", "release", "trigger", "hit", "done"};
    std::string rows = "[";
    for (int type = 0; type < kGoodTypeCount; ++type) {
        for (int slot = 0; slot < 6; ++slot) {
            rows += std::string(type || slot ? ",\n" : "\n") +
                    "{\"ID\": " + std::to_string(700 + 10 * type + slot) +
                    ", \"Type\": 1, \"AniFilePath\": \"ani/goods.json\", \"AniFileName\": \"" + kNames[type] +
                    "\", \"AniName\": \"" + movements[slot] + "\"}";
        }
    }
    return rows + "]";
}

// For the ball this gives {710,711,712,713,714,715}; for the mouse {730,731,0,733,734,735}, where
// the 0 keeps the later slots in place.
inline std::string AniList(int type) {
    std::string list = "{";
    for (int slot = 0; slot < 6; ++slot) {
        // The mouse has no release animation.
        const int id = type == kGoodWindUpMouse && slot == 2 ? 0 : 700 + 10 * type + slot;
        list += (slot ? "," : "") + std::to_string(id);
    }
    return list + "}";
}

// Sound 800 + 10 type + slot: touch, release, trigger (looping), hit.
inline std::string SoundFile(int type, int slot) {
    return "sound/android/good" + std::to_string(type) + "_" + std::to_string(slot) + ".ogg";
}

// File holds the bare name, while SoundFile gives the full path that the recorded sounds are
// compared with; the two must be changed together. Loop 0 marks the sounds that repeat: the music
// and slot 2. The ball's hit, for instance, is id 813 with file good1_3.
inline std::string AudioRows() {
    std::string rows = R"([{"ID": 300, "Name": "game", "File": "bgm_game", "PlayType": 0, "Loop": 0})";
    for (int type = 0; type < kGoodTypeCount; ++type) {
        for (int slot = 0; slot < 4; ++slot) {
            rows += ",\n{\"ID\": " + std::to_string(800 + 10 * type + slot) +
                    ", \"Name\": \"g\", \"File\": \"good" + std::to_string(type) + "_" +
                    std::to_string(slot) + "\", \"PlayType\": 1, \"Loop\": " + (slot == 2 ? "0" : "1") + "}";
        }
    }
    return rows + "]";
}

// Shop items 20 + type, economy entries 60 + type: the ball by coins, the gun by video, the mouse by
// mini game; the others unlocked from the start (price 0, type 5).
inline std::string ShopRows() {
    std::string rows = "[";
    for (int type = 0; type < kGoodTypeCount; ++type) {
        const int unlock = type == kGoodBall          ? 1
                           : type == kGoodWaterPistol ? 3
                           : type == kGoodWindUpMouse ? 2
                                                      : 1;
        // ObjectID is the ClassID of the good's row, which counts from 1. The gun, type 2, becomes
        // item 22 for object 3 with economy entry 62. Only the ball has an icon, image 710, for
        // the panel that celebrates its unlock.
        rows += std::string(type ? ",\n" : "\n") + "{\"ClassID\": " + std::to_string(20 + type) +
                ", \"ObjectType\": 5, \"ObjectID\": " + std::to_string(type + 1) +
                ", \"ObjectIndex\": 0, \"UnlockType\": " + std::to_string(unlock) +
                ", \"LimitType\": 1, \"EconomyID\": " + std::to_string(60 + type) +
                ", \"IconTexID\": " + (type == kGoodBall ? "710" : "0") + ", \"costID\": \"\"}";
    }
    return rows + "]";
}

// The three lockable goods change from type 5 to type 3 when locked; the price of 20 coins stands
// in every row.
inline std::string EconomyRows(bool locked) {
    std::string rows = "[";
    for (int type = 0; type < kGoodTypeCount; ++type) {
        const bool lock =
            locked && (type == kGoodBall || type == kGoodWaterPistol || type == kGoodWindUpMouse);
        rows += std::string(type ? ",\n" : "\n") + "{\"ClassID\": " + std::to_string(60 + type) +
                ", \"Name\": \"g\", \"Type\": " + (lock ? "3" : "5") +
                ", \"ConsumeCoin\": 20, \"ProduceCoin\": 0, \"ConsumeGem\": 0, \"ProduceGem\": 0}";
    }
    return rows + "]";
}

// The lock pictures have distinct file names, so a test can tell from the rendered file which
// badge was chosen.
inline const char *kImages = R"([
  {"ID": 703, "Res": "lock_video.png", "TextureResType": 0, "Data": "{}", "Res_cn": "v.png"},
  {"ID": 704, "Res": "lock_off.png", "TextureResType": 0, "Data": "{}", "Res_cn": "n.png"},
  {"ID": 705, "Res": "lock_coin.png", "TextureResType": 0, "Data": "{}", "Res_cn": "c.png"},
  {"ID": 707, "Res": "lock_game.png", "TextureResType": 0, "Data": "{}", "Res_cn": "g.png"},
  {"ID": 710, "Res": "ball_home.png", "TextureResType": 0, "Data": "{}", "Res_cn": "b.png"} ])";

// The names must match the frame events of the "hit" movement in Armatures.
inline const char *kFrameEvents = R"([
  {"ID": 17, "FrameName": "good_start"}, {"ID": 18, "FrameName": "good_sign"}, {"ID": 19, "FrameName": "good_end"} ])";

// A good of its own kind, hit the way the concrete goods hit.
class PlainGood : public GameGood {
public:
    // Returned autoreleased: the caller has no reference of its own to release.
    static PlainGood *Create() {
        PlainGood *good = new PlainGood();
        good->autorelease();
        return good;
    }
    using GameGood::OnHitMoment;
    // This override hides the base's overloads of the same name, so the using declaration above
    // keeps them callable on a PlainGood.
    bool OnHitMoment() override { return GameGood::OnHitMoment(false); }
};

// The middle of a good's picture at its home.
inline engine::Vec2 Centre(int type) {
    // Holds for an unscaled good standing at home: the ball's centre is (200, 400) + (50, 50) =
    // (250, 450). A running good has moved away and needs another point.
    return kPlaces[type] + engine::Vec2(50, 50);
}

// Derive from it or use it directly, adjust the tables first, then call LaunchRoom once.
class GoodWorld : public WorldShellsFixture {
protected:
    GoodWorld() {
        files_.Write("ani/goods.json", Armatures());
        files_.Write(FixtureFiles::TableFile(kAniTable), AniRows());
        files_.Write(FixtureFiles::TableFile(kAudioTable), AudioRows());
        files_.Write(FixtureFiles::TableFile(kShopTable), ShopRows());
        files_.Write(FixtureFiles::TableFile(kImageTable), kImages);
        files_.Write(FixtureFiles::TableFile(kFramesEventTable), kFrameEvents);
        files_.Write(FixtureFiles::TableFile(kTextTable),
                     TextRows(R"({"ID": 660, "Text": "touch", "Attachment": "", "Text_cn": "touch"})"));
        // An empty trigger selects the full 100 x 100 picture as the hit area. WriteEconomy runs
        // here with locked_ still false, so a derived class that sets the flag has to write the
        // table again.
        WriteGoods("");
        WriteEconomy();
        // The ball's return icon: a real picture, so the button has a size to tap.
        std::ifstream icon(std::string(PET_RESOURCES_DIR) + "ui/ball_home.png",
                           std::ios::binary);
        std::stringstream bytes;
        bytes << icon.rdbuf();
        files_.Write("ball_home.png", bytes.str());
    }
    ~GoodWorld() override {
        // The goods are cleared while the menu nodes they were bound to are still alive. The
        // collection and the screen manager are shared objects, so what LaunchRoom set in them is
        // undone here for the next test.
        RuntimeInfo::SharedGoodCollection()->GoodsClear();
        ScreenManager::SharedSceneManager()->set_running_screen_id(0);
        if (menu_root_) menu_root_->release();
    }

    // One row per good; extra events for every good after {100,660} and {105}; each good serves the
    // mission (0: none).
    void WriteGoods(const std::string &trigger, int mission = 0) {
        std::string rows = "[";
        for (int type = 0; type < kGoodTypeCount; ++type) {
            // The ball's row, for example, has ClassID 2, sounds {810,811,812,813} and ShopItemID
            // 21. The trigger text is one rectangle in the armature's own units: x, y, width,
            // height.
            rows += std::string(type ? ",\n" : "\n") + "{\"ClassID\": " + std::to_string(type + 1) +
                    ", \"Name\": \"g\", \"Trigger\": \"" + (trigger.empty() ? "{0,0,100,100}" : trigger) +
                    "\", \"AniID\": \"" + AniList(type) +
                    "\", \"EventsParm\": \"[{100,660}.{105}]\", \"SoundID\": \"{" +
                    std::to_string(800 + 10 * type) + "," + std::to_string(801 + 10 * type) + "," +
                    std::to_string(802 + 10 * type) + "," + std::to_string(803 + 10 * type) +
                    "}\", \"RandomID\": 3, \"ShopItemID\": " + std::to_string(20 + type) +
                    ", \"MissionID\": " + std::to_string(mission) + "}";
        }
        files_.Write(FixtureFiles::TableFile(kGoodTable), rows + "]");
    }
    void WriteEconomy() { files_.Write(FixtureFiles::TableFile(kEconomyTable), EconomyRows(locked_)); }

    // Launched on the play screen; the tool menu built binds the goods, which then go active.
    void LaunchRoom() {
        // The window and the design resolution have the same size, so the scale is 1 and a touch
        // point equals a world point.
        engine::GLView *view = engine::GLView::createWithRect("pet", engine::Rect(0, 0, 640, 960));
        view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->setOpenGLView(view);
        Launch();
        ScreenManager::SharedSceneManager()->set_running_screen_id(5);
        // Registered before the layout is read, since the layout's nodes name armatures from this
        // file. The fatal assertions here require a function that returns void.
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("ani/goods.json"));
        ToolMenuLayout layout;
        const std::string goods_path = "Panel_interactive/Panel_submenu/Image_bg/Panel_goods/Node_goods/";
        for (int type = 0; type < kGoodTypeCount; ++type) {
            layout.Set(goods_path + kNames[type], std::string(R"("file": "ani/goods.json", "armature": ")") +
                                                      kNames[type] + R"(", "position": [)" +
                                                      std::to_string(kPlaces[type].x) + ", " +
                                                      std::to_string(kPlaces[type].y) + "]");
        }
        // Closed, as the screen's entry leaves it.
        layout.Set("Panel_laoshu", R"("visible": false)");
        // Covers the whole design view with its centre on kWindCentre, the point around which the
        // winding test places its touches.
        layout.Set("Panel_laoshu/Image_bg/Panel_touch",
                   R"("size": [640, 960], "anchor": [0.5, 0.5], "position": [320, 480])");
        layout.Write(files_, "ui/good_world_menu.json");
        menu_root_ = engine::ui::LayoutReader::createNode("ui/good_world_menu.json");
        ASSERT_NE(menu_root_, nullptr);
        // The extra reference keeps the tree for a second InitView and is released in the
        // destructor.
        menu_root_->retain();
        touch_panel_ = dynamic_cast<engine::ui::Layout *>(
            engine::ui::Helper::seekNodeByName(menu_root_->getChildByName("Panel_laoshu"), "Panel_touch"));
        screen_->addChild(menu_root_);
        tool_menu_->InitView(menu_root_);
        // Bought before: every good but the three a locked world keeps for its unlock flows.
        for (int type = 0; type < kGoodTypeCount; ++type) {
            const bool keep =
                locked_ && (type == kGoodBall || type == kGoodWaterPistol || type == kGoodWindUpMouse);
            if (!keep) economy()->GetEconomyInfo(static_cast<EGameEconomyId>(60 + type))->set_unlocked(true);
        }
        // The goods pass through ready to active, with frames between for the state machines to
        // follow. The argument of GoodsGoActive names a type to leave out; -1 matches none, so all
        // six go active.
        goods()->GoodsGoReady();
        harness_.step();
        goods()->GoodsGoActive(static_cast<EGameGoodType>(-1));
        harness_.step(2);
        // The launch leaves log lines and sounds behind; clearing them lets the tests count from
        // zero.
        engine::Log::clear();
        sounds()->clear();
    }

    static GoodCollection *goods() { return RuntimeInfo::SharedGoodCollection(); }
    static GameGood *Good(int type) { return goods()->game_good(static_cast<EGameGoodType>(type)); }
    // Gives -1 for a good that has no state machine.
    static int State(GameGood *good) { return good->fsm() ? good->fsm()->current_state_id() : -1; }
    engine::RecordingAudioBackend *sounds() { return harness_.sounds(); }

    static inline const engine::Vec2 kWindCentre{320.0f, 480.0f};
    // Read by WriteEconomy and again by LaunchRoom, so it has to be set before both.
    bool locked_ = false;
    engine::Node *menu_root_ = nullptr;
    engine::ui::Layout *touch_panel_ = nullptr;
};

}  // namespace goods_test
