// The screens: the road from the logo through the loading screen, the input lock's panel, the back
// key's rules, the background's placements, and the launch on the shipped data.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/LoadRes.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Economy/EconomyManager.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/Background/BackgroundView.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Loading/LoadingView.h"
#include "Implementary/Screen/Menu/GameSelectView.h"
#include "Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Implementary/Screen/Play/SnapshotView.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewManager.h"
#include "MiniGames/MiniGTools.h"
#include "Shared/Tools/FitResolution.h"
#include "Shared/Tools/Fsm.h"
#include "engine/actions/ActionInstant.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/RecordingHost.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "support/GameFixture.h"
#include "support/MsgBoxFixture.h"
#include "support/RecordingViews.h"
#include "support/SampleLaunchFixture.h"
#include "support/ViewFiles.h"

namespace {

ScreenManager *screens() {
    return ScreenManager::SharedSceneManager();
}
ViewManager *views() {
    return ViewManager::SharedLayoutManager();
}

// The constructor writes the common game data, and Launch adds the files of the views and loads
// the result. A test that needs further files can write them after Launch, because resources are
// read later, when a screen loads.
class ScreensTest : public GameFixture {
protected:
    ScreensTest() { files_.WriteGameData(); }

    // The home page (view 5) has background 1 and loads `home_load`.
    void Launch(ViewFiles view_files = ViewFiles(), const std::vector<int> &home_load = {2}) {
        // The frame equals the editor size of 640 x 960, so layout positions can be used directly
        // as points to tap.
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("pet", engine::Rect(0, 0, 640, 960)));
        FitResolution::SharedFitResolution()->InitResolutionInfo();
        // The builder is taken by value and completed here: the rows a test brings along are kept,
        // and ids 1 and 2 are already taken by the home page's background and sheet.
        view_files.LoadRes(1, 0, "home_bg.png").LoadRes(2, 1, "home.plist").Resources(5, 1, home_load);
        view_files.Write(files_);
        // The configuration has to be loaded before the user's data is set up.
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
        ASSERT_TRUE(UserInfo::SharedUserInfo()->Initialize());
    }
    // Steps until the condition holds; the frame it held in, counted from start_, or -1.
    template <typename F>
    long StepUntil(F condition, int limit = 400) {
        // The condition is tested after each step, so one that already holds is reported with the
        // first frame stepped and not before. Callers set start_ first, since the frame counter
        // runs for the whole test. The result -1 means that the limit ran out.
        for (int i = 0; i < limit; ++i) {
            harness_.step(1);
            if (condition()) return harness_.framesRun() - start_;
        }
        return -1;
    }
    // Straight to a screen, without the loading route, all its views entered.
    void OnScreen(int screen_id) {
        // Three seconds outlast the fade of about 85 frames and the views' entry after it.
        screens()->GoToScreen(screen_id);
        harness_.advance(3.0);
    }
    // Null as long as no loading view has been built.
    static engine::Node *LoadingRoot() {
        View *view = views()->GetLayout(kViewLoading);
        return view ? view->ui() : nullptr;
    }

    long start_ = 0;
};

