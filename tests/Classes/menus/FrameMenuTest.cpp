// The frame menu on its small layout: the sound switch, the flown progress, the coin counter, the
// jigsaw panel's landing, the gift box's board and the promotion's turns, through frames and touches.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameAudioManager.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonAttachment.h"
#include "engine/anim/SkeletonSlot.h"
#include "engine/base/Random.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/ui/Helper.h"
#include "support/FrameMenuLayout.h"
#include "support/WorldShellsFixture.h"

namespace {

// Base for the tests here and for the timed promotion suite below. Tests look nodes up by layout
// path and move time on only by running harness frames, so every duration is frame time and not
// wall clock.
class FrameMenuTest : public WorldShellsFixture {
protected:
    // The animation table is written before Launch so that the launch finds it. The screen id is
    // then set directly, with no screen change played, and must be in place before RefreshData and
    // Open run. The closing step gives the opened menu one frame.
    void LaunchOn(int screen) {
        files_.Write(FixtureFiles::TableFile(3), "[" + FrameMenuAniRows() + "]");
        Launch();
        ScreenManager::SharedSceneManager()->set_running_screen_id(screen);
        frame_menu_->RefreshData();
        frame_menu_->Open();
        harness_.step();
    }
    engine::Node *Node(const std::string &path) const { return harness_.find(path); }
    // A path that finds no node counts as not shown. EXPECT_FALSE(Shown(...)) therefore holds for
    // an absent node as well as for a hidden one.
    bool Shown(const std::string &path) const {
        engine::Node *node = Node(path);
        return node && node->isVisible();
    }
    // Whole frames until the test holds, at most the seconds; answers the seconds waited.
    template <typename Test>
    double WaitFor(const Test &test, double seconds) {
        // The test is tried before the first step, so a condition that already holds answers 0. On
        // a timeout the answer is about the full limit and nothing fails here; the caller has to
        // check the time or the condition itself.
        const long start = harness_.framesRun();
        auto waited = [&]() {
            return (harness_.framesRun() - start) * static_cast<double>(engine::Harness::kFrameTime);
        };
        while (!test() && waited() < seconds) harness_.step();
        return waited();
    }
    static GameAudioManager *Audio() { return GameAudioManager::SharedGameAudioManager(); }
};

TEST_F(FrameMenuTest, TheSoundButtonLeavesMusicAndEffectsBothTheOppositeOfTheOldEffects) {
    LaunchOn(4);
    struct Case {
        bool music, effects;
    };
    // All four combinations, since the two switches can disagree. With music on and effects off,
    // the button flies out as "on", and pressing it turns both on, because only the old effects
    // value is inverted.
    const Case cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.music) + std::to_string(c.effects));
        Audio()->SetMusicOn(c.music);
        Audio()->SetEffectOn(c.effects);
        // The switches were set behind the menu's back, so it is refreshed before its buttons are
        // entered.
        frame_menu_->RefreshData();
        frame_menu_->EnterBtnsMenu();
        harness_.advance(0.3);
        harness_.tap(Node("Image_open")->convertToWorldSpaceAR(engine::Vec2()));
        // The press squashes back for 0.5 s, then the buttons fly out for up to 0.66 s.
        harness_.advance(1.3);
        // The button that flew out follows the music switch.
        const char *flown = c.music ? "Image_sound_on" : "Image_sound_off";
        const char *other = c.music ? "Image_sound_off" : "Image_sound_on";
        EXPECT_TRUE(Shown(flown));
        EXPECT_FALSE(Shown(other)) << "collapsed buttons stay hidden";
        harness_.tap(Node(flown)->convertToWorldSpaceAR(engine::Vec2()));
        harness_.advance(0.7);
        EXPECT_EQ(Audio()->IsMusicOn(), !c.effects);
        EXPECT_EQ(Audio()->IsEffectOn(), !c.effects);
        EXPECT_EQ(Shown("Image_sound_on"), !c.effects);
        EXPECT_EQ(Shown("Image_sound_off"), c.effects);
        GameRecordManager *records = GameRecordManager::SharedGameRecordManager();
        // The default passed is the opposite of the expected value, so a record that was never
        // written fails the check instead of passing by luck.
        EXPECT_EQ(records->GetRecord(kRecordMusicOn, c.effects), !c.effects);
        EXPECT_EQ(records->GetRecord(kRecordEffectOn, c.effects), !c.effects);
        // Close and let the buttons return, so that the next case again starts from a collapsed
        // menu.
        frame_menu_->MenuClose();
        harness_.advance(0.8);
    }
}

