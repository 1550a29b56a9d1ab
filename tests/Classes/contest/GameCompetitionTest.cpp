// The dress-up contest on the shipped data: the pair set-up, a vote played through the screens,
// leaving early, the verdict on the podium, the podium pet's outfit and the prize.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ContestStage.h"
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/ERecordId.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/Play/Game/GameCompetition.h"
#include "Implementary/Screen/SpineTools.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/RecordingHost.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"

namespace {

class GameCompetitionTest : public ContestStage {
protected:
    // A whole vote with that many votes for the better side, up to the thank-you panel.
    void VoteToThanks(int good_votes) {
        Join();
        VoteAll(good_votes);
        harness().advance(1.5);
        ASSERT_TRUE(Shown("Panel_thank"))
            << "pair " << contest()->vote_pair() << " votes " << contest()->good_votes();
    }
    // The OK, the judges, the verdict and its events, up to the result panel.
    void ThanksToResult() {
        Tap(ContestNode("Panel_thank/Image_close"));
        harness().advance(6.0);
        ASSERT_TRUE(Shown("Panel_result"));
    }
    std::string Label(const std::string &path) const {
        auto *label = dynamic_cast<engine::ui::TextBMFont *>(ContestNode(path));
        return label ? label->getString() : "?";
    }
    std::string Image(const std::string &path) const {
        auto *image = dynamic_cast<engine::ui::ImageView *>(ContestNode(path));
        return image ? image->getRenderFile().file : "?";
    }
    bool Shown(const std::string &path) const {
        engine::Node *node = ContestNode(path);
        return node && node->isVisible();
    }
};

TEST_F(GameCompetitionTest, BuildsFromTheShippedDataWithoutAFailedCheck) {
    EXPECT_EQ(FailedChecks(), 0u);
    EXPECT_FALSE(contest()->IsShowCompetition());
    EXPECT_NE(contest()->thank_panel(), nullptr);
}

TEST_F(GameCompetitionTest, APairShowsItsShareTheBetterBarAndTags) {
    // Pieces of the upper and lower contestant of pair 0; each piece scores 100, the sum over six.
    struct Case {
        int upper_pieces, lower_pieces;
        const char *upper_label, *lower_label, *upper_bar;
        int upper_tag, lower_tag;
    };
    const Case cases[] = {
        {3, 1, "75", "25", "competition_vote_huanse.png", 1, 2},
        {1, 3, "24", "76", "competition_vote_zise.png", 2, 1},
        {2, 2, "50", "50", "competition_vote_huanse.png", 1, 1},
        {0, 0, "0", "100", "competition_vote_zise.png", 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.upper_label) + " / " + c.lower_label);
        SetPieces([c](int contestant) { return contestant % 2 == 0 ? c.upper_pieces : c.lower_pieces; });
        Join();
        harness().advance(0.7);
        EXPECT_EQ(Label("Image_screen_up/BitmapFontLabel_percent"), c.upper_label);
        EXPECT_EQ(Label("Image_screen_down/BitmapFontLabel_percent"), c.lower_label);
        EXPECT_EQ(Image("Image_screen_up/Image_rate_bg"), c.upper_bar);
        EXPECT_EQ(ContestNode("Image_screen_up/Image_vote")->getTag(), c.upper_tag);
        EXPECT_EQ(ContestNode("Image_screen_down/Image_vote")->getTag(), c.lower_tag);
        // Leave, so the next case starts a contest of its own.
        Tap(ContestNode("Panel_vote/Image_close"));
        harness().advance(1.0);
    }
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(GameCompetitionTest, AFullVoteRunsOnTimeAndCountsOnlyTheBetterSide) {
    SetPieces([](int contestant) { return contestant % 2 == 0 ? 4 : 1; });
    Join();
    harness().sounds()->clear();
    // The set-up at 0.6 s, the versus animation 0.3 s later.
    harness().advance(0.55);
    EXPECT_EQ(Sounds("sfx_406"), 0u);
    harness().advance(0.1);
    EXPECT_EQ(Sounds("sfx_406"), 1u);
    EXPECT_EQ(Sounds("sfx_407"), 0u);
    harness().advance(0.3);
    EXPECT_EQ(Sounds("sfx_407"), 1u);
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget *>(ContestNode("Image_screen_up"))->isEnabled());