// Frame numbers are compared exactly, so a step added to the road, even a single frame, shows up
// here.
TEST_F(ScreensTest, TheRoadFromTheLogoPassesTheLoadingScreenToTheHomePage) {
    // The home page loads a small sheet and an armature file besides its background and layout.
    Launch(ViewFiles().LoadRes(4, 2, "home_ani.json"), {2, 4});
    files_.Write(
        "home.plist",
        R"({"format": "spritesheet", "texture": "home.png", "frames": {"home_title.png": {"rect": [0, 0, 4, 4]}}})");
    // 4 x 4 pixels of four bytes each, enough for a sheet that can really be read.
    std::vector<unsigned char> pixels(4 * 4 * 4, 200);
    engine::Image *page = engine::Image::create();
    ASSERT_TRUE(page->initWithRawData(pixels.data(), 4, 4));
    ASSERT_TRUE(page->saveToFile(harness_.resourceDir() + "/home.png"));
    files_.Write("home_ani.json",
                 R"({ "format": "armature", "armatures": [ { "name": "home_ani", "size": [4, 4],
      "bones": [ { "name": "b", "displays": [] } ], "movements": [ { "name": "idle", "frames": 10 } ] } ] })");
    // Set up before the route begins, so that calls on views 5 and 10 are recorded from their
    // creation on.
    RecordingViews home(harness_, {5, 10});
    screens()->GoToLogoScreen();
    EXPECT_EQ(screens()->running_screen_id(), 1);
    harness_.step(1);  // the first screen enters in the next frame: frames count from there
    start_ = harness_.framesRun();
    EXPECT_EQ(StepUntil([] { return screens()->running_screen_id() == 2; }), 73);
    EXPECT_EQ(harness_.host().countCalls("showHomePageFullAD"), 1u);
    EXPECT_TRUE(RuntimeInfo::SharedRuntimeInfo()->is_loading());

    // The banner is the signal that the preparation is over and the list of messages stands; the
    // 200 frames are counted from the logo screen's first frame.
    EXPECT_EQ(StepUntil([this] { return harness_.host().countCalls("showBannerADFunc2") > 0; }), 200);
    EXPECT_EQ(harness_.host().countCalls("showNativeAd"), 0u) << "none on the first run";
    EXPECT_FALSE(RuntimeInfo::SharedRuntimeInfo()->is_loading());
    LoadingView *loading = views()->logic_cast<LoadingView>(kViewLoading);
    ASSERT_NE(loading, nullptr);
    // The home page's background, sheet, armature file and layout, then the unlock panel's layout.
    ASSERT_EQ(loading->messages().size(), 5u);
    EXPECT_EQ(loading->index(), 1u) << "the first message is passed over";
    // One message a frame: after each, the caches and the live views hold exactly those handled.
    for (size_t handled = 0; handled < 5; ++handled) {
        SCOPED_TRACE(handled);
        // The index runs one ahead of the count because it starts at 1. The message passed over is
        // the background's, which is why its image stays out of the cache throughout.
        EXPECT_EQ(loading->index(), handled + 1);
        EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("home_bg.png"), nullptr);
        // Each limit is the message's place in the list: sheet after the first step, armature file
        // after the second, home layout after the third and the unlock panel's after the fourth.
        // Checking both directions also catches something loaded too early.
        EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("home_title.png") != nullptr,
                  handled >= 1);
        EXPECT_EQ(engine::ArmatureDataManager::getInstance()->getArmatureData("home_ani") != nullptr,
                  handled >= 2);
        EXPECT_EQ(views()->ExsitLayout(kViewHomePage), handled >= 3);
        EXPECT_EQ(views()->ExsitLayout(kViewShop), handled >= 4);
        EXPECT_EQ(screens()->running_screen_id(), 2);
        harness_.step(1);
    }
    EXPECT_EQ(screens()->running_screen_id(), 3) << "n messages, n frames after LoadScreen";

    // Gives the fade time to end; the views are opened and the loading view closed after that.
    harness_.advance(3.0);
    EXPECT_EQ(home.Count(5, "RefreshData"), 1u);
    EXPECT_EQ(home.Count(5, "Open"), 1u);
    EXPECT_EQ(home.Count(10, "Open"), 1u);
    EXPECT_FALSE(LoadingRoot()->isVisible()) << "the loading view closed as the fade ended";
    for (EViewId id : {kViewHomePage, kViewShop, kViewMsgBox, kViewGameLock})
        EXPECT_EQ(views()->GetLayout(id)->ui()->getParent(), screens()->current_scene()->game_layer()) << id;
}

