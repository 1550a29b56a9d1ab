// Launch, background and foreground, and shutdown of the application delegate.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppInit.h"
#include "GameAudioManager.h"
#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/ERecordId.h"
#include "Implementary/Data/Static/ConfigTbl.h"
#include "Implementary/Data/Static/RecordTbl.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/FsmScheduler.h"
#include "Shared/Tools/GlobalSchedule.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/GameFixture.h"

namespace {

// The order in which the shutdown purges the services. A launch logs a different order of
// creation, because resolution fitting brings up FitResolution and PlatformInterface before the
// rest.
const std::vector<std::string> kServiceOrder = {
    "GameRecordManager", "GameAudioManager", "PlatformInterface", "ActionCollection", "FitResolution",
    "AnimationTools",    "ShaderCollection", "SpineTools",        "SpineCache",
};

// SetUp writes the data files but does not launch, so a test can still change the language, the
// saved values or a table before it calls Launch().
class LaunchTest : public GameFixture {
protected:
    void SetUp() override { files_.WriteGameData(); }
    // The shutdown runs while the engine is still up.
    void TearDown() override { app_.reset(); }

    // app_ takes over the delegate, and resetting it runs the shutdown. It must be empty before
    // another Init(): the hook keeps a delegate that already exists, and reset() with the same
    // pointer would delete it and leave app_ pointing at freed memory.
    engine::Application *Init() {
        GameApplicationInit();
        app_.reset(engine::Application::getInstance());
        return app_.get();
    }
    bool Launch() { return Init()->applicationDidFinishLaunching(); }

    // The services named in "<name> created" or "<name> purged" lines, in log order.
    static std::vector<std::string> Services(const std::string &what) {
        std::vector<std::string> names;
        for (const std::string &line : GameLines(" " + what)) names.push_back(line.substr(0, line.find(' ')));
        return names;
    }
    static engine::UserDefault *store() { return engine::UserDefault::getInstance(); }
    static engine::Director *director() { return engine::Director::getInstance(); }

    std::unique_ptr<engine::Application> app_;
};

TEST_F(LaunchTest, TheInitHookMakesExactlyOneDelegate) {
    engine::Application *first = Init();
    ASSERT_NE(first, nullptr);
    // The hook is called directly this time, as Init() would hand app_ the pointer it already
    // owns.
    GameApplicationInit();
    EXPECT_EQ(engine::Application::getInstance(), first);
    bool logged_under_main = false;
    for (const engine::LogEntry &entry : engine::Log::entries()) logged_under_main |= entry.tag == "main";
    EXPECT_TRUE(logged_under_main);
}

TEST_F(LaunchTest, TheDelegateAsksForItsContextAttributes) {
    // All six values differ from the expected ones, so attributes left untouched by the delegate
    // cannot pass.
    engine::GLView::setGLContextAttrs(engine::GLContextAttrs{5, 6, 5, 0, 16, 0});
    Init()->initGLContextAttrs();
    const engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
    EXPECT_EQ(std::vector<int>({attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits,
                                attrs.depthBits, attrs.stencilBits}),
              std::vector<int>({8, 8, 8, 8, 24, 8}));
}

TEST_F(LaunchTest, LaunchSetsUpTheEngineTheTablesAndTheServicesInOrder) {
    ASSERT_TRUE(Launch());
    engine::GLView *view = director()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "pet");
    // The factor from the window's width to the design width is 640 / 500 = 1.28, and 800 * 1.28 =
    // 1024 is the design height expected below.
    EXPECT_EQ(view->getFrameSize(), engine::Size(500, 800));
    // A 5:8 window keeps the editor's 640 width and grows the height.
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(640, 1024));
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(),
              std::vector<std::string>({"ui", "ani", "data", "ui/bg640x960"}));
    EXPECT_EQ(director()->getAnimationInterval(), 1.0f / 60.0f);
    EXPECT_EQ(RecordTbl::SharedRecordTbl()->records().size(), 19u);

    // Resolution fitting makes the host bridge in step 3; the services follow their fixed order.
    EXPECT_EQ(Services("created"),
              std::vector<std::string>({"FitResolution", "PlatformInterface", "GameRecordManager",
                                        "GameAudioManager", "ActionCollection", "AnimationTools",
                                        "ShaderCollection", "SpineTools", "SpineCache"}));
    EXPECT_NE(GlobalSchedule::p_schedule_instance_, nullptr);
    EXPECT_EQ(GameLines("ScreenManager::GoToLogoScreen").size(), 1u);
    // The fixture's world tables are empty: each of the 16 props and 78 monsters reports its missing row,
    // and nothing else fails.
    EXPECT_EQ(GameLines("function:InitGameProps").size(), 16u);
    EXPECT_EQ(GameLines("function:InitGameMonsters").size(), 78u);
    EXPECT_EQ(FailedChecks(), 16u + 78u);
    harness_.step(3);
}

