// Fishing on the shipped art with scripted draws: the clock, the waves and their fish, the cast and
// its edge return, catches and their reel-in time, time fish at the clock's bounds, a pause during a
// cast, and the placement guard for tall art and a full band.
#include <cmath>
#include <string>
#include <vector>

#include "MiniGameFixture.h"
#include "MiniGames/MiniFishingScene.h"
#include "engine/actions/Action.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/TextAtlas.h"

using namespace engine;

namespace {

class FishingTest : public MiniGameFixture {
protected:
    std::vector<Fish *> fishes(MiniFishingScene *game) {
        std::vector<Fish *> result;
        for (Node *node : game->getNodeList()) result.push_back(static_cast<Fish *>(node));
        return result;
    }
    Vec2 tip(MiniFishingScene *game) {
        const float theta = game->getRope()->getRotation() * 0.017453292f;
        const float length =
            game->getRope()->getContentSize().width + game->getHook()->getContentSize().height * 0.5f;
        return game->getRopeAnchor() + Vec2(length * std::cos(theta), -length * std::sin(theta));
    }
    // Puts the fish still where the hook's tip is now; the next frame catches it.
    void meet(MiniFishingScene *game, Fish *fish) {
        fish->stopAllActions();
        fish->setPosition(tip(game));
    }
    // The hook's reel-in or return, as (duration); -1 when none runs.
    float returnTime(MiniFishingScene *game) {
        auto *action =
            dynamic_cast<FiniteTimeAction *>(game->getHook()->getActionByTag(MiniFishingScene::kReturnTag));
        return action ? action->getDuration() : -1.0f;
    }
    std::string label(const char *name) {
        return dynamic_cast<ui::TextAtlas *>(harness_.find(name))->getString();
    }
    void cast() { harness_.tap(Vec2(320, 300)); }
    // Casts at 2.45 s and lets the hook run 1 s out.
    MiniFishingScene *castOut(const std::vector<long> &draws) {
        script(draws);
        MiniFishingScene *game = play<MiniFishingScene>();
        harness_.advance(2.45);
        cast();
        harness_.advance(1.0);
        return game;
    }
};

TEST_F(FishingTest, TheClockRunsFromTheStartAndEndsTheGameAt120s) {
    MiniFishingScene *game = play<MiniFishingScene>();
    EXPECT_EQ(countOf("fishbg"), 1u);
    EXPECT_EQ(label("Label_Time"), "2:00");
    EXPECT_EQ(label("Label_Target"), "35");
    harness_.advance(1.0);
    EXPECT_EQ(label("Label_Time"), "1:59");
    harness_.advance(118.9);
    EXPECT_NE(game->getPlayState(), 6);
    harness_.advance(0.15);
    EXPECT_EQ(game->getPlayState(), 6);
    EXPECT_EQ(label("Label_Time"), "0:00");
    EXPECT_EQ(countOf("gameover"), 1u);
}

TEST_F(FishingTest, WavesTheirSizesPlacesAndDirections) {
    // Kind 0 fish (40 high) throughout. Wave 0: y draw 0 (y 120), left. Wave 1: y 130 collides with
    // 120 and is drawn again (220), right. Wave 2: y 320. Wave 3: odd count draw, three fish with
    // delays. Wave 4: one fish.
    script({0, 0, 4, 0, 10, 100, 5, 0, 200, 0, 1, 0, 300, 0, 0, 400, 0, 10, 0, 100, 0, 20, 0, 0, 0});
    MiniFishingScene *game = play<MiniFishingScene>();
    harness_.advance(1.95);
    EXPECT_TRUE(game->getNodeList().empty());
    harness_.advance(0.1);
    ASSERT_EQ(fishes(game).size(), 1u);
    Fish *first = fishes(game)[0];
    EXPECT_FLOAT_EQ(first->getPositionY(), 120.0f);
    EXPECT_EQ(first->getDirection(), FISH_DIRECTION_LEFT);
    EXPECT_GT(first->getPositionX(), 640.0f);
    harness_.advance(2.0);
    ASSERT_EQ(fishes(game).size(), 2u);
    Fish *second = fishes(game)[1];
    EXPECT_FLOAT_EQ(second->getPositionY(), 220.0f);
    EXPECT_EQ(second->getDirection(), FISH_DIRECTION_RIGHT);
    EXPECT_FLOAT_EQ(second->getScaleX(), -1.0f);
    EXPECT_LT(second->getPositionX(), 0.0f);
    harness_.advance(2.0);
    EXPECT_EQ(fishes(game).size(), 3u);
    harness_.advance(2.0);
    EXPECT_EQ(fishes(game).size(), 6u);
    harness_.advance(2.0);
    EXPECT_EQ(fishes(game).size(), 7u);
    EXPECT_TRUE(draws_.empty());
}

TEST_F(FishingTest, KindsFollowTheDrawAtEveryBoundary) {
    const std::vector<std::pair<long, int>> table = {{0, 0},  {9, 0},  {10, 1}, {29, 1}, {30, 2}, {39, 2},
                                                     {40, 3}, {49, 3}, {50, 4}, {54, 4}, {55, 5}, {69, 5},
                                                     {70, 6}, {79, 6}, {80, 7}, {94, 7}, {95, 8}, {99, 8}};
    MiniFishingScene *game = play<MiniFishingScene>();
    long y = 0;
    int wave = 0;
    for (const auto &row : table) {
        std::vector<long> draws;
        // Every third wave is a big one: an even draw for two fish, the second of the same kind.
        const bool big = wave > 0 && wave % 3 == 0;
        if (big) draws.push_back(0);
        for (int fish = 0; fish < (big ? 2 : 1); ++fish) {
            y = y == 0 ? 300 : 0;  // far from the last fish: no redraw
            draws.insert(draws.end(), {row.first, y, 0});
            if (fish > 0) draws.push_back(0);
        }
        script(draws);
        game->createWaveFish(0);
        ++wave;
        EXPECT_EQ(int(fishes(game).back()->getFishID()), row.second) << "r " << row.first;
        EXPECT_TRUE(draws_.empty()) << "r " << row.first;
    }
}

TEST_F(FishingTest, CastsAreClaimedOnlyWhenReady) {
    script({0, 0, 0});
    MiniFishingScene *game = play<MiniFishingScene>();
    harness_.advance(2.3);
    EXPECT_FALSE(game->onTouchBegan(nullptr, nullptr));
    cast();
    EXPECT_EQ(game->getPlayState(), 0);
    harness_.advance(0.15);
    EXPECT_EQ(game->getPlayState(), 1);
    cast();
    EXPECT_EQ(game->getPlayState(), 2);
    EXPECT_NE(game->getHook()->getActionByTag(MiniFishingScene::kCastTag), nullptr);
    EXPECT_FALSE(game->onTouchBegan(nullptr, nullptr));  // the hook is out
    const float angle = game->getRope()->getRotation();
    harness_.advance(0.5);
    EXPECT_FLOAT_EQ(game->getRope()->getRotation(), angle);      // the swing stops during the cast
    EXPECT_GT(game->getRope()->getContentSize().width, 100.0f);  // the rope follows the hook
}

TEST_F(FishingTest, ReelInTimeFollowsTheWeightAndTheRopesLength) {
    for (long r : {0L, 99L}) {  // kind 0 (weight 1) and kind 8 (weight 2)
        MiniFishingScene *game = castOut({r, 0, 0});
        ASSERT_EQ(fishes(game).size(), 1u);
        Fish *fish = fishes(game)[0];
        meet(game, fish);
        harness_.step();
        ASSERT_EQ(fish->getParent(), game->getHook()) << r;
        EXPECT_TRUE(game->getNodeList().empty());
        const float width = game->getRope()->getContentSize().width;
        const float weight = r == 0 ? 1.0f : 2.0f;
        EXPECT_NEAR(returnTime(game), weight * 5 * (width - 100) / 700, 0.02f) << r;
        EXPECT_EQ(countOf("rope"), 1u);
        EXPECT_TRUE(harness_.logged("_soundid  2 ="));
        MiniGTools::getInstance()->returnGameMainScene(2);
        harness_.step(2);
        harness_.sounds()->clear();
        Log::clear();
    }
}

TEST_F(FishingTest, AnEmptyReturnFromTheEdgeRestartsTheRopeAndStillCatches) {
    MiniFishingScene *game = castOut({0, 0, 0});
    // At 134 degrees the tip leaves the window on the left some 1.4 s into the cast.
    for (int i = 0; i < 120 && returnTime(game) < 0; ++i) harness_.step();
    ASSERT_GT(returnTime(game), 0.0f);
    EXPECT_LE(tip(game).x, 0.0f + 12.0f);
    EXPECT_EQ(game->getHook()->getActionByTag(MiniFishingScene::kCastTag), nullptr);
    EXPECT_EQ(countOf("rope"), 1u);
    harness_.advance(0.2);
    Fish *fish = fishes(game)[0];
    meet(game, fish);
    harness_.step();
    EXPECT_EQ(fish->getParent(), game->getHook());
    EXPECT_EQ(countOf("rope"), 2u);
    EXPECT_TRUE(harness_.logged("_soundid stop step20 ="));
    // Reeled in: the stars pay one each as they land, then the swing goes on.
    harness_.advance(returnTime(game) + 0.05);
    EXPECT_EQ(game->getPlayState(), 1);
    EXPECT_EQ(game->getRopeSoundId(), -1);
    EXPECT_EQ(game->getScore(), 0);
    harness_.advance(1.3);
    EXPECT_EQ(game->getScore(), 2);
    EXPECT_EQ(countOf("coin1"), 2u);
}

TEST_F(FishingTest, TimeFishStopAtTheClocksBounds) {
    struct Case {
        long r;
        int before, after;
        const char *sound;
    };
    for (const Case &c : {Case{60, 118, 120, "increasetime"}, Case{45, 3, 0, "decreasetime"}}) {
        MiniFishingScene *game = castOut({c.r, 0, 0});
        meet(game, fishes(game)[0]);
        harness_.step();
        harness_.advance(returnTime(game) + 0.05);
        game->setSecondsLeft(c.before);
        harness_.advance(1.25);
        EXPECT_EQ(game->getSecondsLeft(), c.after) << c.r;
        EXPECT_EQ(countOf(c.sound), 1u) << c.r;
        if (c.after == 0) {
            EXPECT_EQ(countOf("damage"), 1u);
            EXPECT_NE(game->getPlayState(), 6);
            harness_.advance(1.0);
            EXPECT_EQ(game->getPlayState(), 6);
        }
        MiniGTools::getInstance()->returnGameMainScene(2);
        harness_.step(2);
        harness_.sounds()->clear();
    }
}

TEST_F(FishingTest, APauseDuringACastResumesTheCastWithTheRopeStill) {
    MiniFishingScene *game = castOut({0, 0, 0});
    const float out = game->getHook()->getPositionX();
    const float angle = game->getRope()->getRotation();
    game->showPausePanel();
    harness_.advance(1.0);
    EXPECT_FLOAT_EQ(game->getHook()->getPositionX(), out);
    game->resumeGame();
    harness_.advance(0.2);
    EXPECT_GT(game->getHook()->getPositionX(), out);  // the cast goes on
    EXPECT_FLOAT_EQ(game->getRope()->getRotation(), angle);
}

TEST_F(FishingTest, PlacementGuardsForTallArtAndAFullBand) {
    MiniFishingScene *game = play<MiniFishingScene>();
    auto *texture = new Texture2D();
    texture->autorelease();
    texture->initAsPlaceholder(80, 600);
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(0, 0, 80, 600)), "fishing_ani_fiah_01.png");
    script({0, 0, 77});  // kind 0, direction; no y draw
    game->createWaveFish(0);
    EXPECT_FLOAT_EQ(fishes(game).back()->getPositionY(), 400.0f);
    EXPECT_EQ(draws_, std::vector<long>{77});

    // 500 high: a band of 30 where every place overlaps the last fish; 16 redraws, the last kept.
    texture->initAsPlaceholder(80, 500);
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(0, 0, 80, 500)), "fishing_ani_fiah_01.png");
    draws_.clear();
    std::vector<long> draws = {0, 1};
    for (int i = 1; i <= 16; ++i) draws.push_back(i);
    draws.push_back(0);  // direction
    script(draws);
    game->createWaveFish(0);
    EXPECT_FLOAT_EQ(fishes(game).back()->getPositionY(), 16 + 250 + 100.0f);
    EXPECT_TRUE(draws_.empty());
}

}  // namespace