// The interesting resource is on both lists. Dropping it for one page and loading it again for the
// next would be wasted work, so the list must hold it a single time.
TEST_F(ScreensTest, ASecondRouteShowsTheNativeAdAndLoadsASharedResourceOnce) {
    // "shared.png" is in the home page's list (unloaded on leaving) and in the selection's (loaded).
    Launch(ViewFiles().LoadRes(3, 0, "shared.png").Resources(6, 0, {3}), {2, 3});
    std::vector<unsigned char> pixels(4 * 4 * 4, 200);
    engine::Image *image = engine::Image::create();
    ASSERT_TRUE(image->initWithRawData(pixels.data(), 4, 4));
    ASSERT_TRUE(image->saveToFile(harness_.resourceDir() + "/shared.png"));
    RecordingViews recorded(harness_, {5, 6});
    screens()->GoToLogoScreen();
    harness_.advance(10.0);
    ASSERT_EQ(screens()->running_screen_id(), 3);
    // The count of builds starts at one here, so that the 2 at the end shows a real rebuild.
    ASSERT_EQ(recorded.Count(5, "InitView"), 1u);
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey("shared.png"), nullptr);

    // The host now says that an advertisement is ready; the calls made during the first route are
    // cleared so that the counts below belong to the second.
    harness_.host().setAnswer("isNativeLoaded", "()Z", engine::HostValue::ofBool(true));
    harness_.host().clearCalls();
    screens()->LoadingAndGoToScreen(4);
    start_ = harness_.framesRun();
    const long shown = StepUntil([this] { return harness_.host().countCalls("showNativeAd") > 0; });
    ASSERT_GT(shown, 0);
    const engine::HostCall *ad = harness_.host().lastCall("showNativeAd");
    ASSERT_NE(ad, nullptr);
    ASSERT_EQ(ad->args.size(), 4u);
    EXPECT_EQ(ad->args[2].asInt(), 640);
    EXPECT_EQ(ad->args[3].asInt(), 400);
    EXPECT_EQ(harness_.host().countCalls("hideBannerAD"), 1u) << "the banner makes way for the advertisement";

    LoadingView *loading = views()->logic_cast<LoadingView>(kViewLoading);
    ASSERT_NE(loading, nullptr);
    // Each message is reduced to its resource id and whether it loads (true) or unloads (false).
    std::vector<std::pair<int, bool>> messages;
    for (const LoadingMsg &message : loading->messages())
        messages.emplace_back(message.res->id(), message.load);
    // View 5's background, sheet, shared image and layout leave; the shared image keeps its first
    // place, now to be loaded, and is not listed again.
    ASSERT_GE(messages.size(), 4u);
    EXPECT_EQ(messages[0], std::make_pair(1, false));
    EXPECT_EQ(messages[1], std::make_pair(2, false));
    EXPECT_EQ(messages[2], std::make_pair(3, true));
    EXPECT_EQ(messages[3], std::make_pair(ViewFiles::LayoutRes(5), false));
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(), [](const auto &m) { return m.first == 3; }), 1);

    // One message a frame: the caches follow the list as it is handled.
    harness_.step(1);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("home_bg.png"), nullptr);
    EXPECT_TRUE(views()->ExsitLayout(kViewHomePage));
    // Three more frames make four messages. The shared image has stayed in the cache, and the home
    // view is disposed of exactly once.
    harness_.step(3);
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey("shared.png"), nullptr);
    EXPECT_FALSE(views()->ExsitLayout(kViewHomePage)) << "its layout went with the fourth message";
    EXPECT_EQ(recorded.Count(5, "Dispose"), 1u);

    harness_.advance(8.0);
    ASSERT_EQ(screens()->running_screen_id(), 4);
    EXPECT_EQ(harness_.host().countCalls("hideNativeAd"), 2u) << "before it shows and as loading ends";
    // The way back shows that the view was truly destroyed: it is initialised and opened a second
    // time.
    screens()->LoadingAndGoToScreen(3);
    harness_.advance(10.0);
    ASSERT_EQ(screens()->running_screen_id(), 3);
    EXPECT_EQ(recorded.Count(5, "InitView"), 2u) << "the home page is built anew";
    EXPECT_EQ(recorded.Count(5, "Open"), 2u);
}

// The loading view is used here as a cover over a running screen, without a change of screen, and
// the time is the same whether or not an advertisement can be shown.
TEST_F(ScreensTest, TheNativeAdLoadingShowsForFiveSecondsThenHides) {
    Launch();
    screens()->GoToLogoScreen();
    harness_.advance(10.0);
    ASSERT_EQ(screens()->running_screen_id(), 3);
    // The view is still held by the manager after the launch, although it is hidden.
    LoadingView *loading = views()->logic_cast<LoadingView>(kViewLoading);
    ASSERT_NE(loading, nullptr);
    for (bool have_ad : {true, false}) {
        SCOPED_TRACE(have_ad ? "with an advertisement" : "without one");
        harness_.host().setAnswer("isNativeLoaded", "()Z", engine::HostValue::ofBool(have_ad));
        harness_.host().clearCalls();
        int called = 0;
        loading->ShowNativeAdLoading([&called] { ++called; });
        EXPECT_TRUE(LoadingRoot()->isVisible());
        EXPECT_EQ(harness_.host().countCalls("showNativeAd"), have_ad ? 1u : 0u);
        EXPECT_EQ(harness_.host().countCalls("hideBannerAD"), have_ad ? 1u : 0u);
        // At 60 frames a second five seconds are 300 frames: after 299 the callback has not run,
        // after 301 it has run once.
        harness_.step(299);
        EXPECT_EQ(called, 0);
        harness_.step(2);
        EXPECT_EQ(called, 1);
        EXPECT_FALSE(LoadingRoot()->isVisible());
        EXPECT_EQ(harness_.host().countCalls("hideNativeAd"), 2u) << "before showing and at the end";
    }
}