TEST_F(FrameMenuTest, OpeningWithMusicOffFliesOutTheSoundOffButtonAndClosingNeverShowsMoreOrMiniGame) {
    LaunchOn(4);
    Audio()->SetMusicOn(false);
    // Effects stay on while music is off, so the "off" button can only come from the music switch.
    Audio()->SetEffectOn(true);
    frame_menu_->RefreshData();
    frame_menu_->EnterBtnsMenu();
    // Called directly instead of through a tap, so there is no press squash to wait for and the
    // flight starts at once.
    frame_menu_->MenuOpen();
    EXPECT_TRUE(frame_menu_->menu_open_);
    engine::Node *off = Node("Image_sound_off");
    // Taken before any frame runs, while the button still stands at its starting place.
    const engine::Vec2 home = off->getPosition();
    harness_.advance(0.58);
    EXPECT_NE(off->getPosition(), home) << "on its way";
    EXPECT_TRUE(off->isVisible());
    EXPECT_FALSE(Shown("Image_more"));
    EXPECT_FALSE(Shown("Image_minigame"));
    harness_.advance(0.2);
    frame_menu_->MenuClose();
    EXPECT_FALSE(frame_menu_->menu_open_);
    // Checked after each single frame, so that even a one-frame flash of either button during the
    // closing is caught.
    for (int frame = 0; frame < 60; ++frame) {
        harness_.step();
        EXPECT_FALSE(Shown("Image_more"));
        EXPECT_FALSE(Shown("Image_minigame"));
    }
}

TEST_F(FrameMenuTest, AFlownAmountRaisesTheBarOnArrivalRunsDoneHalfASecondLaterAndLeavesNoCopy) {
    LaunchOn(5);
    struct Case {
        int before;
        float arrival;
    };
    // The arrival heights follow from a goal of 100 and a bar of 66: (50 + 30) / 100 x 66 = 52.8,
    // and (90 + 30) / 100 x 66 = 79.2. The second is higher than a full bar, which shows that the
    // height is not cut off at 66.
    for (const Case &c : {Case{50, 52.8f}, Case{90, 79.2f}}) {
        SCOPED_TRACE(c.before);
        economy()->ResetUserProgress();
        economy()->IsAddProgressFull(c.before);
        economy()->AddUserProgress(c.before);
        frame_menu_->RefreshProgress();
        int done = 0;
        frame_menu_->AddProgress(
            30, engine::Vec2(300, 400), [&done]() { ++done; }, false);
        // Read after AddProgress but before any frame, so the first change of height marks the
        // arrival of the flown amount.
        const float start = FrameMenuBarHeight(frame_menu_);
        WaitFor([&]() { return FrameMenuBarHeight(frame_menu_) != start; }, 5.0);
        EXPECT_NEAR(FrameMenuBarHeight(frame_menu_), c.arrival, 0.01f) << "unclamped: 66 x the fraction";
        EXPECT_EQ(done, 0);
        // The wait starts in the frame where the bar rose, so it measures only the gap between
        // arrival and callback. The tolerance is little more than one frame.
        EXPECT_NEAR(WaitFor([&]() { return done > 0; }, 2.0), 0.5, 0.02);
        // One more frame after the callback before the copies are counted.
        harness_.step();
        engine::Node *panel = engine::ui::Helper::seekNodeByName(frame_menu_->root(), "Image_coin");
        int copies = 0;
        // The panel and its template child share the name Image_coin. The count includes the
        // template, so a flown copy left behind under that name would make it 2.
        for (engine::Node *child : panel->getChildren()) copies += child->getName() == "Image_coin" ? 1 : 0;
        EXPECT_EQ(copies, 1) << "only the template stays";
    }
}

