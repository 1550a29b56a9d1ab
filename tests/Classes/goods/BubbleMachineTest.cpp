// The bubble gun's machine, which nothing in the game makes: its bubbles float up one after the
// other, a rare bubble touched bursts and earns progress, a plain one only bursts, and the end puts
// every bubble away.
#include "GoodWorldFixture.h"
#include "Implementary/GameObject/Goods/BubbleMachine.h"
#include "engine/anim/Armature.h"
#include "engine/anim/Bone.h"
#include "engine/base/Random.h"

namespace goods_test {
namespace {

// A 40 x 40 bubble armature with its touch bone; rows 220 to 223 float and burst it.
const char *const kBubbleArmature = R"({ "format": "armature", "fps": 60, "armatures": [
  { "name": "ani_paopao", "size": [40, 40], "anchor": [0.5, 0.5],
    "bones": [ { "name": "paopao", "position": [20, 20],
                 "displays": [ { "type": "image", "texture": "ani/good.png", "size": [40, 40] } ] } ],
    "movements": [ { "name": "float", "frames": 60, "loop": true }, { "name": "burst", "frames": 12 },
      { "name": "float_rare", "frames": 60, "loop": true }, { "name": "burst_rare", "frames": 12 } ] } ] })";

// A test calls Draw, then Build, then Start. The constructor has already written the armature and
// table files by then, and Draw comes first so that every random draw made during setup is fixed
// too.
class BubbleMachineTest : public GoodWorld {
protected:
    BubbleMachineTest() {
        files_.Write("ani/bubble.json", kBubbleArmature);
        std::string rows = AniRows();
        const char *names[] = {"float", "burst", "float_rare", "burst_rare"};
        // Cuts the closing bracket off the shared rows so that more can be appended; the final
        // write puts it back. Each added row starts with a comma, so the shared table must already
        // hold at least one row.
        rows = rows.substr(0, rows.rfind(']'));
        for (int k = 0; k < 4; ++k) {
            rows += ",\n{\"ID\": " + std::to_string(220 + k) +
                    ", \"Type\": 1, \"AniFilePath\": \"ani/bubble.json\", \"AniFileName\": \"ani_paopao\", "
                    "\"AniName\": \"" +
                    names[k] + "\"}";
        }
        files_.Write(FixtureFiles::TableFile(kAniTable), rows + "]");
    }
    // The machine is cleared here, while the base fixture still exists. The random source is
    // global, so leaving it set would carry the fixed draws into later tests.
    ~BubbleMachineTest() override {
        machine_.Clear();
        engine::Random::setUniformIntSource(nullptr);
    }

    // Every draw of 0 to 4 answers `pick` (1 makes rare bubbles), every other draw its lowest value.
    static void Draw(int pick) {
        engine::Random::setUniformIntSource(
            [pick](int min, int max) { return min == 0 && max == 4 ? pick : min; });
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Build() {
        LaunchRoom();
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("ani/bubble.json"));
        widget_ = engine::ui::ImageView::create();
        widget_->ignoreContentAdaptWithSize(false);
        // The start position checked below comes from this size: half the width is 100, and half
        // the height less 250 is -200.
        widget_->setContentSize(engine::Size(200, 100));
        widget_->setPosition(engine::Vec2(320, 300));
        screen_->addChild(widget_);
        machine_.InitBubbleMachine(widget_, true);
    }
    // Bubbles are the widget's children, tagged with their index. The result is null if no child
    // has that tag or the child is not an armature.
    engine::Armature *Bubble(int i) const {
        return dynamic_cast<engine::Armature *>(widget_->getChildByTag(i));
    }
    // The middle of the bubble's touch bone, in the world.
    engine::Vec2 Middle(int i) const {
        // (20, 20) is the centre of the 40 x 40 display, measured from its corner. A floating
        // bubble keeps moving, so ask for the point right before touching it.
        engine::Node *display = Bubble(i)->getBone("paopao")->getDisplayRenderNode();
        return display->convertToWorldSpace(engine::Vec2(20, 20));
    }

    BubbleMachine machine_;
    // Not owned here: the screen holds it once Build has added it, and it is null until then.
    engine::ui::ImageView *widget_ = nullptr;
};

TEST_F(BubbleMachineTest, BubblesFloatInTurnAndOnlyARareOneEarnsProgressWhenTouched) {
    Draw(1);
    Build();
    for (int i = 0; i < machine_.bubble_count(); ++i) {
        ASSERT_NE(Bubble(i), nullptr) << i;
        EXPECT_FALSE(Bubble(i)->isVisible());
    }
    EXPECT_FALSE(widget_->isVisible()) << "the machine hides until it starts";

    machine_.Start();
    EXPECT_TRUE(widget_->isVisible());
    const engine::Vec2 start = Bubble(0)->getPosition();
    EXPECT_EQ(start, engine::Vec2(100, 50 - 250));
    harness_.step(2);
    EXPECT_EQ(Bubble(0)->getOpacity(), 255) << "the first bubble goes at once";
    EXPECT_EQ(Bubble(1)->getOpacity(), 0) << "the next 0.7 s later";
    // Bubble 0 set off 0.7 s ahead of bubble 1, so it must be higher while both rise.
    harness_.advance(3.0);
    EXPECT_GT(Bubble(0)->getPosition().y, Bubble(1)->getPosition().y);

    EXPECT_TRUE(machine_.TouchBubble(Middle(0))) << "a rare bubble";
    EXPECT_FALSE(machine_.TouchBubble(Middle(0))) << "one that bursts counts no more";
    // The two waits lie on either side of the delay: nothing is logged after 25 steps, one line
    // after 35.
    harness_.step(25);
    EXPECT_EQ(GameLines("FrameMenuView::AddProgress").size(), 0u);
    harness_.step(10);
    // The space after the 2 keeps an amount such as 20 from matching.
    EXPECT_EQ(GameLines("FrameMenuView::AddProgress 2 ").size(), 1u) << "half a second later, to the bar";
    EXPECT_FALSE(machine_.TouchBubble(engine::Vec2(5, 5))) << "nothing there";

    machine_.End();
    EXPECT_FALSE(widget_->isVisible());
    for (int i = 0; i < machine_.bubble_count(); ++i) {
        EXPECT_FALSE(Bubble(i)->isVisible());
        // The origin differs from the start point (100, -200), so this shows that End moved the
        // bubbles and did not just hide them.
        EXPECT_EQ(Bubble(i)->getPosition(), engine::Vec2(0, 0));
    }
    EXPECT_EQ(GameLines("GameObject/Goods/").size(), 0u);
}

TEST_F(BubbleMachineTest, APlainBubbleOnlyBursts) {
    Draw(0);
    Build();
    machine_.Start();
    harness_.advance(1.0);
    // A miss also answers false, so this says only that the touch earned nothing.
    EXPECT_FALSE(machine_.TouchBubble(Middle(0)));
    // Waits well past the half second after which a rare bubble's progress would have been logged.
    harness_.advance(3.0);
    EXPECT_EQ(GameLines("FrameMenuView::AddProgress").size(), 0u);
}

}  // namespace
}  // namespace goods_test
