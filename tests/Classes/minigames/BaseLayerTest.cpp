// The base layer through a small test game whose score the test sets: the back key by panel state,
// pausing (muted, frozen layer and node list, other children moving), restart and quit, the
// advertisement decisions, the game-over panel's success layout and the panels' modality.
#include <string>
#include <vector>

#include "MiniGameFixture.h"
#include "MiniGames/MiniLoadingLayer.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/ui/TextAtlas.h"

using namespace engine;

namespace {

// Find the cat's row (target 20); a layer action, a node-list child and a free child all move.
class TestGame : public MiniBaseLayer {
public:
    static TestGame *create() {
        auto *game = new TestGame();
        game->init();
        game->autorelease();
        return game;
    }
    bool init() override {
        if (!MiniBaseLayer::init()) return false;
        gameIndex_ = 1;
        listed = Node::create();
        free = Node::create();
        addChild(listed);
        addChild(free);
        // Both children run the same move; only this call sets them apart. The pause test relies
        // on that: listed has to stand still while free keeps moving.
        appendNode(listed);
        // At 100 units in 10 s a child covers 5 units in 0.5 s, and the move is long enough to be
        // still running when the pause test looks again after resuming.
        listed->runAction(MoveBy::create(10.0f, Vec2(100, 0)));
        free->runAction(MoveBy::create(10.0f, Vec2(100, 0)));
        // A zero move gives the layer itself a running action without shifting the children's
        // positions on the screen.
        runAction(MoveBy::create(10.0f, Vec2(0, 0)));
        // An interval of 0 fires on each frame, so ticks stands still only while the layer's
        // scheduler is paused.
        schedule([this](float) { ++ticks; }, 0.0f, "count");
        auto *listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch *, Event *) {
            // Counts the touches that get through to the layer. A panel that swallows a touch
            // leaves the number as it was, which is what the modality test reads.
            ++touches;
            return true;
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        pauseButtonPos_ = Vec2(600, 910);
        return true;
    }
    void restartGame() override {
        // The base restart runs first and the layer is not replaced, so game_ stays valid and a
        // test can restart it twice.
        MiniBaseLayer::restartGame();
        ++restarts;
    }
    Node *listed = nullptr;
    Node *free = nullptr;
    int ticks = 0;
    int touches = 0;
    int restarts = 0;
};

class BaseLayerTest : public MiniGameFixture {
protected:
    BaseLayerTest() {
        // The visit is entered first, then its scene is replaced by one holding the test game. The
        // two frames let the scene change take effect before a test body runs.
        enter();
        game_ = TestGame::create();
        Scene *scene = Scene::create();
        scene->addChild(game_);
        Director::getInstance()->replaceScene(scene);
        harness_.step(2);
    }
    SimpleAudioEngine *audio() const { return SimpleAudioEngine::getInstance(); }
    TestGame *game_ = nullptr;
};

TEST_F(BaseLayerTest, BackKeyFollowsThePanelState) {
    EXPECT_TRUE(game_->isKeyboardEnabled());
    harness_.pressBack();
    EXPECT_EQ(game_->getUiState(), 1);
    EXPECT_NE(harness_.find("Img_Title"), nullptr);
    harness_.pressBack();
    // The state and the panel's widgets are checked a frame after the closing key press.
    harness_.step();
    EXPECT_EQ(game_->getUiState(), 0);
    EXPECT_EQ(harness_.find("Img_Title"), nullptr);
    game_->showGameOverPanel();
    // Play state 6 is set by the call itself; no frame has to pass.
    EXPECT_EQ(game_->getPlayState(), 6);
    harness_.pressBack();  // score 0 < 20: back through loading
    harness_.step(2);
    EXPECT_NE(layer<MiniLoadingLayer>(), nullptr);
    // Quitting below the target leads to the loading layer and does not end the visit, so no
    // result has been reported.
    EXPECT_TRUE(results_.empty());
}

TEST_F(BaseLayerTest, PauseMutesAndFreezesTheLayerAndItsNodeListOnly) {
    // The two volumes differ, so restoring one in place of the other would fail the checks below.
    audio()->setBackgroundMusicVolume(0.8f);
    audio()->setEffectsVolume(0.6f);
    game_->showPausePanel();
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.0f);
    const Vec2 listed = game_->listed->getPosition();
    const Vec2 free = game_->free->getPosition();
    const int ticks = game_->ticks;
    harness_.advance(0.5);
    EXPECT_EQ(game_->listed->getPosition(), listed);
    EXPECT_EQ(game_->ticks, ticks);
    // Free gains about 5 units during the 0.5 s in which listed and ticks must not change at all.
    EXPECT_GT(game_->free->getPositionX(), free.x);
    // A second pause keeps the first saved volumes.
    game_->showPausePanel();
    harness_.advance(1.0);
    ASSERT_TRUE(tapWidget("Button_Close"));
    // Had the second pause saved the volumes again, it would have stored the muted 0 and this
    // would read 0 instead of 0.8.
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.6f);
    harness_.advance(0.5);
    EXPECT_GT(game_->listed->getPositionX(), listed.x);
    EXPECT_GT(game_->ticks, ticks);
}

