// The runner's desktop host: which methods it has, what it answers, where pictures go, when a video
// counts as watched and when gifts arrive; and the runner's host options end to end.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DesktopHost.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/platform/HostBridge.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempFolder.h"

namespace {

using engine::HostValue;

// The JNI class path used for the calls here. The host matches it too, so a known method name
// under another path is not found.
const char *const kClass = PlatformInterface::kHostClassPath;

// Puts a real DesktopHost behind the bridge singleton and records what the host reports back, so
// each test calls as the game does and reads the effects from `watched_`, `gifts_` and the log.
class DesktopHostTest : public ::testing::Test {
protected:
    DesktopHostTest() {
        engine::HostBridge *bridge = engine::HostBridge::getInstance();
        bridge->setHost(&host_);
        bridge->registerNativeMethod("watchVideoComplete",
                                     [this](const std::vector<HostValue> &) { ++watched_; });
        // A call without exactly one argument is recorded as -1, so a malformed gift shows up as a
        // wrong value in the list instead of an index out of range.
        bridge->registerNativeMethod("finishgift", [this](const std::vector<HostValue> &args) {
            gifts_.push_back(args.size() == 1 ? args[0].asInt() : -1);
        });
    }
    // This body runs before the members are destroyed, so the bridge lets go of `host_` while it
    // still exists.
    ~DesktopHostTest() override { engine::HostBridge::getInstance()->setHost(nullptr); }

    // "()Z" is the JNI signature of a method that takes nothing and returns a boolean, the form
    // shared by the yes/no queries.
    bool Ask(const char *name) {
        return engine::HostBridge::getInstance()->callStaticBooleanMethod(kClass, name, "()Z");
    }
    // Moves the host's clock only, by fixed steps. Sixty of them make one simulated second, which
    // is where the frame counts in the tests below come from.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) host_.update(engine::Harness::kFrameTime);
    }

    // Declared ahead of `host_`, so the harness is set up before the host is built and outlives
    // it.
    engine::Harness harness_;
    DesktopHost host_;
    int watched_ = 0;
    std::vector<int> gifts_;
};

// Class path, name and signature must all match. The false cases each spoil one of the three: a
// fifth int, a capital D, a regular spelling in place of "addNoticfy", a foreign class.
TEST_F(DesktopHostTest, KnowsTheHostMethodsByNameAndSignatureOnly) {
    struct Case {
        const char *class_path;
        const char *name;
        const char *signature;
        bool present;
    };
    const Case cases[] = {
        {kClass, "showNativeAd", "(IIII)V", true},
        {kClass, "addNoticfy", "(ILjava/lang/String;Ljava/lang/String;IIIZZ)V", true},
        {kClass, "getCaptureImgPath", "()Ljava/lang/String;", true},
        {kClass, "RunVibrator", "(JJJJI)V", true},
        {kClass, "showNativeAd", "(IIIII)V", false},
        {kClass, "showNativeAD", "(IIII)V", false},
        {kClass, "addNotify", "(ILjava/lang/String;Ljava/lang/String;IIIZZ)V", false},
        {"com/other/Activity", "showNativeAd", "(IIII)V", false},
    };
    for (const Case &c : cases) {
        // The log is cleared for each case because the count below must cover this lookup alone:
        // one "no method" line for a miss, none for a hit.
        engine::Log::clear();
        EXPECT_EQ(host_.hasStaticMethod(c.class_path, c.name, c.signature), c.present)
            << c.name << c.signature;
        EXPECT_EQ(engine::Log::count("no method"), c.present ? 0u : 1u) << c.name;
    }
}