TEST_F(FrameMenuTest, TheCounterShowsPlainDigitsAndEveryRefreshSavesThem) {
    LaunchOn(5);
    // Producing the difference brings the purse to exactly 12345 whatever it held before.
    economy()->EconomyProduce(12345 - economy()->coins());
    // The saved value is overwritten with 0, so the last check can pass only if RefreshCoinTips
    // itself writes the coins.
    engine::UserDefault::getInstance()->setIntegerForKey(FixtureFiles::RecordKey(kRecordCoins), 0);
    frame_menu_->RefreshCoinTips();
    EXPECT_EQ(FrameMenuCoins(frame_menu_), "12345");
    EXPECT_EQ(GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordCoins, 0), 12345);
}

TEST_F(FrameMenuTest, ANewPieceLandsThenTheCompleteJigsawPlaysItsParticlesAndOffersTheWayToThePets) {
    LaunchOn(5);
    for (int pieces : {5, 6}) {
        SCOPED_TRACE(pieces);
        // Tops up to the wanted number: the first round fills up to five pieces, the second adds
        // just the sixth.
        while (UserInfo::SharedUserInfo()->jigsaw_clip_num() < pieces)
            UserInfo::SharedUserInfo()->GetOneJigsawClipForCompetition();
        frame_menu_->EnterJigsaw(true);
        EXPECT_FALSE(Shown("Node_clip" + std::to_string(pieces) + "/Image_clip")) << "the new piece waits";
        // Particle_eye marks the landing, 0.7 + 0.85 = 1.55 s after the panel is entered.
        EXPECT_NEAR(WaitFor([&]() { return Shown("Particle_eye"); }, 3.0), 0.7 + 0.85, 0.05);
        // With five pieces this runs out its 3 s, which gives the particles ample time to appear
        // wrongly. With six it measures the delay after the landing.
        const double complete = WaitFor([&]() { return Shown("Particle_complete"); }, 3.0);
        if (pieces < 6) {
            EXPECT_FALSE(Shown("Particle_complete"));
            EXPECT_FALSE(Shown("Image_go"));
        } else {
            EXPECT_NEAR(complete, 1.0, 0.05);
            // Counted from the completion particles, so the button comes about 2 s after the
            // landing.
            EXPECT_NEAR(WaitFor([&]() { return Shown("Image_go"); }, 3.0), 1.0, 0.05);
            EXPECT_FALSE(Shown("Image_jigsaw"));
            EXPECT_TRUE(Shown("Image_frame_reward"));
        }
        frame_menu_->ExitJigsaw();
        harness_.advance(1.0);
        EXPECT_FALSE(Shown("Panel_jigsaw"));
    }
}

TEST_F(FrameMenuTest, WithoutANewPieceThePanelShowsThePiecesHeldAndTheTipsOfTheRest) {
    LaunchOn(4);
    for (int i = 0; i < 3; ++i) UserInfo::SharedUserInfo()->GetOneJigsawClipForCompetition();
    frame_menu_->EnterJigsaw(false);
    harness_.advance(2.0);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const std::string clip = "Node_clip" + std::to_string(i);
        // Three pieces are held, so places 1 to 3 show the clip and 4 to 6 the tips; no place
        // shows both.
        EXPECT_EQ(Shown(clip + "/Image_clip"), i <= 3);
        EXPECT_EQ(Shown(clip + "/Image_tips"), i > 3);
    }
    EXPECT_FALSE(Shown("Particle_eye"));
}

