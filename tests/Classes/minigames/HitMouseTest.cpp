// Hit the mouse on the shipped art with scripted draws: the lanes, taps in and out of them, the
// waves and their mice, strikes inside and outside the zones, escapes and their penalties, stars
// after game over, and the zigzag guard on a tiny board.
#include <string>
#include <vector>

#include "MiniGameFixture.h"
#include "MiniGames/MiniHitMouseScene.h"
#include "engine/ui/TextAtlas.h"

using namespace engine;

namespace {

class HitMouseTest : public MiniGameFixture {
protected:
    std::vector<Mouse *> mice(MiniHitMouseScene *game) {
        std::vector<Mouse *> result;
        for (Node *node : game->getNodeList()) result.push_back(static_cast<Mouse *>(node));
        return result;
    }
    // Taps the lane's centre at a height away from the buttons.
    void tapLane(MiniHitMouseScene *game, int lane) { harness_.tap(Vec2(game->getLaneCentre(lane), 300)); }
    size_t hitSounds() const { return countOf("hit1") + countOf("hit2") + countOf("hit3") + countOf("hit4"); }
};

TEST_F(HitMouseTest, LanesAndTapsDuringTheCountdown) {
    MiniHitMouseScene *game = play<MiniHitMouseScene>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(countOf("mousebg"), 1u);
    const float edges[5] = {40, 180, 320, 460, 600};
    for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(game->getLaneEdge(k), edges[k]);
    EXPECT_FLOAT_EQ(game->getBoardHeight(), 640.0f);
    ASSERT_NE(game->getHammer(), nullptr);
    EXPECT_EQ(game->getHammer()->getPosition(), Vec2(320, 650));

    harness_.tap(Vec2(39, 300));  // outside the lanes: no move, no strike
    EXPECT_EQ(game->getSelectedLane(), -1);
    EXPECT_EQ(game->getHammer()->getAnimation()->getCurrentMovementID(), "hammer");
    harness_.tap(Vec2(180, 300));  // on the border: lane 1
    EXPECT_EQ(game->getSelectedLane(), 1);
    EXPECT_FLOAT_EQ(game->getHammer()->getPositionX(), 250.0f);
    EXPECT_EQ(game->getHammer()->getAnimation()->getCurrentMovementID(), "hammer_hit");
    EXPECT_EQ(hitSounds(), 0u);  // an empty board: silent
    EXPECT_EQ(game->getPlayState(), 0);
    harness_.advance(1.85);
    EXPECT_EQ(game->getPlayState(), 2);  // the "go"
}

TEST_F(HitMouseTest, WavesAtTwoPointFourThenEveryFourSeconds) {
    // Waves 0 to 3: one lane draw each (escapes draw two for their badges from 8.4 s). Wave 4: odd
    // count draw, a zigzag in lane 0 (side draw even, forced right), then a fast mouse that redraws
    // lane 0 and takes lane 3 after a 0.7 s delay.
    script({2, 1, 5, 5, 3, 5, 5, 0, 5, 5, 1, 60, 0, 0, 0, 85, 0, 3, 50});
    MiniHitMouseScene *game = play<MiniHitMouseScene>();
    harness_.advance(2.35);
    EXPECT_TRUE(game->getNodeList().empty());
    EXPECT_EQ(game->getSecondsLeft(), 120);
    harness_.advance(0.1);
    ASSERT_EQ(mice(game).size(), 1u);
    EXPECT_EQ(mice(game)[0]->getMouse(), MOUSE_STRAIGHT);
    EXPECT_FLOAT_EQ(mice(game)[0]->getPositionX(), 390.0f);
    EXPECT_EQ(mice(game)[0]->getAnimation()->getCurrentMovementID(), "mouse0_run");
    harness_.advance(1.0);
    EXPECT_EQ(game->getSecondsLeft(), 119);
    for (int wave = 1; wave <= 3; ++wave) {
        harness_.advance(4.0);
        EXPECT_EQ(mice(game).back()->getMouse(), MOUSE_STRAIGHT) << wave;
    }
    harness_.advance(3.0);  // 18.45 s: wave 4
    const std::vector<Mouse *> all = mice(game);
    ASSERT_GE(all.size(), 2u);
    const std::vector<Mouse *> wave4(all.end() - 2, all.end());
    EXPECT_EQ(wave4[0]->getMouse(), MOUSE_ZIGZAG);
    EXPECT_EQ(wave4[1]->getMouse(), MOUSE_FAST);
    EXPECT_FLOAT_EQ(wave4[0]->getPositionX(), 110.0f);
    EXPECT_FLOAT_EQ(wave4[1]->getPositionX(), 530.0f);
    EXPECT_FLOAT_EQ(wave4[1]->getPositionY(), -100.0f);  // still waiting out its delay
    harness_.advance(1.8);
    EXPECT_FLOAT_EQ(wave4[0]->getPositionX(), 250.0f);  // stepped right, one lane
}

TEST_F(HitMouseTest, OneStrikeKnocksOutTheMouseInTheZoneAndSoundsForTheOther) {
    script({1, 1});  // both first waves in lane 1
    MiniHitMouseScene *game = play<MiniHitMouseScene>();
    harness_.advance(7.45);  // the first mouse at y ~ 560, the second near the bottom
    ASSERT_EQ(mice(game).size(), 2u);
    Mouse *first = mice(game)[0];
    tapLane(game, 1);
    EXPECT_EQ(first->getState(), MOUSESTATE_HIT);
    EXPECT_EQ(first->getAnimation()->getCurrentMovementID(), "mouse0_die");
    EXPECT_EQ(countOf("hitmouse"), 1u);
    EXPECT_EQ(countOf("hit2"), 1u);
    EXPECT_EQ(countOf("coin2"), 1u);
    tapLane(game, 1);  // the knocked-out mouse is not hit again, nor counted as missed
    EXPECT_EQ(countOf("hitmouse"), 1u);
    EXPECT_EQ(countOf("hit2"), 2u);
    harness_.advance(0.45);
    EXPECT_EQ(mice(game).size(), 1u);  // the knock-out has played out
    harness_.advance(0.7);
    EXPECT_EQ(game->getScore(), 1);
    EXPECT_EQ(countOf("coin1"), 1u);
    EXPECT_EQ(dynamic_cast<ui::TextAtlas *>(harness_.find("Label_Coin"))->getString(), "1");
}

TEST_F(HitMouseTest, EscapesCostSecondsAndAFastOneCanEndTheClock) {
    script({0, 1, 5, 5, 2, 5, 5, 3, 5, 5, 0, 85, 2});
    MiniHitMouseScene *game = play<MiniHitMouseScene>();
    harness_.advance(8.35);
    EXPECT_EQ(countOf("escape"), 0u);
    harness_.advance(0.1);  // 8.45 s: the first mouse is out
    EXPECT_EQ(countOf("escape"), 1u);
    const int before = game->getSecondsLeft();
    harness_.advance(1.1);
    EXPECT_EQ(game->getSecondsLeft(), before - 2 - 1);  // the badge, and one clock tick
    EXPECT_EQ(countOf("decreasetime"), 1u);

    harness_.advance(20.9 - 9.55);  // the fast mouse of wave 4 escaped at 19.9 s, wave 3's at 20.4 s
    ASSERT_EQ(countOf("escape"), 5u);
    game->setSecondsLeft(7);
    harness_.advance(0.15);  // 21.05 s: its badge has landed
    EXPECT_EQ(game->getSecondsLeft(), 0);
    EXPECT_NE(game->getPlayState(), 6);
    harness_.advance(0.4);  // the next tick
    EXPECT_EQ(game->getPlayState(), 6);
    EXPECT_EQ(countOf("gameover"), 1u);
    // Wave 3's badge lands after the game is over: still a sound, still 0.
    const size_t decreases = countOf("decreasetime");
    harness_.advance(0.2);
    EXPECT_EQ(countOf("decreasetime"), decreases + 1);
    EXPECT_EQ(game->getSecondsLeft(), 0);
}

TEST_F(HitMouseTest, StarsThatLandAfterGameOverDoNotCount) {
    script({1});
    MiniHitMouseScene *game = play<MiniHitMouseScene>();
    harness_.advance(7.45);
    tapLane(game, 1);
    game->setSecondsLeft(1);
    harness_.advance(1.0);
    EXPECT_EQ(game->getPlayState(), 6);
    harness_.advance(1.0);
    EXPECT_EQ(game->getScore(), 0);
}

TEST_F(HitMouseTest, ZigzagOnABoardTooSmallForTheOffsetDrawsNothingForIt) {
    MiniHitMouseScene *game = play<MiniHitMouseScene>();
    game->setBoardHeight(3);
    for (int wave = 0; wave < 4; ++wave) game->createMouseWave(0);
    script({0, 60, 1, 7, 99});  // even count, type 1, lane 1, side; 99 stays unread
    game->createMouseWave(0);
    EXPECT_EQ(mice(game).back()->getMouse(), MOUSE_ZIGZAG);
    EXPECT_EQ(draws_, std::vector<long>{99});
}

TEST_F(HitMouseTest, AWinAtTheTargetReachesTheHost) {
    MiniHitMouseScene *game = play<MiniHitMouseScene>();
    harness_.advance(2.5);
    game->setScore(40);
    game->setSecondsLeft(1);
    harness_.advance(1.0);
    EXPECT_EQ(countOf("gamewin"), 1u);
    harness_.advance(1.5);
    ASSERT_TRUE(tapWidget("Button_Quit"));
    EXPECT_EQ(results_, std::vector<int>{MINI_GAME_RESULT_SUCCESS});
}

}  // namespace