TEST_F(BaseLayerTest, RestartFromGameOverLeavesVolumesAndFromPauseRestoresThem) {
    // The test game's restart keeps the layer, so game over comes first, with no pause before it.
    audio()->setEffectsVolume(0.3f);
    game_->showGameOverPanel();
    // Changed while the panel is open. A restart that put back the volume from before the panel
    // would give 0.3, so 0.2 shows that game over neither saves nor restores.
    audio()->setEffectsVolume(0.2f);
    harness_.advance(1.5);
    ASSERT_TRUE(tapWidget("Button_Retry"));
    EXPECT_EQ(game_->restarts, 1);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.2f);

    audio()->setEffectsVolume(0.5f);
    game_->showPausePanel();
    harness_.advance(1.0);
    ASSERT_TRUE(tapWidget("Button_Restart"));
    EXPECT_EQ(game_->restarts, 2);
    // The pause muted the effects to 0, so 0.5 can only come from the value saved when the panel
    // opened.
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.5f);
}

TEST_F(BaseLayerTest, AdvertisementDecisionsOfThePausePanel) {
    struct Case {
        bool pop, reject, native;
        bool shows_native, shows_pop;
    };
    // The pop-up follows pop alone. The native ad shows when native is set, unless pop and reject
    // are both set: {false, true, true} still shows it, {true, true, true} does not.
    const Case cases[] = {
        {false, false, false, false, false}, {false, false, true, true, false},
        {false, true, true, true, false},    {true, false, false, false, true},
        {true, false, true, true, true},     {true, true, true, false, true},
    };
    for (const Case &c : cases) {
        // A new list for each case. The callbacks hold it by reference, so they must not run after
        // the pass that installed them.
        std::vector<std::string> calls;
        MiniGTools *tools = MiniGTools::getInstance();
        tools->isShowRandomPopAvailableCallback = [c] { return c.pop; };
        tools->isRejectPopAndNativeCallback = [c] { return c.reject; };
        tools->isNativeAdLoadedCallback = [c] { return c.native; };
        tools->showPop1Callback = [&calls] { calls.push_back("pop1"); };
        tools->showPop2Callback = [&calls] { calls.push_back("pop2"); };
        tools->confirmPopCallback = [&calls] { calls.push_back("confirm"); };
        tools->showNativeAdCallback = [&calls](const Rect &) { calls.push_back("native"); };
        game_->showPausePanel();
        // Only pop1 is called while the panel is being opened; the other calls follow during the
        // 0.55 s below.
        EXPECT_EQ(calls, c.shows_pop ? std::vector<std::string>{"pop1"} : std::vector<std::string>{});
        Node *top = harness_.find("Panel_Board_Top");
        ASSERT_NE(top, nullptr);
        // The board's top moves up from 180 to 360 when a native ad is to be shown, and it is
        // already there before the ad callback runs.
        EXPECT_FLOAT_EQ(top->getPositionY(), c.shows_native ? 360.0f : 180.0f);
        harness_.advance(0.55);
        std::vector<std::string> expected;
        // The order matters as well as the set: with pop and native both shown it is pop1, native,
        // pop2, confirm.
        if (c.shows_pop) expected.push_back("pop1");
        if (c.shows_native) expected.push_back("native");
        if (c.shows_pop) {
            expected.push_back("pop2");
            expected.push_back("confirm");
        }
        EXPECT_EQ(calls, expected) << c.pop << c.reject << c.native;
        // The flags print as 0 or 1. The last case logs bIsShowPop=1 and bIsShowNative=0, although
        // a native ad is loaded, because the line reports the decision and not the input.
        EXPECT_TRUE(harness_.logged("bIsShowPop=" + std::to_string(c.pop) +
                                    " ,  bIsShowNative=" + std::to_string(c.shows_native)));
        // The panel is closed before the next case, so that each case opens a new one on the same
        // game.
        game_->resumeGame();
        tools->reset();
    }
}

