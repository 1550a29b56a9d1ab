// Views built by id through the view manager, their entrance and exit timing, the delayed calls
// that never reach a released view, and the standard buttons, on recording fixture views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/AnimationTools.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Director.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Timeline.h"
#include "support/GameFixture.h"
#include "support/RecordingViews.h"
#include "support/ViewFiles.h"

namespace {

// Each test writes view tables and layout files, launches a screen through ViewFrameworkTest, then
// drives views through the shared view manager. The recorder notes each call on a view's logic
// with its frame, and tests compare those frames with counts taken from start_, at 60 frames a
// second. ViewButtonTest builds on the same launch, adds one button to view 5 and collects
// callback texts in journal_. The unlock test at the end runs without the recorder and reads the
// log instead. Files must be written before the tables are loaded, and time moves only when the
// harness steps or advances.
const char *const kButtonPanel = R"({ "type": "Layout", "name": "Panel_btn", "tag": 7, "position": [270, 430],
  "size": [100, 100], "touchEnabled": true, "scale": [2, 0.5] })";

// Launching is left to the tests, so each can first choose which rows, layouts and timelines its
// views have.
class ViewFrameworkTest : public GameFixture {
protected:
    ViewFrameworkTest() { files_.WriteGameData(); }

    // The order matters: files first, then the two loads that read them, then the screen, and
    // start_ last. A failed ASSERT here returns from Launch only; the calling test goes on with
    // screen_ still null. The parameter hides the views() accessor inside this method.
    void Launch(const ViewFiles &views = ViewFiles()) {
        views.Write(files_);
        // Row 1 is the sound that the button tests pass as sound 1 and that Clicks() counts.
        files_.Write(FixtureFiles::TableFile(1),
                     R"([{"ID": 1, "Name": "click", "File": "click", "PlayType": 1, "Loop": 0}])");
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadGame());
        screen_ = GameScreen::Create(3);
        engine::Director::getInstance()->runWithScene(screen_);
        harness_.step(1);
        // Read after the launch frame, so that frame is not part of the counts.
        start_ = harness_.framesRun();
    }

    static ViewManager *views() { return ViewManager::SharedLayoutManager(); }
    // Looked up anew on each call, because a view that is removed and added again has a new logic
    // and an old pointer would be stale.
    RecordingView *Logic(int id) { return views()->logic_cast<RecordingView>(id); }
    // The frames, counted from start_ (frame 1 is the first stepped after it), in which the view
    // recorded the call.
    std::vector<long> At(int view, const std::string &call) const {
        std::vector<long> frames;
        // The recorder numbers a frame by how many ran before it, hence the + 1. With start_ at
        // 10, a call in the very next frame is recorded as 10 and becomes 1, and one recorded as
        // 51 becomes 42.
        for (long frame : recorder_.Frames(view, call)) frames.push_back(frame + 1 - start_);
        return frames;
    }
    // The view's root on the running screen, as a screen opens it.
    engine::Node *OnScreen(int id) {
        // The id must be one AddLayout accepts, since the result is used without a null check; 0
        // and 19, for example, give null.
        View *view = views()->AddLayout(static_cast<EViewId>(id));
        screen_->addChild(view->ui(), view->zorder());
        return view->ui();
    }

    // Ids 5, 6 and 7 are the home page, the game selection and the frame menu. As a member of the
    // derived class the recorder is built after the inherited harness and destroyed before it.
    RecordingViews recorder_{harness_, {5, 6, 7}};
    GameScreen *screen_ = nullptr;
    // Tests that run frames before the call they time set this again, so that At() counts from
    // that call.
    long start_ = 0;
};