TEST_F(DesktopHostTest, YesNoAnswersAndTheirOverrides) {
    struct Case {
        const char *name;
        bool answer;
    };
    const Case cases[] = {
        {"hasBannerAD", false},     {"hasIconAD", false},          {"isNativeLoaded", false},
        {"isNativeWithPop", false}, {"isNativeWithBanner", false}, {"checkwang", false},
        {"giftype", false},         {"canPlayVideo", true},        {"canPlayVideoGift", true}};
    for (const Case &c : cases) EXPECT_EQ(Ask(c.name), c.answer) << c.name;

    // One override turns a default yes into no and the other a default no into yes, so neither
    // direction can pass merely by leaving the default in place.
    EXPECT_TRUE(host_.setAnswer("canPlayVideo", false));
    EXPECT_TRUE(host_.setAnswer("hasIconAD", true));
    EXPECT_FALSE(Ask("canPlayVideo"));
    EXPECT_TRUE(Ask("hasIconAD"));
    // Only the yes/no queries can be overridden.
    EXPECT_FALSE(host_.setAnswer("showNativeAd", true));
    // Names are compared with their case, so this spelling matches no query and the override is
    // refused.
    EXPECT_FALSE(host_.setAnswer("canplayvideo", true));
}

// The expected text fixes the log format: numbers bare and separated by a comma and a space,
// strings in double quotes, and empty parentheses for a call without arguments.
TEST_F(DesktopHostTest, EveryCallIsLoggedWithItsArguments) {
    engine::HostBridge::getInstance()->callStaticVoidMethod(
        kClass, "showNativeAd", "(IIII)V",
        {HostValue::ofInt(100), HostValue::ofInt(150), HostValue::ofInt(600), HostValue::ofInt(300)});
    engine::HostBridge::getInstance()->callStaticVoidMethod(kClass, "sendEmail", "(Ljava/lang/String;)V",
                                                            {HostValue::ofString("/p/a.png")});
    engine::HostBridge::getInstance()->callStaticVoidMethod(kClass, "ExitAD", "()V");
    EXPECT_TRUE(engine::Log::contains("showNativeAd(100, 150, 600, 300)"));
    EXPECT_TRUE(engine::Log::contains("sendEmail(\"/p/a.png\")"));
    EXPECT_TRUE(engine::Log::contains("ExitAD()"));
}

// The two paths are requested back to back without creating a file, so the host has to tell them
// apart by itself and not by looking at the disk.
TEST_F(DesktopHostTest, PicturePathsAreNewFilesUnderTheSaveFolder) {
    engine::HostBridge *bridge = engine::HostBridge::getInstance();
    const std::string first =
        bridge->callStaticStringMethod(kClass, "getCaptureImgPath", "()Ljava/lang/String;");
    const std::string second =
        bridge->callStaticStringMethod(kClass, "getCaptureImgPath", "()Ljava/lang/String;");
    const std::string folder = harness_.writableDir() + "pictures/";
    EXPECT_NE(first, second);
    for (const std::string &path : {first, second}) {
        // Searching backwards from position 0 can only match at the start, so a result of 0 means
        // the path begins with the folder.
        EXPECT_EQ(path.rfind(folder, 0), 0u) << path;
        // No slash after the folder part: the pictures lie directly in it, not in subfolders.
        EXPECT_EQ(path.find('/', folder.size()), std::string::npos) << path;
    }
    // A file already there is never handed out again (a later run within the same second).
    FILE *file = std::fopen(first.c_str(), "w");
    // Opening for writing creates a file but no folders, so success also shows that the pictures
    // folder exists once a path has been handed out.
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    // A second host has no memory of the paths `host_` gave out. Only the file on disk can keep it
    // from answering `first` again.
    DesktopHost later;
    bridge->setHost(&later);
    EXPECT_NE(bridge->callStaticStringMethod(kClass, "getCaptureImgPath", "()Ljava/lang/String;"), first);
    // `later` ends with this test body, before the fixture's destructor runs, so the bridge has to
    // point back to `host_` first.
    bridge->setHost(&host_);
}

