// The runner driven as a user would from a shell: options, exit statuses, the lines it prints and
// what it leaves in the save folder.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/testing/TempFolder.h"

namespace {

// What one run left behind. `status` stays -1 unless the runner exited normally, and `err` holds
// stdout as well as stderr, since run() sends both into one pipe.
struct RunnerResult {
    int status = -1;
    std::string err;
    // stderr without the game's own log lines ("D/pet: ..."): what the runner itself said.
    std::vector<std::string> runnerLines() const {
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < err.size()) {
            size_t end = err.find('\n', start);
            // A last line without a newline ends at the end of the text. `start` then moves past
            // the size and the loop stops.
            if (end == std::string::npos) end = err.size();
            std::string line = err.substr(start, end - start);
            if (line.rfind("pet-game:", 0) == 0) lines.push_back(line);
            start = end + 1;
        }
        return lines;
    }
};

// A folder that can't be opened gives an empty list, the same as an empty one, so a check for
// emptiness also passes when the folder was never created. The order of the names is whatever
// readdir() yields.
std::vector<std::string> listFolder(const std::string &path) {
    std::vector<std::string> names;
    DIR *dir = opendir(path.c_str());
    while (dirent *entry = dir ? readdir(dir) : nullptr) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    if (dir) closedir(dir);
    return names;
}

class RunnerTest : public ::testing::Test {
protected:
    // Runs the runner with `args`; HOME and XDG_DATA_HOME point into `home` so a fall-back to the
    // default save folder lands where the test can see it. With `no_writes`, every write to a file
    // fails (as on a full or read-only disk), which holds even for root.
    RunnerResult run(std::vector<std::string> args, bool no_writes = false) {
        // A pipe, not a file: with writes refused a file would not take the runner's lines either.
        int pipe_fds[2];
        // Without a pipe nothing is started, and the default result with status -1 fails whatever
        // exit status a test expects.
        if (pipe(pipe_fds) != 0) return RunnerResult();
        pid_t child = fork();
        if (child == 0) {
            // stdout and stderr share one pipe, so the text arrives in the order it was written
            // and tests may compare positions in it.
            dup2(pipe_fds[1], 2);
            dup2(pipe_fds[1], 1);
            // The copies on 1 and 2 survive the exec; the original descriptors are no longer
            // needed and would only leak into the runner.
            close(pipe_fds[0]);
            close(pipe_fds[1]);
            setenv("HOME", home.path().c_str(), 1);
            setenv("XDG_DATA_HOME", (home.path() + "/data").c_str(), 1);
            if (no_writes) {
                // Going over the file size limit raises SIGXFSZ, which kills by default. An
                // ignored signal stays ignored across exec, so the runner sees a failing write
                // instead of dying.
                signal(SIGXFSZ, SIG_IGN);
                // With a limit of zero no regular file can grow. Pipes are not subject to it, so
                // the output still gets through, and the limit carries over the exec.
                rlimit limit{0, 0};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            std::vector<char *> argv;
            std::string runner = PET_RUNNER_PATH;
            argv.push_back(&runner[0]);
            // `argv` points into the strings of `args`, which run() takes by value, so they are
            // writable and live until the exec.
            for (std::string &arg : args) argv.push_back(&arg[0]);
            argv.push_back(nullptr);
            execv(runner.c_str(), argv.data());
            // Reached only if the exec failed. _exit() skips the exit handlers and the stdio
            // buffers that the fork copied from the test process.
            _exit(127);
        }
        // The parent has to give up its own write end, or read() below would never see the end of
        // the stream.
        close(pipe_fds[1]);
        RunnerResult result;
        char chunk[4096];
        ssize_t got = 0;
        // Everything is read before waiting. The other way round, a runner that filled the pipe
        // would block on writing while the parent blocked in waitpid().
        while ((got = read(pipe_fds[0], chunk, sizeof chunk)) > 0)
            result.err.append(chunk, static_cast<size_t>(got));
        close(pipe_fds[0]);
        int status = 0;
        // A failed fork leaves `child` at -1, and waitpid(-1) would wait for any child, so it is
        // ruled out first. A runner killed by a signal keeps status -1.
        if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
            result.status = WEXITSTATUS(status);
        }
        return result;
    }