// Two rules of the switch: input is off while both screens are visible, and the old screen's views
// hear of their exit when the fade ends and not when it begins.
TEST_F(ScreensTest, DuringTheFadeNoKeyReachesAScreenAndTheOldScreensViewsExitAtItsEnd) {
    Launch();
    RecordingViews recorded(harness_, {5, 10, 6, 7});
    OnScreen(3);
    GameScreen *home = screens()->current_scene();
    start_ = harness_.framesRun();
    screens()->GoToGameSelectScreen();
    // One frame lets the fade start before the key is pressed.
    harness_.step(1);
    engine::Log::clear();
    // A silent log means that the key did not even arrive, which is stronger than a key that
    // arrived and was ignored.
    harness_.pressBack();
    EXPECT_TRUE(GameLines("onKeyReleased").empty()) << "no input while the fade runs";
    EXPECT_EQ(recorded.Count(7, "RefreshData"), 2u) << "view 7 is entered twice";
    EXPECT_EQ(recorded.Count(5, "ActionExit"), 0u);
    // start_ was taken before the switch was asked for, so the 85 frames include the one in which
    // the fade starts.
    const long exit = StepUntil([&recorded] { return recorded.Count(5, "ActionExit") > 0; });
    EXPECT_EQ(exit, 85) << "the fade starts in the next frame; the old screen leaves as it ends";
    EXPECT_NE(home, screens()->current_scene());
    harness_.advance(0.1);
    EXPECT_EQ(recorded.Count(5, "Close"), 1u) << "the close runs on the new screen";

    engine::Log::clear();
    // Forgets the counts of the first switch, so that the two exits of view 7 below belong to the
    // way home alone.
    recorded.clear();
    harness_.pressBack();  // on the pet selection: home through the loading screen
    EXPECT_EQ(GameLines("-----c++-----onKeyReleased---keyCode: 6").size(), 1u);
    harness_.advance(8.0);
    EXPECT_EQ(screens()->running_screen_id(), 3);
    EXPECT_EQ(recorded.Count(7, "ActionExit"), 2u) << "and exited twice";
}

// The manager empties the old screen after a wait of its own, while the fade runs on a separate
// clock. The test pins down that both end in one frame and that the release comes first within it.
TEST_F(ScreensTest, TheOldScreenIsReleasedInTheFrameItsFadeEndsBeforeItLeaves) {
    Launch();
    RecordingViews recorded(harness_, {5, 10, 6, 7});
    OnScreen(3);
    GameScreen *home = screens()->current_scene();
    home->retain();  // to look at it after the manager let go
    // From inside a frame, as the loading view switches: the release's wait and the fade both
    // start counting in the next one.
    home->runAction(engine::CallFunc::create([] { screens()->GoToGameSelectScreen(); }));
    harness_.step(1);
    start_ = harness_.framesRun();
    // -1 stands for "not seen yet"; the loop goes on until both moments are known or 200 frames
    // have passed.
    long released = -1;
    long left = -1;
    for (int frame = 0; frame < 200 && (released < 0 || left < 0); ++frame) {
        harness_.step(1);
        const long now = harness_.framesRun() - start_;
        // Having no children is the outward sign that the manager has let go of the screen's
        // content.
        if (released < 0 && home->getChildrenCount() == 0) released = now;
        if (left < 0 && recorded.Count(5, "ActionExit") > 0) {
            left = now;
            // The release emptied the screen before it left: its views' roots went with it.
            EXPECT_EQ(home->getChildrenCount(), 0u);
        }
    }
    // One less than the 85 of the test above, because here the frame of the switch is over before
    // counting begins.
    EXPECT_EQ(released, 84);
    EXPECT_EQ(left, released) << "the release and the fade's end fall in one frame";
    EXPECT_FALSE(home->isRunning());
    EXPECT_EQ(recorded.Count(5, "ActionExit"), 1u);
    harness_.advance(0.1);
    EXPECT_EQ(recorded.Count(5, "Close"), 1u);
    // Gives back the reference taken by retain above.
    home->release();
}

