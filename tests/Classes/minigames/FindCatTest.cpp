// Find the cat on the shipped art with scripted draws: the countdown and the first level's timing,
// a found cat and its stars, a wrong guess, a play-through to the target, the level rows, and taps
// tested where the scaled board draws the boxes.
#include <string>
#include <vector>

#include "MiniGameFixture.h"
#include "MiniGames/MiniFindCatScene.h"
#include "engine/anim/ArmatureAnimation.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TextAtlas.h"

using namespace engine;

namespace {

class FindCatTest : public MiniGameFixture {
protected:
    Box *boxAt(MiniFindCatScene *game, int slot) { return game->getBoxByIndex(slot); }
    // Finds the cat by its state, so it works whatever was drawn and however the boxes were
    // swapped. Each entry of this game's node list is a Box, which the casts depend on; null means
    // that no cat is on the board.
    Box *catBox(MiniFindCatScene *game) {
        for (Node *node : game->getNodeList()) {
            if (static_cast<Box *>(node)->getState() == BOXSTATE_CAT) return static_cast<Box *>(node);
        }
        return nullptr;
    }
    // Where the box is drawn on the screen.
    Vec2 drawn(MiniFindCatScene *game, Box *box) {
        // Box positions are in the board's coordinates. Going through the board's transform keeps
        // taps right when it is scaled, as it is at level 16.
        return game->getBoard()->convertToWorldSpace(box->getPosition());
    }
    // Waits (at most 12 s) until the boxes take taps.
    bool waitForTaps(MiniFindCatScene *game) {
        for (int i = 0; i < 720 && game->getPlayState() != 2; ++i) harness_.step();
        return game->getPlayState() == 2;
    }
    std::string label(const char *name) {
        return dynamic_cast<ui::TextAtlas *>(harness_.find(name))->getString();
    }
};

TEST_F(FindCatTest, CountdownThenLevelOneSwapsOnceAndWaitsForATap) {
    script({1});  // the cat in slot 1
    MiniFindCatScene *game = play<MiniFindCatScene>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(countOf("catbg"), 1u);
    EXPECT_EQ(label("Label_Target"), "20");
    EXPECT_EQ(label("Label_Round"), "1");
    EXPECT_NE(game->getChildByTag(1000), nullptr);
    harness_.advance(0.6);
    // The 321 sound is heard once more in each of the first two 0.6 s steps, and go must follow
    // only after the third.
    EXPECT_EQ(countOf("321"), 2u);
    harness_.advance(0.6);
    EXPECT_EQ(countOf("321"), 3u);
    EXPECT_EQ(countOf("go"), 0u);
    harness_.advance(0.6);
    EXPECT_EQ(countOf("go"), 1u);
    EXPECT_TRUE(game->getNodeList().empty());
    harness_.advance(0.6);  // 2.4 s
    EXPECT_EQ(game->getChildByTag(1000), nullptr);
    // The boxes are built once the countdown node is gone; at 1.8 s the list was still empty.
    ASSERT_EQ(game->getNodeList().size(), 2u);
    Box *cat = boxAt(game, 1);
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->getState(), BOXSTATE_CAT);
    EXPECT_EQ(cat->getAnimation()->getCurrentMovementID(), "closed_cat");
    harness_.tap(drawn(game, cat));
    EXPECT_EQ(game->getPlayState(), 1);  // not claimed while shown
    harness_.advance(2.0);               // 4.4 s: the swap starts from the cat's box
    // The target slot changes when the swap starts, while the box is still moving. With two boxes
    // and one swap, a cat from slot 1 can only go to slot 0.
    EXPECT_EQ(cat->getTarget(), 0);
    EXPECT_EQ(cat->getNumberOfRunningActions(), 1u);
    harness_.advance(0.7);
    // The 0.75 s swap began at 4.4 s, so at 5.1 s it is still running and taps are not yet taken.
    EXPECT_EQ(game->getPlayState(), 1);
    harness_.advance(0.1);  // 5.15 s
    EXPECT_EQ(game->getPlayState(), 2);
    EXPECT_EQ(cat->getPosition(), Vec2(160, 384));
    harness_.tap(Vec2(320, 900));  // no box: claimed, nothing changes
    EXPECT_EQ(game->getPlayState(), 2);
}

