// The skeleton-slot monsters on the pet's shared skeleton: which care tool shows or fades a slot's
// attachment, and the wardrobe's dress-up saved in records 13 to 18.
#include <vector>

#include "Implementary/Data/ERecordId.h"
#include "Implementary/GameObject/Monster/GameSpineSlotMonster.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/SpineTools.h"
#include "MonsterWorldFixture.h"
#include "engine/anim/SkeletonSlot.h"
#include "engine/render/Image.h"

namespace monsters_test {
namespace {

// The hat's attachment can be on its slot and still be invisible, so the tests read two things:
// the name of the attachment and the slot's alpha. Each monster is made through a fresh launch and
// stage.
class SpineSlotMonsterTest : public MonsterWorld {
protected:
    // Row `row` drives the hat slot; its type is row - 1.
    GameSpineSlotMonster *HatMonster(int row, const std::string &more = "") {
        // The rows are written before the launch that reads them. The cast gives null if the
        // monster is of another kind.
        WriteMonsters({{row, MonsterRow(row, 6, "{0,0,0,0}", SlotEvents(true, more))}});
        Launch();
        BuildStage();
        return dynamic_cast<GameSpineSlotMonster *>(Monster(row - 1));
    }
    float HatAlpha() { return SpineTools::SharedSpineTools()->GetSlotAlpha(pet_->findSlot("skin_maozi")); }
    std::string HatShows() { return SpineTools::SharedSpineTools()->GetDisplaySkinName(pet_, "skin_maozi"); }
};

TEST_F(SpineSlotMonsterTest, TheToolLastPickedUpOrTheFlagDecidesBetweenShowingAndFading) {
    struct Case {
        int tool;
        int row;
        bool flag;
        float start_alpha;
        bool shown;
    };
    const Case cases[] = {
        {3, 25, true, 0.0f, true},       // tool 3 shows row 25 whatever the flag
        {4, 25, false, 0.0f, false},     // tool 4 fades it
        {-1000, 25, false, 0.0f, true},  // no tool yet: the flag decides
        {-1000, 25, true, 0.0f, false}, {-1000, 25, false, 1.0f, false},  // a visible slot forces fading
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "tool " << c.tool << " flag " << c.flag << " alpha " << c.start_alpha);
        // Row 25 makes type 24. Each case gets a new stage, so the alpha left by one case does not
        // reach the next.
        GameSpineSlotMonster *hat = HatMonster(c.row);
        ASSERT_NE(hat, nullptr);
        // Alpha and tool are set after the stage is built and before Appear, which decides from
        // both. A start alpha of 1 makes the slot visible and turns flag false from showing into
        // fading.
        SpineTools::SharedSpineTools()->UpdateSlotAlpha(pet_, "skin_maozi", c.start_alpha);
        ScreenManager::SharedSceneManager()->touch_prop_type_ = c.tool;
        hat->Appear(0, c.flag);
        Step(2);
        // The attachment's name is the same in the shown and the faded cases, so only the alpha
        // below tells them apart.
        EXPECT_EQ(HatShows(), "maozi_00");
        EXPECT_EQ(HatAlpha() > 0.5f, c.shown);
        RuntimeInfo::SharedMonsterCollection()->MonstersClear();
    }
    ScreenManager::SharedSceneManager()->touch_prop_type_ = -1000;
}

TEST_F(SpineSlotMonsterTest, AnIndexAtTheAttachmentCountShowsNothing) {
    GameSpineSlotMonster *hat = HatMonster(14);
    // With one attachment, 0 is the only valid index and 1, the count itself, is the first beyond
    // it.
    ASSERT_EQ(hat->GetAttachmentSize(), 1);
    hat->Appear(1, false);
    EXPECT_EQ(HatShows(), "");
    EXPECT_FALSE(hat->IsAppear(1));
    hat->Appear(0, false);
    EXPECT_TRUE(hat->IsAppear(0));
    hat->Disappear(0);
    // Asked without an index, the monster answers for the slot as a whole.
    EXPECT_FALSE(hat->IsAppear());
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(SpineSlotMonsterTest, DressingTheHatSavesItAndAForeignIdChangesNothing) {
    std::vector<unsigned char> pixels(20 * 20 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(pixels.data(), 20, 20));
    files_.Write("dress/maozi_01.png", "");  // makes the folder
    ASSERT_TRUE(image.saveToFile(files_.root() + "dress/maozi_01.png"));
    GameSpineSlotMonster *hat = HatMonster(14);
    GameRecordManager *records = GameRecordManager::SharedGameRecordManager();
    // A suit is saved first so that its removal can be seen: the record goes from 627 to -1.
    records->SetRecord(kRecordSkinTaozhuang, 627);
    hat->monster_info()->set_dress_index(903);
    hat->MonsterDressUp(false);
    // The -2 passed here differs from both expected values, 903 and -1, so it could not pass for a
    // saved one.
    EXPECT_EQ(records->GetRecord(kRecordSkinMaozi, -2), 903);
    EXPECT_EQ(records->GetRecord(kRecordSkinTaozhuang, -2), -1) << "a hat takes the suit off";
    EXPECT_EQ(HatShows(), "maozi_00");

    engine::Log::clear();
    hat->monster_info()->set_dress_index(12345);
    // The unknown id is logged once and the record keeps 903 from the dress-up before.
    hat->MonsterDressUp(false);
    EXPECT_EQ(records->GetRecord(kRecordSkinMaozi, -2), 903);
    EXPECT_EQ(GameLines("function:MonsterDressUp").size(), 1u);
}

}  // namespace
}  // namespace monsters_test
