#pragma once
// A small wardrobe: the recording views of a launched world, a pet skeleton with the ten dress-up
// slots on the running screen and the six slot monsters bound to it, the six clothing categories
// (props 11 to 16, one slot monster each) with their skins, and a clothing list with its cell model
// as the tool menu has them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Implementary/Data/Dynamic/EconomyInfo.h"
#include "Implementary/Data/ERecordId.h"
#include "Implementary/GameObject/Monster/GameSpineSlotMonster.h"
#include "Implementary/GameObject/Monster/MonsterCollection.h"
#include "Implementary/GameObject/Prop/GameCellsProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/SpineTools.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonAttachment.h"
#include "engine/anim/SkeletonSlot.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "support/PetStage.h"
#include "support/WorldShellsFixture.h"

namespace wardrobe_test {

// Ten dress-up slots, each with the one attachment the wardrobe replaces the picture of.
inline const char *kPetSkeleton = R"({ "format": "skeleton", "size": [300, 400],
  "bones": [ { "name": "root" }, { "name": "head", "parent": "root", "y": 150 } ],
  "slots": [ { "name": "skin_maozi", "bone": "head" }, { "name": "skin_shangyi", "bone": "root" },
    { "name": "skin_kuzi", "bone": "root" }, { "name": "skin_xiezi", "bone": "root" },
    { "name": "skin_shipin", "bone": "head" }, { "name": "skin_taozhuang_tou", "bone": "head" },
    { "name": "skin_taozhuang_shenti", "bone": "root" }, { "name": "skin_taozhuang_chibang", "bone": "root" },
    { "name": "skin_taozhuang_left_gebo", "bone": "root" }, { "name": "skin_taozhuang_right_gebo", "bone": "root" } ],
  "skins": { "default": {
    "skin_maozi": { "maozi_00": { "type": "region", "width": 20, "height": 20, "path": "r" } },
    "skin_shangyi": { "shangyi_00": { "type": "region", "width": 20, "height": 20, "path": "r" } },
    "skin_kuzi": { "kuzi_00": { "type": "region", "width": 20, "height": 20, "path": "r" } },
    "skin_xiezi": { "xiezi_00": { "type": "region", "width": 20, "height": 20, "path": "r" } },
    "skin_shipin": { "shipin_00": { "type": "region", "width": 20, "height": 20, "path": "r" } },
    "skin_taozhuang_tou": { "taozhuang_tou_00": { "type": "region", "width": 20, "height": 20, "path": "r" } },
    "skin_taozhuang_shenti": { "taozhuang_shenti_00": { "type": "region", "width": 20, "height": 20, "path": "r" } },
    "skin_taozhuang_chibang": { "taozhuang_chibang_00": { "type": "region", "width": 20, "height": 20, "path": "r" } },
    "skin_taozhuang_left_gebo": { "taozhuang_left_gebo_00": { "type": "region", "width": 20, "height": 20, "path": "r" } },
    "skin_taozhuang_right_gebo": { "taozhuang_right_gebo_00": { "type": "region", "width": 20, "height": 20, "path": "r" } } } },
  "animations": { "idle": { "duration": 1.0 } } })";
inline const char *kPetAtlas =
    R"({ "format": "atlas", "pages": ["pet.png"], "regions": [ { "name": "r", "page": 0, "rect": [0, 0, 20, 20] } ] })";

// The slots of the six categories, in category order (hat, top, trousers, shoes, accessory, suit).
inline const std::vector<std::string> kSlots = {"skin_maozi", "skin_shangyi", "skin_kuzi",
                                                "skin_xiezi", "skin_shipin",  "skin_taozhuang_tou"};
inline const std::vector<std::string> kAttachments = {"maozi_00", "shangyi_00", "kuzi_00", "xiezi_00",
                                                      "shipin_00"};
inline const std::vector<std::string> kPieces = {"maozi", "shangyi", "kuzi", "xiezi", "shipin"};