TEST_F(FrameMenuTest, AGiftVideoOpensTheBoardAndOneGiftPaysOnceWhileTheMaskHoldsTheOthers) {
    engine::UserDefault::getInstance()->setIntegerForKey(FixtureFiles::RecordKey(kRecordCoins), 100);
    LaunchOn(5);
    // Every draw the same, so one gift's amount is known.
    engine::Random::setRand48Source([]() { return 7L; });
    // With the source fixed, this call draws the same amount that the gift will later pay.
    const int amount = FrameMenuView::randomda();
    // The host has no promotion switch: from 12 s on the box has every turn.
    harness_.advance(12.1);
    ASSERT_TRUE(Shown("Panel_liwuhe"));
    // Kept while the box is on show, because the same spot is tapped again after the message box
    // closes.
    const engine::Vec2 box = Node("Panel_liwuhe")->convertToWorldSpaceAR(engine::Vec2());
    // Without a video the box only says so.
    harness_.tap(box);
    harness_.advance(0.5);
    EXPECT_EQ(GameLines("MsgBoxView text: ").size(), 1u);
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_ok"));
    harness_.advance(1.0);
    // Changed only after the refusal was seen, so one run covers both answers. "()Z" is the JNI
    // signature of a method without arguments that returns a boolean.
    harness_.host().setAnswer("canPlayVideo", "()Z", engine::HostValue::ofBool(true));
    harness_.tap(box);
    harness_.advance(0.5);
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_unlock_video"));
    EXPECT_EQ(g_GiftBoxShowState, 2);
    EXPECT_FALSE(Shown("Panel_liwuhe")) << "the video button hides the box at once";
    harness_.advance(1.0);
    // Plays the host's part by reporting that the video has ended; the board opens only after
    // this.
    PlatformInterface::WatchVideoComplete();
    harness_.advance(2.0);
    ASSERT_TRUE(Shown("Panel_board")) << "the board after the box opened";
    EXPECT_EQ(g_GiftBoxShowState, 2) << "the video button hides the boxes for a while";

    const engine::Vec2 first = Node("Panel_board/Node_1")->convertToWorldSpace(engine::Vec2());
    // Both places are read before the first tap, while the board is still at rest.
    const engine::Vec2 second = Node("Panel_board/Node_2")->convertToWorldSpace(engine::Vec2());
    harness_.tap(first);
    EXPECT_TRUE(Shown("Panel_board/mask"));
    harness_.step(3);
    // Lands three frames after the first gift, with the mask up. Had it paid too, the coins would
    // be 100 + 2 x amount.
    harness_.tap(second);
    harness_.advance(3.0);
    EXPECT_EQ(economy()->coins(), 100 + amount) << "one payment";
    EXPECT_EQ(GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordCoins, 0), 100 + amount);
    EXPECT_EQ(FrameMenuCoins(frame_menu_), std::to_string(100 + amount));
    EXPECT_FALSE(Shown("Panel_board/mask"));
    EXPECT_FALSE(Shown("Panel_board"));
    // The state is a global that outlives the test, so it is put back to 1 for the tests that
    // follow.
    g_GiftBoxShowState = 1;
    engine::Random::setRand48Source(nullptr);
}

TEST_F(FrameMenuTest, GiftAmountsStayWithinFiftyToAHundredForAnyDraw) {
    // 0 and 2147483647 (2^31 - 1) are the ends of the lrand48 range, where a scaling slip would
    // give 49 or 101.
    for (long draw : {0L, 1L, 2147483646L, 2147483647L, 12345L}) {
        engine::Random::setRand48Source([draw]() { return draw; });
        const int amount = FrameMenuView::randomda();
        EXPECT_GE(amount, 50) << draw;
        EXPECT_LE(amount, 100) << draw;
    }
    engine::Random::setRand48Source(nullptr);
}

}  // namespace