    // Both folders are new for each test, since gtest builds a fresh fixture every time. What is
    // found in them comes from that test alone.
    engine::TempFolder home{"runner-home-"};
    engine::TempFolder save{"runner-save-"};
};

TEST_F(RunnerTest, BadOptionsAreUsageErrorsOfOneLineAndTouchNothing) {
    struct Case {
        std::vector<std::string> args;
        const char *named;  // what the line must name
    };
    // The number cases cover what a plain conversion might let through: non-finite values, 1e400
    // beyond the range of double, trailing letters as in "5s", and an empty string. The chess case
    // gives a time as well; the fishing case is refused without one.
    const Case cases[] = {
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seconds", "-inf"}, "--seconds"},
        {{"--seconds", "1e20"}, "--seconds"},
        {{"--seconds", "1e400"}, "--seconds"},
        {{"--seconds", "864001"}, "--seconds"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", "ten"}, "--seconds"},
        {{"--seconds", "5s"}, "--seconds"},
        {{"--seconds", ""}, "--seconds"},
        {{"--background-at", "nan"}, "--background-at"},
        {{"--background-at", "inf"}, "--background-at"},
        {{"--background-at", "1e20"}, "--background-at"},
        {{"--background-at", "-2"}, "--background-at"},
        {{"--mini-game-at", "nan"}, "--mini-game-at"},
        {{"--back-at", "-1"}, "--back-at"},
        {{"--mini-game-at", "1", "--mini-game", "chess"}, "--mini-game"},
        {{"--mini-game", "fishing"}, "--mini-game"},
        {{"--save-dir", ""}, "--save-dir"},
        {{"--resources", ""}, "--resources"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--language", "fr"}, "--language"},
        {{"--play", "0"}, "--play"},
        {{"--play", "5"}, "--play"},
        {{"--play", "one"}, "--play"},
        {{"--play", "1.0"}, "--play"},
        {{"--play", ""}, "--play"},
        {{"--bogus", "1"}, "--bogus"},
        {{"--seconds"}, "--seconds"},
    };
    for (const Case &c : cases) {
        std::string shown;
        for (const std::string &arg : c.args) shown += "[" + arg + "] ";
        SCOPED_TRACE(shown);
        std::vector<std::string> args = c.args;
        // Every case but the empty save folder names a save folder of its own.
        if (c.args[0] != "--save-dir") args.insert(args.begin(), {"--save-dir", save.path() + "/s"});
        RunnerResult result = run(args);
        EXPECT_EQ(result.status, 2);
        // Fatal on purpose: the next check reads element 0, which must exist.
        ASSERT_EQ(result.runnerLines().size(), 1u) << result.err;
        EXPECT_NE(result.runnerLines()[0].find(c.named), std::string::npos) << result.err;
        EXPECT_TRUE(listFolder(save.path()).empty());
        // This catches a fall-back to the default save folder, above all in the case with an empty
        // "--save-dir".
        EXPECT_TRUE(listFolder(home.path()).empty());
    }
}

TEST_F(RunnerTest, ACleanRunExitsZeroAndHelpIsNoError) {
    RunnerResult result = run({"--save-dir", save.path(), "--seconds", "0.5", "--background-at", "0.1"});
    EXPECT_EQ(result.status, 0) << result.err;
    ASSERT_FALSE(result.runnerLines().empty());
    // Half a second at 60 frames a second is 30 frames, and going to the background at 0.1 s does
    // not shorten the count.
    EXPECT_EQ(result.runnerLines().back(), "pet-game: ran 30 frames, clean shutdown");

    RunnerResult help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.err.find("usage: pet-game"), std::string::npos);
}

TEST_F(RunnerTest, PlayTakesThePetFromTheHomePageToItsFirstNeed) {
    RunnerResult result = run({"--save-dir", save.path(), "--play", "2", "--seconds", "14"});
    EXPECT_EQ(result.status, 0) << result.err;
    const size_t chosen = result.err.find("playing pet 2");
    const size_t arrived = result.err.find("GameContent::game_role_coming_enter");
    const size_t need = result.err.find("GameContent::EnterTips");
    // The three positions are checked before they are compared. npos is the largest size_t, so a
    // missing later text would otherwise pass as coming after the earlier one.
    ASSERT_NE(chosen, std::string::npos) << result.err;
    ASSERT_NE(arrived, std::string::npos) << result.err;
    ASSERT_NE(need, std::string::npos) << result.err;
    EXPECT_LT(chosen, arrived);
    EXPECT_LT(arrived, need);
    EXPECT_EQ(result.err.find("GameContent function:"), std::string::npos)
        << "the stage found what it needed";
    EXPECT_EQ(result.err.find("sprite frame not found"), std::string::npos)
        << "the frame menu draws its pictures, as after the pet selection";
}

TEST_F(RunnerTest, ASecondRunnerOnTheSameSaveFolderRefusesToStart) {
    int fd = open(save.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    // A flock() belongs to the open file description, so another open of the folder conflicts with
    // it, even in a process that inherited this descriptor. LOCK_NB makes a failure show at once
    // instead of hanging the test.
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    RunnerResult result = run({"--save-dir", save.path(), "--seconds", "0.1"});
    // Closed only after the run, because closing gives up the lock.
    close(fd);
    EXPECT_EQ(result.status, 1);
    ASSERT_EQ(result.runnerLines().size(), 1u) << result.err;
    EXPECT_NE(result.runnerLines()[0].find("in use"), std::string::npos);
    // The refused runner must leave nothing in the folder that the lock holder is using.
    EXPECT_TRUE(listFolder(save.path()).empty());
}

TEST_F(RunnerTest, SavesTheDiskRefusesEndTheRunWithALineAndStatusOne) {
    RunnerResult result = run({"--save-dir", save.path(), "--seconds", "0.2"}, true);
    EXPECT_EQ(result.status, 1) << result.err;
    ASSERT_FALSE(result.runnerLines().empty());
    // The complaint has to be the runner's last line, and the check below makes sure the run isn't
    // also reported as a clean shutdown.
    EXPECT_NE(result.runnerLines().back().find("progress could not be saved"), std::string::npos)
        << result.err;
    EXPECT_EQ(result.err.find("clean shutdown"), std::string::npos);
}

TEST_F(RunnerTest, AFailedLaunchWritesNothingToTheSaveFolder) {
    // The configuration loads, a later table does not: the launch stops after several tables.
    engine::TempFolder resources("runner-res-");
    // The test breaks a table, so it works on a copy and leaves the shared resources alone. Single
    // quotes keep paths with spaces in one piece for the shell.
    std::string copy = "cp -r '" + std::string(PET_RESOURCES_PATH) + "/data' '" + resources.path() + "/'";
    ASSERT_EQ(std::system(copy.c_str()), 0);
    FILE *broken = std::fopen((resources.path() + "/data/StaticPaintingColor.json").c_str(), "wb");
    ASSERT_NE(broken, nullptr);
    // JSON cut off in the middle of an object: the file exists and opens, but can't be parsed.
    // Opening it with "wb" has already dropped the old content.
    std::fputs("[{\"ID\":", broken);
    std::fclose(broken);

    RunnerResult result =
        run({"--resources", resources.path(), "--save-dir", save.path(), "--seconds", "0.1"});
    EXPECT_EQ(result.status, 1);
    // One line naming the broken file is all the runner may say, so the failure is not reported a
    // second time further up.
    ASSERT_EQ(result.runnerLines().size(), 1u) << result.err;
    EXPECT_NE(result.runnerLines()[0].find("StaticPaintingColor.json"), std::string::npos);
    EXPECT_TRUE(listFolder(save.path()).empty());
}

}  // namespace