TEST_F(LaunchTest, SaveSlot12FollowsTheDeviceLanguage) {
    // One launch with a device language and an earlier state of the slot. The last two fields say
    // what the slot must read afterwards and whether its key may exist at all.
    struct Case {
        engine::LanguageType language;
        bool stored_before;  // slot 12 as the last run left it; absent when false
        bool expected;
        bool written;
    };
    // English overwrites a stored true with false, and Chinese writes true into an empty slot.
    // German and OTHER leave the slot as it was: the stored true survives, and the absent key
    // stays absent.
    const Case cases[] = {
        {engine::LanguageType::ENGLISH, true, false, true},
        {engine::LanguageType::CHINESE, false, true, true},
        {engine::LanguageType::GERMAN, true, true, true},
        {engine::LanguageType::OTHER, false, false, false},
    };
    const std::string key = FixtureFiles::RecordKey(kRecordChinese);
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        // The old delegate has to go first, since its shutdown still uses the game state and can
        // write to the store. The key is deleted after that, so nothing from the case before is
        // left in the slot.
        app_.reset();
        ResetGameState();
        store()->deleteValueForKey(key);
        if (c.stored_before) store()->setBoolForKey(key, true);
        harness_.setDeviceLanguage(c.language);
        ASSERT_TRUE(Launch());
        // Reading with a default of false cannot tell a stored false from a missing slot, so the
        // key is checked as well. The OTHER case depends on it.
        EXPECT_EQ(store()->hasKey(key), c.written);
        EXPECT_EQ(store()->getBoolForKey(key, false), c.expected);
    }
}

