// Saved pictures: their names in save slot 5 and the number of places in slot 8; deleting a picture
// removes only a file the game itself named, inside the writable folder.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "Implementary/Data/Dynamic/PaintingList.h"
#include "SavedListsFixture.h"
#include "engine/platform/FileUtils.h"

namespace {

// Checks how the painting list keeps picture names and places in the save store, and how it treats
// the files behind the names. Tables are loaded before each test, but the test itself initializes
// the list, so it can first fill the slots the list reads. Names are stored as one text in the
// form {a,b}, which is why some names cannot be accepted. Dropping the store and initializing a
// second list stands for the next launch.
class PaintingListTest : public SavedListsTest {
protected:
    void SetUp() override { LoadTables(); }

    static std::string Writable() { return engine::FileUtils::getInstance()->getWritablePath(); }
    static void Touch(const std::string &path) { std::ofstream(path) << "jpg"; }
    static bool Exists(const std::string &path) { return std::ifstream(path).good(); }
    // The fallback text tells a slot that was never written from one holding an empty record.
    std::string Saved() const { return store()->getStringForKey(Key(kRecordPaintings), "(none)"); }

    PaintingList list_;
};

TEST_F(PaintingListTest, PlacesAndNamesAreSavedAndComeBackOnTheNextLaunch) {
    list_.Initialize();
    EXPECT_EQ(list_.photo_frame_num(), 4);
    EXPECT_EQ(list_.painting_record_num(), 0);
    EXPECT_EQ(list_.painting_info_size(), 6);

    const char *names[] = {"painting_202403010080910.jpg", "b.jpg", "c.jpg", "d.jpg"};
    for (const char *name : names) {
        // There are four places at first, so each of the four names finds room. After the fourth
        // the list is full until a place is added.
        EXPECT_TRUE(list_.CanSavePainting());
        list_.AddPaintingRecord(name);
    }
    EXPECT_FALSE(list_.CanSavePainting());
    list_.AddPhotoFrame();
    EXPECT_TRUE(list_.CanSavePainting());
    EXPECT_EQ(store()->getIntegerForKey(Key(kRecordPaintingPlaces)), 5);
    EXPECT_EQ(Saved(), "{painting_202403010080910.jpg,b.jpg,c.jpg,d.jpg}");

    // The old list still has the names in memory, so only a new list on a store read again from
    // disk proves that they were saved.
    NewProcess();
    PaintingList next;
    next.Initialize();
    EXPECT_EQ(next.photo_frame_num(), 5);
    std::vector<std::string> read;
    next.GetPaintingRecords(read);
    // The two pointers cannot turn into strings, so the braces build the vector from the range
    // between them, giving the four names.
    EXPECT_EQ(read, (std::vector<std::string>{names, names + 4}));
    EXPECT_EQ(next.GetPaintingRecord(1), "b.jpg");
    EXPECT_EQ(next.GetPaintingRecord(4), "");
    EXPECT_EQ(next.GetPaintingRecord(-1), "");
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(PaintingListTest, ANewPictureNameCarriesTheLocalTimeStamp) {
    std::tm when = {};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 0;
    when.tm_mday = 6;
    when.tm_hour = 9;
    when.tm_min = 3;
    when.tm_sec = 7;
    // A negative value lets mktime work out daylight saving itself, so the local hour stays 9 in
    // the name. The day is written with three digits: 2024, 01, 006, 09, 03, 07.
    when.tm_isdst = -1;
    engine::WallClock::setFixed(std::mktime(&when));
    EXPECT_EQ(PaintingList::GetPaintingRecordPath(), "painting_202401006090307.jpg");
    EXPECT_TRUE(PaintingList::IsPaintingRecordName(PaintingList::GetPaintingRecordPath()));
}

TEST_F(PaintingListTest, DeletingRemovesOnlyFilesTheGameNamedInsideTheWritableFolder) {
    const std::string own = "painting_202401006090307.jpg";
    Touch(Writable() + own);
    Touch(Writable() + "keep.txt");
    // Only the first name has the game's form. The others are a plain file, a path leading out of
    // the folder, a full path, and a stamp with 14 digits instead of 15.
    store()->setStringForKey(Key(kRecordPaintings), "{" + own + ",keep.txt,../settings.json," + Writable() +
                                                        "keep.txt,painting_20240100609030.jpg}");
    list_.Initialize();
    ASSERT_EQ(list_.painting_record_num(), 5);

    list_.DeletePaintingRecord(5);  // outside the list: nothing
    list_.DeletePaintingRecord(-1);
    EXPECT_EQ(list_.painting_record_num(), 5);
    list_.DeletePaintingRecord(0);
    EXPECT_FALSE(Exists(Writable() + own));
    EXPECT_EQ(FailedChecks(), 0u);

    // The other names are not the game's own: the record forgets them and no file is touched.
    for (int i = 0; i < 4; ++i) list_.DeletePaintingRecord(0);
    EXPECT_TRUE(Exists(Writable() + "keep.txt"));
    EXPECT_TRUE(Exists(store()->getFilePath()));
    // One report for each refused name. The two calls with an index outside the list added none.
    EXPECT_EQ(GameLines("Dynamic/PaintingList function:DeletePaintingRecord").size(), 4u);
    EXPECT_EQ(list_.painting_record_num(), 0);
    EXPECT_EQ(Saved(), "{}");
}

TEST_F(PaintingListTest, DamagedSlotsAndNamesThatCannotBeReadBackAreRefused) {
    // The empty name between the commas is dropped and the absent closing brace does no harm, so
    // two names are read.
    store()->setStringForKey(Key(kRecordPaintings), "{a.jpg,,b.jpg");
    store()->setIntegerForKey(Key(kRecordPaintingPlaces), -3);
    list_.Initialize();
    EXPECT_EQ(list_.painting_record_num(), 2);
    EXPECT_EQ(list_.GetPaintingRecord(1), "b.jpg");
    EXPECT_EQ(list_.photo_frame_num(), 0);
    EXPECT_FALSE(list_.CanSavePainting());

    // An empty name would be dropped on reading, and a comma or brace would break up the saved
    // text. Each is reported and the record stays at two.
    for (const char *name : {"", "x,y.jpg", "{z}"}) list_.AddPaintingRecord(name);
    EXPECT_EQ(list_.painting_record_num(), 2);
    EXPECT_EQ(GameLines("function:AddPaintingRecord").size(), 3u);

    // This is the largest int, so adding a place must leave the number as it is rather than
    // overflow.
    store()->setIntegerForKey(Key(kRecordPaintingPlaces), 2147483647);
    list_.ReadPaintingPhotoFrameNum();
    list_.AddPhotoFrame();
    EXPECT_EQ(list_.photo_frame_num(), 2147483647);
}

}  // namespace
