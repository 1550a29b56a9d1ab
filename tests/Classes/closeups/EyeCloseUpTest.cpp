// The eye close-up: the tissue wipes both discharges, the overlays' coverage lets the drops in, a drop
// on each eye in either order, the guide hand on what is left, and the last drop's report, the need it
// meets and the close.
#include <vector>

#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/Dynamic/PropInfo.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/Mission/NeedsCollection.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "engine/anim/Armature.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "tests/Classes/closeups/ToolMenuFixture.h"

namespace {

// A 20 x 20 frame whose share of shown pixels is the given number of rows in 20.
void ReplaceWaterFrame(int opaque_rows) {
    // Four bytes a pixel, all zero at first and so fully transparent. Rows are filled from the
    // start of the buffer; pixel x 3, y 2 begins at byte (2 * 20 + 3) * 4 = 172. More than 20 rows
    // would write past the end.
    std::vector<unsigned char> pixels(20 * 20 * 4, 0);
    for (int y = 0; y < opaque_rows; ++y) {
        for (int x = 0; x < 20; ++x) {
            unsigned char *pixel = &pixels[(y * 20 + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = pixel[3] = 255;
        }
    }
    engine::Image *image = engine::Image::create();
    image->initWithRawData(pixels.data(), 20, 20);
    // Made with new, so this function holds a reference of its own. It gives that up only after
    // the frame has been built from the texture.
    auto *texture = new engine::Texture2D();
    texture->initWithImage(image);
    // Goes into the shared cache under the name of the water picture, so it must be in place
    // before the close-up is opened.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 20, 20)),
        "zaw_yanjing_1_shui.png");
    texture->release();
}

}  // namespace

// Fixture for the eye panel, where k is 1 or 2 for the two eyes. The helpers follow the order of
// play: Open, then WipedAndReleased, which brings the drops into use, then DropOn for each eye.
class EyeCloseUpTest : public ToolMenuFixture {
protected:
    engine::ui::Widget *Tissue() const { return Widget("Panel_yanyaoshui/item_chouzhi_jin"); }
    engine::ui::Widget *Drops() const { return Widget("Panel_yanyaoshui/Item_yanyaoshui"); }
    engine::ui::Widget *Dirt(int k) const {
        return Widget("Panel_yanyaoshui/Image_yanshi_" + std::to_string(k));
    }
    engine::ui::Widget *Target(int k) const {
        return Widget("Panel_yanyaoshui/Image_yanyaoshui_" + std::to_string(k));
    }
    // 1 is the left eye; any other number gives the right one.
    engine::ui::Widget *Check(int k) const {
        return Widget(k == 1 ? "Panel_yanyaoshui/left_check" : "Panel_yanyaoshui/right_check");
    }