// Categories 0 to 4 have two skins each, text rows 931 + 10 c and 932 + 10 c; the suit category has
// the four suits 615, 619, 623, 627. Shop items: 200 + 10 c + skin; skin 1 of the hat is locked by
// coins (entry 20), skin 1 of the top by a video (21), skin 1 of the trousers by a mini game (22).
inline int ItemText(int category, int skin) {
    return 931 + 10 * category + skin;
}
inline int ShopItem(int category, int skin) {
    return 200 + 10 * category + skin;
}
constexpr int kCoinsLockedEntry = 20;
constexpr int kVideoLockedEntry = 21;
inline int FreeEntry(int category, int skin) {
    return 40 + 4 * category + skin;
}
constexpr int kPrice = 40;
// Missions of the hat's skins: 31 and 32 (need ids 30 and 31).
constexpr int kHatSkinNeed = 30;

// Resource ids: cell icons 720 + skin, the badges 703 to 707.
inline const char *kImages = R"([
  {"ID": 703, "Res": "lock_video.png", "TextureResType": 0, "Data": "{}", "Res_cn": "v.png"},
  {"ID": 704, "Res": "lock_off.png", "TextureResType": 0, "Data": "{}", "Res_cn": "n.png"},
  {"ID": 705, "Res": "lock_coin.png", "TextureResType": 0, "Data": "{}", "Res_cn": "c.png"},
  {"ID": 706, "Res": "lock_skin_video.png", "TextureResType": 0, "Data": "{}", "Res_cn": "s.png"},
  {"ID": 707, "Res": "lock_game.png", "TextureResType": 0, "Data": "{}", "Res_cn": "g.png"},
  {"ID": 720, "Res": "cell_0.png", "TextureResType": 1, "Data": "{}", "Res_cn": "cell_0.png"},
  {"ID": 721, "Res": "cell_1.png", "TextureResType": 1, "Data": "{}", "Res_cn": "cell_1.png"},
  {"ID": 722, "Res": "cell_2.png", "TextureResType": 1, "Data": "{}", "Res_cn": "cell_2.png"},
  {"ID": 723, "Res": "cell_3.png", "TextureResType": 1, "Data": "{}", "Res_cn": "cell_3.png"} ])";

class WardrobeWorld : public WorldShellsFixture {
protected:
    WardrobeWorld() {
        files_.Write("ani/pet.json", kPetSkeleton);
        files_.Write("ani/pet.atlas", kPetAtlas);
        files_.Write(FixtureFiles::TableFile(2), kImages);
        WriteTexts();
        WriteMonsters();
        WriteShop();
        for (int c = 0; c < 5; ++c) {
            for (int skin = 0; skin < 2; ++skin) WriteImage("dress/" + Piece(c, skin) + ".png");
        }
        for (int k = 0; k < 16; ++k) WriteImage("dress/suit_" + std::to_string(615 + k) + ".png");
        WriteImage("dress/touming.png");
        WriteImage("dress/js_quanshen_03_1.png");
        Categories({});
    }

    ~WardrobeWorld() override {
        RuntimeInfo::SharedPropCollection()->PropsClear();
        MonsterCollection *monsters = RuntimeInfo::SharedMonsterCollection();
        monsters->SetCurGameMonster(nullptr);
        monsters->MonstersClear();
    }

    // A new process's state and the fixture's tables again, for the next case of a table.
    void FreshWorld() {
        ResetGameState();
        files_.WriteGameData();
        ViewFiles().Write(files_);
        WriteTexts();
        WriteMonsters();
        WriteShop();
        files_.Write(FixtureFiles::TableFile(2), kImages);
    }

    static std::string Piece(int category, int skin) {
        return kPieces[static_cast<size_t>(category)] + "_0" + std::to_string(skin + 1);
    }