TEST_F(FindCatTest, TheCatFoundPaysItsStarsAndBuildsTheNextLevel) {
    script({0});
    MiniFindCatScene *game = play<MiniFindCatScene>();
    ASSERT_TRUE(waitForTaps(game));
    Box *cat = catBox(game);
    harness_.tap(drawn(game, cat));
    EXPECT_EQ(countOf("catmiaomiao"), 1u);
    EXPECT_EQ(cat->getAnimation()->getCurrentMovementID(), "open_cat");
    EXPECT_EQ(game->getPlayState(), 1);
    harness_.advance(1.55);
    // Checks at 1.55 s and 1.65 s bracket the star's landing at 1.6 s: the score is paid then, not
    // at the tap.
    EXPECT_EQ(game->getScore(), 0);
    harness_.advance(0.1);  // 1.6 s after the tap
    EXPECT_EQ(game->getScore(), 1);
    EXPECT_EQ(countOf("coin1"), 1u);
    EXPECT_EQ(countOf("coin2"), 1u);
    EXPECT_EQ(label("Label_Round"), "2");
    harness_.advance(0.35);  // 2.0 s: level 2
    // The counter is one ahead of the board: it reads 3 while level 2's boxes are shown.
    EXPECT_EQ(game->getLevel(), 3);
    EXPECT_EQ(game->getNodeList().size(), 2u);
}

TEST_F(FindCatTest, AWrongFirstTapOpensTheOthersAndEndsTheGame) {
    script({0});
    MiniFindCatScene *game = play<MiniFindCatScene>();
    ASSERT_TRUE(waitForTaps(game));
    Box *cat = catBox(game);
    // getTarget gives the cat's slot after the swaps, so the other of the two slots is sure to be
    // a wrong guess.
    Box *wrong = boxAt(game, cat->getTarget() == 0 ? 1 : 0);
    harness_.tap(drawn(game, wrong));
    EXPECT_EQ(countOf("junk"), 1u);
    EXPECT_EQ(wrong->getAnimation()->getCurrentMovementID(), "open_wrong");
    harness_.advance(0.45);
    // The remaining boxes open about half a second after the wrong one: not yet at 0.45 s, done at
    // 0.55 s.
    EXPECT_NE(cat->getAnimation()->getCurrentMovementID(), "open_cat");
    harness_.advance(0.1);
    EXPECT_EQ(cat->getAnimation()->getCurrentMovementID(), "open_cat");
    harness_.advance(1.4);
    // Game over comes between 1.95 s and 2.05 s after the tap.
    EXPECT_EQ(countOf("gameover"), 0u);
    harness_.advance(0.1);
    EXPECT_EQ(countOf("gameover"), 1u);
    EXPECT_EQ(game->getPlayState(), 6);
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_TRUE(harness_.find("Img_Fail_Title")->isVisible());
}

