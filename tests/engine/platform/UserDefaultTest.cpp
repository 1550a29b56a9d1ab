/*
 * Tests the settings store through real files: setters change values in memory, flush() writes
 * them to settings.json by way of a temporary file and a rename, and a new instance reads that
 * file back. Destroying the UserDefault singleton without a flush stands for the end of a process.
 * The store takes its folder from FileUtils, so the writable path has to be set before the store
 * is opened. A file that cannot be parsed is moved aside under a .corrupt name and the callers'
 * defaults apply.
 */
#include <dirent.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/LogCount.h"

using engine::FileUtils;
using engine::Log;
using engine::UserDefault;
using engine::Value;
using namespace platform_test;

namespace {

// A settings store in its own writable folder; reopen() plays a new process on the same folder.
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        Log::clear();
        // Both singletons may still hold another test's folder; the new path is set before the
        // test body first asks for the store.
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        ASSERT_TRUE(FileUtils::getInstance()->setWritablePath(folder.path()));
    }
    void TearDown() override {
        // The singletons go before the folder member, whose destruction removes the files.
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        Log::clear();
        Log::setEchoToStderr(true);
    }
    UserDefault *store() { return UserDefault::getInstance(); }
    // Loads nothing itself: the next store() call creates the instance that reads the file.
    // Unflushed changes are dropped.
    void reopen() { UserDefault::destroyInstance(); }
    std::string storePath() const { return folder / "settings.json"; }
    // Everything in the save folder but the store itself: temporary files a flush left behind.
    std::vector<std::string> strayFiles() const {
        std::vector<std::string> names;
        DIR *dir = opendir(folder.path().c_str());
        while (dirent *entry = dir ? readdir(dir) : nullptr) {
            std::string name = entry->d_name;
            if (name != "." && name != ".." && name != "settings.json") names.push_back(name);
        }
        if (dir) closedir(dir);
        return names;
    }

    TempFolder folder;
};

TEST_F(UserDefaultTest, AbsentKeysGiveTypedDefaults) {
    EXPECT_FALSE(store()->getBoolForKey("music"));
    EXPECT_TRUE(store()->getBoolForKey("music", true));
    EXPECT_EQ(store()->getIntegerForKey("coins"), 0);
    EXPECT_EQ(store()->getIntegerForKey("suit", -1), -1);
    EXPECT_EQ(store()->getFloatForKey("volume"), 0.0f);
    EXPECT_EQ(store()->getFloatForKey("volume", 0.5f), 0.5f);
    EXPECT_EQ(store()->getDoubleForKey("time"), 0.0);
    EXPECT_EQ(store()->getDoubleForKey("time", 2.25), 2.25);
    EXPECT_EQ(store()->getStringForKey("name"), "");
    EXPECT_EQ(store()->getStringForKey("name", "pet"), "pet");
    EXPECT_FALSE(store()->hasKey("music"));
    // Reading alone writes nothing.
    EXPECT_FALSE(exists(storePath()));
}

TEST_F(UserDefaultTest, FlushedValuesSurviveAReopenWithTheirTypes) {
    const char raw[] = "quote \" slash \\ newline \n nul \0 end \xE5\xAE\xA0\xE7\x89\xA9";
    // The explicit length keeps the embedded nul and what follows it; sizeof minus one drops just
    // the terminator.
    const std::string awkward(raw, sizeof raw - 1);
    store()->setBoolForKey("HAS_RUN_MINIGAME", true);
    store()->setIntegerForKey("coins", -2147483647 - 1);
    store()->setIntegerForKey("suit", 615);
    store()->setFloatForKey("volume", 0.1f);
    store()->setDoubleForKey("third", 1.0 / 3.0);
    store()->setDoubleForKey("whole", 3.0);
    store()->setStringForKey("text", awkward);
    store()->setStringForKey("", "empty key");
    ASSERT_TRUE(store()->flush());

    reopen();
    EXPECT_TRUE(store()->getBoolForKey("HAS_RUN_MINIGAME", false));
    EXPECT_EQ(store()->getIntegerForKey("coins"), INT_MIN);
    EXPECT_EQ(store()->getIntegerForKey("suit", -1), 615);
    EXPECT_EQ(store()->getFloatForKey("volume"), 0.1f);
    EXPECT_EQ(store()->getDoubleForKey("third"), 1.0 / 3.0);
    EXPECT_EQ(store()->getStringForKey("text"), awkward);
    EXPECT_EQ(store()->getStringForKey(""), "empty key");
    // 3.0 has to stay recognisable as a double on disk: written as 3 it would parse as an integer
    // and lose its type.
    EXPECT_EQ(store()->getValueForKey("whole").getType(), Value::Type::Double);

    // On disk: one JSON object, each value in its own JSON type.
    rapidjson::Document document;
    std::string text = readFile(storePath());
    document.Parse(text.data(), text.size());
    // rapidjson asserts when a member is looked up by name on a non-object, so the test stops here
    // first.
    ASSERT_TRUE(document.IsObject());
    EXPECT_TRUE(document["HAS_RUN_MINIGAME"].IsBool());
    EXPECT_TRUE(document["suit"].IsInt());
    EXPECT_TRUE(document["volume"].IsDouble());
    EXPECT_TRUE(document["whole"].IsDouble());
    EXPECT_TRUE(document["text"].IsString());
}