    void WriteImage(const std::string &path, int width = 4, int height = 4) const {
        std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 255);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(pixels.data(), width, height));
        files_.Write(path, "");
        ASSERT_TRUE(image.saveToFile(files_.root() + path));
    }

    // Slot names 910 to 915, the skins' texts, the suits' four rows each.
    void WriteTexts() const {
        std::string rows;
        auto add = [&rows](int id, const std::string &text, const std::string &attachment) {
            rows += std::string(rows.empty() ? "" : ",\n") + "{\"ID\": " + std::to_string(id) +
                    ", \"Text\": \"" + text + "\", \"Attachment\": \"" + attachment +
                    "\", \"Text_cn\": \"\"}";
        };
        add(2, "Unlock it?", "");
        add(6, "Not enough coins", "");
        add(10, "No video now", "");
        for (size_t c = 0; c < kSlots.size(); ++c) add(910 + static_cast<int>(c), kSlots[c], "");
        for (int c = 0; c < 5; ++c) {
            for (int skin = 0; skin < 2; ++skin) {
                add(ItemText(c, skin), "dress/" + Piece(c, skin), kAttachments[static_cast<size_t>(c)]);
            }
        }
        const char *parts[] = {"taozhuang_tou_00", "taozhuang_shenti_00", "taozhuang_left_gebo_00",
                               "taozhuang_right_gebo_00"};
        for (int k = 0; k < 16; ++k) add(615 + k, "dress/suit_" + std::to_string(615 + k), parts[k % 4]);
        files_.Write(FixtureFiles::TableFile(17), TextRows(rows));
    }

    // Rows 14 to 19: the slot monsters, with the hit sound 3 for the by-player sound test.
    void WriteMonsters(const std::map<int, std::string> &more = {}) const {
        std::map<int, std::string> rows = more;
        for (int c = 0; c < 6; ++c) {
            const int id = 14 + c;
            if (rows.count(id)) continue;
            rows[id] = pet_stage::MonsterRow(
                id, 6, "{0,0,0,0}", "[{600," + std::to_string(910 + c) + ",1}.{200}.{201}]", "{-1,3,-1}");
        }
        pet_stage::WriteMonsters(files_, rows);
    }

    void WriteShop() const {
        std::string shop = "[";
        std::string economy = "[";
        bool first = true;
        for (int c = 0; c < 6; ++c) {
            for (int skin = 0; skin < 4; ++skin) {
                int entry = 0;
                int unlock = 1;
                if (skin == 1 && c == 0) entry = kCoinsLockedEntry;
                if (skin == 1 && c == 1) entry = kVideoLockedEntry, unlock = 3;
                if (skin == 1 && c == 2) entry = kVideoLockedEntry + 1, unlock = 2;
                if (entry == 0) entry = FreeEntry(c, skin);
                shop += std::string(first ? "" : ",") +
                        "\n{\"ClassID\": " + std::to_string(ShopItem(c, skin)) +
                        ", \"ObjectType\": 3, \"ObjectID\": " + std::to_string(11 + c) +
                        ", \"UnlockType\": " + std::to_string(unlock) +
                        ", \"LimitType\": 1, \"EconomyID\": " + std::to_string(entry) + ", \"IconTexID\": 0}";
                economy += std::string(first ? "" : ",") + "\n{\"ClassID\": " + std::to_string(entry) +
                           ", \"Type\": 3, \"ConsumeCoin\": " + std::to_string(kPrice) + "}";
                first = false;
            }
        }
        files_.Write(FixtureFiles::TableFile(15), shop + "\n]");
        files_.Write(FixtureFiles::TableFile(19), economy + "\n]");
    }

    // Props 11 to 16 as the wardrobe's categories (other props plain tools without events), each
    // dressing its slot monster; `events` gives a category's prop-row and dress-up-row events.
    struct Events {
        std::string prop = "[{53}.{55}]";
        std::string dressup = "[]";
        // Icon, Res and ShopItemID lists in place of the category's own.
        std::string icons;
        std::string res;
        std::string shop;
    };
    void Categories(const std::map<int, Events> &events) const {
        std::string props = "[";
        std::string dressups = "[";
        for (int id = 1; id <= kPropTypeCount; ++id) {
            const int c = id - 11;
            const bool cloth = c >= 0 && c < 6;
            auto found = events.find(c);
            const Events e = found != events.end() ? found->second : Events();
            props += std::string(id > 1 ? ",\n" : "\n") + "{\"ClassID\": " + std::to_string(id) +
                     ", \"SubType\": " + (cloth ? "2" : "1") + ", \"SubID\": " + std::to_string(id) +
                     ", \"Targets\": \"" + (cloth ? "[{4," + std::to_string(14 + c) + "}]" : "[]") +
                     "\", \"SoundID\": \"{-1,-1,-1,-1}\", \"HandleEvents\": \"" + (cloth ? e.prop : "[]") +
                     "\", \"ShopItemID\": 0, \"MissionID\": \"" +
                     (c == 0 ? "{31,32}"
                             : "{" + std::to_string(41 + 4 * c) + "," + std::to_string(42 + 4 * c) + "," +
                                   std::to_string(43 + 4 * c) + "," + std::to_string(44 + 4 * c) + "}") +
                     "\", \"Order\": 0}";
            if (!cloth) continue;
            std::string res;
            std::string shop;
            if (c < 5) {
                res = "{" + std::to_string(ItemText(c, 0)) + "," + std::to_string(ItemText(c, 1)) + "}";
                shop = "{" + std::to_string(ShopItem(c, 0)) + "," + std::to_string(ShopItem(c, 1)) + "}";
            } else {
                res = "{615,619,623,627}";
                shop = "{" + std::to_string(ShopItem(c, 0)) + "," + std::to_string(ShopItem(c, 1)) + "," +
                       std::to_string(ShopItem(c, 2)) + "," + std::to_string(ShopItem(c, 3)) + "}";
            }
            std::string icons = c < 5 ? "{720,721}" : "{720,721,722,723}";
            if (!e.icons.empty()) icons = e.icons, res = e.res, shop = e.shop;
            dressups += std::string(c > 0 ? ",\n" : "\n") + "{\"ClassID\": " + std::to_string(id) +
                        ", \"Icon\": \"" + icons + "\", \"Res\": \"" + res + "\", \"HandleEvents\": \"" +
                        e.dressup + "\", \"ShopItemID\": \"" + shop + "\", \"Score\": \"{25,50,75,100}\"}";
        }
        files_.Write(FixtureFiles::TableFile(9), props + "\n]");
        files_.Write(FixtureFiles::TableFile(10), "[]");
        files_.Write(FixtureFiles::TableFile(11), dressups + "\n]");
    }

    // The launch with the coins, the pet on the screen with its monsters readied and activated, and
    // the six categories bound to buttons, readied and activated as the tool menu does.
    void LaunchWardrobe(int coins = 100) {
        engine::UserDefault *store = engine::UserDefault::getInstance();
        store->setIntegerForKey(FixtureFiles::RecordKey(kRecordCoins), coins);
        Launch();
        // Every skin is free but the three that show the unlock kinds.
        for (int c = 0; c < 6; ++c) {
            for (int skin = 0; skin < 4; ++skin) {
                economy()->EconomyForceUnlock(static_cast<EGameEconomyId>(FreeEntry(c, skin)), false);
            }
        }
        pet_node_ = pet_stage::PlacePet(screen_, 1.0f);
        ASSERT_NE(pet_node_, nullptr);
        pet_stage::BindMonsters(pet_node_);
        pet_stage::MonstersArrive();
        for (int c = 0; c < 6; ++c) {
            engine::ui::ImageView *button = engine::ui::ImageView::create();
            button->setContentSize(engine::Size(80, 80));
            button->setPosition(engine::Vec2(50.0f, 100.0f + 90.0f * static_cast<float>(c)));
            screen_->addChild(button);
            Category(c)->InitProp(static_cast<EGamePropType>(10 + c), button, nullptr, true);
        }
        RuntimeInfo::SharedPropCollection()->PropsGoReady(kPropSubTypeCells);
        RuntimeInfo::SharedPropCollection()->PropsGoActive(kPropSubTypeCells);
        // The cell icons as sprite frames, 92 x 102 like the cells.
        WriteImage("cells.png", 92, 102);
        engine::Texture2D *sheet = engine::TextureCache::getInstance()->addImage("cells.png");
        for (int k = 0; k < 4; ++k) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(sheet, engine::Rect(0, 0, 92, 102)),
                "cell_" + std::to_string(k) + ".png");
        }
        list_ = engine::ui::ListView::create();
        list_->setContentSize(engine::Size(92, 300));
        list_->setPosition(engine::Vec2(500.0f, 100.0f));
        screen_->addChild(list_);
        model_ = engine::ui::ImageView::create();
        model_->setContentSize(engine::Size(92, 102));
        model_->setTouchEnabled(true);
        engine::ui::ImageView *lock = engine::ui::ImageView::create();
        lock->setName("Image_lock");
        lock->setVisible(false);
        model_->addChild(lock);
        screen_->addChild(model_);
        harness_.step(2);
        engine::Log::clear();
    }

    void EnterRoom(EGameRoomType room) {
        RuntimeInfo::SharedRuntimeInfo()->EnterGameRoom(room);
        harness_.step(1);
    }

    // Failed checks but the room stage's own (its room art is not in these tables).
    static size_t WorldChecks() {
        size_t count = 0;
        for (const std::string &line : GameLines(" function:")) {
            if (line.find("Screen/Play/Game/GameContent") == std::string::npos) ++count;
        }
        return count;
    }
    static GameCellsProp *Category(int c) {
        return RuntimeInfo::SharedPropCollection()->game_prop_cast<GameCellsProp>(
            static_cast<EGamePropType>(10 + c));
    }
    static GameSpineSlotMonster *Slot(int c) {
        return dynamic_cast<GameSpineSlotMonster *>(pet_stage::Monster(13 + c));
    }
    static int Record(int c) {
        return GameRecordManager::SharedGameRecordManager()->GetRecord(
            static_cast<ERecordId>(kRecordSkinMaozi + c), -2);
    }
    static void SetRecord(int c, int value) {
        GameRecordManager::SharedGameRecordManager()->SetRecord(static_cast<ERecordId>(kRecordSkinMaozi + c),
                                                                value);
    }
    engine::SkeletonAttachment *Shown(const std::string &slot) const {
        engine::SkeletonSlot *found = pet_node_->findSlot(slot);
        return found ? found->getAttachment() : nullptr;
    }
    // The slot shows the picture of the file.
    bool ShowsImage(const std::string &slot, const std::string &file) const {
        engine::SkeletonAttachment *shown = Shown(slot);
        return shown && shown->getTexture() == engine::TextureCache::getInstance()->addImage(file);
    }
    // The cell of a skin in the list, null without one.
    engine::ui::ImageView *Cell(int skin) const {
        return dynamic_cast<engine::ui::ImageView *>(list_->getChildByTag(skin));
    }
    engine::ui::ImageView *Badge(int skin) const {
        engine::ui::ImageView *cell = Cell(skin);
        return cell ? cell->getChildByName<engine::ui::ImageView *>("Image_lock") : nullptr;
    }
    // A tap in the middle of a cell, with the frames of the button's press.
    void TapCell(int skin) {
        engine::ui::ImageView *cell = Cell(skin);
        ASSERT_NE(cell, nullptr);
        harness_.tap(cell->convertToWorldSpace(engine::Vec2(46.0f, 51.0f)));
        harness_.step(40);
    }

    engine::SkeletonAnimation *pet_node_ = nullptr;
    engine::ui::ListView *list_ = nullptr;
    engine::ui::ImageView *model_ = nullptr;
};

}  // namespace wardrobe_test
