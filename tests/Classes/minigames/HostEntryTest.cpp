// The host's side of a visit on the launched sample game: the screen manager pushes the mini games
// over its screen, the module reports, and one frame after the pop the matching callback runs, the
// loading view comes back and the flag clears. Also the coin entry and the installed callbacks.
#include <functional>
#include <string>
#include <vector>

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewManager.h"
#include "MiniGames/MiniFindCatScene.h"
#include "MiniGames/MiniGTools.h"
#include "MiniGames/MiniGame.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Widget.h"
#include "support/MsgBoxFixture.h"
#include "support/SampleLaunchFixture.h"

using namespace engine;

namespace {

// Drives whole visits from the host's screen into the mini games and back, and checks which of the
// two callbacks ran. enter() hands the screen manager two lambdas that append a word to calls_, a
// test then plays by tapping widgets or reports a code directly, and the frames are stepped by
// hand because the pop and the host's handler fall on different ones. The tests share the
// MiniGTools singleton, so its members are emptied and installed afresh after each test.
class HostEntryTest : public SampleLaunchFixture {
protected:
    // A failed launch leaves SetUp at once and the test body does not run. The two steps let the
    // new scene become the running one, which later checks compare with screen_.
    void SetUp() override {
        ASSERT_TRUE(LaunchSampleData());
        screen_ = GameScreen::Create(3);
        Director::getInstance()->runWithScene(screen_);
        harness_.step(2);
        screens_ = ScreenManager::SharedSceneManager();
    }
    // reset() empties every callback a test may have changed on the singleton. The host's own are
    // put back before the base fixture takes the game down, so the order here matters.
    void TearDown() override {
        MiniGTools::getInstance()->reset();
        screens_->InstallMiniGameCallbacks();
        SampleLaunchFixture::TearDown();
    }
    // Each callback leaves a different word, so calls_ shows which one ran, how often and in what
    // order.
    void enter() {
        screens_->EnterMiniGame([this] { calls_.push_back("success"); },
                                [this] { calls_.push_back("other"); });
    }
    Scene *running() const { return Director::getInstance()->getRunningScene(); }
    // Taps the middle of the widget in world coordinates, so it works at any nesting depth. A
    // missing node or one that is not a widget gives false; true only means that the tap was sent
    // and a frame has passed, not that the widget reacted.
    bool tapWidget(const std::string &name) {
        auto *widget = dynamic_cast<ui::Widget *>(harness_.find(name));
        if (!widget) return false;
        const Size &size = widget->getContentSize();
        harness_.tap(widget->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f)));
        harness_.step();
        return true;
    }
    // Find the cat in place of the list, its score set.
    MiniBaseLayer *findCatScoring(int score) {
        // The replacement takes effect on a later frame, so the running scene is read only after
        // stepping. The game layer is expected as its first child; any other type yields null,
        // which callers must check.
        Director::getInstance()->replaceScene(MiniFindCatScene::createScene());
        harness_.step(2);
        auto *game = dynamic_cast<MiniBaseLayer *>(running()->getChildren().front());
        if (game) game->setScore(score);
        return game;
    }
    // Steps until the host's screen runs again; then the handler has not run yet, one frame later it has.
    void expectHandledOneFrameAfterThePop(const std::string &expected) {
        // The limit of five frames makes a pop that never comes fail at the assertion below
        // instead of looping forever. As long as the module's scene runs, no callback may have
        // been called.
        for (int i = 0; i < 5 && running() != screen_; ++i) {
            EXPECT_TRUE(calls_.empty());
            harness_.step();
        }
        ASSERT_EQ(running(), screen_);
        EXPECT_TRUE(calls_.empty());
        harness_.step();
        // Comparing the whole vector also catches a callback that ran twice or both callbacks
        // running.
        EXPECT_EQ(calls_, std::vector<std::string>{expected});
        EXPECT_FALSE(screens_->in_mini_game());
    }

    GameScreen *screen_ = nullptr;
    ScreenManager *screens_ = nullptr;
    std::vector<std::string> calls_;
};

