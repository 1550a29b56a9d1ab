// The photo panel on the shipped data: on the pet selection it builds without a failed check, takes
// the picture with the selection's controls hidden and shows them again, frames it with the logo in
// the lower right, and a save writes the file the desktop-like host names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Screen/EGameScreenID.h"
#include "Implementary/Screen/Play/SnapshotView.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewManager.h"
#include "engine/core/Director.h"
#include "engine/platform/HostValue.h"
#include "engine/scene/RenderTexture.h"
#include "support/SampleLaunchFixture.h"

namespace {

// Adds nothing to SampleLaunchFixture but a suite name. The test drives the game through its
// screens as a player would, so a failure can come from the shipped layout or tables as well as
// from the panel's code.
class PhotoOnSampleDataTest : public SampleLaunchFixture {};

TEST_F(PhotoOnSampleDataTest, OnThePetSelectionThePictureHidesTheControlsOnlyWhileItIsTaken) {
    // The host answers the save path from before the launch on. The path lies in the harness's
    // writable folder, and the last checks look for the file there.
    const std::string picture = harness_.writableDir() + "/shot.png";
    harness_.host().setAnswer("getCaptureImgPath", "()Ljava/lang/String;",
                              engine::HostValue::ofString(picture));
    ASSERT_TRUE(LaunchSampleData()) << ConfigManager::SharedConfigManager()->failure();
    ScreenManager *screens = ScreenManager::SharedSceneManager();
    // The screen id alone is not enough, because it can already name the new screen while the
    // transition still runs. Both waits therefore also ask the Director.
    ASSERT_TRUE(StepUntil(12.0, [screens]() {
        return screens->running_screen_id() == kScreenHomePage &&
               !engine::Director::getInstance()->isInTransition();
    }));
    screens->LoadingAndGoToScreen(kScreenGameSelect);
    ASSERT_TRUE(StepUntil(8.0, [screens]() {
        return screens->running_screen_id() == kScreenGameSelect &&
               !engine::Director::getInstance()->isInTransition();
    }));
    harness_.advance(2.0);
    auto *snapshot = ViewManager::SharedLayoutManager()->logic_cast<SnapshotView>(kViewSnapshot);
    ASSERT_NE(snapshot, nullptr);
    EXPECT_TRUE(GameLines("SnapshotView function:").empty()) << "the panel built on the shipped layout";

    // The log is emptied here so that the counts of SetUiVisible lines below cover this one
    // opening and not the way to the screen.
    engine::Log::clear();
    snapshot->ShowSnapshotWithAction();
    harness_.advance(0.5);
    EXPECT_TRUE(snapshot->IsShowSnapShot());
    EXPECT_TRUE(GameLines("SnapshotView function:").empty()) << "the logo and the views were all there";
    const std::vector<std::string> hide = GameLines("GameSelectView::SetUiVisible false");
    const std::vector<std::string> show = GameLines("GameSelectView::SetUiVisible true");
    EXPECT_EQ(hide.size(), 1u);
    EXPECT_EQ(show.size(), 1u) << "the controls are back right after the picture";
    // The log shows that the calls were made; the arrow shows that the controls really came back
    // on the screen.
    engine::Node *arrow = harness_.find("Image_arrow_right");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible());

    // The logo sits whole in the lower right corner of the picture.
    engine::RenderTexture *texture = snapshot->render_texture();
    ASSERT_NE(texture, nullptr);
    // Both samples lie on the same pixel row, 20 pixels in from the right and the left side. Alpha
    // is left out of the comparison, so a difference in colour is what counts.
    const engine::Color4B corner = texture->getPixel(texture->getPixelsWide() - 20, 20);
    const engine::Color4B far = texture->getPixel(20, 20);
    EXPECT_FALSE(corner.r == far.r && corner.g == far.g && corner.b == far.b) << "the logo's pixels differ";

    engine::Node *button = harness_.find("Panel_photo/Button_photo");
    ASSERT_NE(button, nullptr);
    const engine::Size size = button->getContentSize();
    harness_.tap(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    // Two seconds cover the button's release animation (0.5 s) and the second between writing the
    // file and announcing it, which add up to 1.5 s.
    harness_.advance(2.0);
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_EQ(harness_.host().countCalls("flushCameraEnviroment"), 1u);
}

}  // namespace