TEST_F(ViewFrameworkTest, AViewIsBuiltOnceUntilRemovedAndClearDisposesEachOnce) {
    Launch();
    View *home = views()->AddLayout(kViewHomePage);
    ASSERT_NE(home, nullptr);
    // A second request returns the live view, and the single InitView below shows that nothing was
    // rebuilt.
    EXPECT_EQ(views()->AddLayout(kViewHomePage), home);
    EXPECT_EQ(home->logic(), views()->GetLayout(kViewHomePage)->logic());
    EXPECT_EQ(home->zorder(), 3);
    EXPECT_EQ(home->layout_id(), kViewHomePage);
    ASSERT_NE(home->action(), nullptr);
    EXPECT_EQ(Logic(5)->root(), home->ui());
    EXPECT_EQ(Logic(5)->editor_root(), home->ui());
    EXPECT_EQ(recorder_.Count(5, "InitView"), 1u);

    views()->RemoveLayout(kViewHomePage);
    harness_.step(1);  // the last reference goes with the frame's autorelease pool
    EXPECT_EQ(recorder_.Count(5, "Dispose"), 1u);
    EXPECT_FALSE(views()->ExsitLayout(kViewHomePage));
    views()->AddLayout(kViewHomePage);
    EXPECT_EQ(recorder_.Count(5, "InitView"), 2u) << "a new layout and logic";

    views()->AddLayout(kViewGameSelect);
    views()->Clear();
    harness_.step(1);
    // Two in total: one from RemoveLayout above and one from Clear for the rebuilt view.
    EXPECT_EQ(recorder_.Count(5, "Dispose"), 2u);
    EXPECT_EQ(recorder_.Count(6, "Dispose"), 1u);
    // Checked before the two bad ids below, because those log on purpose.
    EXPECT_EQ(FailedChecks(), 0u);

    EXPECT_EQ(views()->AddLayout(static_cast<EViewId>(0)), nullptr);
    EXPECT_EQ(views()->AddLayout(static_cast<EViewId>(19)), nullptr);
    // One line for each refused id.
    EXPECT_EQ(GameLines("Screen/ViewManager function:AddLayout").size(), 2u);
}

TEST_F(ViewFrameworkTest, AMissingRowLayoutOrTimelineIsLoggedAndTheLogicStillBuilds) {
    // Three different gaps: view 5 has a row but no layout file, view 6 has no row, and view 7 has
    // a layout without a timeline.
    Launch(ViewFiles().WithoutLayout(5).WithoutRow(6).Layout(
        7, R"({ "format": "layout", "root": { "type": "Layout", "name": "root" } })"));
    View *home = views()->AddLayout(kViewHomePage);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(Logic(5), nullptr);
    EXPECT_NE(dynamic_cast<engine::ui::Layout *>(home->ui()), nullptr) << "an empty panel";
    EXPECT_EQ(home->ui()->getContentSize(), engine::Director::getInstance()->getWinSize());
    EXPECT_EQ(home->action(), nullptr);
    // Two lines here against one for view 7 below, which lacks just the timeline.
    EXPECT_EQ(GameLines("Classes/Implementary/Screen/ViewManager function:Init line:").size(), 2u);

    // Clearing the log between the views keeps each count to one view's messages.
    engine::Log::clear();
    ASSERT_NE(views()->AddLayout(kViewGameSelect), nullptr);
    EXPECT_NE(Logic(6), nullptr);
    EXPECT_EQ(GameLines("Screen/ViewManager function:GetLayerFilePath").size(), 1u);

    engine::Log::clear();
    View *menu = views()->AddLayout(kViewFrameMenu);
    EXPECT_EQ(GameLines("Screen/ViewManager function:Init line:").size(), 1u) << "only the timeline";
    EXPECT_EQ(menu->action(), nullptr);
    Logic(7)->PlayEditorAction("any", true);  // no timeline: nothing
}

