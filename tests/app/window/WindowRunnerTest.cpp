// The runner playing in a window on a private X server, and refusing one where there is no display.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

// One finished run; `status` is -1 if the runner did not exit normally, for example when a signal
// ended it.
struct RunnerRun {
    int status = -1;
    std::string err;
};

// The runner with `args`; its stderr is read back from a file in `folder`. `display` empty: no
// display at all in the runner's environment.
RunnerRun runRunner(const std::vector<std::string> &args, const std::string &folder, const std::string &display) {
    const std::string err_path = folder + "/stderr.txt";
    pid_t child = fork();
    if (child == 0) {
        // A failed redirection exits with 126 and a failed exec with 127, so the two can be told
        // apart from the runner's own statuses.
        if (!freopen(err_path.c_str(), "w", stderr)) _exit(126);
        if (!freopen("/dev/null", "w", stdout)) _exit(126);
        // Removed in both cases, so a Wayland session on the machine running the tests can't
        // provide a window behind the test's back.
        unsetenv("WAYLAND_DISPLAY");
        if (display.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", display.c_str(), 1);
        std::vector<char *> argv;
        std::string runner = PET_RUNNER_PATH;
        argv.push_back(&runner[0]);
        // execv() wants writable char pointers and `args` is const, so the arguments are copied
        // first. The copies stay in scope until the exec.
        std::vector<std::string> copies = args;
        for (std::string &arg : copies) argv.push_back(&arg[0]);
        argv.push_back(nullptr);
        execv(runner.c_str(), argv.data());
        _exit(127);
    }
    RunnerRun run;
    int status = 0;
    // stderr goes to a file, so waiting first can't block on a full pipe, and the text is complete
    // when it is read.
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err_path);
    std::stringstream text;
    text << in.rdbuf();
    run.err = text.str();
    return run;
}

// Trailing newlines are skipped. For "a\nbc\n" `end` is 3 and the newline before it is at 1, so
// two characters from index 2 give "bc". Text that is empty or only newlines gives "".
std::string lastLine(const std::string &text) {
    size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

TEST(WindowRunnerTest, PlaysInAWindowForTheGivenTimeThenLeavesAsOnADeviceAndSaves) {
    VirtualDisplay display;
    // Where no virtual display can be started the test is skipped, not failed.
    if (!display.ok()) GTEST_SKIP() << "no virtual display: " << display.why();
    engine::TempFolder folder("window-runner");
    const std::string save = folder.path() + "/save";
    // Two seconds make the 120 frames expected below. The newlines around that text demand a whole
    // line, wherever it stands.
    RunnerRun run = runRunner({"--window", "--seconds", "2", "--size", "320x480", "--save-dir", save, "--resources",
                         PET_RESOURCES_PATH},
                        folder.path(), display.display());
    ASSERT_EQ(run.status, 0) << run.err;
    // (Under the sanitizer build a summary of suppressed library leaks may follow.)
    EXPECT_NE(run.err.find("\npet-game: ran 120 frames, clean shutdown\n"), std::string::npos) << run.err;
    // The game went to the background before it shut down, and the store was written.
    EXPECT_NE(run.err.find("applicationDidEnterBackground"), std::string::npos) << run.err;
    EXPECT_TRUE(std::ifstream(save + "/settings.json").good());
}

TEST(WindowRunnerTest, WithoutADisplayAWindowIsRefusedAndAPreferredOneFallsBackToHeadless) {
    engine::TempFolder folder("window-runner");
    // The empty display name leaves the runner with none. "--window" insists on one and exits with
    // 1; "--prefer-window" below carries on without.
    RunnerRun refused =
        runRunner({"--window", "--seconds", "1", "--save-dir", folder.path() + "/a"}, folder.path(), "");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err.rfind("pet-game: no display available for --window", 0), 0u) << refused.err;

    RunnerRun headless = runRunner({"--prefer-window", "--seconds", "1", "--save-dir", folder.path() + "/b"},
                             folder.path(), "");
    EXPECT_EQ(headless.status, 0) << headless.err;
    EXPECT_EQ(headless.err.rfind("pet-game: no display, running headless\n", 0), 0u) << headless.err;
    // The headless run still plays its full second, 60 frames, and ends like any other.
    EXPECT_EQ(lastLine(headless.err), "pet-game: ran 60 frames, clean shutdown");
}

TEST(WindowRunnerTest, ABadFrameSizeIsAUsageError) {
    engine::TempFolder folder("window-runner");
    // In turn: no separator, a zero width, no height, a width of 9000, and text after a valid
    // size.
    for (const char *size : {"10", "0x100", "100x", "9000x100", "100x100x"}) {
        RunnerRun run = runRunner({"--size", size}, folder.path(), "");
        EXPECT_EQ(run.status, 2) << size;
        EXPECT_NE(run.err.find("--size takes WIDTHxHEIGHT"), std::string::npos) << size << ": " << run.err;
    }
}

}  // namespace
