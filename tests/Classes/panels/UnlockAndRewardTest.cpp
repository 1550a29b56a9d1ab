// The unlock celebration and the reward pop-up on the live views: the icon's fit, what a tap
// closes and runs, the burst at the unlocked object, and the reward's bounce and done callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "support/WorldShellsFixture.h"

namespace {

// Shop items 1 to 3 show icons of 55 x 55, 440 x 220 and a missing file; 4 names no resource row.
const char *const kShopRows = R"([
  {"ClassID": 1, "ObjectType": 3, "ObjectID": 1, "UnlockType": 1, "LimitType": 1, "EconomyID": 0, "IconTexID": 901},
  {"ClassID": 2, "ObjectType": 3, "ObjectID": 2, "UnlockType": 1, "LimitType": 1, "EconomyID": 0, "IconTexID": 902},
  {"ClassID": 3, "ObjectType": 3, "ObjectID": 3, "UnlockType": 1, "LimitType": 1, "EconomyID": 0, "IconTexID": 903},
  {"ClassID": 4, "ObjectType": 3, "ObjectID": 4, "UnlockType": 1, "LimitType": 1, "EconomyID": 0, "IconTexID": 999}
])";
// 903 has a row, but no test writes its file, which makes it the missing image. 999 has no row at
// all, so shop item 4 fails one step earlier.
const char *const kResRows = R"([
  {"ID": 901, "Name": "small", "Res": "small.png", "TextureResType": 0, "Data": "{}", "Res_cn": "small.png"},
  {"ID": 902, "Name": "wide", "Res": "wide.png", "TextureResType": 0, "Data": "{}", "Res_cn": "wide.png"},
  {"ID": 903, "Name": "missing", "Res": "missing.png", "TextureResType": 0, "Data": "{}", "Res_cn": "missing.png"}
])";

// Works with the shop and reward views of the base fixture. The images are made on the spot, so
// their sizes, on which the icon's scale depends, stand in this file.
class UnlockAndRewardTest : public WorldShellsFixture {
protected:
    void SetUp() override {
        files_.Write(FixtureFiles::TableFile(15), kShopRows);
        files_.Write(FixtureFiles::TableFile(2), kResRows);
        WriteImage("small.png", 55, 55);
        WriteImage("wide.png", 440, 220);
        Launch();
    }

    // Writes a plain image, four bytes a pixel, each byte 200; for 55 x 55 that is 12,100 bytes.
    // The name is joined directly to the root, which must therefore end with a slash.
    void WriteImage(const std::string &name, int width, int height) {
        std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 200);
        engine::Image *image = new engine::Image();
        ASSERT_TRUE(image->initWithRawData(pixels.data(), width, height));
        ASSERT_TRUE(image->saveToFile(files_.root() + name));
        image->release();
    }

    engine::ui::ImageView *Icon() const {
        return dynamic_cast<engine::ui::ImageView *>(harness_.find("Panel_unlock/Image_icon"));
    }
    // Makes a callback that notes its mark, so the list shows how often and in what order
    // callbacks ran. It keeps a pointer, so the list has to outlive the callback.
    ShopView::Callback Count(std::vector<int> *calls, int mark) {
        return [calls, mark]() { calls->push_back(mark); };
    }
};