TEST_F(ViewFrameworkTest, EntranceOpensAndCallsBackAfterTheFadeHalfPlusTheEntranceLength) {
    // The frames, counted from Enter, in which Open and the callback are expected; an empty list
    // means the call must not come.
    struct Case {
        float enter;
        std::vector<long> open;
        std::vector<long> done;
    };
    // ActionEnter comes in frame 42 whatever the length. A length of 0.4 s adds 24 frames, so Open
    // and Done fall in frame 66. With a negative length Open is skipped, yet Done still arrives in
    // the next frame, 43.
    const Case cases[] = {
        {0.4f, {66}, {66}},
        {0.0f, {43}, {43}},  // a 0 s delay runs in the next frame
        {-1.0f, {}, {43}},
    };
    Launch();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.enter);
        // Each case gets a newly built view; in the first round there is none to remove.
        views()->RemoveLayout(kViewHomePage);
        recorder_.clear();
        recorder_.SetEnter(c.enter);
        views()->AddLayout(kViewHomePage);
        // Earlier cases have already run frames, so counting restarts right before Enter.
        start_ = harness_.framesRun();
        Logic(5)->Enter(Logic(5), engine::callfunc_selector(&RecordingView::Done));
        EXPECT_EQ(recorder_.Count(5, "RefreshData"), 1u) << "at once";
        // 120 frames, well past the latest expected call in frame 66, so a repeated call would
        // show up too.
        harness_.advance(2.0);
        EXPECT_EQ(At(5, "ActionEnter"), std::vector<long>({42}));
        EXPECT_EQ(At(5, "Open"), c.open);
        EXPECT_EQ(At(5, "Done"), c.done);
    }
}

TEST_F(ViewFrameworkTest, ExitClosesAfterItsLengthAndDoesNotKeepItsCallback) {
    Launch();
    recorder_.SetExit(0.3f);
    views()->AddLayout(kViewHomePage);
    Logic(5)->Exit(Logic(5), engine::callfunc_selector(&RecordingView::Done));
    EXPECT_EQ(recorder_.Count(5, "ActionExit"), 1u) << "at once";
    harness_.advance(0.5);
    // 0.3 s is 18 frames. The start_ from Launch still serves, because no frame ran between it and
    // Exit.
    EXPECT_EQ(At(5, "Close"), std::vector<long>({18}));
    EXPECT_EQ(At(5, "Done"), std::vector<long>({18}));

    // No callback is passed, so a Done count above one could only come from the exit's target and
    // selector being kept.
    Logic(5)->Enter(nullptr, nullptr);
    harness_.advance(1.5);
    EXPECT_EQ(recorder_.Count(5, "Open"), 1u);
    EXPECT_EQ(recorder_.Count(5, "Done"), 1u) << "the exit's callback was not kept for the entrance";
}

TEST_F(ViewFrameworkTest, DelayedCallsNeverReachAReleasedView) {
    Launch();
    // Removed before its call is due.
    int runs = 0;
    views()->AddLayout(kViewHomePage);
    Logic(5)->DelayCall(1.0f, [&runs]() { ++runs; });
    harness_.advance(0.5);
    views()->RemoveLayout(kViewHomePage);
    // This takes the clock to 1.5 s, past the 1 s at which the call was due.
    harness_.advance(1.0);
    EXPECT_EQ(runs, 0);

    // A call that removes its own view ends cleanly.
    views()->AddLayout(kViewHomePage);
    // The raw pointer is captured on purpose: the lambda uses the logic after removing its view,
    // which works only if the view is kept alive until the call returns.
    RecordingView *logic = Logic(5);
    logic->DelayCall(0.1f, [&runs, logic]() {
        views()->RemoveLayout(kViewHomePage);
        ++runs;
        logic->RefreshData();  // still alive until the call returns
    });
    harness_.advance(0.5);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(views()->ExsitLayout(kViewHomePage));

    // A pending Close whose view goes first.
    recorder_.clear();
    recorder_.SetExit(0.5f);
    views()->AddLayout(kViewHomePage);
    Logic(5)->Exit(nullptr, nullptr);
    harness_.advance(0.2);
    views()->RemoveLayout(kViewHomePage);
    // Close was due 0.5 s after Exit, and the clock now stands at 1.2 s.
    harness_.advance(1.0);
    EXPECT_EQ(recorder_.Count(5, "Close"), 0u);
    // Counted since the recorder was cleared above, so the removals before that do not add to it.
    EXPECT_EQ(recorder_.Count(5, "Dispose"), 1u);

    // The pending entrance of a removed view.
    views()->AddLayout(kViewHomePage);
    Logic(5)->Enter(Logic(5), engine::callfunc_selector(&RecordingView::Done));
    // Removed before any frame has run, so even the first step of the entrance, due in frame 42,
    // must not happen.
    views()->RemoveLayout(kViewHomePage);
    harness_.advance(1.5);
    EXPECT_EQ(recorder_.Count(5, "ActionEnter"), 0u);
    EXPECT_EQ(recorder_.Count(5, "Done"), 0u);
}

