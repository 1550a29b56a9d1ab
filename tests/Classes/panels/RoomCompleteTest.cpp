// The room-complete panel on the live view: its buttons wake only when the pass animation has
// played and they have spun in, one press ends it, and a native advertisement lifts the content.
#include <gtest/gtest.h>

#include <string>

#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/Play/GamePassView.h"
#include "engine/platform/HostValue.h"
#include "engine/ui/Widget.h"
#include "support/WorldShellsFixture.h"

namespace {

// The pass animation is 30 frames (0.5 s) long.
const char *const kArmature = R"({ "format": "armature", "fps": 60, "armatures": [
  { "name": "ani_pass", "size": [100, 100], "bones": [ { "name": "body", "displays": [] } ], "movements": [
    { "name": "pass", "frames": 30, "loop": false }, { "name": "pass_loop", "frames": 30, "loop": true } ] } ] })";
// Both rows name the same armature and differ in the movement: 573 plays once and 572 loops. The
// file name has to match the one Open writes.
const char *const kAniRows = R"([
  {"ID": 572, "Name": "pass loop", "Type": 1, "AniFilePath": "panels.json", "AniFileName": "ani_pass", "AniName": "pass_loop"},
  {"ID": 573, "Name": "pass", "Type": 1, "AniFilePath": "panels.json", "AniFileName": "ani_pass", "AniName": "pass"}
])";
// A cut-down panel with the nodes the tests look up. Node_pass starts at y 480, the base for the
// lift, and the buttons are 100 x 100, so (50, 50) is their centre.
const char *const kLayout = R"(
  { "type": "Layout", "name": "Panel_bg", "size": [640, 960], "visible": false, "children": [
    { "type": "Node", "name": "Node_pass", "position": [320, 480], "children": [
      { "type": "ImageView", "name": "Image_back", "position": [-100, -200], "size": [100, 100], "anchor": [0.5, 0.5] },
      { "type": "ImageView", "name": "Image_reset", "position": [100, -200], "size": [100, 100], "anchor": [0.5, 0.5] },
      { "type": "Armature", "name": "ani_pass", "file": "panels.json", "armature": "ani_pass" },
      { "type": "TextBMFont", "name": "BitmapFontLabel_coin", "position": [0, -80] },
      { "type": "ImageView", "name": "Image_coin", "position": [-60, -80] } ] },
    { "type": "Particle", "name": "Particle_room_complete", "file": "particles/test_loop.plist" } ] })";

// Has no SetUp of its own that launches the game: whether the host has a native advertisement must
// be settled before the launch, and that differs between tests.
class RoomCompleteTest : public WorldShellsFixture {
protected:
    // Writes the files and the host's answer, launches, then adds the panel to the screen and
    // enters it. The pass animation starts with the last call, so a test's clock begins when Open
    // returns.
    void Open(bool native_ad) {
        files_.Write("panels.json", kArmature);
        files_.Write(FixtureFiles::TableFile(3), kAniRows);
        ViewFiles().Layout(11, ViewFiles::Panel(kLayout)).Write(files_);
        harness_.host().setAnswer("isNativeLoaded", "()Z", engine::HostValue::ofBool(native_ad));
        Launch();
        View *view = ViewManager::SharedLayoutManager()->AddLayout(kViewGamePass);
        screen_->addChild(view->ui(), view->zorder());
        pass_ = view->logic_cast<GamePassView>();
        pass_->RefreshData();
        pass_->EnterGamePass(kRoomInteractive);
    }
    // Gives null if the node is missing or is not a widget. The path starts at Node_pass, so a
    // node of the same name in another place does not match.
    engine::ui::Widget *Button(const char *name) const {
        return dynamic_cast<engine::ui::Widget *>(harness_.find(std::string("Node_pass/") + name));
    }
    void Press(const char *name) {
        engine::ui::Widget *button = Button(name);
        harness_.tap(button->convertToWorldSpace(engine::Vec2(50, 50)));
    }

    GamePassView *pass_ = nullptr;
};

// Follows one pass by its clock: the animation until 0.5 s, the buttons spinning in at 0.7 s, and
// awake by 1.2 s. Then one button is pressed and the other right after it.
TEST_F(RoomCompleteTest, TheButtonsWakeAfterThePassAnimationAndTheirSpinAndOnePressLeavesForTheSelection) {
    Open(false);
    ASSERT_TRUE(pass_->IsShowGamePass());
    EXPECT_FALSE(Button("Image_back")->isVisible());
    harness_.advance(0.4);
    // A tap at 0.4 s, while the animation plays. It must have no effect later either, which the
    // check that the panel still shows at 0.7 s covers.
    Press("Image_back");
    harness_.advance(0.3);
    EXPECT_FALSE(Button("Image_back")->isEnabled()) << "the animation still plays";
    EXPECT_TRUE(Button("Image_back")->isVisible()) << "spinning in";
    EXPECT_TRUE(pass_->IsShowGamePass());
    harness_.advance(0.5);
    ASSERT_TRUE(Button("Image_back")->isEnabled());
    ASSERT_TRUE(Button("Image_reset")->isEnabled());

    // Put to false by hand, so that the true seen after the fade can only have been set by the
    // leaving itself.
    RuntimeInfo::SharedRuntimeInfo()->set_is_loading(false);
    Press("Image_back");
    EXPECT_FALSE(Button("Image_reset")->isEnabled()) << "one press disables both";
    // No frame has run since the first press, so the buttons must be disabled within the touch
    // itself and not in the next update.
    Press("Image_reset");
    harness_.advance(0.3);
    EXPECT_TRUE(pass_->IsShowGamePass()) << "the squash, then the fade";
    EXPECT_FALSE(RuntimeInfo::SharedRuntimeInfo()->is_loading());
    harness_.advance(0.3);
    EXPECT_FALSE(pass_->IsShowGamePass());
    EXPECT_TRUE(RuntimeInfo::SharedRuntimeInfo()->is_loading()) << "on the way to the pet selection";
    // The flag is up as soon as the panel has gone, but the game state changes a little later; two
    // frames are enough for it.
    harness_.step(2);
    EXPECT_EQ(RuntimeInfo::SharedRuntimeInfo()->game_state(), 1);
    EXPECT_TRUE(GameLines("function:ProduceEconomyForRoom").empty()) << "the second press did nothing";
}

TEST_F(RoomCompleteTest, ANativeAdvertisementLiftsAndShrinksTheContent) {
    struct Case {
        bool native_ad;
        float lift;
        float scale;
    };
    bool first = true;
    // With an advertisement Node_pass moves from 480 to 480 + 116 = 596 and shrinks to three
    // quarters. Without one both values stay as the layout has them.
    for (const Case &c : {Case{false, 0.0f, 1.0f}, Case{true, 116.0f, 0.75f}}) {
        SCOPED_TRACE(c.native_ad);
        // The second case needs a new launch, as the host's answer is read for a fresh panel. The
        // state is reset and the basic data written again before Open puts its own files on top.
        if (!first) {
            ResetGameState();
            files_.WriteGameData();
        }
        first = false;
        Open(c.native_ad);
        engine::Node *node = harness_.find("Node_pass");
        EXPECT_FLOAT_EQ(node->getPositionY(), 480.0f + c.lift);
        EXPECT_FLOAT_EQ(node->getScaleX(), c.scale);
        // Compares two truth values, so the banner must be hidden with a native advertisement and
        // left alone without one.
        EXPECT_EQ(harness_.host().countCalls("hideBannerAD") > 0, c.native_ad);
    }
}

}  // namespace