TEST_F(UnlockAndRewardTest, TheIconFitsABoxOf220AndAMissingImageKeepsScaleOne) {
    struct Case {
        int item;
        float scale;
        size_t failed_checks;
    };
    // The longer side is brought to 220: 55 grows by 4, and 440 x 220 shrinks by half to 220 x
    // 110. The missing image has no size to divide by and stays at 1, with one failed check.
    const Case cases[] = {{1, 4.0f, 0}, {2, 0.5f, 0}, {3, 1.0f, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        // Clears the panel of the case before. Without it the next opening would come over a
        // showing one, which is a different path with its own test.
        shop_->RefreshData();
        engine::Log::clear();
        shop_->EnterUnlock(c.item, ShopView::Callback());
        ASSERT_NE(UnlockIcon(), "");
        EXPECT_FLOAT_EQ(Icon()->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(Icon()->getScaleY(), c.scale);
        EXPECT_EQ(FailedChecks(), c.failed_checks) << "only a missing image is reported";
    }
}

TEST_F(UnlockAndRewardTest, TwoQuickTapsCloseOnceAndTheCallbackRunsAfterTheFade) {
    std::vector<int> calls;
    shop_->EnterUnlock(1, Count(&calls, 1));
    // Half of 55 each way, the middle of the small icon in its own coordinates.
    const engine::Vec2 centre = Icon()->convertToWorldSpace(engine::Vec2(27.5f, 27.5f));
    harness_.tap(centre);
    // One frame lies between the taps, so the second one meets a panel that has begun to close but
    // is still there.
    harness_.step(1);
    harness_.tap(centre);
    harness_.advance(0.1);
    EXPECT_TRUE(calls.empty()) << "the panel is still fading";
    harness_.advance(0.2);
    EXPECT_EQ(calls, std::vector<int>({1}));
    EXPECT_EQ(UnlockIcon(), "");
    // A further second gives a wrongly repeated close time to show itself as a second entry.
    harness_.advance(1.0);
    EXPECT_EQ(calls, std::vector<int>({1}));
}

// Callbacks must neither get lost nor run early when openings overlap, whether the panel is fully
// open or already fading when the next one comes.
TEST_F(UnlockAndRewardTest, AnOpeningOverAShowingPanelKeepsTheEarlierCallbackAndOneTapRunsBoth) {
    std::vector<int> calls;
    shop_->EnterUnlock(1, Count(&calls, 1));
    shop_->EnterUnlock(2, Count(&calls, 2));
    EXPECT_EQ(UnlockIcon(), "wide.png") << "the later item shows";
    ASSERT_TRUE(CloseUnlockPanel(harness_));
    EXPECT_EQ(calls, std::vector<int>({1, 2}));

    // An opening during the close's fade takes over what the close was to run.
    shop_->EnterUnlock(1, Count(&calls, 3));
    const engine::Vec2 centre = Icon()->convertToWorldSpace(engine::Vec2(27.5f, 27.5f));
    harness_.tap(centre);
    // Two frames into the fade: the close has been asked for, but callback 3 has not run yet. The
    // new opening must stop the fade and keep 3 in front of 4.
    harness_.step(2);
    shop_->EnterUnlock(1, Count(&calls, 4));
    harness_.advance(1.0);
    EXPECT_EQ(UnlockIcon(), "small.png") << "the new opening stays";
    EXPECT_EQ(calls, std::vector<int>({1, 2}));
    ASSERT_TRUE(CloseUnlockPanel(harness_));
    EXPECT_EQ(calls, std::vector<int>({1, 2, 3, 4}));
}

TEST_F(UnlockAndRewardTest, AnItemWithoutItsRowsShowsNothingAndRunsTheCallbackAtOnce) {
    std::vector<int> calls;
    engine::Log::clear();
    // Item 4 has a shop row but no resource row, and 77 has no shop row either. The callback still
    // has to run, or a caller waiting for it would hang.
    for (int item : {4, 77}) {
        shop_->EnterUnlock(item, Count(&calls, item));
        EXPECT_EQ(UnlockIcon(), "");
    }
    // No frame has been stepped, so both callbacks ran within the call. Each failure also leaves
    // one line in the log.
    EXPECT_EQ(calls, std::vector<int>({4, 77}));
    EXPECT_EQ(GameLines("function:EnterUnlock").size(), 2u);
}

// The burst's node has its own parent, so the place is compared as a world point. The checks at
// 0.45 s and 0.55 s enclose the half second before done runs.
TEST_F(UnlockAndRewardTest, TheBurstPlaysAtTheWorldPointAndDoneRunsHalfASecondLater) {
    int done = 0;
    const engine::Vec2 point(150.0f, 260.0f);
    shop_->EnterUnlockComplete(point, [&done]() { ++done; });
    engine::Vec2 at;
    ASSERT_TRUE(BurstPlayed(&at));
    EXPECT_NEAR(at.x, point.x, 0.01f);
    EXPECT_NEAR(at.y, point.y, 0.01f);
    auto *burst = dynamic_cast<engine::ParticleSystem *>(harness_.find("Particle_unlock"));
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->isActive());
    harness_.advance(0.45);
    EXPECT_EQ(done, 0);
    harness_.advance(0.1);
    EXPECT_EQ(done, 1);
    shop_->EnterUnlockComplete(point, ShopView::Callback());
    EXPECT_TRUE(BurstPlayed(&at)) << "an empty callback still plays the burst";
}

// Watches one reward from its opening to its end, once with an image and once with null, which
// must be accepted.
TEST_F(UnlockAndRewardTest, TheRewardShowsForThreeSecondsBouncesAwayAndThenRunsDoneOnce) {
    struct Case {
        const char *what;
        bool image;
    };
    for (const Case &c : {Case{"with the coins", true}, Case{"without an image", false}}) {
        SCOPED_TRACE(c.what);
        int done = 0;
        engine::ui::ImageView *image = c.image ? engine::ui::ImageView::create() : nullptr;
        reward_->EnterReward(50, image, [&done]() { ++done; });
        engine::Node *pos = harness_.find("Panel_pos");
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(pos->getChildrenCount(), c.image ? 3u : 2u) << "two effects and the image";
        harness_.advance(2.9);
        EXPECT_TRUE(reward_->IsRewardShow());
        EXPECT_EQ(done, 0);
        // The bounce's length is not fixed here: the loop steps until the pop-up is gone, 120
        // frames at most, so a pop-up that stays fails the next check instead of hanging the test.
        for (int frame = 0; frame < 120 && reward_->IsRewardShow(); ++frame) {
            EXPECT_EQ(done, 0) << "done waits for the pop-up to go";
            harness_.step(1);
        }
        EXPECT_FALSE(reward_->IsRewardShow());
        EXPECT_EQ(done, 1);
        // Image and effects must all be gone, because the next case counts the children of the
        // same node.
        EXPECT_EQ(pos->getChildrenCount(), 0u);
        harness_.advance(1.0);
        EXPECT_EQ(done, 1);
    }
}

// The second reward comes 1 s after the first and starts the time again. After 2.5 s more the
// first would long be over, but nothing may run until the second has gone.
TEST_F(UnlockAndRewardTest, ASecondRewardOverAShowingOneRunsBothDonesWhenItHasGone) {
    std::vector<int> calls;
    reward_->EnterReward(1, engine::ui::ImageView::create(), [&calls]() { calls.push_back(1); });
    harness_.advance(1.0);
    reward_->EnterReward(2, engine::ui::ImageView::create(), [&calls]() { calls.push_back(2); });
    // Two effects and one image. Five or six children would mean that the first reward's nodes had
    // been left in place.
    EXPECT_EQ(harness_.find("Panel_pos")->getChildrenCount(), 3u) << "only the new reward shows";
    harness_.advance(2.5);
    EXPECT_TRUE(calls.empty()) << "the new reward gets its full 3 s";
    harness_.advance(1.5);
    // Both callbacks run, the earlier one first, so replacing the shown reward does not drop what
    // its caller waits for.
    EXPECT_EQ(calls, std::vector<int>({1, 2}));
}

}  // namespace