TEST_F(UserDefaultTest, UnflushedChangesAreReadBackButLostWithTheProcess) {
    store()->setIntegerForKey("coins", 10);
    ASSERT_TRUE(store()->flush());
    store()->setIntegerForKey("coins", 20);
    store()->setBoolForKey("HAS_RUN_MINIGAME", true);
    EXPECT_EQ(store()->getIntegerForKey("coins"), 20);
    EXPECT_TRUE(store()->getBoolForKey("HAS_RUN_MINIGAME", false));

    // Memory holds 20 and the file 10; destroying the instance does not flush, so 10 comes back.
    reopen();
    EXPECT_EQ(store()->getIntegerForKey("coins"), 10);
    EXPECT_FALSE(store()->hasKey("HAS_RUN_MINIGAME"));
}

TEST_F(UserDefaultTest, UnreadableStoreIsKeptAsideAndTheGameStartsFromDefaults) {
    // A cut-off object, an empty file, valid JSON that is not an object (twice), raw bytes with an
    // explicit length because of the leading nul, and a whole object with text after it.
    const std::string broken[] = {
        "{\"coins\": 5", "", "[1, 2]", "\"text\"", std::string("\0\xff\xfe{", 4), "{\"coins\": 5} trailing"};
    for (const std::string &contents : broken) {
        SCOPED_TRACE(contents);
        writeFile(storePath(), contents);
        // A copy left from the round before would push this one to .corrupt.1.
        std::remove((storePath() + ".corrupt").c_str());
        Log::clear();
        reopen();

        EXPECT_EQ(store()->getIntegerForKey("coins", 7), 7);
        EXPECT_EQ(errorCount(), 1u);
        EXPECT_FALSE(exists(storePath()));
        EXPECT_EQ(readFile(storePath() + ".corrupt"), contents);

        store()->setIntegerForKey("coins", 8);
        ASSERT_TRUE(store()->flush());
        reopen();
        EXPECT_EQ(store()->getIntegerForKey("coins"), 8);
    }
}

// Stores damaged in the ways that crash or misread a recursive or full-precision parse.
TEST_F(UserDefaultTest, DamagedNumbersAndDeepNestingAreSetAsideOrReadSafely) {
    // NaN and Infinity are not JSON, with or without an exponent. The 200000 unclosed brackets
    // would cost a parser that recurses per level as many nested calls and could exhaust its
    // stack.
    const std::string set_aside[] = {
        "{\"x\":NaNe-30}",        "{\"music_on\":NaNe5}",
        "{\"x\":Infinity}",       "{\"x\": " + std::string(200000, '[') + "}",
        std::string(200000, '{'),
    };
    for (const std::string &contents : set_aside) {
        SCOPED_TRACE(contents.substr(0, 40));
        std::remove((storePath() + ".corrupt").c_str());
        writeFile(storePath(), contents);
        Log::clear();
        reopen();
        EXPECT_EQ(store()->getIntegerForKey("x", 7), 7);
        EXPECT_EQ(errorCount(), 1u);
        EXPECT_TRUE(exists(storePath() + ".corrupt"));
    }

    // Closed brackets this time, so the document is valid and must be read. The numbers are 1e-401
    // and 1e-331, both below the smallest positive double, about 4.9e-324; the checks allow zero
    // or a tiny positive value. With -1 as the default, a missing key would fail them.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    writeFile(storePath(), "{\"a\": 0." + std::string(400, '0') + "1, \"b\": 0." + std::string(330, '0') +
                               "1, \"deep\": " + deep + ", \"coins\": 4}");
    Log::clear();
    reopen();
    EXPECT_GE(store()->getDoubleForKey("a", -1), 0.0);
    EXPECT_LT(store()->getDoubleForKey("a", -1), 1e-300);
    EXPECT_GE(store()->getDoubleForKey("b", -1), 0.0);
    EXPECT_LT(store()->getDoubleForKey("b", -1), 1e-300);
    // The nested value is left out without discarding the file; coins stands after it and is still
    // read.
    EXPECT_FALSE(store()->hasKey("deep"));
    EXPECT_EQ(store()->getIntegerForKey("coins"), 4);
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(UserDefaultTest, EveryStoredNumberReadsBackExactly) {
    // Chosen for the edges: 0.1 and the thirds have no finite binary form, 1e-320 and 5e-324 are
    // subnormal, and the largest double, negative zero and the smallest normal one are here too.
    // 9007199254740993 is 2^53 + 1, which the literal already rounds to 9007199254740992.
    const double doubles[] = {0.1,
                              1.0 / 3.0,
                              2.0 / 3.0,
                              1e-320,
                              5e-324,
                              1.7976931348623157e308,
                              -0.0,
                              123456789.123456789,
                              9007199254740993.0,
                              2.2250738585072014e-308};
    for (size_t i = 0; i < sizeof doubles / sizeof doubles[0]; ++i)
        store()->setDoubleForKey("d" + std::to_string(i), doubles[i]);
    store()->setFloatForKey("f", 3.4028234e38f);
    store()->setIntegerForKey("max", 2147483647);
    store()->setIntegerForKey("min", -2147483647 - 1);
    ASSERT_TRUE(store()->flush());
    reopen();
    for (size_t i = 0; i < sizeof doubles / sizeof doubles[0]; ++i) {
        SCOPED_TRACE(i);
        double back = store()->getDoubleForKey("d" + std::to_string(i));
        // Compares bits, because == would accept 0.0 for -0.0.
        EXPECT_EQ(std::memcmp(&back, &doubles[i], sizeof back), 0) << back;
    }
    EXPECT_EQ(store()->getFloatForKey("f"), 3.4028234e38f);
    EXPECT_EQ(store()->getIntegerForKey("max"), 2147483647);
    EXPECT_EQ(store()->getIntegerForKey("min"), -2147483647 - 1);
    EXPECT_EQ(store()->getValueForKey("max").getType(), Value::Type::Integer);
}