TEST_F(FindCatTest, PlayingThroughReachesTheTargetAtLevelTensSecondStarAndWins) {
    // No draws are scripted, since catBox finds the cat wherever it ends up.
    MiniFindCatScene *game = play<MiniFindCatScene>();
    for (int level = 1; level <= 9; ++level) {
        ASSERT_TRUE(waitForTaps(game)) << level;
        harness_.tap(drawn(game, catBox(game)));
        // Long enough for the stars, which land 1.6 s after the tap, to be counted before the next
        // level.
        harness_.advance(1.7);
    }
    // Nine levels pay 18, two short of the target, so the second of level 10's three stars reaches
    // 20 and the third makes 21.
    EXPECT_EQ(game->getScore(), 18);
    ASSERT_TRUE(waitForTaps(game));
    EXPECT_EQ(game->getNodeList().size(), 3u);
    harness_.tap(drawn(game, catBox(game)));
    harness_.advance(1.55);
    EXPECT_EQ(game->getScore(), 18);
    harness_.advance(0.1);
    EXPECT_EQ(game->getScore(), 21);  // the three stars of level 10 land in one frame
    // A wrong guess now ends the game with a win, and quitting reports success.
    ASSERT_TRUE(waitForTaps(game));
    Box *cat = catBox(game);
    for (Node *node : game->getNodeList()) {
        if (node != cat) {
            harness_.tap(drawn(game, static_cast<Box *>(node)));
            // One wrong guess decides the game, so only the first box that is not the cat is
            // tapped.
            break;
        }
    }
    // Covers the two seconds until game over and leaves the panel some 1.5 s before its button is
    // tapped.
    harness_.advance(3.5);
    EXPECT_EQ(countOf("gamewin"), 1u);
    ASSERT_TRUE(tapWidget("Button_Quit"));
    EXPECT_EQ(results_, std::vector<int>{MINI_GAME_RESULT_SUCCESS});
}

TEST_F(FindCatTest, LevelRows) {
    struct Row {
        int level, boxes, swaps;
        float time;
        int stars;
    };
    // Neighbouring rows sit on both sides of a change: from level 5 to 6 a third box comes and the
    // swap time drops from 0.75 to 0.5, from 13 to 14 the swaps go from 5 to 6.
    const Row rows[] = {{1, 2, 1, 0.75f, 1}, {5, 2, 4, 0.75f, 2}, {6, 3, 4, 0.5f, 2},  {13, 3, 5, 0.5f, 3},
                        {14, 3, 6, 0.5f, 3}, {16, 4, 6, 0.3f, 4}, {25, 4, 7, 0.3f, 4}, {26, 4, 8, 0.3f, 4},
                        {30, 4, 8, 0.3f, 5}, {31, 4, 8, 0.3f, 5}};
    for (const Row &row : rows) {
        // Levels count from 1 and the table from 0, so level 6 reads entry 5. The min keeps a
        // level past the table's end on its last row.
        const _CatLevelData &data = catLevelDatas[std::min(row.level, _levelDataCounts) - 1];
        EXPECT_EQ(data.boxCount, row.boxes) << row.level;
        EXPECT_EQ(data.swapCount, row.swaps) << row.level;
        EXPECT_FLOAT_EQ(data.swapTime, row.time) << row.level;
        EXPECT_EQ(data.starCount, row.stars) << row.level;
    }
}

TEST_F(FindCatTest, OnAScaledBoardTheDrawnBoxAnswersAndItsUnscaledRectangleDoesNot) {
    MiniFindCatScene *game = play<MiniFindCatScene>();
    for (int level = 1; level <= 15; ++level) {
        ASSERT_TRUE(waitForTaps(game)) << level;
        harness_.tap(drawn(game, catBox(game)));
        harness_.advance(1.7);
    }
    ASSERT_TRUE(waitForTaps(game));  // level 16: four boxes on a board at 0.8
    ASSERT_FLOAT_EQ(game->getBoard()->getScale(), 0.8f);
    Box *box = boxAt(game, 3);  // drawn around (448, 480); unscaled at (512, 576)
    ASSERT_NE(box, nullptr);
    // This is (582, 646), inside the box's unscaled rectangle but 134 to the right of and 166
    // above the drawn centre. A hit test that ignored the board's scale would take it.
    const Vec2 unscaled_only = box->getPosition() + Vec2(70, 70);
    harness_.tap(unscaled_only);
    // Still 2: the tap chose nothing and the guess is still open, which the second tap needs.
    EXPECT_EQ(game->getPlayState(), 2);
    // This is (388, 420), within the drawn box but 124 to the left of and 156 below the unscaled
    // centre.
    harness_.tap(drawn(game, box) + Vec2(-60, -60));
    EXPECT_EQ(game->getPlayState(), 1);
    EXPECT_TRUE(box->getSelected());
}

}  // namespace