    // The better side is above: the vote counts, the second touch counts nothing.
    VoteFor(true);
    EXPECT_EQ(Sounds("sfx_401"), 1u);
    EXPECT_EQ(contest()->good_votes(), 1);
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget *>(ContestNode("Image_screen_down"))->isEnabled());
    harness().tap(ContestNode("Image_screen_down")->convertToWorldSpaceAR(engine::Vec2()));
    EXPECT_EQ(contest()->good_votes(), 1);
    harness().advance(0.7);
    EXPECT_EQ(Sounds("sfx_402"), 1u) << "the bars after the chosen mark";
    EXPECT_TRUE(Shown("Image_screen_up/Image_rate_bg"));
    EXPECT_EQ(contest()->vote_pair(), 0);
    harness().advance(2.0);
    EXPECT_EQ(contest()->vote_pair(), 1) << "the spin-out 2 s after the bars";
    EXPECT_EQ(Sounds("sfx_406"), 2u);
    harness().advance(1.2);
    EXPECT_EQ(Sounds("sfx_406"), 3u) << "the next set-up 1.1 s later";

    // Four more pairs: the worse side each time.
    for (int pair = 1; pair < 5; ++pair) {
        VoteFor(false);
        harness().advance(pair < 4 ? 3.9 : 2.8);
    }
    EXPECT_EQ(contest()->good_votes(), 1);
    EXPECT_EQ(contest()->vote_pair(), 5);
    EXPECT_TRUE(Shown("Panel_vote")) << "ExitVote waits 0.5 s";
    harness().advance(0.4);
    EXPECT_FALSE(Shown("Panel_thank"));
    harness().advance(0.8);
    EXPECT_TRUE(Shown("Panel_thank")) << "the thanks 0.6 s after ExitVote";
    EXPECT_FALSE(Shown("Panel_vote"));
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(GameCompetitionTest, LeavingDuringAnyWaitEndsTheVote) {
    // The close acts 0.5 s after its release (the button's squash). Each case taps it so the leave
    // falls inside one pending wait: seconds after the last vote (or the join, without votes).
    struct Case {
        const char *wait;
        int votes_before;
        double tap_after;
    };
    const Case cases[] = {
        {"versus window of pair 1", 1, 3.3},
        {"versus animation", 0, 0.75},
        {"2 s", 1, 0.8},
        {"1.1 s", 1, 2.7},
        {"0.5 s", 5, 2.2},
        // The close shrinks away with the vote's end: only a tap as it starts to shrink reaches the
        // 0.6 s wait (the vote's end has dressed the pet before the tap).
        {"0.6 s", 5, 3.15},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wait);
        Join();
        if (c.votes_before == 0) harness().advance(c.tap_after);
        for (int pair = 0; pair < c.votes_before; ++pair) {
            VoteFor(true);
            harness().advance(pair + 1 < c.votes_before ? 3.9 : c.tap_after);
        }
        const size_t hands = Lines("FrameMenuView::RefreshHandTips");
        const size_t all_ui = Lines("FrameMenuView::EnterAllUI");
        const size_t gift = Lines("FrameMenuView::showBoxGiftBtns");
        harness().sounds()->clear();
        auto *close = dynamic_cast<engine::ui::Widget *>(ContestNode("Panel_vote/Image_close"));
        const engine::Size &size = close->getContentSize();
        harness().tap(close->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f)));
        harness().advance(0.55);
        EXPECT_TRUE(contest()->vote_stopped());
        const int pair = contest()->vote_pair();
        harness().advance(0.65);
        EXPECT_FALSE(contest()->IsShowCompetition()) << "the backdrop hidden 0.6 s after the leave";
        EXPECT_EQ(Lines("FrameMenuView::EnterAllUI"), all_ui + 1);
        EXPECT_EQ(Lines("FrameMenuView::showBoxGiftBtns"), gift + 1);
        EXPECT_EQ(Sounds("bgm_play"), 1u);
        harness().advance(6.0);
        EXPECT_EQ(contest()->vote_pair(), pair) << "no further pair";
        EXPECT_FALSE(Shown("Panel_thank")) << "no thanks";
        EXPECT_EQ(Sounds("ui_panel_out"), 1u) << "ExitVote once, by the leave";
        EXPECT_EQ(Lines("FrameMenuView::RefreshHandTips"), hands) << "no hand once the vote is left";
    }
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(GameCompetitionTest, ARestartInsideTheWaitIsNotAdvancedByTheOldStep) {
    Join();
    harness().advance(1.0);
    VoteFor(true);
    harness().advance(1.0);
    Tap(ContestNode("Panel_vote/Image_close"));
    harness().advance(0.55);
    ASSERT_TRUE(contest()->vote_stopped());
    // A new contest inside the old vote's 2 s wait and the leave's own 0.6 s: the old step must not move its
    // pairs on.
    Join();
    harness().advance(0.2);
    EXPECT_EQ(contest()->vote_pair(), 0);
    harness().advance(0.5);
    EXPECT_EQ(contest()->vote_pair(), 0);
    EXPECT_FALSE(contest()->vote_stopped());
    EXPECT_TRUE(contest()->IsShowCompetition());
}