TEST_F(BaseLayerTest, SuccessAtTheTargetExactly) {
    // The target is 20 and reaching it is enough; with the failure test's 19 this pins the
    // comparison to both sides of the limit.
    game_->setScore(20);
    game_->showGameOverPanel();
    const std::vector<std::string> files = effectFiles();
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files.back(), "Minigames/Sound/gamewin.ogg");
    EXPECT_TRUE(harness_.find("Img_Success_Title")->isVisible());
    EXPECT_FALSE(harness_.find("Img_Fail_Title")->isVisible());
    EXPECT_TRUE(harness_.find("Label_Ticket_1")->isVisible());
    EXPECT_FALSE(harness_.find("Label_Ticket_2")->isVisible());
    EXPECT_EQ(dynamic_cast<ui::TextAtlas *>(harness_.find("Label_Ticket_1"))->getString(), "20");
    EXPECT_EQ(dynamic_cast<ui::TextAtlas *>(harness_.find("Label_Ticket_3"))->getString(), "20");
    EXPECT_FALSE(harness_.find("Button_Retry")->isVisible());
    // With Retry hidden, Quit is the button left to tap and is expected at x 230.
    EXPECT_FLOAT_EQ(harness_.find("Button_Quit")->getPositionX(), 230.0f);
    harness_.advance(1.5);
    ASSERT_TRUE(tapWidget("Button_Quit"));
    EXPECT_EQ(results_, std::vector<int>{MINI_GAME_RESULT_SUCCESS});
}

TEST_F(BaseLayerTest, FailureOneBelowTheTarget) {
    game_->setScore(19);
    game_->showGameOverPanel();
    EXPECT_EQ(effectFiles().back(), "Minigames/Sound/gameover.ogg");
    EXPECT_TRUE(harness_.find("Img_Fail_Title")->isVisible());
    EXPECT_TRUE(harness_.find("Label_Ticket_2")->isVisible());
    EXPECT_TRUE(harness_.find("Button_Retry")->isVisible());
}

TEST_F(BaseLayerTest, QuitFromThePausePanelAtTheTargetEndsTheVisit) {
    // A score of 25 is past the target, so quitting from pause reports success directly instead of
    // going through loading.
    game_->setScore(25);
    harness_.pressBack();
    harness_.advance(1.0);
    ASSERT_TRUE(tapWidget("Button_Quit"));
    EXPECT_EQ(results_, std::vector<int>{MINI_GAME_RESULT_SUCCESS});
    // The result arrives during the tap, but the host scene runs again only after another frame.
    harness_.step();
    EXPECT_EQ(running(), host_);
}

TEST_F(BaseLayerTest, PanelsAreModal) {
    harness_.tap(Vec2(50, 50));
    // This tap with no panel open proves that the point reaches the layer; without it the
    // unchanged counts below would show nothing.
    EXPECT_EQ(game_->touches, 1);
    game_->showPausePanel();
    harness_.advance(1.0);
    harness_.tap(Vec2(50, 50));  // the panel's empty area
    EXPECT_EQ(game_->touches, 1);
    EXPECT_EQ(game_->getUiState(), 1);
    game_->resumeGame();
    game_->showGameOverPanel();
    // No wait here: the game-over panel has to block touches from the moment it is shown.
    harness_.tap(Vec2(50, 50));
    EXPECT_EQ(game_->touches, 1);
    EXPECT_EQ(game_->getUiState(), 2);
}

}  // namespace