// All visits run in turn on one launched game, so a later row also checks that the earlier ones
// left nothing behind. A failed assertion inside a lambda leaves only that lambda; the checks
// after it still run.
TEST_F(HostEntryTest, RoundTripsReportTheirResults) {
    struct Visit {
        const char *what;
        std::function<void()> play;
        const char *expected;
    };
    const std::vector<Visit> visits = {
        {"close at once", [this]() { ASSERT_TRUE(tapWidget("Button_Close")); }, "other"},
        {"start, quit below target, close",
         [this]() {
             ASSERT_TRUE(tapWidget("Item_2"));
             harness_.step();
             ASSERT_TRUE(tapWidget("Button_Start"));
             harness_.step();
             // The back key opens the pause panel, whose quit button is tapped a second later.
             // Below the target this leads back to the list, not to the host, so the visit ends
             // only with the close button.
             harness_.pressBack();
             harness_.advance(1.0);
             ASSERT_TRUE(tapWidget("Button_Quit"));
             harness_.advance(3.1);
             ASSERT_TRUE(tapWidget("Button_Close"));
         },
         "other"},
        {"quit at the target from game over",
         [this]() {
             // Scores of 20 here and 21 in the next row both succeed: reaching the target is
             // enough, and the quit leaves straight for the host from either panel.
             MiniBaseLayer *game = findCatScoring(20);
             ASSERT_NE(game, nullptr);
             game->showGameOverPanel();
             harness_.advance(1.5);
             ASSERT_TRUE(tapWidget("Button_Quit"));
         },
         "success"},
        {"quit at the target from the pause panel",
         [this]() {
             ASSERT_NE(findCatScoring(21), nullptr);
             harness_.pressBack();
             harness_.advance(1.0);
             ASSERT_TRUE(tapWidget("Button_Quit"));
         },
         "success"},
        {"a second visit closed at once", [this]() { ASSERT_TRUE(tapWidget("Button_Close")); }, "other"},
    };
    for (const Visit &visit : visits) {
        SCOPED_TRACE(visit.what);
        calls_.clear();
        enter();
        EXPECT_TRUE(screens_->in_mini_game());
        // The default is true, so only a stored false passes; a key that was never written would
        // fail.
        EXPECT_FALSE(harness_.settings()->getBoolForKey("HAS_RUN_MINIGAME", true));
        harness_.advance(3.1);
        visit.play();
        expectHandledOneFrameAfterThePop(visit.expected);
    }
    EXPECT_EQ(ViewManager::SharedLayoutManager()->GetLayout(kViewLoading),
              nullptr);  // never built: nothing lent
}

TEST_F(HostEntryTest, AnUnknownCodeRunsNeitherAndANewEntryKeepsItsOwnVisit) {
    enter();
    harness_.step(2);
    MiniGTools::getInstance()->returnGameMainScene(7);
    harness_.step(3);
    EXPECT_TRUE(calls_.empty());
    EXPECT_FALSE(screens_->in_mini_game());

    // Covers the gap of one frame between the pop and the handler, in which the host may already
    // start another visit.
    enter();
    harness_.step(2);
    MiniGTools::getInstance()->returnGameMainScene(2);
    harness_.step();  // the pop
    ASSERT_EQ(running(), screen_);
    // Entered while the first result, code 2, is still waiting for its handler. That handler must
    // use the callbacks of its own visit and must not clear the flag that now belongs to the
    // second one.
    screens_->EnterMiniGame([this] { calls_.push_back("success 2"); },
                            [this] { calls_.push_back("other 2"); });
    harness_.step();  // the first visit's handler: its own callback, the new visit untouched
    EXPECT_EQ(calls_, std::vector<std::string>{"other"});
    EXPECT_TRUE(screens_->in_mini_game());
    harness_.step();
    // Code 1 picks the success callback of the second visit, so the list grows from "other" to
    // "other", "success 2".
    MiniGTools::getInstance()->returnGameMainScene(1);
    harness_.step(3);
    EXPECT_EQ(calls_, (std::vector<std::string>{"other", "success 2"}));
    EXPECT_FALSE(screens_->in_mini_game());
}

