// The loading scene, the list and the preview, played through the harness: timing, dots, the
// advertisement placement, the close button's guard, and the results of visits.
#include <string>
#include <vector>

#include "MiniGameFixture.h"
#include "MiniGames/MiniGamePreview.h"
#include "MiniGames/MiniLoadingLayer.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

using namespace engine;

namespace {

class EntryScenesTest : public MiniGameFixture {};

TEST_F(EntryScenesTest, LoadingShowsDotsForThreeSecondsThenTheList) {
    bool ad_shown = false;
    // The callbacks are set before entering because the loading scene asks for the ad as it opens.
    MiniGTools::getInstance()->isNativeAdLoadedCallback = [] { return true; };
    MiniGTools::getInstance()->showLoadingNativeAdCallback = [&ad_shown] { ad_shown = true; };
    enter();
    ASSERT_NE(layer<MiniLoadingLayer>(), nullptr);
    EXPECT_TRUE(ad_shown);
    EXPECT_EQ(harness_.find("Image_Loading")->getPosition(), Vec2(320, 240));
    // Tick k (from 0) leaves k mod 4 dots, the first ones.
    for (int k = 0; k < 8; ++k) {
        harness_.advance(0.2);
        for (int dot = 1; dot <= 3; ++dot) {
            // Dots are numbered from 1, hence dot - 1. At k = 6, 6 % 4 is 2, so dots 1 and 2 show
            // and dot 3 is hidden; eight ticks cover the cycle twice.
            EXPECT_EQ(harness_.find("Image_Loading_Dot" + std::to_string(dot))->isVisible(), dot - 1 < k % 4)
                << "tick " << k << " dot " << dot;
        }
    }
    harness_.pressBack();  // ignored by the loading scene
    // The loop used 8 * 0.2 = 1.6 s. This stops two frames short of 3 s, and the three steps below
    // cross the limit.
    harness_.advance(3.0 - 1.6 - 2 * Harness::kFrameTime);
    EXPECT_NE(layer<MiniLoadingLayer>(), nullptr);
    harness_.step(3);
    EXPECT_NE(layer<MiniGame>(), nullptr);
    EXPECT_TRUE(results_.empty());
}

TEST_F(EntryScenesTest, WithoutAnAdTheLoadingImageIsCentred) {
    enter();
    // Without an ad the image sits at half of the 960 height; with one it drops to 240 to leave
    // room.
    EXPECT_EQ(harness_.find("Image_Loading")->getPosition(), Vec2(320, 480));
}

TEST_F(EntryScenesTest, ListRequestsAdsAndShowsThreeGamesInTheFirstRow) {
    int pops = 0, banners = 0;
    MiniGTools::getInstance()->showNormalPopAdCallback = [&pops] { ++pops; };
    MiniGTools::getInstance()->showBannerAdCallback = [&banners] { ++banners; };
    enter();
    // 3.1 s passes the three seconds of loading with a little to spare.
    harness_.advance(3.1);
    ASSERT_NE(layer<MiniGame>(), nullptr);
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(banners, 1);
    const std::string root = MiniGTools::getInstance()->getRoot();
    for (int i = 0; i < 3; ++i) {
        auto *item = dynamic_cast<ui::ImageView *>(harness_.find("Item_" + std::to_string(i + 1)));
        ASSERT_NE(item, nullptr);
        // Names count from 1 and tags from 0, so Item_3 carries tag 2, the index into
        // miniGameDatas.
        EXPECT_EQ(item->getTag(), i);
        EXPECT_EQ(item->getRenderFile().file, root + miniGameDatas[i].listIcon);
        // The items stand at x 128, 320 and 512 on the 640 wide screen.
        EXPECT_FLOAT_EQ(item->getPositionX(), 640 * (0.2f + 0.3f * float(i)));
    }
    auto *list = dynamic_cast<ui::ListView *>(harness_.find("ListView_Items"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 3u);
    // The list has three rows, but the games fill only the first; the other two must exist and be
    // empty.
    EXPECT_EQ(list->getItems()[1]->getChildrenCount(), 0u);
    EXPECT_EQ(list->getItems()[2]->getChildrenCount(), 0u);
}

TEST_F(EntryScenesTest, CloseIgnoresASecondTapAndTheKeyboardIsOffFromTheFirst) {
    enter();
    harness_.advance(3.1);
    MiniGame *list = layer<MiniGame>();
    ASSERT_NE(list, nullptr);
    ui::Widget *close = widget("Button_Close");
    ASSERT_NE(close, nullptr);
    Scene *module = running();
    // Closing replaces the module's scene. Holding a reference keeps it and its widgets alive for
    // the second tap and the comparison with scene_at_result_.
    module->retain();
    harness_.tap(centre(close));
    EXPECT_FALSE(list->isKeyboardEnabled());
    EXPECT_FALSE(close->isEnabled());
    harness_.tap(centre(close));
    harness_.pressBack();
    // Exactly one entry: neither the second tap nor the back key reported again.
    EXPECT_EQ(results_, std::vector<int>{MINI_GAME_RESULT_NONE});
    // The result is delivered while the module's scene is still running; the host takes over on
    // the next frame.
    EXPECT_EQ(scene_at_result_, module);
    module->release();
    harness_.step();
    EXPECT_EQ(running(), host_);
}

TEST_F(EntryScenesTest, VisitResultsFollowWhetherAGameStarted) {
    // A visit that started a game and quit below target comes back through loading and gives 0.
    enter();
    harness_.advance(3.1);
    startGame(1);
    // The default is the opposite of the expected value, here and after the second entry, so a
    // missing key fails the check.
    EXPECT_TRUE(harness_.settings()->getBoolForKey("HAS_RUN_MINIGAME", false));
    harness_.pressBack();  // pause panel
    harness_.advance(1.0);
    ASSERT_TRUE(tapWidget("Button_Quit"));
    harness_.step();
    ASSERT_NE(layer<MiniLoadingLayer>(), nullptr);
    harness_.advance(3.1);
    ASSERT_NE(layer<MiniGame>(), nullptr);
    harness_.pressBack();
    // The back key on the list ends the visit, and having started a game makes the result PLAYED
    // and not NONE.
    EXPECT_EQ(results_, std::vector<int>{MINI_GAME_RESULT_PLAYED});
    harness_.step();
    EXPECT_EQ(running(), host_);

    // The next entry resets the key: closing at once gives 2.
    enter();
    EXPECT_FALSE(harness_.settings()->getBoolForKey("HAS_RUN_MINIGAME", true));
    harness_.advance(3.1);
    ASSERT_TRUE(tapWidget("Button_Close"));
    // results_ gathers both visits, so the first visit's entry still stands in front.
    EXPECT_EQ(results_, (std::vector<int>{MINI_GAME_RESULT_PLAYED, MINI_GAME_RESULT_NONE}));
}

TEST_F(EntryScenesTest, PreviewShowsItsGameAndGoesBackToTheList) {
    enter();
    harness_.advance(3.1);
    ASSERT_TRUE(tapWidget("Item_3"));
    harness_.step();
    MiniGamePreview *preview = layer<MiniGamePreview>();
    ASSERT_NE(preview, nullptr);
    // Item_3 opens index 2, and the pictures below must come from that same row of miniGameDatas.
    EXPECT_EQ(preview->getGameIndex(), 2);
    const std::string root = MiniGTools::getInstance()->getRoot();
    EXPECT_EQ(dynamic_cast<ui::ImageView *>(harness_.find("Image_Game"))->getRenderFile().file,
              root + miniGameDatas[2].previewImage);
    EXPECT_EQ(dynamic_cast<ui::ImageView *>(harness_.find("Image_Name_Title"))->getRenderFile().file,
              root + miniGameDatas[2].titleImage);
    EXPECT_TRUE(harness_.logged("key=12"));
    harness_.pressBack();
    // Back leads straight to the list within two frames, with no three-second loading scene
    // between.
    harness_.step(2);
    EXPECT_NE(layer<MiniGame>(), nullptr);
}

}  // namespace