namespace {

// The play screen's promotion from its building, by the host's switch and the gift state.
struct PromotionCase {
    bool checkwang;
    // The value g_GiftBoxShowState holds before the launch: in the cases below, 1 lets the gift
    // box take turns and 2 keeps it away.
    int state;
    // What shows at 6, 8, 13, 20, 25, 32, 37, 44, 49 and 56 s: a face, "gift" or "none".
    std::vector<std::string> shown;
};

class PromotionTimelineTest : public FrameMenuTest, public ::testing::WithParamInterface<PromotionCase> {
protected:
    // The face images, from the shipped data.
    void CopyFaceImages() {
        for (int face = 0; face < FrameMenuView::kPromotionFaces; ++face) {
            const std::string file = FrameMenuView::PromotionFaceImage(face, false);
            // The fixture's root has no image folders of its own, and copy_file does not create
            // missing ones.
            std::filesystem::create_directories(std::filesystem::path(files_.root() + file).parent_path());
            std::filesystem::copy_file(std::string(PET_RESOURCES_DIR) + file, files_.root() + file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    // "face<k>" by the image the face slot shows, "gift" for the gift box, else "none".
    std::string Showing() const {
        engine::Node *holder = Node("Node_jifen");
        auto *skeleton =
            dynamic_cast<engine::SkeletonAnimation *>(holder ? holder->getChildByTag(10001) : nullptr);
        const bool gift = Shown("Node_boxGift/Panel_liwuhe");
        const bool face = skeleton && skeleton->isVisible() && holder->isVisible();
        // No case expects "both", so a face and the gift box on show together always fail.
        if (gift && face) return "both";
        if (gift) return "gift";
        if (!face) return "none";
        const engine::SkeletonSlot *slot = skeleton->findSlot("common_button_jifenqiang");
        const engine::SkeletonAttachment *attachment = slot ? slot->getAttachment() : nullptr;
        const engine::Texture2D *texture = attachment ? attachment->getTexture() : nullptr;
        const std::string file =
            texture && texture->getImage() ? texture->getImage()->getFilePath() : std::string();
        for (int k = 0; k < FrameMenuView::kPromotionFaces; ++k) {
            const std::string image = FrameMenuView::PromotionFaceImage(k, false);
            // Compared by its ending, because the texture's path may carry the root folder in
            // front of the image name.
            if (file.size() >= image.size() &&
                file.compare(file.size() - image.size(), image.size(), image) == 0)
                return "face" + std::to_string(k);
        }
        return "face of " + file;
    }
    // Runs even when a test stops at a fatal failure, so a case that set the state to 2 does not
    // pass it on.
    void TearDown() override { g_GiftBoxShowState = 1; }
};

TEST_P(PromotionTimelineTest, FacesAndTheGiftBoxTakeTheirTurnsAndStayAsTheyWereOnceHidden) {
    const PromotionCase &c = GetParam();
    CopyFaceImages();
    harness_.host().setAnswer("checkwang", "()Z", engine::HostValue::ofBool(c.checkwang));
    // The host's answer and the state have to stand before the launch, as the promotion is built
    // from them.
    g_GiftBoxShowState = c.state;
    LaunchOn(5);  // the promotion is built as the play screen opens the menu
    const double times[] = {6, 8, 13, 20, 25, 32, 37, 44, 49, 56};
    double now = 0.0;
    for (size_t i = 0; i < c.shown.size(); ++i) {
        SCOPED_TRACE(times[i]);
        // The times count from the launch, so only the difference is advanced: 6 s, then 2, then
        // 5.
        harness_.advance(times[i] - now);
        now = times[i];
        EXPECT_EQ(Showing(), c.shown[i]);
    }
    // Leaving the play screen ends the cycle; coming back shows the box holder as it was.
    const std::string last = Showing();
    frame_menu_->hideBoxGiftBtns();
    frame_menu_->showBoxGiftBtns();
    // Five looks 12 s apart cover a minute, in which a running cycle would have changed what
    // shows.
    for (int step = 0; step < 5; ++step) {
        harness_.advance(12.0);
        EXPECT_EQ(Showing(), last) << "frozen";
    }
    EXPECT_TRUE(GameLines("does not load").empty()) << "every face image was read";
}

// With the switch on, faces come in the order 1, 2, 0. In state 1 the gift takes a turn between
// face 2 and face 0, so face 0 shows at 44 s instead of 32 s. With the switch off no face shows,
// and the gift stays from the 13 s look onwards.
INSTANTIATE_TEST_SUITE_P(
    SwitchAndState, PromotionTimelineTest,
    ::testing::Values(
        PromotionCase{
            true, 1, {"none", "face1", "none", "face2", "none", "none", "gift", "face0", "none", "face1"}},
        PromotionCase{
            true, 2, {"none", "face1", "none", "face2", "none", "face0", "none", "face1", "none", "face2"}},
        PromotionCase{
            false, 1, {"none", "none", "gift", "gift", "gift", "gift", "gift", "gift", "gift", "gift"}}),
    [](const ::testing::TestParamInfo<PromotionCase> &info) {
        // Gives names such as SwitchedState2; googletest requires them to be unique and free of
        // spaces and punctuation.
        return std::string(info.param.checkwang ? "Switched" : "Unswitched") + "State" +
               std::to_string(info.param.state);
    });

}  // namespace