TEST_F(LaunchTest, ATableThatDoesNotLoadStopsTheLaunchBeforeAnythingIsSaved) {
    struct Case {
        std::string file;
        const char *content;  // null: removed
    };
    // The cases cover a missing file, valid JSON of the wrong shape and JSON that breaks off, in
    // the configuration itself as well as in tables that it names.
    const Case cases[] = {
        {"data/config.json", nullptr},
        {"data/config.json", "{\"not\": \"a list\"}"},
        {FixtureFiles::TableFile(16), "[{\"ID\": 1,"},
        {FixtureFiles::TableFile(17), nullptr},
        {FixtureFiles::TableFile(11), "{}"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        app_.reset();
        ResetGameState();
        // The shutdown of the case before saved the sound switches; start as a new installation.
        std::filesystem::remove(store()->getFilePath());
        // Removing the file is not enough, because the live instance still holds the values in
        // memory. The path is asked for before the instance goes.
        engine::UserDefault::destroyInstance();
        // Writing the whole set again repairs the file that the previous case damaged, so a single
        // file is bad in each case.
        files_.WriteGameData();
        if (c.content) {
            files_.Write(c.file, c.content);
        } else {
            files_.Remove(c.file);
        }
        EXPECT_FALSE(Launch());
        EXPECT_EQ(ConfigManager::SharedConfigManager()->failed_file(), c.file);
        EXPECT_NE(ConfigManager::SharedConfigManager()->failure().find(c.file), std::string::npos);
        // The launch has to give up before the per-frame update starts and before the store is
        // flushed, so a broken installation cannot overwrite a player's save.
        EXPECT_EQ(GlobalSchedule::p_schedule_instance_, nullptr);
        EXPECT_TRUE(Services("created").size() == 2u) << "only the resolution fitting and the host bridge";
        EXPECT_TRUE(GameLines("GoToLogoScreen").empty());
        EXPECT_FALSE(std::filesystem::exists(store()->getFilePath()));
    }
}

TEST_F(LaunchTest, BackgroundStopsTheFramesAndForegroundBringsThemBack) {
    ASSERT_TRUE(Launch());
    harness_.step(2);
    PlatformInterface *bridge = PlatformInterface::SharedPlatformInterface();

    app_->applicationDidEnterBackground();
    EXPECT_TRUE(director()->isAnimationStopped());
    EXPECT_TRUE(RuntimeInfo::SharedRuntimeInfo()->paused());
    EXPECT_EQ(GameLines("----c++-----applicationDidEnterBackground").size(), 1u);
    // The timer is set to zero in the background, so a single update among the thirty frames would
    // show.
    bridge->ResetPopAdLimit();
    harness_.step(30);
    EXPECT_EQ(bridge->pop_ad_timer(), 0.0f) << "no global update in the background";

    app_->applicationWillEnterForeground();
    EXPECT_FALSE(director()->isAnimationStopped());
    EXPECT_FALSE(RuntimeInfo::SharedRuntimeInfo()->paused());
    EXPECT_EQ(GameLines("----c++-----applicationWillEnterForeground").size(), 1u);
    // One frame after the return gives exactly one tick; the frames spent in the background are
    // not caught up.
    harness_.step(1);
    EXPECT_EQ(bridge->pop_ad_timer(), engine::Harness::kFrameTime);
}

// The background pauses every sound; the foreground resumes them only while effects are on, and with
// effects off nothing resumes, the music included.
TEST_F(LaunchTest, BackgroundPausesAllSoundsAndForegroundResumesThemOnlyWithEffectsOn) {
    ASSERT_TRUE(Launch());
    harness_.step(1);
    engine::RecordingAudioBackend *sounds = harness_.sounds();
    for (bool effects_on : {true, false}) {
        SCOPED_TRACE(effects_on ? "effects on" : "effects off");
        // The switch is set before the sounds start, and both are looped, so neither can end by
        // itself before it is checked.
        GameAudioManager::SharedGameAudioManager()->SetEffectOn(effects_on);
        const int music = engine::AudioEngine::play2d("sound/android/music.ogg", true);
        const int effect = engine::AudioEngine::play2d("sound/android/effect.ogg", true);
        ASSERT_GE(music, 0);
        ASSERT_GE(effect, 0);
        app_->applicationDidEnterBackground();
        EXPECT_TRUE(sounds->isPaused(music));
        EXPECT_TRUE(sounds->isPaused(effect));
        app_->applicationWillEnterForeground();
        // One switch decides for both sounds. With effects off the music stays paused too,
        // although it is no effect.
        EXPECT_EQ(sounds->isPaused(music), !effects_on);
        EXPECT_EQ(sounds->isPaused(effect), !effects_on);
        // Ends this round's sounds, which may still be playing, so the second round looks at its
        // own two.
        engine::AudioEngine::stopAll();
    }
}

TEST_F(LaunchTest, ShutdownOfALaunchedGameEmptiesEverythingInOrder) {
    ASSERT_TRUE(Launch());
    harness_.step(2);
    Fsm *machine = FsmScheduler::SharedFsmScheduler()->AddFsm();
    // The extra reference keeps the machine alive after the scheduler drops it, so the pointer
    // asked about below still belongs to this machine. The release near the end matches it.
    machine->retain();

    app_.reset();
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    EXPECT_EQ(GlobalSchedule::p_schedule_instance_, nullptr);
    EXPECT_FALSE(FsmScheduler::SharedFsmScheduler()->ExistFsm(machine));
    // The shutdown empties the loaded tables but keeps the configuration that says where they lie,
    // so a table's path can still be looked up.
    EXPECT_TRUE(RecordTbl::SharedRecordTbl()->records().empty());
    EXPECT_EQ(ConfigTbl::SharedConfigTbl()->path(16), FixtureFiles::TableFile(16))
        << "the configuration stays";
    EXPECT_EQ(Services("purged"), kServiceOrder);
    // The steps of the shutdown, in their order, before the services go.
    std::vector<std::string> steps;
    for (const engine::LogEntry &entry : engine::Log::entries()) {
        const size_t at = entry.text.find(" cleared");
        // " cleared" is eight characters long, so a match counts only where it ends the line; a
        // line that merely contains the word is passed over.
        if (at != std::string::npos && at + 8 == entry.text.size()) steps.push_back(entry.text.substr(0, at));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"RuntimeInfo", "ViewManager", "ScreenManager", "FsmScheduler",
                                               "UserInfo", "ConfigManager"}));
    machine->release();
    // Frames after the shutdown would run into whatever was still scheduled on an object that is
    // gone.
    harness_.step(2);
}

// The delegate is made but never launched, so the shutdown meets none of the services and must not
// create one just to purge it. The flush count of zero shows that the store was not written
// either.
TEST_F(LaunchTest, ShutdownOfAGameThatNeverLaunchedRunsEveryStep) {
    Init();
    app_.reset();
    EXPECT_EQ(GlobalSchedule::p_schedule_instance_, nullptr);
    // The shutdown makes no sound front end of its own, so no save slot is read or written.
    EXPECT_EQ(Services("created"), std::vector<std::string>());
    EXPECT_EQ(store()->getFlushCount(), 0);
    harness_.step(2);
}

TEST_F(LaunchTest, LaunchesOnTheShippedSampleData) {
    std::string resources = std::string(PET_RESOURCES_DIR);
    // Points the engine away from the small files SetUp wrote. With full world tables no row is
    // missing, so the failed checks must be zero here, where the fixture's empty tables give 94.
    engine::FileUtils::getInstance()->setResourceRoot(resources);
    ASSERT_TRUE(Launch()) << ConfigManager::SharedConfigManager()->failure();
    EXPECT_EQ(RecordTbl::SharedRecordTbl()->records().size(), 19u);
    EXPECT_EQ(FailedChecks(), 0u);
    // One second of frames, about sixty updates, runs on the real data, so trouble that shows up
    // after the launch is met as well.
    harness_.advance(1.0);
}

}  // namespace