TEST_F(ViewFrameworkTest, ResetAndSwapZOrderTouchOnlyLiveViews) {
    Launch();
    views()->ResetZOrder(kViewHomePage);  // not live: nothing
    engine::Node *home = OnScreen(5);
    engine::Node *menu = OnScreen(7);
    // The home page has order 3 and the frame menu 8, so the two values change places.
    views()->SwapZOrder(kViewHomePage, kViewFrameMenu);
    EXPECT_EQ(home->getLocalZOrder(), 8);
    EXPECT_EQ(menu->getLocalZOrder(), 3);
    views()->SwapZOrder(kViewHomePage, kViewGameSelect);  // one not live: nothing
    EXPECT_EQ(home->getLocalZOrder(), 8);
    // Reset goes back to the view's own order and leaves the other view alone, so both roots now
    // have 3.
    views()->ResetZOrder(kViewHomePage);
    EXPECT_EQ(home->getLocalZOrder(), 3);
    views()->RemoveLayout(kViewHomePage);
    // The root may still be read here because no frame has run since the removal; the last
    // reference goes with the frame's autorelease pool.
    EXPECT_EQ(home->getParent(), nullptr) << "a removed root leaves the screen";
}

// --- buttons ---

enum class Form { Plain, PlainTwo, Tag, TagTwo, Node, NodeTwo };

// Build puts the button on the running screen, Register attaches one of the six listener forms,
// and the tests then touch the button and compare journal_ with the expected texts.
class ViewButtonTest : public ViewFrameworkTest {
protected:
    void Build() {
        Launch(ViewFiles().Layout(5, ViewFiles::Panel(kButtonPanel)));
        OnScreen(5);
        OnScreen(3);  // the input lock's panel
        // Sought in the live view's tree, so button_ is valid only while view 5 exists.
        button_ = engine::ui::Helper::seekWidgetByName(Logic(5)->root(), "Panel_btn");
        ASSERT_NE(button_, nullptr);
    }

    // Registers the form; the callbacks append what they receive to journal_.
    void Register(Form form, bool lock, int sound) {
        RecordingView *logic = Logic(5);
        // Each kind of callback writes a different text, so the journal shows order, variant and
        // argument at once. The tag forms should give 7, the tag in kButtonPanel, and the node
        // forms write "?" for any widget but the button.
        auto first = [this]() { journal_.push_back("first"); };
        auto last = [this]() { journal_.push_back("last"); };
        auto first_tag = [this](int tag) { journal_.push_back("first " + std::to_string(tag)); };
        auto last_tag = [this](int tag) { journal_.push_back("last " + std::to_string(tag)); };
        auto first_node = [this](engine::ui::Widget *w) {
            journal_.push_back(w == button_ ? "first w" : "?");
        };
        auto last_node = [this](engine::ui::Widget *w) { journal_.push_back(w == button_ ? "last w" : "?"); };
        // Forms with one callback pass just the last one, which is why their journal stays empty
        // at release.
        switch (form) {
            case Form::Plain:
                logic->AddTouchListener(button_, last, lock, sound);
                break;
            case Form::PlainTwo:
                logic->AddTouchListener(button_, first, last, lock, sound);
                break;
            case Form::Tag:
                logic->AddTouchListenerWithTag(button_, last_tag, lock, sound);
                break;
            case Form::TagTwo:
                logic->AddTouchListenerWithTag(button_, first_tag, last_tag, lock, sound);
                break;
            case Form::Node:
                logic->AddTouchListenerWithNode(button_, last_node, lock, sound);
                break;
            case Form::NodeTwo:
                logic->AddTouchListenerWithNode(button_, first_node, last_node, lock, sound);
                break;
        }
    }
    // A running total of starts, so tests compare it with a count taken before the touch.
    size_t Clicks() const { return harness_.sounds()->countStarts("sound/android/click.ogg"); }