TEST_F(UserDefaultTest, ASecondBadStoreDoesNotOverwriteTheFirstKeptCopy) {
    writeFile(storePath(), "first");
    EXPECT_FALSE(store()->hasKey("x"));
    writeFile(storePath(), "second");
    reopen();
    EXPECT_FALSE(store()->hasKey("x"));
    EXPECT_EQ(readFile(storePath() + ".corrupt"), "first");
    EXPECT_EQ(readFile(storePath() + ".corrupt.1"), "second");
}

TEST_F(UserDefaultTest, CrashBetweenWriteAndRenameKeepsTheLastGoodStore) {
    store()->setIntegerForKey("coins", 5);
    ASSERT_TRUE(store()->flush());
    EXPECT_TRUE(strayFiles().empty());

    // The crash left a newer store, whole or half-written, that never got renamed.
    for (const std::string &leftover : {std::string("{\"coins\": 99}"), std::string("{\"coins\": 9")}) {
        SCOPED_TRACE(leftover);
        // Named like a flush's temporary file. coins would read 99 if loading picked up the first
        // leftover.
        writeFile(storePath() + ".tmp.Ab12Cd", leftover);
        Log::clear();
        reopen();
        EXPECT_EQ(store()->getIntegerForKey("coins"), 5);
        EXPECT_EQ(errorCount(), 0u);
    }
    store()->setIntegerForKey("coins", 6);
    ASSERT_TRUE(store()->flush());
    // The flush's own temporary was renamed away, and the leftover from the crash is neither
    // reused nor deleted.
    EXPECT_EQ(strayFiles(), std::vector<std::string>{"settings.json.tmp.Ab12Cd"});
    reopen();
    EXPECT_EQ(store()->getIntegerForKey("coins"), 6);
}

