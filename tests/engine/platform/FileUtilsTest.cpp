/*
 * Tests how file names are resolved, which folders may be read or written, and when a failure is
 * logged. Each test works in a temporary folder with a resource root and a writable folder inside
 * it, set on a fresh file utility singleton. Relative reads go through the search paths and then
 * the root, while relative writes land under the writable path. Results are checked together with
 * the count of logged errors, because a merely missing file must stay quiet whereas a refused path
 * must not.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "support/LogCount.h"

using engine::FileUtils;
using engine::Log;
using namespace platform_test;

namespace {

// A resource folder with a writable folder and a "secret" file beside it, outside both.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Search paths, root and writable path live in the singleton, so it is dropped here and
        // again in TearDown to keep them from leaking between tests.
        FileUtils::destroyInstance();
        // Many tests provoke errors on purpose; they are counted from the log instead of
        // cluttering the test output. TearDown switches the echo back on for other suites.
        Log::setEchoToStderr(false);
        Log::clear();
        makeFolder(top / "res");
        makeFolder(top / "res/ui");
        makeFolder(top / "res/data");
        writeFile(top / "secret.txt", "secret");
        files()->setResourceRoot(top / "res");
        // The "save" folder does not exist yet and is created by this call. If that fails, the
        // assertion stops the test before its body runs.
        ASSERT_TRUE(files()->setWritablePath(top / "save"));
    }
    void TearDown() override {
        FileUtils::destroyInstance();
        Log::clear();
        Log::setEchoToStderr(true);
    }
    // Asks for the instance on each call instead of keeping a pointer, which would dangle after
    // destroyInstance.
    FileUtils *files() { return FileUtils::getInstance(); }

    TempFolder top;
};

TEST_F(FileUtilsTest, MissingFileReadsEmptyWithoutAnError) {
    // A name that cannot be found gives an empty path, and empty contents look the same as those
    // of an empty file, so isFileExist is what tells the two apart.
    EXPECT_EQ(files()->fullPathForFilename("data/config.json"), "");
    EXPECT_FALSE(files()->isFileExist("data/config.json"));
    EXPECT_EQ(files()->getStringFromFile("data/config.json"), "");
    EXPECT_TRUE(files()->getDataFromFile("data/config.json").empty());
    EXPECT_EQ(files()->getStringFromFile(""), "");
    // A folder is not a file.
    EXPECT_EQ(files()->getStringFromFile("ui"), "");
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheRoot) {
    writeFile(top / "res/a.txt", "root");
    writeFile(top / "res/ui/a.txt", "ui");
    writeFile(top / "res/data/a.txt", "data");
    writeFile(top / "res/data/b.txt", "data b");
    files()->addSearchPath("ui");
    // The trailing slash is optional for lookup and is handed back unchanged by getSearchPaths.
    files()->addSearchPath("data/");
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{"ui", "data/"}));

    EXPECT_EQ(files()->fullPathForFilename("a.txt"), top / "res/ui/a.txt");
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "ui");
    EXPECT_EQ(files()->getStringFromFile("b.txt"), "data b");
    // Neither res/ui/data/a.txt nor res/data/data/a.txt exists, so this name is found through the
    // root, which is tried last.
    EXPECT_EQ(files()->getStringFromFile("data/a.txt"), "data");

    // Passing true puts the path in front of the others, so "data" now wins over "ui" for the same
    // name.
    files()->addSearchPath("data", true);
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "data");

    files()->setSearchPaths({});
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "root");
    // This file exists only under res/data, which is no longer searched.
    EXPECT_EQ(files()->getStringFromFile("b.txt"), "");
}

// A read finds its file by opening it: a folder or a pipe of the name under an earlier search path is
// passed over, the pipe without waiting for a writer, and a file longer than one read comes back whole.
TEST_F(FileUtilsTest, ReadsPassOverFoldersAndPipesAndReturnWholeFiles) {
    files()->addSearchPath("ui");
    files()->addSearchPath("data");
    makeFolder(top / "res/ui/a.txt");
    ASSERT_EQ(mkfifo((top / "res/ui/b.txt").c_str(), 0644), 0);
    writeFile(top / "res/data/a.txt", "data a");
    writeFile(top / "res/data/b.txt", "data b");
    std::string large;
    // Numbered lines make a lost, repeated or swapped block show up in the comparison. The text
    // comes to 108890 bytes: 88890 digits and 20000 line ends.
    for (int line = 0; line < 20000; ++line) large += std::to_string(line) + "\n";
    writeFile(top / "res/data/large.txt", large);

    EXPECT_EQ(files()->getStringFromFile("a.txt"), "data a");
    EXPECT_EQ(files()->getStringFromFile("b.txt"), "data b");
    EXPECT_EQ(files()->getStringFromFile("large.txt"), large);
    EXPECT_EQ(files()->getStringFromFile(top / "res/data/b.txt"), "data b");
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(FileUtilsTest, SearchPathsFollowALaterResourceRoot) {
    files()->addSearchPath("ui");
    makeFolder(top / "other");
    makeFolder(top / "other/ui");
    writeFile(top / "other/ui/a.txt", "other ui");
    // The search path was added under the old root, so it must be joined with the root at lookup
    // time, not when it is added. The root itself is returned as given, slash included.
    files()->setResourceRoot(top / "other/");
    EXPECT_EQ(files()->getResourceRoot(), top / "other/");
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "other ui");
}

TEST_F(FileUtilsTest, DataPathsLeavingTheResourceRootAreRefusedWithOneErrorEach) {
    writeFile(top / "res/ui/a.txt", "ui");
    // The files behind most of these names do exist, so an empty result means refusal, not
    // absence. The last entry needs its explicit length of 25, that is 8 characters, a zero byte
    // and 16 more: a plain literal would end at "ui/a.txt", and a lookup that stops at the zero
    // byte would wrongly return "ui".
    const std::string refused[] = {
        "../secret.txt",
        "ui/../../secret.txt",
        "ui/../a.txt",  // stays inside, but any ".." is refused rather than reasoned about
        "..",
        top / "secret.txt",
        top / "res/../secret.txt",
        "/etc/passwd",
        std::string("ui/a.txt\0../../secret.txt", 25),
    };
    files()->addSearchPath("ui");
    for (const std::string &name : refused) {
        SCOPED_TRACE(name);
        Log::clear();
        EXPECT_EQ(files()->getStringFromFile(name), "");
        EXPECT_EQ(errorCount(), 1u);
        EXPECT_EQ(files()->fullPathForFilename(name), "");
        EXPECT_FALSE(files()->isFileExist(name));
        EXPECT_TRUE(files()->getDataFromFile(name).empty());
        // One error came from the first read, and the three calls since then add one each.
        EXPECT_EQ(errorCount(), 4u);
    }
}

TEST_F(FileUtilsTest, AbsolutePathsInsideTheResourceOrWritableFolderAreRead) {
    writeFile(top / "res/ui/a.txt", "ui");
    writeFile(top / "save/cc.png", "png");
    // Two dots inside a longer name are harmless; the refusal applies to ".." as a whole path
    // component.
    writeFile(top / "res/a..b.txt", "dots in a name");
    EXPECT_EQ(files()->getStringFromFile(top / "res/ui/a.txt"), "ui");
    // The doubled slash and the "." component are cleaned out of the returned path.
    EXPECT_EQ(files()->fullPathForFilename(top.path() + "//res/./ui/a.txt"), top / "res/ui/a.txt");
    EXPECT_EQ(files()->getStringFromFile(files()->getWritablePath() + "cc.png"), "png");
    EXPECT_EQ(files()->getStringFromFile("a..b.txt"), "dots in a name");
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(FileUtilsTest, WritablePathIsCreatedAndEndsWithASlash) {
    EXPECT_EQ(files()->getWritablePath(), top / "save/");
    // Neither "deep" nor "er" exists, so missing parents are created as well, and the slash
    // already present is not doubled.
    ASSERT_TRUE(files()->setWritablePath(top / "deep/er/"));
    EXPECT_EQ(files()->getWritablePath(), top / "deep/er/");
    EXPECT_TRUE(files()->isDirectoryExist(top / "deep/er"));

    // A file in the way cannot become the folder; the old path stays.
    writeFile(top / "blocked", "");
    EXPECT_FALSE(files()->setWritablePath(top / "blocked"));
    EXPECT_EQ(files()->getWritablePath(), top / "deep/er/");
}

TEST_F(FileUtilsTest, RelativeWritesGoUnderTheWritablePathAndHostPathsAreWrittenAsGiven) {
    EXPECT_TRUE(files()->writeStringToFile("saved", "note.txt"));
    EXPECT_EQ(readFile(top / "save/note.txt"), "saved");

    // Zero bytes and a value above 127 would expose code that treats the data as text or stops at
    // the first zero.
    const std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', 0, 0, 0xff};
    EXPECT_TRUE(files()->createDirectory("pictures/2024"));
    EXPECT_TRUE(files()->writeDataToFile(bytes, "pictures/2024/photo.png"));
    EXPECT_EQ(files()->getDataFromFile(files()->getWritablePath() + "pictures/2024/photo.png"), bytes);

    // The host hands out absolute picture paths of its own.
    TempFolder host_pictures;
    // This folder lies outside both the resource root and the writable path. Writes accept such an
    // absolute path, although reads refuse one.
    EXPECT_TRUE(files()->writeDataToFile(bytes, host_pictures / "shot.png"));
    EXPECT_EQ(readFile(host_pictures / "shot.png"), std::string(bytes.begin(), bytes.end()));

    EXPECT_TRUE(files()->removeFile("note.txt"));
    EXPECT_FALSE(exists(top / "save/note.txt"));
    // Removing a file that is already gone returns false but logs nothing, as the error count
    // below confirms.
    EXPECT_FALSE(files()->removeFile("note.txt"));
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(FileUtilsTest, WriteNamesLeavingTheWritableFolderAreRefused) {
    // Followed literally from the "save" folder, both names would end up at escape.txt directly
    // under the temporary folder, and that is the place checked after the loop.
    for (const std::string &name : {std::string("../escape.txt"), std::string("a/../../escape.txt")}) {
        SCOPED_TRACE(name);
        Log::clear();
        EXPECT_FALSE(files()->writeStringToFile("x", name));
        EXPECT_FALSE(files()->removeFile(name));
        EXPECT_FALSE(files()->createDirectory(name));
        EXPECT_EQ(errorCount(), 3u);
    }
    EXPECT_FALSE(exists(top / "escape.txt"));
    // A write that the disk refuses fails and says why.
    Log::clear();
    // Writing does not create missing parent folders, so the name is acceptable but opening the
    // file fails.
    EXPECT_FALSE(files()->writeStringToFile("x", "no/such/folder/file.txt"));
    EXPECT_EQ(errorCount(), 1u);
}

TEST_F(FileUtilsTest, DirectoriesAreFoundThroughTheSameSearch) {
    files()->addSearchPath("ui");
    makeFolder(top / "res/ui/bg640x960");
    // Found through the "ui" search path, while "data" on the next line is found directly under
    // the root.
    EXPECT_TRUE(files()->isDirectoryExist("bg640x960"));
    EXPECT_TRUE(files()->isDirectoryExist("data"));
    EXPECT_FALSE(files()->isDirectoryExist("nothing"));
    EXPECT_TRUE(FileUtils::isAbsolutePath("/a"));
    EXPECT_FALSE(FileUtils::isAbsolutePath("a/b"));
    EXPECT_FALSE(FileUtils::isAbsolutePath(""));
}

}  // namespace
