// What the host's calls back into the game do to the saved state and the live views: a gift of
// coins, and the return to the foreground without an icon advertisement.
#include <gtest/gtest.h>

#include <vector>

#include "AppInit.h"
#include "Implementary/Data/ERecordId.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/UserDefault.h"
#include "support/FrameMenuLayout.h"
#include "support/WorldShellsFixture.h"

namespace {

using engine::HostValue;

// Each test launches the game first and then calls in through the bridge by name, as the host
// does, so a handler that is no longer registered fails here as surely as one that does the wrong
// thing.
class HostEntryPointsTest : public WorldShellsFixture {
protected:
    // The saved coins and both table files have to be in place before Launch, because the launch
    // is what reads them. The failed checks are counted last, so NewFailedChecks() leaves out what
    // the launch itself reported.
    void LaunchWithCoins(int coins) {
        engine::UserDefault::getInstance()->setIntegerForKey(FixtureFiles::RecordKey(kRecordCoins), coins);
        // The gift's shop item and its icon.
        files_.Write(FixtureFiles::TableFile(15),
                     R"([{"ClassID": 91, "ObjectType": 4, "ObjectID": 1, "UnlockType": 1, "LimitType": 1,
                          "EconomyID": 0, "IconTexID": 900}])");
        // The IconTexID 900 of the item above leads to this row, whose Res is the "gift.png" that
        // UnlockIcon() is expected to give back.
        files_.Write(FixtureFiles::TableFile(2), R"([{"ID": 900, "Name": "gift", "Res": "gift.png",
                          "TextureResType": 0, "Data": "{}", "Res_cn": "gift.png"}])");
        Launch();
        // The accessor makes the bridge object if there is none yet; the entry points are
        // registered while it exists and go when it is purged.
        PlatformInterface::SharedPlatformInterface();
        launch_checks_ = FailedChecks();
    }
    // Failed checks since the launch (the fixture's world lacks rows the launch reports).
    size_t NewFailedChecks() const { return FailedChecks() - launch_checks_; }
    static void Gift(const std::vector<HostValue> &args) {
        engine::HostBridge::getInstance()->callNativeMethod("finishgift", args);
    }
    // The default of -1 keeps a slot that was never written apart from a saved balance of zero.
    static int SavedCoins() {
        return engine::UserDefault::getInstance()->getIntegerForKey(FixtureFiles::RecordKey(kRecordCoins),
                                                                    -1);
    }

    size_t launch_checks_ = 0;
};

// 99990 + 50 would be 100040, so the gift stops at 99999. The live balance, the saved slot and the
// menu text are read separately, because each could miss the cap or the update by itself.
TEST_F(HostEntryPointsTest, AGiftAddsCappedCoinsShowsThemAndCelebratesTheGiftItem) {
    LaunchWithCoins(99990);
    Gift({HostValue::ofInt(50)});
    EXPECT_EQ(economy()->coins(), 99999);
    EXPECT_EQ(SavedCoins(), 99999);
    EXPECT_EQ(FrameMenuCoins(frame_menu_), "99999");
    EXPECT_EQ(UnlockIcon(), "gift.png");

    // Zero still runs the three steps; one tap closes both.
    Gift({HostValue::ofInt(0)});
    EXPECT_EQ(UnlockIcon(), "gift.png");
    CloseUnlock();
    EXPECT_EQ(UnlockIcon(), "");
}

// The views are removed after the launch, which had put them up. A missing view is a normal state
// for a gift and not a failed check, hence the zero at the end.
TEST_F(HostEntryPointsTest, AGiftWithoutTheViewsOnlyAddsTheCoins) {
    LaunchWithCoins(100);
    ViewManager::SharedLayoutManager()->RemoveLayout(FrameMenuView::kViewId);
    ViewManager::SharedLayoutManager()->RemoveLayout(ShopView::kViewId);
    Gift({HostValue::ofInt(50)});
    EXPECT_EQ(economy()->coins(), 150);
    EXPECT_EQ(SavedCoins(), 150);
    EXPECT_EQ(NewFailedChecks(), 0u);
}

TEST_F(HostEntryPointsTest, ARefusedOrMalformedGiftChangesNothing) {
    LaunchWithCoins(100);
    // In order: a negative amount, no argument, a number given as text, and one argument too many.
    // The text "50" is not converted, and the first of two ints is not taken by itself.
    const std::vector<std::vector<HostValue>> cases = {
        {HostValue::ofInt(-5)}, {}, {HostValue::ofString("50")}, {HostValue::ofInt(5), HostValue::ofInt(6)}};
    for (const std::vector<HostValue> &args : cases) {
        Gift(args);
        EXPECT_EQ(economy()->coins(), 100);
        // The menu still reads "0" although 100 coins are saved, which proves that the refused
        // gift did not even refresh the text.
        EXPECT_EQ(FrameMenuCoins(frame_menu_), "0") << "the layout's own text";
        EXPECT_EQ(UnlockIcon(), "");
    }
    // Only the negative amount is a failed check, the others are logged as ignored.
    EXPECT_EQ(NewFailedChecks(), 1u);
    EXPECT_EQ(GameLines("----finishgift takes one int, ignored").size(), 3u);
}

TEST_F(HostEntryPointsTest, TheEntryPointsGoWithTheBridge) {
    LaunchWithCoins(0);
    engine::HostBridge *host_bridge = engine::HostBridge::getInstance();
    for (const char *name : {"watchVideoComplete", "finishgift", "JudgeCanShowBannerAd"})
        EXPECT_TRUE(host_bridge->hasNativeMethod(name)) << name;
    // The HostBridge outlives the PlatformInterface, as host_bridge is still used below. The purge
    // therefore has to take its names off the bridge, or the host could still call into an object
    // that is gone.
    PlatformInterface::PurgePlatformInterface();
    for (const char *name : {"watchVideoComplete", "finishgift", "JudgeCanShowBannerAd"})
        EXPECT_FALSE(host_bridge->hasNativeMethod(name)) << name;
}

TEST_F(HostEntryPointsTest, ComingBackWithoutAnIconAdvertisementHidesTheGiftButton) {
    LaunchWithCoins(0);
    GameApplicationInit();
    // The pointer owns the delegate made by the init hook, so the delegate is destroyed when the
    // test body ends, before the fixture is taken down.
    std::unique_ptr<engine::Application> app(engine::Application::getInstance());
    harness_.host().setAnswer("hasIconAD", "()Z", HostValue::ofBool(true));
    frame_menu_->RefreshGift();
    // The true round comes first so that the button is showing when the host changes its answer;
    // the false round then has something to hide.
    for (bool icon : {true, false}) {
        harness_.host().setAnswer("hasIconAD", "()Z", HostValue::ofBool(icon));
        app->applicationDidEnterBackground();
        app->applicationWillEnterForeground();
        EXPECT_EQ(frame_menu_->gift_shown(), icon);
    }
    // Without the frame menu nothing happens.
    ViewManager::SharedLayoutManager()->RemoveLayout(FrameMenuView::kViewId);
    app->applicationDidEnterBackground();
    app->applicationWillEnterForeground();
    EXPECT_EQ(NewFailedChecks(), 0u);
}

}  // namespace