    void Open() {
        menu_->EnterYanyaoshuiSelect();
        harness_.advance(1.5);
        // A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_TRUE(Tissue()->isTouchEnabled());
    }
    // Both discharges rubbed away already; a tap on the tissue is its release.
    void WipedAndReleased() {
        Dirt(1)->setTag(0);
        Dirt(2)->setTag(0);
        harness_.tap(Centre(Tissue()));
        harness_.advance(0.5);
    }
    // Drags the drops onto the eye and lets go once the drop has landed.
    void DropOn(int k) {
        // The touch is held for a second over the eye so that the drop can land, and only then
        // released.
        harness_.touchDown(Centre(Drops()));
        harness_.step();
        const engine::Vec2 eye = Centre(Check(k));
        for (int move = 0; move < 3; ++move) {
            harness_.touchMove(eye);
            harness_.step();
        }
        harness_.advance(1.0);
        harness_.touchUp(eye);
        harness_.step();
    }
    // The cast can give null, so the tests check the result before they use it.
    GameLivelyProp *EyeDrops() const {
        return RuntimeInfo::SharedPropCollection()->game_prop_cast<GameLivelyProp>(kPropEyeDrops);
    }
};

TEST_F(EyeCloseUpTest, SixtyRubsFadeADischargeAndTheSoundWaits) {
    Open();
    // Both discharges under the tissue at once.
    Dirt(2)->setPosition(Dirt(1)->getPosition());
    const engine::Vec2 spot = Centre(Dirt(1));
    harness_.touchDown(Centre(Tissue()));
    harness_.step();
    // Counts from 1 so that move is the number of rubs so far. Each move takes one off what is
    // left: the tag is still 1 after 59 and turns 0 at the 60th.
    for (int move = 1; move <= 60; ++move) {
        harness_.touchMove(spot + engine::Vec2(move % 2, 0.0f));
        harness_.step();
        if (move == 59) {
            EXPECT_EQ(Dirt(1)->getTag(), 1);
        }
    }
    EXPECT_EQ(Dirt(1)->getTag(), 0);
    EXPECT_EQ(Dirt(2)->getTag(), 0);
    // 60 frames are one second: a sound at most every 0.3 s.
    EXPECT_GE(Sounds(831), 3u);
    // Sounds at 0, 0.3, 0.6 and 0.9 s make four at most. Two discharges rubbed together share that
    // limit and must not double it.
    EXPECT_LE(Sounds(831), 4u);
    // The tag reaches 0 before the picture goes: the discharge is still fading here and is hidden
    // only 0.25 s later.
    EXPECT_TRUE(Dirt(1)->isVisible());
    harness_.advance(0.25);
    EXPECT_FALSE(Dirt(1)->isVisible());
    EXPECT_FALSE(Dirt(2)->isVisible());
    // One more rub over the same place must not take the tag below 0.
    harness_.touchMove(spot);
    harness_.step();
    EXPECT_EQ(Dirt(1)->getTag(), 0) << "a spot gone stays at 0";
}

TEST_F(EyeCloseUpTest, TheOverlaysCoverageDecidesTheStep) {
    struct Case {
        int opaque_rows;
        int step;
    };
    // 20 rows: all shown; 1 row: 5 % shown, which passes for clean, so the drops never come.
    for (const Case &c : {Case{20, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.opaque_rows);
        // Comes before Open, because the overlays are made from the frame when the panel opens.
        ReplaceWaterFrame(c.opaque_rows);
        Open();
        WipedAndReleased();
        EXPECT_EQ(menu_->eye_step(), c.step);
        EXPECT_EQ(Drops()->isTouchEnabled(), c.step == 1);
        // Closes the panel and lets it finish, so the next case builds its overlays from its own
        // frame.
        menu_->ExitYanyaoshuiSelect(nullptr);
        harness_.advance(1.0);
    }
}

TEST_F(EyeCloseUpTest, DropsInEitherOrderWithTheGuideOnTheOtherEye) {
    for (int first : {1, 2}) {
        SCOPED_TRACE(first);
        // Gives the other eye: 3 - 1 = 2 and 3 - 2 = 1.
        const int second = 3 - first;
        Open();
        WipedAndReleased();
        ASSERT_EQ(menu_->eye_step(), 1);
        DropOn(first);
        // The mark over an eye vanishes once that eye has its drop, while the other one's stays
        // fully shown.
        EXPECT_EQ(Target(first)->getOpacity(), 0);
        EXPECT_EQ(Target(second)->getOpacity(), 255);
        EXPECT_TRUE(menu_->eye_layer(first)->isVisible());
        // The hand waits 2 s, then slides from the drops to the eye still waiting.
        harness_.advance(2.1);
        ASSERT_TRUE(menu_->guide_running());
        engine::Node *hand = menu_->guide_hand();
        const engine::Vec2 target = menu_->toWorldPoint(Target(second));
        // The hand travels 400 units a second, so a distance of 200 would take 0.5 s. The extra
        // 0.2 s makes sure it has arrived.
        harness_.advance(target.distance(menu_->toWorldPoint(Drops())) / 400.0f + 0.2);
        // The hand's position is relative to its parent, so it is converted to world space before
        // it is compared with the target.
        EXPECT_LT(hand->getParent()->convertToWorldSpace(hand->getPosition()).distance(target), 1.0f);
        DropOn(second);
        EXPECT_EQ(menu_->eye_step(), 2);
        harness_.advance(5.0);
        EXPECT_FALSE(Find("Panel_yanyaoshui")->isVisible());
    }
}

TEST_F(EyeCloseUpTest, LastDropReportsAtOnceThenStarsAndCloses) {
    GameLivelyProp *drops = EyeDrops();
    ASSERT_NE(drops, nullptr);
    // Use orders start at 1 and prop types at 0, so a tool's order read as a type names the tool
    // after it. A tool of order 5 would have type 4, and type 5 is the next.
    GameProp *next =
        RuntimeInfo::SharedPropCollection()->game_prop(static_cast<EGamePropType>(drops->use_order()));
    ASSERT_TRUE(next && next->prop_info() && next->prop_info()->armature());
    engine::Armature *next_armature = next->prop_info()->armature();
    // Dimmed and greyed on purpose; otherwise full opacity and white below could simply be how the
    // armature already was.
    next_armature->setOpacity(100);
    next_armature->setColor(engine::Color3B(90, 90, 90));
    engine::Node *scene_node = Find("SceneNode");
    ASSERT_NE(scene_node, nullptr);

    Open();
    WipedAndReleased();
    DropOn(1);
    // Counted after the first drop and before the last, so that one more child can only come from
    // the finish.
    const size_t children = scene_node->getChildrenCount();
    harness_.touchDown(Centre(Drops()));
    harness_.step();
    harness_.touchMove(Centre(Check(2)));
    harness_.step();
    harness_.touchMove(Centre(Check(2)));
    harness_.step();
    // Checked with the touch still down and only a few frames after reaching the eye: the report
    // waits for neither the release nor the stars.
    EXPECT_TRUE(drops->complete_node() && drops->complete_node()->isVisible());
    EXPECT_EQ(drops->next_item_open(), drops->use_order() + 1);
    EXPECT_EQ(next_armature->getOpacity(), 255);
    EXPECT_EQ(next_armature->getColor(), engine::Color3B(255, 255, 255));
    harness_.touchUp(Centre(Check(2)));

    // 2.4 s is just before the stars and 2.6 s just after. With the next 1.5 s the total is 4.1 s,
    // just past the close.
    harness_.advance(2.4);
    EXPECT_EQ(scene_node->getChildrenCount(), children);
    harness_.advance(0.2);
    EXPECT_EQ(scene_node->getChildrenCount(), children + 1) << "the stars at 2.5 s";
    EXPECT_TRUE(Find("Panel_yanyaoshui")->isVisible());
    harness_.advance(1.5);
    EXPECT_EQ(Sounds(3), 1u) << "the close at 4 s";
    harness_.advance(1.0);
    EXPECT_FALSE(Find("Panel_yanyaoshui")->isVisible());
}

TEST_F(EyeCloseUpTest, EachOpeningKeepsOnlyItsOwnOverlays) {
    engine::Node *frame = Find("Panel_yanyaoshui/Image_bg");
    // The overlays are told from the frame's other children by their type; each match adds 1.
    auto overlays = [frame]() {
        size_t count = 0;
        for (engine::Node *child : frame->getChildren())
            count += dynamic_cast<engine::RenderTexture *>(child) != nullptr;
        return count;
    };
    Open();
    EXPECT_EQ(overlays(), 2u);
    menu_->ExitYanyaoshuiSelect(nullptr);
    harness_.advance(1.0);
    Open();
    // Two again, not four: the overlays of the first opening are gone.
    EXPECT_EQ(overlays(), 2u);
}

TEST_F(EyeCloseUpTest, TheLastDropMeetsANeedForTheDrops) {
    GameLivelyProp *drops = EyeDrops();
    ASSERT_NE(drops, nullptr);
    NeedsCollection *needs = RuntimeInfo::SharedNeedsCollection();
    EconomyList *economy = UserInfo::SharedUserInfo()->GetEconomyList();
    // Needs are identified by mission number. The comb's serves as one that the eye drops can't
    // meet.
    const int drops_need = drops->MissionOf(0);
    const int comb_need = RuntimeInfo::SharedPropCollection()->game_prop(kPropComb)->MissionOf(0);
    struct Case {
        int need;
        bool met;
        int points_at_once;
        int points_later;  // the drops' own, 3 s after the last drop
    };
    // Another need stays and the drops earn their own 10 points; the drops' need takes its 20 points at
    // once, and the drops' own are spent with it.
    for (const Case &c : {Case{comb_need, false, 0, 10}, Case{drops_need, true, 20, 0}}) {
        SCOPED_TRACE(c.need);
        // The first case leaves the completed mark showing. It is hidden so that the second starts
        // as if the tool were unused.
        if (drops->complete_node()) drops->complete_node()->setVisible(false);
        ASSERT_TRUE(ShowNeed(c.need));
        const int bar = economy->bar_progress();
        Open();
        WipedAndReleased();
        DropOn(1);
        DropOn(2);
        // DropOn waits a second after the drag, so these checks come before the tool's own points
        // are due at 3 s.
        EXPECT_EQ(needs->need_active(), !c.met);
        EXPECT_EQ(needs->cur_need(), c.met ? -1 : c.need);
        EXPECT_EQ(economy->bar_progress(), bar + c.points_at_once);
        // About 3.5 s after the last drop, so the tool's own points have been added if they were
        // going to be.
        harness_.advance(2.5);
        EXPECT_EQ(economy->bar_progress(), bar + c.points_at_once + c.points_later);
        // Brings the time to about 5.5 s, past both the close and the start of the next need.
        harness_.advance(2.0);
        EXPECT_FALSE(Find("Panel_yanyaoshui")->isVisible());
        if (c.met) {
            EXPECT_TRUE(needs->need_active()) << "the next need 5 s after the met one";
        }
    }
}