TEST_F(GameCompetitionTest, TheThanksMakeRoomForTheNativeAdvertisement) {
    using engine::HostValue;
    harness().host().setAnswer("isNativeLoaded", "()Z", HostValue::ofBool(true));
    harness().host().setAnswer("isNativeWithPop", "()Z", HostValue::ofBool(true));
    contest()->EnterThank();
    // The panel's world lower-left and 460 x 345; the board above it by the panel's y + half its
    // height + half the board's + 50.
    const engine::HostCall *call = harness().host().lastCall("showNativeAd");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args, (std::vector<HostValue>{HostValue::ofInt(90), HostValue::ofInt(80),
                                                  HostValue::ofInt(460), HostValue::ofInt(345)}));
    EXPECT_FLOAT_EQ(ContestNode("Panel_thank/Image_bg")->getPositionY(), 80.0f + 172.5f + 150.0f + 50.0f);
    EXPECT_EQ(harness().host().countCalls("hideBannerAD"), 1u);

    // Without one the board stays where the layout put it.
    harness().host().setAnswer("isNativeLoaded", "()Z", HostValue::ofBool(false));
    contest()->EnterThank();
    EXPECT_FLOAT_EQ(ContestNode("Panel_thank/Image_bg")->getPositionY(), 620.0f);
    EXPECT_EQ(harness().host().countCalls("showNativeAd"), 1u);
}

