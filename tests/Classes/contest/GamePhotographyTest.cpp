// The backdrop picker on the shipped data: the badges by unlock kind, an unlocked choice that swaps
// the background and the music, a locked one whose offer is cancelled, and a video answered after the
// picker has gone.
#include <gtest/gtest.h>

#include <string>

#include "ContestStage.h"
#include "Implementary/Data/Dynamic/EconomyInfo.h"
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/LoadRes.h"
#include "Implementary/Data/Static/LoadResTbl.h"
#include "Implementary/Data/Static/StaticRes.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/Screen/Background/BackgroundView.h"
#include "Implementary/Screen/Play/Game/GamePhotography.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHost.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"
#include "support/MsgBoxFixture.h"

namespace {

// The economy entries of backdrops 0 to 3 (shop items 59 to 62).
EconomyInfo *Entry(int backdrop) {
    // Economy ids follow on from 40 in backdrop order, so Entry(3) asks for id 43.
    return UserInfo::SharedUserInfo()->GetEconomyList()->GetEconomyInfo(
        static_cast<EGameEconomyId>(40 + backdrop));
}

std::string Res(int id) {
    const StaticRes *row = StaticResTbl::SharedStaticResTbl()->static_res(id);
    return row ? row->res() : "?";
}

// Adds readers to the stage that work on node paths and registered views, so each check sees the
// state at that moment and no widget pointer is kept between steps.
class GamePhotographyTest : public ContestStage {
protected:
    // Backdrops count from 0 but the layout's nodes from 1: Lock(2, "Image_lock") gives
    // "Image_screen3_lock/Image_lock".
    std::string Lock(int backdrop, const std::string &child) const {
        return "Image_screen" + std::to_string(backdrop + 1) + "_lock/" + child;
    }
    // A path that finds no node reads as hidden, so only a true result also proves that the node
    // exists.
    bool Shown(const std::string &path) const {
        engine::Node *node = PickerNode(path);
        return node && node->isVisible();
    }
    std::string Badge(int backdrop) const {
        auto *badge = dynamic_cast<engine::ui::ImageView *>(PickerNode(Lock(backdrop, "Image_lock")));
        return badge ? badge->getRenderFile().file : "?";
    }
    // Asks the view manager each time and returns a copy of the path, so a value taken before a
    // tap can be compared with one taken after it.
    static std::string Background() {
        return ViewManager::SharedLayoutManager()->logic_cast<BackgroundView>(kViewBackground)->bg_path();
    }
    // The picker opened and a locked backdrop tapped: its offer is up.
    void OpenOffer(int backdrop) {
        // The first second lets the picker come in before the tap; the 0.55 s after it outlast the
        // button's 0.5 s squash. The ASSERT at the end leaves only this helper, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
        picker()->EnterPhotography();
        harness().advance(1.0);
        Tap(PickerNode("Image_screen" + std::to_string(backdrop + 1) + "_lock"));
        harness().advance(0.55);
        ASSERT_TRUE(MsgBoxShown());
    }
    std::string Cost(int backdrop) const {
        auto *cost =
            dynamic_cast<engine::ui::TextBMFont *>(PickerNode(Lock(backdrop, "BitmapFontLabel_cost")));
        return cost ? cost->getString() : "?";
    }
};

// Walks one open picker through its states: the shipped data, the video answer turned to no and
// back to yes, then an entry unlocked. The order matters, because each step starts from what the
// last one left.
TEST_F(GamePhotographyTest, TheBadgesTellHowEachBackdropUnlocks) {
    EXPECT_EQ(FailedChecks(), 0u) << "built from the shipped data";
    EXPECT_FALSE(Shown("Panel_bg"));
    // Backdrops 0 and 3 cost 999 and 1000 coins, 1 is won in a mini game, 2 by a video.
    picker()->EnterPhotography();
    EXPECT_TRUE(Shown("Panel_bg"));
    EXPECT_EQ(Badge(0), Res(702));
    EXPECT_EQ(Cost(0), "999");
    EXPECT_TRUE(Shown(Lock(0, "Image_coin")));
    // The label groups thousands, which the 999 of backdrop 0 is too small to show.
    EXPECT_EQ(Cost(3), "1,000");
    EXPECT_EQ(Badge(1), Res(704));
    EXPECT_FALSE(Shown(Lock(1, "Image_coin")));
    EXPECT_FALSE(Shown(Lock(1, "BitmapFontLabel_cost")));
    EXPECT_EQ(Badge(2), Res(703)) << "a host without the video query counts as yes";
    EXPECT_TRUE(Entry(2)->video());

    // The cached answer, not a new question, decides the video badge.
    harness().host().setAnswer("canPlayVideo", "()Z", engine::HostValue::ofBool(false));
    // Scripting the host's answer does not reach the cache by itself; this call asks the host, and
    // the refresh below then works from the stored result.
    PlatformInterface::SharedPlatformInterface()->CanPlayVideo();
    // Counted after the explicit question, so a further question put by RefreshPhotography would
    // raise the number and fail the comparison.
    const size_t asked = harness().host().countCalls("canPlayVideo");
    picker()->RefreshPhotography();
    EXPECT_EQ(harness().host().countCalls("canPlayVideo"), asked);
    EXPECT_EQ(Badge(2), Res(704));
    EXPECT_FALSE(Entry(2)->video()) << "the unlock then offers a mini game";
    // Back to yes, to show that the refresh also restores the badge and the video flag and does
    // not merely clear them.
    harness().host().setAnswer("canPlayVideo", "()Z", engine::HostValue::ofBool(true));
    PlatformInterface::SharedPlatformInterface()->CanPlayVideo();
    picker()->RefreshPhotography();
    EXPECT_EQ(Badge(2), Res(703));
    EXPECT_TRUE(Entry(2)->video());

    // Unlocked: the backdrop itself shows, without its badge.
    Entry(1)->set_unlocked(true);
    picker()->RefreshPhotography();
    EXPECT_TRUE(Shown("Image_screen2_unlock"));
    EXPECT_FALSE(Shown("Image_screen2_lock"));
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(GamePhotographyTest, AnUnlockedBackdropSwapsBackgroundAndMusicThenCloses) {
    // Set before the picker opens, so that the unlocked node is there to be tapped in place of the
    // locked one.
    Entry(3)->set_unlocked(true);
    picker()->EnterPhotography();
    harness().advance(1.0);
    // Drops the starts recorded so far, leaving only the music that the choice itself starts to be
    // counted.
    harness().sounds()->clear();
    Tap(PickerNode("Image_screen4_unlock"));
    // The choice acts after the button's 0.5 s squash.
    harness().advance(0.55);
    BackgroundView *background =
        ViewManager::SharedLayoutManager()->logic_cast<BackgroundView>(kViewBackground);
    // The backgrounds' load rows begin at 6 in backdrop order, so backdrop 3 uses row 9.
    EXPECT_EQ(background->bg_path(), LoadResTbl::SharedLoadResTbl()->load_res(6 + 3)->file());
    EXPECT_EQ(Sounds("bgm_108"), 1u);
    EXPECT_TRUE(Shown("Panel_bg"));
    const size_t buttons = Lines("FrameMenuView::EnterPhotographyBtn");
    // About 1.1 s after the tap, or 0.6 s after the choice acted, which is just past the 0.5 s
    // wait before the menu button returns.
    harness().advance(0.55);
    EXPECT_EQ(Lines("FrameMenuView::EnterPhotographyBtn"), buttons + 1) << "0.5 s after the choice";
    harness().advance(1.0);
    EXPECT_FALSE(Shown("Panel_bg"));
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(GamePhotographyTest, ALockedBackdropWhoseOfferIsCancelledStaysLocked) {
    // Taken before the offer opens, to prove at the end that cancelling left the background as it
    // was.
    const std::string before = Background();
    ASSERT_NO_FATAL_FAILURE(OpenOffer(0)) << "the coin offer";
    ASSERT_TRUE(PressMsgBoxButton(harness(), "Image_close"));
    harness().advance(1.0);
    EXPECT_TRUE(Shown("Panel_bg")) << "the picker stays open";
    EXPECT_TRUE(Shown("Image_screen1_lock"));
    EXPECT_FALSE(Shown("Image_screen1_unlock"));
    EXPECT_FALSE(Entry(0)->unlocked());
    EXPECT_EQ(Background(), before);
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(GamePhotographyTest, AVideoWatchedAfterThePickerIsGoneChangesNothing) {
    // The yes is scripted and cached first, so that backdrop 2 offers a video and not a mini game.
    harness().host().setAnswer("canPlayVideo", "()Z", engine::HostValue::ofBool(true));
    PlatformInterface::SharedPlatformInterface()->CanPlayVideo();
    const std::string before = Background();
    ASSERT_NO_FATAL_FAILURE(OpenOffer(2)) << "the video offer";
    ASSERT_TRUE(PressMsgBoxButton(harness(), "Image_unlock_video"));
    ASSERT_EQ(harness().host().countCalls("playVideoAD"), 1u);
    // The room is left while the video plays: the picker is let go before the host answers.
    ViewManager::SharedLayoutManager()->RemoveLayout(kViewGamePhotography);
    // One frame runs between the removal and the host's answer. From the removal on, the test
    // looks only at the background and the sounds and no longer goes through picker().
    harness().step();
    // Plays the host's part by reporting the video as watched; the call has to be accepted even
    // though the picker that asked for it has left.
    ASSERT_TRUE(engine::HostBridge::getInstance()->callNativeMethod("watchVideoComplete"));
    // Longer than the waits a normal choice goes through, so a delayed swap would have shown by
    // now.
    harness().advance(2.0);
    EXPECT_EQ(Background(), before);
    EXPECT_EQ(Sounds("bgm_107"), 0u);
}

}  // namespace
