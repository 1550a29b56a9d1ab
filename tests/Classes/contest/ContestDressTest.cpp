// The pet dressed for the contest from the saved outfit: each piece's text row gives the image and
// the attachment, the suits their own rules; what has no row or no image is reported and skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ContestStage.h"
#include "Implementary/Data/ERecordId.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/Play/Game/GameCompetition.h"
#include "Implementary/Screen/SpineTools.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/FileUtils.h"

namespace {

// The base constructor has already built the running stage when this one adds the images and
// empties the outfit. The tests then save record values, call EnterDress and read the attachment
// names back from the pet's skeleton.
class ContestDressTest : public ContestStage {
protected:
    ContestDressTest() {
        // The piece images the test gives, in a folder of its own searched first.
        art_ = harness().writableDir() + "/art/";
        engine::FileUtils::getInstance()->addSearchPath(art_, true);
        for (const char *image : {"dress/touming", "dress/js_quanshen_03_1", "dress/maozi_01",
                                  "dress/shangyi_01", "dress/kuzi_01", "dress/xiezi_01", "dress/shipin_01"})
            Image(image);
        // Makes four parts for each of the four suits, sixteen images in all. Suit 2 gets a head
        // image too, so the plain head expected of it below comes from its rule and not from a
        // missing file.
        for (int suit = 1; suit <= 4; ++suit) {
            for (const char *part : {"tou", "shenti", "left_gebo", "right_gebo"})
                Image("dress/suit" + std::to_string(suit) + "_" + part);
        }
        // Walks the record ids as numbers, so the outfit's ids must stay consecutive from the
        // first to the last. A value of -1 means nothing is worn there.
        for (int slot = kRecordSkinMaozi; slot <= kRecordSkinTaozhuang; ++slot) Save(slot, -1);
    }
    // Any readable picture will do, since the tests compare attachment names and not pixels. The
    // resource directory is joined to the file name directly, so it has to end in a slash.
    // Overwriting lets the same image be made again.
    void Image(const std::string &name) {
        const std::string path = art_ + name + ".png";
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::copy_file(std::string(PET_RESOURCES_DIR) + "particle/spark.png", path,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    static void Save(int slot, int value) {
        GameRecordManager::SharedGameRecordManager()->SetRecord(static_cast<ERecordId>(slot), value);
    }
    // Answers the name of the attachment now shown in the slot, so a piece counts as worn only
    // once it has reached the skeleton.
    static std::string Shows(const std::string &slot) {
        engine::SkeletonAnimation *pet = RuntimeInfo::SharedRoleCollection()->cur_game_role_->spine_ani();
        return SpineTools::SharedSpineTools()->GetDisplaySkinName(pet, slot);
    }

    std::string art_;
};

TEST_F(ContestDressTest, EachSavedPieceGoesOnItsSlot) {
    struct Case {
        int record, value;
        const char *slot, *attachment;
    };
    const Case cases[] = {
        {kRecordSkinMaozi, 631, "skin_maozi", "maozi_01"},
        {kRecordSkinShangyi, 637, "skin_shangyi", "shangyi_01"},
        {kRecordSkinKuzi, 643, "skin_kuzi", "kuzi_01"},
        {kRecordSkinXiezi, 648, "skin_xiezi", "xiezi_01"},
        {kRecordSkinShipin, 653, "skin_shipin", "shipin_01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slot);
        Save(c.record, c.value);
        contest()->EnterDress();
        EXPECT_EQ(Shows(c.slot), c.attachment);
        // Empties the record again, so that each pass saves one piece only and a report could come
        // from that piece alone.
        Save(c.record, -1);
    }
    // Covers all five passes. In each of them the other records are at -1, so this also shows that
    // an empty record is not reported as a missing row.
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(ContestDressTest, TheSuitsDressByTheirOwnRules) {
    struct Case {
        int suit;
        // The order must match the slots array below, because both are read with the same index.
        std::vector<std::string> head_body_wings_left_right;
    };
    // The suit values go up in steps of four: 615 is suit 1, 619 suit 2, 623 suit 3 and 627 suit
    // 4. Suit 2 differs by keeping head 00, and all four keep wings 00.
    const Case cases[] = {
        {615,
         {"taozhuang_tou_01", "taozhuang_shenti_01", "taozhuang_chibang_00", "taozhuang_left_gebo_01",
          "taozhuang_right_gebo_01"}},
        {619,
         {"taozhuang_tou_00", "taozhuang_shenti_02", "taozhuang_chibang_00", "taozhuang_left_gebo_02",
          "taozhuang_right_gebo_02"}},
        {623,
         {"taozhuang_tou_03", "taozhuang_shenti_03", "taozhuang_chibang_00", "taozhuang_left_gebo_03",
          "taozhuang_right_gebo_03"}},
        {627,
         {"taozhuang_tou_04", "taozhuang_shenti_04", "taozhuang_chibang_00", "taozhuang_left_gebo_04",
          "taozhuang_right_gebo_04"}},
    };
    const char *slots[] = {"skin_taozhuang_tou", "skin_taozhuang_shenti", "skin_taozhuang_chibang",
                           "skin_taozhuang_left_gebo", "skin_taozhuang_right_gebo"};
    // No clearing is needed between passes, as each suit overwrites the one record and the check
    // covers all five slots.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.suit);
        Save(kRecordSkinTaozhuang, c.suit);
        contest()->EnterDress();
        for (int k = 0; k < 5; ++k) EXPECT_EQ(Shows(slots[k]), c.head_body_wings_left_right[k]) << slots[k];
    }
    EXPECT_EQ(FailedChecks(), 0u);

    // Any other value dresses no suit.
    for (const char *slot : slots)
        SpineTools::SharedSpineTools()->UpdateSlotSkin(
            RuntimeInfo::SharedRoleCollection()->cur_game_role_->spine_ani(), slot, "");
    // The slots were emptied just above, since suit 4 would otherwise still be showing from the
    // loop. They must still be empty after 700, which matches none of the four suits.
    Save(kRecordSkinTaozhuang, 700);
    contest()->EnterDress();
    for (const char *slot : slots) EXPECT_EQ(Shows(slot), "") << slot;
}

TEST_F(ContestDressTest, APieceWithoutATextRowOrAnImageIsReportedAndSkipped) {
    Save(kRecordSkinMaozi, 9999);   // no text row
    Save(kRecordSkinShangyi, 660);  // a row whose image is not there
    Save(kRecordSkinKuzi, 643);
    // One call dresses all three pieces, so the good one has to get past the two that fail.
    contest()->EnterDress();
    // The two failures stop at different steps: 9999 at the row lookup, 660 at the image, after
    // its row was found. One line each shows that neither is reported twice.
    EXPECT_EQ(Lines("GameCompetition function:PutTextRow"), 1u);
    EXPECT_EQ(Lines("GameCompetition function:PutImage"), 1u);
    // The 00 attachments are what the pet wore before the call; a failed piece must not leave its
    // slot empty.
    EXPECT_EQ(Shows("skin_maozi"), "maozi_00") << "left as it was";
    EXPECT_EQ(Shows("skin_shangyi"), "shangyi_00");
    EXPECT_EQ(Shows("skin_kuzi"), "kuzi_01") << "the next piece still goes on";
}

}  // namespace