    engine::ui::Widget *button_ = nullptr;
    std::vector<std::string> journal_;
};

TEST_F(ViewButtonTest, EveryFormSquashesSoundsLocksAndCallsBackInOrder) {
    // Both lists hold the whole journal at that moment, so at_end repeats what at_release already
    // has.
    struct FormCase {
        Form form;
        std::vector<std::string> at_release;
        std::vector<std::string> at_end;
    };
    const FormCase forms[] = {
        {Form::Plain, {}, {"last"}},  {Form::PlainTwo, {"first"}, {"first", "last"}},
        {Form::Tag, {}, {"last 7"}},  {Form::TagTwo, {"first 7"}, {"first 7", "last 7"}},
        {Form::Node, {}, {"last w"}}, {Form::NodeTwo, {"first w"}, {"first w", "last w"}},
    };
    Build();
    // The panel's position plus half its unscaled size: 270 + 50 and 430 + 50.
    const engine::Vec2 centre(320, 480);
    // Six forms with lock on and off and two sounds make 24 rounds on the same button. Register
    // runs each time, so the exact journal also shows that a new listener replaces the former one.
    for (const FormCase &f : forms) {
        for (bool lock : {false, true}) {
            for (int sound : {1, -1}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(f.form)) + (lock ? " lock " : " ") +
                             std::to_string(sound));
                journal_.clear();
                Register(f.form, lock, sound);
                const size_t clicks = Clicks();
                harness_.touchDown(centre);
                harness_.advance(0.2);
                // The press multiplies the layout's own scale by 1.1 on each axis: 2 becomes 2.2
                // and 0.5 becomes 0.55.
                EXPECT_FLOAT_EQ(button_->getScaleX(), 2.2f);
                EXPECT_FLOAT_EQ(button_->getScaleY(), 0.55f);
                harness_.touchUp(centre);
                // The click starts at release, not at press, and sound -1 plays nothing.
                EXPECT_EQ(Clicks(), clicks + (sound == 1 ? 1 : 0));
                EXPECT_EQ(screen_->IsUiLock(), lock);
                EXPECT_EQ(journal_, f.at_release);
                // Stops just short of the end; with the 0.1 s below, the last callback must come
                // between 0.45 s and 0.55 s after release.
                harness_.advance(0.45);
                EXPECT_EQ(journal_, f.at_release) << "the last callback waits for the release squash";
                harness_.advance(0.1);
                EXPECT_EQ(journal_, f.at_end);
                EXPECT_FALSE(screen_->IsUiLock());
                EXPECT_FLOAT_EQ(button_->getScaleX(), 2.0f);
                EXPECT_FLOAT_EQ(button_->getScaleY(), 0.5f);
            }
        }
    }
}

TEST_F(ViewButtonTest, AStickyLockTakenMeanwhileSurvivesTheButtonsUnlock) {
    Build();
    Register(Form::Plain, true, 1);
    harness_.tap(engine::Vec2(320, 480));
    // Taken while the button's own lock is still held, so the button's later unlock meets both.
    screen_->LockUi(true);
    harness_.advance(1.0);
    EXPECT_EQ(journal_, std::vector<std::string>({"last"}));
    EXPECT_TRUE(screen_->IsUiLock());
    // Only the unlock with true undoes the lock taken with true.
    screen_->UnlockUi(true);
    EXPECT_FALSE(screen_->IsUiLock());
}