TEST_F(DesktopHostTest, AVideoIsReportedWatchedAfterItsSecondsOrNever) {
    struct Case {
        double seconds;
        int frames_before;
    };
    // `frames_before` is the last frame at which the video must still count as running: 1.0 s is
    // 60 frames, so 59. With 0.0 the report still waits for the next update and does not come from
    // inside the call.
    for (const Case &c : {Case{1.0, 59}, Case{0.5, 29}, Case{0.0, 0}}) {
        watched_ = 0;
        host_.setVideoSeconds(c.seconds);
        engine::HostBridge::getInstance()->callStaticVoidMethod(kClass, "playVideoAD", "()V");
        Frames(c.frames_before);
        EXPECT_EQ(watched_, 0) << c.seconds;
        Frames(1);
        EXPECT_EQ(watched_, 1) << c.seconds;
        // Two more seconds without a second report: one play is reported once.
        Frames(120);
        EXPECT_EQ(watched_, 1) << c.seconds;
    }
    watched_ = 0;
    // A negative length means the video is never watched to its end. Ten simulated seconds pass
    // without a report, and the log tells that it was closed.
    host_.setVideoSeconds(-1.0);
    engine::HostBridge::getInstance()->callStaticVoidMethod(kClass, "playVideoAD", "()V");
    Frames(600);
    EXPECT_EQ(watched_, 0);
    EXPECT_TRUE(engine::Log::contains("closes the video unwatched"));
}

TEST_F(DesktopHostTest, GiftsArriveAtTheirSimulatedSeconds) {
    // The later gift is added first, so delivery has to follow the times and not the order of
    // adding.
    host_.addGift({2.0, 50});
    host_.addGift({0.5, 7});
    Frames(29);
    EXPECT_TRUE(gifts_.empty());
    Frames(1);
    EXPECT_EQ(gifts_, std::vector<int>{7});
    // 29 + 1 + 89 makes 119 frames, one short of the 120 that 2.0 s needs. The next single frame
    // delivers the 50.
    Frames(89);
    EXPECT_EQ(gifts_.size(), 1u);
    Frames(1);
    EXPECT_EQ(gifts_, (std::vector<int>{7, 50}));
    Frames(600);
    EXPECT_EQ(gifts_.size(), 2u);
}

// Runs the runner; answers its exit status and what it wrote.
int RunGame(const std::string &args, std::string *output) {
    // The shell splits `args` at spaces, so a value containing one would need its own quotes. The
    // redirection puts stderr into the same stream, so `output` holds both.
    const std::string command =
        std::string(PET_RUNNER_PATH) + " --resources " PET_RESOURCES_PATH " " + args + " 2>&1";
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output->append(buffer, read);
    int status = pclose(pipe);
    // A status that is not a normal exit becomes -1, which can't be mistaken for the 0 or 2 the
    // tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// "2:50" is a gift of 50 at second 2, inside the 3 seconds of the run. Both the call with its
// argument and the game's own line about the coins must appear.
TEST(PetGameHostOptions, AGiftFromTheHostReachesTheGame) {
    engine::TempFolder save("pet-app-");
    std::string output;
    EXPECT_EQ(RunGame("--save-dir " + save.path() + " --seconds 3 --gift-at 2:50", &output), 0) << output;
    EXPECT_NE(output.find("finishgift(50)"), std::string::npos) << output;
    EXPECT_NE(output.find("----finishgift coins = 50"), std::string::npos) << output;
}

TEST(PetGameHostOptions, BadValuesAreRefusedNamingTheOption) {
    // The command line is stricter than the host's setter: -1 is refused here although
    // setVideoSeconds() takes it. The last case names a real method that is not a yes/no query.
    const char *const cases[] = {"--video soon",
                                 "--video -1",
                                 "--gift-at 2",
                                 "--gift-at x:5",
                                 "--gift-at 2:5x",
                                 "--host-answer canPlayVideo",
                                 "--host-answer canPlayVideo=yes",
                                 "--host-answer showNativeAd=true"};
    for (const char *args : cases) {
        std::string output;
        EXPECT_EQ(RunGame(args, &output), 2) << args;
        // Everything up to the first space is the option, so "--gift-at x:5" must be answered by a
        // line with "pet-game: --gift-at".
        const std::string option = std::string(args).substr(0, std::string(args).find(' '));
        EXPECT_NE(output.find("pet-game: " + option), std::string::npos) << args << "\n" << output;
    }
}

}  // namespace
