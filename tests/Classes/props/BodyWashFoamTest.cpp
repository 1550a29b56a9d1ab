// The body wash's foam is real pixels: picked up, the tool lays foam with six erased patches over the
// pet's body, and each patch fills with foam once the tool reaches the monster under it.
#include <vector>

#include "Implementary/GameObject/Monster/GameSpineSlotMonster.h"
#include "PropWorldFixture.h"
#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"

namespace props_test {
namespace {

using engine::Vec2;

constexpr int kFoamWidth = 470;
constexpr int kFoamHeight = 560;

class BodyWashFoam : public PropWorld {
protected:
    void SetUp() override {
        // The foam picture of the first pet: opaque white.
        std::vector<unsigned char> pixels(static_cast<size_t>(kFoamWidth) * kFoamHeight * 4, 255);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(pixels.data(), kFoamWidth, kFoamHeight));
        files_.Write("ui/ruye_t.png", "");  // makes the folder
        ASSERT_TRUE(image.saveToFile(files_.root() + "ui/ruye_t.png"));
        // The body (row 9) and the monsters under patch 0 (row 54) and under no patch (row 57).
        WriteMonsters({{9, MonsterRow(9, 6, "{0,0,0,0}", pet_stage::SlotEvents(false))},
                       {54, MonsterRow(54, 2, "{-20,-20,40,40}", "[{107,1}]")},
                       {57, MonsterRow(57, 2, "{-20,-20,40,40}", "[{107,1}]")}});
        WriteProps({{3, PropRow(3, "[{4,54,57}]", kToolEvents, 10, 3)}},
                   {{3, HandlerRow(3, "{0,0,40,40}", "[]")}});
        Launch();
        Unlock(10);
        wash_ = BindTool(kPropBodyWash, "ani_muyuye", Vec2(100, 100));
        ActivateTools();
        // The tool before has opened the body wash.
        UserInfo::SharedUserInfo()->GetItemList()->item(kPropShower)->set_next_open(3);
    }

    // Alpha of the foam at a point of the picture (y up); the slot's texture holds it upside down.
    int FoamAlpha(int x, int y) const { return wash_->foam_texture()->getPixel(x, kFoamHeight - 1 - y).a; }

    void Reach(int monster_id) {
        wash_->HandleCheckTarget(wash_->GetTargetInfo(kGameObjectMonster, monster_id));
    }

    GameLivelyProp *wash_ = nullptr;
};

TEST_F(BodyWashFoam, PickingUpLaysTheFoamAndEachPatchFillsOnceItsMonsterIsReached) {
    auto *body = dynamic_cast<GameSpineSlotMonster *>(Monster(8));
    ASSERT_NE(body, nullptr);
    harness_.touchDown(Grip(wash_));
    ASSERT_EQ(State(wash_), GamePositiveObject::kStateControl);
    EXPECT_EQ(ScreenManager::SharedSceneManager()->touch_prop_mark_, 2);
    EXPECT_TRUE(body->IsAppear()) << "the body shows its foam slot";
    ASSERT_NE(wash_->foam_texture(), nullptr);
    EXPECT_EQ(wash_->foam_parts_left(), 6u);
    EXPECT_EQ(FoamAlpha(100, 400), 0) << "patch 0 is erased";
    EXPECT_EQ(FoamAlpha(465, 555), 255) << "no patch there";

    Reach(54);
    EXPECT_EQ(wash_->foam_parts_left(), 5u);
    EXPECT_EQ(FoamAlpha(100, 400), 255);
    EXPECT_EQ(FoamAlpha(300, 400), 0) << "patch 1 still erased";

    Reach(54);
    Reach(57);
    EXPECT_EQ(wash_->foam_parts_left(), 5u) << "a patch comes off once; row 57 lies under none";
    harness_.touchUp(Grip(wash_));
}

}  // namespace
}  // namespace props_test