// The sticky flag belongs to the screen, but the panel belongs to a view that outlives it. That
// difference is what the second half relies on.
TEST_F(ScreensTest, TheLockShowsItsPanelAndASticyLockNeedsAForcedUnlock) {
    // The button covers 270 to 370 across and 430 to 530 upwards, so its centre is the (320, 480)
    // tapped below.
    Launch(ViewFiles().Layout(
        5, ViewFiles::Panel(
               R"({ "type": "Layout", "name": "Panel_btn", "position": [270, 430], "size": [100, 100],
                                 "touchEnabled": true })")));
    OnScreen(3);
    GameScreen *screen = screens()->current_scene();
    EXPECT_FALSE(screen->IsUiLock());
    screen->LockUi(true);
    // An unlock that is not forced has no effect on a sticky lock.
    screen->UnlockUi(false);
    EXPECT_TRUE(screen->IsUiLock());
    int taps = 0;
    ViewLogic *home = views()->GetLayout(kViewHomePage)->logic();
    home->AddTouchListener(
        engine::ui::Helper::seekWidgetByName(views()->GetLayout(kViewHomePage)->ui(), "Panel_btn"),
        [&taps] { ++taps; }, false, -1);
    // The listener is in place and the point is right, so a count of 0 can be put down to the
    // lock. The same tap after unlocking proves this by counting 1.
    harness_.tap(engine::Vec2(320, 480));
    harness_.advance(1.0);
    EXPECT_EQ(taps, 0) << "the panel takes the touch";

    // A new screen starts without the sticky flag; the panel shows as it was.
    screens()->GoToScreen(3);
    harness_.advance(3.0);
    EXPECT_FALSE(screens()->current_scene()->sticky_lock());
    EXPECT_TRUE(screens()->current_scene()->IsUiLock());
    // The same call that failed before works now, because the new screen does not carry the sticky
    // flag.
    screens()->current_scene()->UnlockUi(false);
    EXPECT_FALSE(screens()->current_scene()->IsUiLock());
    harness_.tap(engine::Vec2(320, 480));
    harness_.advance(1.0);
    EXPECT_EQ(taps, 1);
}

// Each row sets up one situation, presses the key once and then checks the signs of all the
// outcomes, so a key that did two things at once would fail too.
TEST_F(ScreensTest, TheBackKeyFollowsItsRulesOnEachScreen) {
    Launch(ViewFiles().Layout(8, MsgBoxLayout()));
    // The two texts select the branch below as well as labelling the trace; a mistyped one would
    // silently skip its preparation.
    struct Case {
        int screen;
        const char *setting;
        const char *expected;
    } cases[] = {
        {3, "none", "exit advertisement"},
        {4, "none", "home page"},
        {4, "selection under way", "nothing"},
        {4, "photo panel shown", "snapshot hidden"},
        // A box already up holds the play screen's key only.
        {4, "box showing", "home page"},
        {5, "box showing", "nothing"},
        {5, "none", "yes/no box"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " on " + std::to_string(c.screen));
        OnScreen(c.screen);
        const std::string setting = c.setting;
        if (setting == "selection under way")
            views()->logic_cast<GameSelectView>(kViewGameSelect)->set_selection_started(true);
        if (setting == "photo panel shown") {
            // The panel needs half a second to grow before it counts as shown.
            views()->logic_cast<SnapshotView>(kViewSnapshot)->ShowSnapshotWithAction();
            harness_.advance(0.5);
        }
        if (setting == "box showing") {
            views()
                ->logic_cast<MsgBoxView>(kViewMsgBox)
                ->ShowMsgWithOk("up before", nullptr, false, false, false, false);
            harness_.advance(1.0);
        }
        harness_.host().clearCalls();
        // The flag starts out false, so finding it true after the key means that the route home
        // has begun.
        RuntimeInfo::SharedRuntimeInfo()->set_is_loading(false);
        harness_.pressBack();
        const std::string what = c.expected;
        EXPECT_EQ(harness_.host().countCalls("ExitAD"), what == "exit advertisement" ? 1u : 0u);
        EXPECT_EQ(RuntimeInfo::SharedRuntimeInfo()->is_loading(), what == "home page");
        SnapshotView *snapshot = views()->logic_cast<SnapshotView>(kViewSnapshot);
        // The panel has to be still there right after the key and gone after 0.6 s; a panel that
        // vanished at once would fail the first check.
        if (setting == "photo panel shown") {
            ASSERT_TRUE(snapshot->IsShowSnapShot()) << "the panel shrinks away first";
            harness_.advance(0.6);
        }
        EXPECT_EQ(setting == "photo panel shown" && !snapshot->IsShowSnapShot(), what == "snapshot hidden");
        View *box = views()->GetLayout(kViewMsgBox);
        // The panel may be missing on screens that have no message box open, so it is tested for
        // null before its visibility is read.
        engine::Node *panel = engine::ui::Helper::seekNodeByName(box->ui(), "Panel_bg");
        EXPECT_EQ(panel && panel->isVisible(), what == "yes/no box" || setting == "box showing");
        if (setting == "box showing") {
            EXPECT_EQ(MsgBoxText(), "up before") << "no question over it";
        }
        // Takes the selection flag, the photo panel and the open box away with their views, so
        // that nothing of this case reaches the next, and lets whatever the key started run for a
        // while.
        views()->RemoveLayout(kViewSnapshot);
        views()->RemoveLayout(kViewGameSelect);
        views()->RemoveLayout(kViewMsgBox);
        harness_.advance(3.0);
    }
}

TEST_F(ScreensTest, AShownPanelTakesTheBackKeyOnEveryScreen) {
    // A small panel with the name the key's rule looks for is enough; the boards' real content
    // plays no part.
    const std::string board =
        ViewFiles::Panel(R"({ "type": "Layout", "name": "Panel_bg", "size": [10, 10] })");
    Launch(ViewFiles()
               .Layout(8, MsgBoxLayout())
               .Layout(11, board)
               .Layout(12, board)
               .Layout(14, board)
               .Layout(17,
                       ViewFiles::Panel(R"({ "type": "Layout", "name": "Panel_thank", "size": [10, 10] })")));
    // A view that can block the key, and the name of the node in it whose visibility decides.
    struct Blocker {
        EViewId view;
        const char *node;
        const char *what;
    } blockers[] = {
        {kViewMission, "Panel_bg", "mission board"},
        {kViewReward, "Panel_bg", "reward"},
        {kViewGamePass, "Panel_bg", "room panel"},
        {kViewGameCompetition, "Panel_thank", "contest thanks"},
    };
    // Three screens times four blockers: the rule has to hold before the screen's own one is
    // reached, which would be the exit advertisement, the way home or the question.
    for (int screen : {3, 4, 5}) {
        for (const Blocker &blocker : blockers) {
            SCOPED_TRACE(std::string(blocker.what) + " shown on " + std::to_string(screen));
            OnScreen(screen);
            // Some screens have the view already. Adding it just where it is absent keeps to one
            // instance.
            if (!views()->ExsitLayout(blocker.view)) views()->AddLayout(blocker.view);
            View *view = views()->GetLayout(blocker.view);
            ASSERT_NE(view, nullptr);
            engine::Node *node = engine::ui::Helper::seekNodeByName(view->ui(), blocker.node);
            ASSERT_NE(node, nullptr);
            // The node is shown directly, without the view's own opening, so that the visible
            // panel is the one thing that differs from a plain screen.
            node->setVisible(true);
            harness_.host().clearCalls();
            RuntimeInfo::SharedRuntimeInfo()->set_is_loading(false);
            engine::Log::clear();
            harness_.pressBack();
            // Without this line the test could pass because the key never arrived; it shows that
            // the key was received and then turned down.
            EXPECT_EQ(GameLines("onKeyReleased").size(), 1u) << "the key reached the screen";
            EXPECT_EQ(harness_.host().countCalls("ExitAD"), 0u);
            EXPECT_FALSE(RuntimeInfo::SharedRuntimeInfo()->is_loading());
            EXPECT_FALSE(MsgBoxShown());
            // Hidden and removed before the next round, or this blocker would go on stopping the
            // key there.
            node->setVisible(false);
            views()->RemoveLayout(blocker.view);
            harness_.advance(3.0);
        }
    }
}

TEST_F(ScreensTest, OnThePlayScreenTheBackKeyAsksOnceAndYesGoesHomeFromTheFirstState) {
    Launch(ViewFiles().Layout(8, MsgBoxLayout()));
    OnScreen(5);
    RuntimeInfo::SharedRuntimeInfo()->set_is_loading(false);
    Fsm *fsm = RuntimeInfo::SharedRuntimeInfo()->fsm();
    ASSERT_NE(fsm, nullptr);
    // Moves the machine away from state 0, so that the return to 0 after "yes" can be seen.
    fsm->GoState(Fsm::kRootStateId, 2);
    harness_.pressBack();
    ASSERT_TRUE(MsgBoxShown());
    const std::string question = MsgBoxText();
    // A second press while the box asks does nothing more.
    harness_.pressBack();
    // Both the box and its text are compared, as a second question laid over the first would also
    // count as a box being shown.
    EXPECT_TRUE(MsgBoxShown());
    EXPECT_EQ(MsgBoxText(), question);
    EXPECT_FALSE(RuntimeInfo::SharedRuntimeInfo()->is_loading());

    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_yes"));
    // The state is back at 0 as soon as the answer is given, before the loading screen takes over.
    EXPECT_EQ(fsm->current_state_id(), 0);
    EXPECT_TRUE(RuntimeInfo::SharedRuntimeInfo()->is_loading()) << "on the way home";
    harness_.advance(10.0);
    EXPECT_EQ(screens()->running_screen_id(), 3);
}

TEST_F(ScreensTest, WhileTheRoomsPassRunsThePlayScreenIgnoresTheBackKey) {
    Launch(ViewFiles().Layout(8, MsgBoxLayout()));
    OnScreen(5);
    EconomyManager *economy = RuntimeInfo::SharedEconomyManager();
    // Enough progress to complete the room. The check that the pass is running guards the test:
    // without it a quiet key would prove nothing.
    economy->AddUserProgress(100, engine::Vec2(320, 480));
    ASSERT_TRUE(economy->pass_running());
    engine::Log::clear();
    harness_.pressBack();
    EXPECT_EQ(GameLines("onKeyReleased").size(), 1u);
    EXPECT_FALSE(MsgBoxShown());
}

// Screen 4 gets an image of its own, 1280 wide against a view of 640, so that there is room to
// move it sideways.
TEST_F(ScreensTest, TheBackgroundTakesItsPlaceByScreenAndRoom) {
    Launch(ViewFiles().LoadRes(3, 0, "wide.png").Resources(6, 3, {}));
    std::vector<unsigned char> pixels(1280 * 960 * 4, 200);
    engine::Image *wide = engine::Image::create();
    ASSERT_TRUE(wide->initWithRawData(pixels.data(), 1280, 960));
    ASSERT_TRUE(wide->saveToFile(harness_.resourceDir() + "/wide.png"));
    OnScreen(4);
    BackgroundView *bg = views()->logic_cast<BackgroundView>(kViewBackground);
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->bg_path(), "wide.png");
    // The three placements are 320 apart: 640 puts the middle of the image on the right edge of
    // the view, 0 on the left edge and 320 in the centre.
    bg->OnRight();
    EXPECT_FLOAT_EQ(bg->bg_img()->getPositionX(), 640.0f);
    bg->OnLeft();
    EXPECT_FLOAT_EQ(bg->bg_img()->getPositionX(), 0.0f);
    bg->OnCentre();
    EXPECT_FLOAT_EQ(bg->bg_img()->getPositionX(), 320.0f);
    EXPECT_FLOAT_EQ(bg->bg_img()->getPositionY(), 480.0f);

    // Starts from the centre. After 47 frames the image is still short of 640 and the 48th brings
    // it there, which is 0.8 s at 60 frames a second.
    bg->MoveOnRight();
    harness_.step(47);
    EXPECT_LT(bg->bg_img()->getPositionX(), 640.0f);
    harness_.step(1);
    EXPECT_FLOAT_EQ(bg->bg_img()->getPositionX(), 640.0f);

    // The fade swap: out 0.25 s, the new image, in 0.25 s.
    bg->RefreshScreenBg("", true);
    // 0.25 s are 15 frames: after 14 the old image is still in place, after 16 the swap has
    // happened.
    harness_.step(14);
    EXPECT_EQ(bg->bg_img()->getRenderFile().file, "wide.png");
    harness_.step(2);
    EXPECT_EQ(bg->bg_img()->getRenderFile().file, "");
}