TEST_F(HostEntryTest, InstalledCallbacksReachTheHost) {
    MiniGTools *tools = MiniGTools::getInstance();
    struct Row {
        std::function<void()> call;
        const char *host_method;
    };
    const std::vector<Row> rows = {
        {[tools] { tools->isNativeAdLoaded(); }, "isNativeLoaded"},
        {[tools] { tools->isRejectPopAndNative(); }, "isNativeWithPop"},
        {[tools] { tools->hideNativeAd(); }, "hideNativeAd"},
        {[tools] { tools->showPop1(); }, "showSuccessAdBegin"},
        {[tools] { tools->showPop2(); }, "showSuccessAdEnd"},
        {[tools] { tools->showBannerAd(); }, "showBannerADFunc2"},
        {[tools] { tools->hideBannerAd(); }, "hideBannerAD"},
        {[tools] { tools->showNativeAd(Director::getInstance()->getRunningScene()); },
         "showNativeAdForMiniGame"},
    };
    // The recorded calls are cleared before each row, so a count of one belongs to that wrapper
    // alone.
    for (const Row &row : rows) {
        harness_.host().clearCalls();
        row.call();
        EXPECT_EQ(harness_.host().countCalls(row.host_method), 1u) << row.host_method;
    }
    // The host leaves this member empty, and the wrapper then answers false by itself.
    EXPECT_FALSE(tools->isPopAdLoadedCallback);
    EXPECT_FALSE(tools->isPopAdLoaded());
    tools->hidePopAd();  // installed, does nothing
    EXPECT_TRUE(tools->hidePopAdCallback);
    // Compared with the audio manager rather than a fixed value, so the check holds whichever way
    // the setting stands.
    EXPECT_EQ(tools->isSoundEnabled(), GameAudioManager::SharedGameAudioManager()->IsEffectOn());
    // The loading view has no logic here: the failed-check line of the loading advertisement.
    tools->showLoadingNativeAd();
    EXPECT_EQ(GameLines("ScreenManager function:operator() line:25").size(), 1u);
}

TEST_F(HostEntryTest, TheCoinEntryNeverRunsItsFirstCallbackAndLeavesTheWallet) {
    ASSERT_NE(OpenMsgBox(), nullptr);
    EconomyList *economy = UserInfo::SharedUserInfo()->GetEconomyList();
    const int progress = economy->user_progress();
    const int coins = economy->coins();
    bool first = false;
    // The second callback is null, which the entry has to accept. The visit then ends in a
    // success, the one result that could have run the first callback.
    screens_->EnterMiniGameForCoin([&first] { first = true; }, nullptr);
    harness_.advance(3.1);
    MiniBaseLayer *game = findCatScoring(20);
    ASSERT_NE(game, nullptr);
    game->showGameOverPanel();
    harness_.advance(1.5);
    ASSERT_TRUE(tapWidget("Button_Quit"));
    // Enough frames for the pop and for the handler that follows one frame later, which shows the
    // box.
    harness_.step(3);
    EXPECT_FALSE(first);
    EXPECT_FALSE(screens_->in_mini_game());
    EXPECT_EQ(economy->user_progress(), progress);  // nothing until the box is closed
    ASSERT_TRUE(MsgBoxShown());
    auto *amount = dynamic_cast<ui::TextBMFont *>(harness_.find("Image_coin_get/BitmapFontLabel_coin"));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getString(), "50");
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_ok"));
    // The reward of 50 is added to user_progress when the button is pressed, while coins() keeps
    // its value from before the visit.
    EXPECT_EQ(economy->user_progress(), progress + 50);
    EXPECT_EQ(economy->coins(), coins);
}

}  // namespace

namespace {

TEST_F(HostEntryTest, AShutdownInsideAVisitRunsNoCallback) {
    enter();
    harness_.advance(3.5);  // the list is up
    // The visit is still open here, with both callbacks waiting. Shutdown has to drop them and
    // clear the flag without reporting a result.
    app_.reset();           // the delegate's shutdown while the mini games run
    EXPECT_TRUE(calls_.empty());
    EXPECT_FALSE(screens_->in_mini_game());
}

}  // namespace