TEST_F(UserDefaultTest, HandEditedValuesOutOfRangeReadSafely) {
    writeFile(storePath(),
              "{\"big\": 1e300, \"small\": -1e300, \"wide\": 99999999999, \"text\": \"99999999999\","
              " \"list\": [1], \"object\": {}, \"none\": null, \"flag\": true}");
    // Converting 1e300 to int directly is undefined in C++, so out-of-range values are clamped to
    // the nearer limit. 99999999999 fits 64 bits but not 32, and digits held as text follow the
    // same rule.
    EXPECT_EQ(store()->getIntegerForKey("big"), INT_MAX);
    EXPECT_EQ(store()->getIntegerForKey("small"), INT_MIN);
    EXPECT_EQ(store()->getIntegerForKey("wide"), INT_MAX);
    EXPECT_EQ(store()->getIntegerForKey("text"), INT_MAX);
    EXPECT_TRUE(std::isinf(store()->getFloatForKey("big")));
    // What the store cannot hold is left out, the rest is kept.
    EXPECT_EQ(store()->keys(), (std::vector<std::string>{"big", "flag", "small", "text", "wide"}));
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(UserDefaultTest, NonFiniteNumbersDoNotBreakTheStore) {
    // JSON has no notation for NaN or infinity, so a plain number could not carry these through
    // the file.
    store()->setDoubleForKey("nan", std::nan(""));
    store()->setFloatForKey("inf", HUGE_VALF);
    store()->setIntegerForKey("coins", 3);
    ASSERT_TRUE(store()->flush());
    reopen();
    EXPECT_TRUE(std::isnan(store()->getDoubleForKey("nan")));
    // The key exists, so the default of 4 does not apply; NaN reads as 0.
    EXPECT_EQ(store()->getIntegerForKey("nan", 4), 0);
    EXPECT_TRUE(std::isinf(store()->getFloatForKey("inf")));
    EXPECT_EQ(store()->getIntegerForKey("coins"), 3);
}

TEST_F(UserDefaultTest, FlushCounterDeleteAndKeys) {
    EXPECT_EQ(store()->getFlushCount(), 0);
    store()->setIntegerForKey("b", 1);
    store()->setStringForKey("a", "x");
    store()->flush();
    store()->deleteValueForKey("b");
    store()->deleteValueForKey("never there");
    store()->flush();
    EXPECT_EQ(store()->getFlushCount(), 2);
    EXPECT_EQ(store()->keys(), std::vector<std::string>{"a"});
    reopen();
    EXPECT_FALSE(store()->hasKey("b"));
    EXPECT_EQ(store()->getFlushCount(), 0);
}

TEST_F(UserDefaultTest, InMemoryStoreNeverTouchesTheDisk) {
    writeFile(storePath(), "{\"coins\": 5}");
    store()->setInMemory(true);
    store()->preload("coins", Value(40));
    // A list is not a type the store holds, so this preload is dropped, as keys() shows below.
    store()->preload("list", Value(engine::ValueVector{Value(1)}));
    store()->setBoolForKey("rated", true);
    // Succeeds and is counted although the file keeps its 5.
    EXPECT_TRUE(store()->flush());

    EXPECT_EQ(store()->getFlushCount(), 1);
    EXPECT_EQ(store()->getIntegerForKey("coins"), 40);
    EXPECT_EQ(store()->keys(), (std::vector<std::string>{"coins", "rated"}));
    EXPECT_EQ(readFile(storePath()), "{\"coins\": 5}");
    EXPECT_TRUE(strayFiles().empty());
}

TEST_F(UserDefaultTest, AFlushTheDiskRefusesFailsAndIsLogged) {
    TempFolder gone;
    std::string missing = gone / "save";
    ASSERT_TRUE(FileUtils::getInstance()->setWritablePath(missing));
    reopen();
    store()->setIntegerForKey("coins", 2);
    // rmdir takes only an empty folder, and nothing has been flushed into this one. With it gone,
    // the flush has nowhere to put its file.
    rmdir(missing.c_str());
    Log::clear();
    EXPECT_FALSE(store()->flush());
    EXPECT_EQ(errorCount(), 1u);
    EXPECT_EQ(store()->getIntegerForKey("coins"), 2);
    EXPECT_TRUE(store()->lastFlushFailed());

    // Once the disk takes a flush again the store there is current.
    ASSERT_EQ(mkdir(missing.c_str(), 0755), 0);
    // No setter ran since the failure: the value stayed in memory for this retry, and success
    // clears the flag.
    EXPECT_TRUE(store()->flush());
    EXPECT_FALSE(store()->lastFlushFailed());
}

// Two processes flushing one folder each write a temporary file of their own: the store is always
// one of them whole, never a mix.
TEST_F(UserDefaultTest, ProcessesFlushingOneFolderNeverInterleaveTheStore) {
    const int kFlushes = 150;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            // fork() copied the parent's singleton state; the child starts with an instance of its
            // own.
            UserDefault::destroyInstance();
            UserDefault *own = UserDefault::getInstance();
            // Different lengths, so a store mixed from the two is not valid JSON of either.
            own->setStringForKey("writer", std::string(w ? 60000 : 90000, w ? 'b' : 'a'));
            bool ok = true;
            for (int i = 0; i < kFlushes; ++i) ok = own->flush() && ok;
            // _exit skips destructors and exit handlers, so a child does not remove the shared
            // folder or go on with the remaining tests.
            _exit(ok ? 0 : 1);
        }
    }
    int bad_reads = 0;
    for (int i = 0; i < 400; ++i) {
        std::string text = readFile(storePath());
        // No file exists until the first rename, and readFile gives empty text then.
        if (text.empty()) continue;
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        if (document.HasParseError() || !document.IsObject() || !document.HasMember("writer")) ++bad_reads;
    }
    for (pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(bad_reads, 0);
    // The parent opens the store for the first time here, after both writers ended, and so reads
    // whichever file was renamed last.
    std::string final_value = store()->getStringForKey("writer");
    EXPECT_TRUE(final_value == std::string(90000, 'a') || final_value == std::string(60000, 'b'));
    EXPECT_TRUE(strayFiles().empty());
}

}  // namespace