// The tool object of the mini games is shared and would carry its state into the next test, so it
// is reset before the launch is taken down.
class ScreensOnSampleDataTest : public SampleLaunchFixture {
protected:
    void TearDown() override {
        MiniGTools::getInstance()->reset();
        SampleLaunchFixture::TearDown();
    }
};

// A mini game is pushed over the home screen and popped again, so the screen comes back as the
// same object. Treating that return as a fresh entry would refresh and open the views a second
// time.
TEST_F(ScreensOnSampleDataTest, AMiniGameVisitReopensNothingAndTheBackKeyAnswersAfterIt) {
    // Created before the launch, since the home page is built during it.
    RecordingViews recorded(harness_, {5, 10});
    ASSERT_TRUE(LaunchSampleData());
    harness_.advance(10.0);
    ASSERT_EQ(screens()->running_screen_id(), 3);
    GameScreen *home = screens()->current_scene();
    ASSERT_EQ(recorded.Count(5, "Open"), 1u);

    screens()->EnterMiniGame([] {}, [] {});
    harness_.advance(3.1);
    ASSERT_NE(engine::Director::getInstance()->getRunningScene(), home) << "the mini games are pushed";
    auto *close = dynamic_cast<engine::ui::Widget *>(harness_.find("Button_Close"));
    ASSERT_NE(close, nullptr);
    // The middle of the button is taken in its own coordinates and converted, which keeps the tap
    // right wherever the layout puts the button.
    const engine::Size &size = close->getContentSize();
    harness_.tap(close->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
    harness_.advance(1.0);
    ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), home) << "and popped";
    EXPECT_FALSE(screens()->in_mini_game());
    // The count of 1 is left over from the launch; the return must not add to it.
    for (int view : {5, 10}) {
        EXPECT_EQ(recorded.Count(view, "RefreshData"), 1u) << view;
        EXPECT_EQ(recorded.Count(view, "Open"), 1u) << view;
    }

    engine::Log::clear();
    harness_.host().clearCalls();
    harness_.pressBack();
    // One line and not two: the listener is back, and it was not registered twice.
    EXPECT_EQ(GameLines("onKeyReleased").size(), 1u) << "the screen's listener was put back";
    EXPECT_EQ(harness_.host().countCalls("ExitAD"), 1u);
}