TEST_F(ViewButtonTest, LiftingOutsideNeitherSoundsLocksNorCallsBack) {
    Build();
    Register(Form::PlainTwo, true, 1);
    const size_t clicks = Clicks();
    harness_.touchDown(engine::Vec2(320, 480));
    // The press is allowed to grow the button first, so the scale checks at the end show that it
    // shrinks back without a click.
    harness_.advance(0.2);
    harness_.touchMove(engine::Vec2(10, 10));
    harness_.touchUp(engine::Vec2(10, 10));
    EXPECT_FALSE(screen_->IsUiLock());
    // Long enough for a delayed last callback or a late lock to show itself.
    harness_.advance(1.0);
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_TRUE(journal_.empty());
    EXPECT_FALSE(screen_->IsUiLock());
    EXPECT_FLOAT_EQ(button_->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(button_->getScaleY(), 0.5f);
}

}  // namespace

namespace {

// --- timeline animations of views, and unlocks reaching the views ---

TEST_F(ViewFrameworkTest, AViewsNamedTimelineAnimationPlaysAndCallsBackAtItsEnd) {
    // The animation spans frames 0 to 30, half a second at 60 frames a second, so Done must fall
    // between the checks at 0.4 s and 0.6 s.
    Launch(ViewFiles().Layout(5, ViewFiles::Panel("", R"({ "name": "aniIn", "start": 0, "end": 30 })")));
    engine::Node *root = OnScreen(5);
    AnimationTools *tools = AnimationTools::SharedAnimationTools();
    EXPECT_EQ(tools->GetUIAnimation(5, "aniIn"), views()->GetLayout(kViewHomePage)->action());
    EXPECT_EQ(tools->GetUIAnimation(5, "aniOut"), nullptr);
    EXPECT_EQ(tools->GetUIAnimation(6, "aniIn"), nullptr) << "not live";

    // The view has no animation of this name, so nothing starts and the callback is not called
    // either.
    tools->PlayUIAnimation(5, "aniOut", engine::callfunc_selector(&RecordingView::Done), Logic(5));
    EXPECT_EQ(root->getNumberOfRunningActions(), 0u);
    tools->PlayUIAnimation(5, "aniIn", engine::callfunc_selector(&RecordingView::Done), Logic(5));
    harness_.advance(0.4);
    EXPECT_EQ(recorder_.Count(5, "Done"), 0u);
    harness_.advance(0.2);
    EXPECT_EQ(recorder_.Count(5, "Done"), 1u);

    tools->PlayUIAnimation(5, "aniIn", engine::callfunc_selector(&RecordingView::Done), Logic(5));
    harness_.advance(0.2);
    // Stopped 0.2 s in; the second that follows would be enough for the whole animation to finish.
    tools->StopUIAnimation(5, "aniIn");
    harness_.advance(1.0);
    EXPECT_EQ(recorder_.Count(5, "Done"), 1u) << "stopped before its end";
    views()->RemoveLayout(kViewHomePage);  // the timeline lets go of its callback's target
}

// Built on the plain game fixture because view 6 is among the ids the recorder covers, and this
// test reads the log lines of the views' own unlock handling.
class UnlockEffectTest : public GameFixture {};

TEST_F(UnlockEffectTest, AnUnlockReachesThePetSelectionAndTheToolMenuOnTheirOwnScreens) {
    files_.WriteGameData();
    ViewFiles().Write(files_);
    ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
    ViewManager::SharedLayoutManager()->AddLayout(kViewGameSelect);
    ViewManager::SharedLayoutManager()->AddLayout(kViewGameMenu);
    // Both views stay live in every case, so the running screen's id alone decides who is told:
    // screen 4 the pet selection, screen 5 the tool menu, screen 3 neither.
    struct Case {
        int screen;
        size_t select, menu;
    } cases[] = {{3, 0, 0}, {4, 1, 0}, {5, 0, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        engine::Log::clear();
        ScreenManager::SharedSceneManager()->set_running_screen_id(c.screen);
        RuntimeInfo::SharedRuntimeInfo()->HandleUnlockEffect(42);
        EXPECT_EQ(GameLines("GameSelectView::HandleUnlock 42").size(), c.select);
        EXPECT_EQ(GameLines("GameMenu::HandleUnlock 42").size(), c.menu);
    }
    // The id lives in a shared manager, so it is put back rather than left at the last case's
    // screen.
    ScreenManager::SharedSceneManager()->set_running_screen_id(0);
}

}  // namespace