TEST_F(GameCompetitionTest, TheVotesPutThePetAndThreeOtherTypesOnThePodium) {
    // Contestant c wears c % 6 pieces, so the scores differ; pet 0 is of type 0.
    SetPieces([](int contestant) { return contestant % 6; });
    struct Case {
        int votes, place_draw, pet_node;
    };
    const Case cases[] = {{0, 2, 4}, {1, 2, 3}, {2, 3, 4}, {3, 1, 2}, {4, 2, 3}, {5, 1, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE("votes " + std::to_string(c.votes));
        SetPlaceDraw(c.place_draw);
        VoteToThanks(c.votes);
        ThanksToResult();
        EXPECT_EQ(contest()->good_votes(), c.votes);
        EXPECT_EQ(contest()->place(), c.pet_node - 1);
        for (int node = 1; node <= 4; ++node) {
            EXPECT_EQ(ContestNode("Image_board/Node_role" + std::to_string(node))->getChildrenCount(), 1u)
                << "one skeleton on Node_role" << node;
        }
        engine::Node *pet_node = ContestNode("Image_board/Node_role" + std::to_string(c.pet_node));
        EXPECT_FLOAT_EQ(ContestNode("Image_board/Particle_cur_role")->getPositionX(),
                        pet_node->getPositionX());
        EXPECT_FLOAT_EQ(ContestNode("Image_board/Particle_cur_role")->getPositionY(),
                        pet_node->getPositionY() + 30.0f);
        std::vector<int> types;
        for (int k = 0; k < 3; ++k) {
            const int index = contest()->top_three()[k];
            ASSERT_GE(index, 0);
            types.push_back(contest()->contestants()[index].role_type);
        }
        EXPECT_NE(types[0], 0);
        EXPECT_NE(types[1], 0);
        EXPECT_NE(types[2], 0);
        EXPECT_NE(types[0], types[1]);
        EXPECT_NE(types[1], types[2]);
        EXPECT_NE(types[0], types[2]);
        // Out without the prize (and its jigsaw panel) so the next case starts from the room.
        contest()->ExitResult();
        harness().advance(1.0);
    }
    EXPECT_EQ(FailedChecks(), 0u);
}

// The wardrobe's slot targets (monster rows 14 to 18) name the pet's slots; the podium pet shows in
// each what the pet shows in the room.
TEST_F(GameCompetitionTest, ThePodiumPetWearsInEachWardrobeSlotWhatThePetWearsInTheRoom) {
    SetPieces([](int contestant) { return contestant % 6; });
    SetPlaceDraw(1);
    for (int slot = kRecordSkinMaozi; slot <= kRecordSkinTaozhuang; ++slot)
        GameRecordManager::SharedGameRecordManager()->SetRecord(static_cast<ERecordId>(slot), -1);
    SpineTools *spine = SpineTools::SharedSpineTools();
    engine::SkeletonAnimation *pet = RuntimeInfo::SharedRoleCollection()->cur_game_role_->spine_ani();
    const std::pair<const char *, const char *> worn[] = {{"skin_maozi", "maozi_03"},
                                                          {"skin_shangyi", "shangyi_02"},
                                                          {"skin_kuzi", "kuzi_05"},
                                                          {"skin_xiezi", "xiezi_04"},
                                                          {"skin_shipin", "shipin_06"}};
    for (const auto &piece : worn) spine->UpdateSlotSkin(pet, piece.first, piece.second);
    VoteToThanks(3);
    ThanksToResult();
    engine::Node *node = ContestNode("Image_board/Node_role" + std::to_string(contest()->place() + 1));
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->getChildrenCount(), 1u);
    auto *podium = dynamic_cast<engine::SkeletonAnimation *>(node->getChildren()[0]);
    ASSERT_NE(podium, nullptr);
    for (const auto &piece : worn) {
        SCOPED_TRACE(piece.first);
        EXPECT_EQ(spine->GetDisplaySkinName(podium, piece.first), piece.second);
    }
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(GameCompetitionTest, ThePrizeIsPaidOncePerVerdictAndTheJigsawAskedEveryTime) {
    struct Case {
        int votes, place_draw, points;
    };
    const Case cases[] = {{5, 0, 30}, {3, 1, 20}, {1, 2, 10}, {0, 3, 0}};
    SetPieces([](int contestant) { return contestant % 6; });
    for (const Case &c : cases) {
        SCOPED_TRACE("votes " + std::to_string(c.votes));
        SetPlaceDraw(c.place_draw);
        VoteToThanks(c.votes);
        ThanksToResult();
        const size_t paid = Lines("FrameMenuView::AddProgress");
        const size_t jigsaws = Lines("FrameMenuView::GetOneJigsawForCompetition");
        auto *close = dynamic_cast<engine::ui::Widget *>(ContestNode("Panel_result/Image_close"));
        Tap(close);
        EXPECT_FALSE(close->isEnabled()) << "disabled at its first press";
        // The release acts after the 0.5 s squash; the points 0.5 s later, the jigsaw 2 s later.
        harness().advance(0.9);
        EXPECT_EQ(Lines("FrameMenuView::AddProgress"), paid);
        harness().advance(0.2);
        EXPECT_EQ(Lines("FrameMenuView::AddProgress " + std::to_string(c.points) + " "), c.points ? 1u : 0u);
        EXPECT_EQ(Lines("FrameMenuView::AddProgress"), paid + (c.points ? 1 : 0));
        EXPECT_EQ(Lines("FrameMenuView::GetOneJigsawForCompetition"), jigsaws);
        harness().advance(1.6);
        EXPECT_EQ(Lines("FrameMenuView::GetOneJigsawForCompetition"), jigsaws + 1);
        EXPECT_FALSE(contest()->IsShowCompetition());
        // A second close of the same verdict (the panel shown again) pays nothing.
        contest()->EnterResult();
        harness().advance(1.0);
        Tap(close);
        harness().advance(3.0);
        EXPECT_EQ(Lines("FrameMenuView::AddProgress"), paid + (c.points ? 1 : 0));
        EXPECT_EQ(Lines("FrameMenuView::GetOneJigsawForCompetition"), jigsaws + 1);
    }
}

TEST_F(GameCompetitionTest, EachFunButtonPlaysItsAnimationAndSoundWithTheOthersDisabled) {
    SetPieces([](int contestant) { return contestant % 6; });
    VoteToThanks(2);
    ThanksToResult();
    harness().advance(1.0);
    struct Case {
        const char *button, *sound;
    };
    const Case cases[] = {{"Image_camera", "camera"},
                          {"Image_good", "applause"},
                          {"Image_flower", "flower"},
                          {"Image_shit", "boo"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        harness().sounds()->clear();
        Tap(ContestNode(std::string("Panel_result/") + c.button));
        harness().advance(0.55);
        EXPECT_EQ(Sounds(c.sound), 1u);
        EXPECT_TRUE(Shown("Panel_result/ani_play"));
        for (const char *other : {"Image_camera", "Image_good", "Image_flower", "Image_shit"}) {
            EXPECT_FALSE(dynamic_cast<engine::ui::Widget *>(ContestNode(std::string("Panel_result/") + other))
                             ->isEnabled());
        }
        harness().advance(1.0);
        EXPECT_FALSE(Shown("Panel_result/ani_play")) << "hidden at the animation's end";
        EXPECT_TRUE(dynamic_cast<engine::ui::Widget *>(ContestNode("Panel_result/Image_shit"))->isEnabled());
    }
    EXPECT_EQ(FailedChecks(), 0u);
}

}  // namespace