// The back-key row of the mini-game flag, on each screen it can be set from: the flag is set while
// the screen still runs in the frame of the entry (the push takes effect in the next one) and again in
// the frame the screen runs after the pop, before the result is handled on it.
TEST_F(ScreensOnSampleDataTest, WhileAMiniGameVisitIsUnderWayTheScreensBackKeyDoesNothing) {
    ASSERT_TRUE(LaunchSampleData());
    harness_.advance(10.0);
    ASSERT_EQ(screens()->running_screen_id(), 3);
    for (int screen : {3, 4, 5}) {
        SCOPED_TRACE(screen);
        // The play screen needs a chosen pet and the selection state, which a player would bring
        // along from screen 4. Both are set directly here, before the loading starts.
        if (screen == 5) {
            RuntimeInfo::SharedRuntimeInfo()->fsm()->GoState(Fsm::kRootStateId, kGameStateSelect);
            RoleCollection *roles = RuntimeInfo::SharedRoleCollection();
            roles->cur_game_role_ = roles->game_role(kGameRole0);
        }
        // Screen 3 is already running after the launch, so the first round needs no route.
        if (screen != 3) {
            screens()->LoadingAndGoToScreen(screen);
            harness_.advance(10.0);
            ASSERT_EQ(screens()->running_screen_id(), screen);
        }
        engine::Scene *running = engine::Director::getInstance()->getRunningScene();
        // Clears the traces, presses the key and requires that it arrived but caused neither the
        // exit advertisement nor the way home nor a box. Those are the answers of the three
        // screens, so one helper fits them all.
        auto press_back = [this]() {
            engine::Log::clear();
            harness_.host().clearCalls();
            RuntimeInfo::SharedRuntimeInfo()->set_is_loading(false);
            harness_.pressBack();
            EXPECT_EQ(GameLines("onKeyReleased").size(), 1u) << "the key reached the screen";
            EXPECT_EQ(harness_.host().countCalls("ExitAD"), 0u);
            EXPECT_FALSE(RuntimeInfo::SharedRuntimeInfo()->is_loading());
            EXPECT_FALSE(MsgBoxShown());
        };
        screens()->EnterMiniGame([] {}, [] {});
        // Proves that the first press falls in the intended gap: the visit has been asked for, yet
        // the old scene still runs.
        ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), running);
        press_back();
        harness_.advance(3.1);
        auto *close = dynamic_cast<engine::ui::Widget *>(harness_.find("Button_Close"));
        ASSERT_NE(close, nullptr);
        const engine::Size &size = close->getContentSize();
        harness_.tap(close->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
        // Stops in the very frame in which the old scene runs again. A fixed advance could
        // overshoot it, and the flag would already be down.
        ASSERT_TRUE(StepUntil(
            2.0, [running]() { return engine::Director::getInstance()->getRunningScene() == running; }));
        ASSERT_TRUE(screens()->in_mini_game());
        press_back();
        // One frame later the result has been handled and the flag is gone, after which the screen
        // can start the next round.
        harness_.step(1);
        EXPECT_FALSE(screens()->in_mini_game());
    }
}

TEST_F(ScreensOnSampleDataTest, TheLaunchEndsOnTheHomePageWithItsViewsOpen) {
    ASSERT_TRUE(LaunchSampleData());
    harness_.advance(10.0);
    EXPECT_EQ(screens()->running_screen_id(), 3);
    for (EViewId id : {kViewHomePage, kViewShop, kViewMsgBox, kViewGameLock}) {
        View *view = views()->GetLayout(id);
        ASSERT_NE(view, nullptr) << id;
        EXPECT_EQ(view->ui()->getParent(), screens()->current_scene()->game_layer()) << id;
    }
    // The loading view stays in the manager after its work and is merely hidden, so it must be
    // present and invisible.
    View *loading = views()->GetLayout(kViewLoading);
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->ui()->isVisible());
    EXPECT_EQ(FailedChecks(), 0u);
    // Each screen of the road is entered exactly once, so a doubled switch would show up even if
    // the launch ended in the right place.
    for (const char *line : {"ScreenManager::GoToLogoScreen", "ScreenManager::GoToLoadingScreen",
                             "ScreenManager::GoToHomePageScreen"})
        EXPECT_EQ(GameLines(line).size(), 1u) << line;
}

}  // namespace
