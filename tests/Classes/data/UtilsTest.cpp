// The text forms of lists, rectangles and time stamps, read back exactly as they were written.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <ctime>

#include "Shared/Tools/Utils.h"
#include "engine/base/WallClock.h"

namespace {

using Strings = std::vector<std::string>;
using IntLists = std::vector<std::vector<int>>;

// Seconds since the epoch of a local date and time.
std::time_t LocalSeconds(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm = {};
    // tm counts years from 1900 and months from 0, so January 2023 goes in as 123 and 0.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A negative value lets mktime decide whether daylight saving holds on that date; the 0 left
    // by the initialiser would claim standard time and could shift a summer date by an hour.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// For tests that pin the wall clock. The pinned time is not tied to a test object, so TearDown has
// to release it or later tests would read it too.
class UtilsClockTest : public ::testing::Test {
protected:
    void TearDown() override { engine::WallClock::useSystemClock(); }
};

// Content runs from a brace in the very first position to the closing brace, or to the end of the
// text where none follows: "{1,2}trailing" and "{1,2" give the same two elements, " {1,2}" gives
// none.
TEST(UtilsTest, BraceListsSplitLikeTheSavedTextsExpect) {
    struct Case {
        const char *text;
        const char *separator;
        Strings expected;
    };
    // Separators divide elements rather than end them, so "{7,}" is "7" plus an empty string and
    // "{4,,6}" keeps its empty middle. The bare "{}" is the exception: no element at all, not one
    // empty one.
    const Case cases[] = {
        {"{}", ",", {}},
        {"", ",", {}},
        {"{ }", ",", {" "}},
        {"{7}", ",", {"7"}},
        {"{7,}", ",", {"7", ""}},
        {"{4,,6}", ",", {"4", "", "6"}},
        {"{3,7,12}", ",", {"3", "7", "12"}},
        {"{1,2}trailing", ",", {"1", "2"}},
        {"{1,2", ",", {"1", "2"}},
        {"1,2}", ",", {}},
        {" {1,2}", ",", {}},
        {"{a::b::}", "::", {"a", "b", ""}},
        {"{a,b}", "", {"a,b"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Utils::SplitString(c.text, c.separator), c.expected) << "text: " << c.text;
    }
}

TEST(UtilsTest, BraceListElementsConvertByTheIntegerRule) {
    EXPECT_EQ(Utils::SplitStringToInt("{3,-7,12}", ","), (std::vector<int>{3, -7, 12}));
    // An element without a leading number still takes its place as 0, so the positions of the
    // others hold; the last 0 comes from the empty text after the final comma.
    EXPECT_EQ(Utils::SplitStringToInt("{x,5,}", ","), (std::vector<int>{0, 5, 0}));
    EXPECT_TRUE(Utils::SplitStringToInt("{}", ",").empty());
    // Each element reads only up to its separator, and clamps like toInt.
    EXPECT_EQ(Utils::SplitStringToInt("{ +5,1 2,99999999999,-99999999999}", ","),
              (std::vector<int>{5, 1, INT_MAX, INT_MIN}));
    // A longer separator cuts as if one more were appended, overlap and all.
    EXPECT_EQ(Utils::SplitStringToInt("{1.}", ".."), (std::vector<int>{1}));
}

// The outer cut ignores braces, and commas then cut inside each piece. "[{1.5}]" with "." falls
// into "{1" and "5}": the first reads as an unclosed list holding 1, the second lacks its opening
// brace and becomes an empty list.
TEST(UtilsTest, BracketListsSplitIntoBraceLists) {
    struct Case {
        const char *text;
        IntLists expected;
    };
    const Case cases[] = {
        {"[]", {}},
        {"", {}},
        {"[{1}]", {{1}}},
        {"[{107,3}.{115,2}]", {{107, 3}, {115, 2}}},
        {"[{}]", {{}}},
        {"[{1,2}.]", {{1, 2}, {}}},
        {"{1,2}", {}},
        {"[{1,2}.{3}", {{1, 2}, {3}}},
        {"[{1.5}]", {{1}, {}}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Utils::SplitString2dToInt(c.text, "."), c.expected) << "text: " << c.text;
    }
    EXPECT_EQ(Utils::SplitString2d("[{a,b}.{c}]", "."), (std::vector<Strings>{{"a", "b"}, {"c"}}));
}

TEST(UtilsTest, IntListsWrittenAsBracketListsReadBackTheSame) {
    // "[]" holds no list and "[{}]" holds one empty list; the round trip below depends on the two
    // staying apart.
    EXPECT_EQ(Utils::IntArrayToSplitString({}, "."), "[]");
    EXPECT_EQ(Utils::IntArrayToSplitString({{1, 5}, {6, 20}}, "."), "[{1,5}.{6,20}]");
    EXPECT_EQ(Utils::IntArrayToSplitString({{}}, "."), "[{}]");
    const IntLists samples[] = {{}, {{1}}, {{6, 40}, {2, 95}}, {{1, -5}, {}, {7, INT_MAX, INT_MIN}}};
    for (const IntLists &lists : samples) {
        for (const char *separator : {".", "|"}) {
            EXPECT_EQ(Utils::SplitString2dToInt(Utils::IntArrayToSplitString(lists, separator), separator),
                      lists);
        }
    }
}

TEST(UtilsTest, IntegersReadTheLeadingNumberAndClampInsteadOfOverflowing) {
    struct Case {
        const char *text;
        int expected;
    };
    // The last two texts have twenty digits, too many even for 64 bits, so the clamp must hold
    // beyond the range of a wider integer as well.
    const Case cases[] = {
        {nullptr, 0},
        {"", 0},
        {"12ab", 12},
        {"ab", 0},
        {"  -7", -7},
        {"+5", 5},
        {"-", 0},
        {"0042", 42},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Utils::toInt(c.text), c.expected) << "text: " << (c.text ? c.text : "(null)");
    }
    EXPECT_EQ(Utils::toStringFromInt(-305), "-305");
    EXPECT_EQ(Utils::toStringFromInt(0), "0");
}

TEST(UtilsTest, RectanglesKeepTheFieldsThatRead) {
    struct Case {
        const char *text;
        engine::Rect expected;
    };
    // Fields fill from the left until one fails to read, and the rest stay 0. In "{1 ,2,3,4}" the
    // space before the comma ends the reading after 1, while a space after a comma is skipped.
    // 1e39 exceeds a float, is held at FLT_MAX and does not stop the fields behind it.
    const Case cases[] = {
        {nullptr, engine::Rect::ZERO},
        {"", engine::Rect::ZERO},
        {"{10,20,300,40}", engine::Rect(10, 20, 300, 40)},
        {"{10,20}", engine::Rect(10, 20, 0, 0)},
        {"{1.5, -2.5,3,4}", engine::Rect(1.5f, -2.5f, 3, 4)},
        {"{1 ,2,3,4}", engine::Rect(1, 0, 0, 0)},
        {"10,20,30,40", engine::Rect::ZERO},
        {"{a,1,2,3}", engine::Rect::ZERO},
        {"{1e39,2,3,4}", engine::Rect(FLT_MAX, 2, 3, 4)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Utils::toRect(c.text), c.expected) << "text: " << (c.text ? c.text : "(null)");
    }
}

TEST(UtilsTest, CoinAmountsGroupTheirDigitsInThrees) {
    struct Case {
        int amount;
        const char *text;
    };
    // The sign stays outside the grouping. INT_MIN is the edge case, as its magnitude
    // 2,147,483,648 does not fit in an int.
    const Case cases[] = {{0, "0"},
                          {999, "999"},
                          {1234, "1,234"},
                          {100000, "100,000"},
                          {1234567, "1,234,567"},
                          {-1234, "-1,234"},
                          {INT_MIN, "-2,147,483,648"}};
    for (const Case &c : cases) EXPECT_EQ(Utils::toStringForFromCoin(c.amount), c.text) << c.amount;
}

// The width is a minimum, so 1234 keeps its four digits in the three-digit form. A negative value
// comes out as zeros, the same text as 0.
TEST(UtilsTest, ZeroFillingPadsPositiveValuesOnly) {
    EXPECT_EQ(Utils::toStringForTime000Int(0), "000");
    EXPECT_EQ(Utils::toStringForTime000Int(7), "007");
    EXPECT_EQ(Utils::toStringForTime000Int(45), "045");
    EXPECT_EQ(Utils::toStringForTime000Int(1234), "1234");
    EXPECT_EQ(Utils::toStringForTime000Int(-3), "000");
    EXPECT_EQ(Utils::toStringForTime00Int(9), "09");
    EXPECT_EQ(Utils::toStringForTime00Int(-1), "00");
    EXPECT_EQ(Utils::toStringForTime0000Int(987), "0987");
    EXPECT_EQ(Utils::toStringForTime0000Int(INT_MAX), "2147483647");
}

TEST_F(UtilsClockTest, TimeStampsCarryLocalTimeInFixedWidths) {
    // The day stamp is year, three-digit day of the year counted from 0, then hour, minute and
    // second: 2023 005 09 03 07. The other form has a two-digit month and a three-digit day of the
    // month, both counted from 1: 2023 01 006 09 03 07.
    engine::WallClock::setFixed(LocalSeconds(2023, 1, 6, 9, 3, 7));
    EXPECT_EQ(Utils::getSystemTimeFormatForDay(), "2023005090307");
    EXPECT_EQ(Utils::getSystemTimeFormat(), "202301006090307");
    engine::WallClock::setFixed(LocalSeconds(2023, 12, 31, 23, 59, 58));
    EXPECT_EQ(Utils::getSystemTimeFormatForDay(), "2023364235958");
    EXPECT_EQ(Utils::getSystemTimeFormat(), "202312031235958");
}

TEST_F(UtilsClockTest, SecondsStillToGoCountFromTheDayStamp) {
    const std::time_t start = LocalSeconds(2023, 3, 10, 12, 0, 0);
    engine::WallClock::setFixed(start);
    const std::string stamp = Utils::getSystemTimeFormatForDay();
    EXPECT_EQ(Utils::getSecondDistanceDate(stamp, 100), 100);

    // Forty of the 100 seconds have passed, which leaves 60. At 150 seconds the result stops at 0
    // instead of going to -50.
    engine::WallClock::setFixed(start + 40);
    EXPECT_EQ(Utils::getSecondDistanceDate(stamp, 100), 60);
    engine::WallClock::setFixed(start + 150);
    EXPECT_EQ(Utils::getSecondDistanceDate(stamp, 100), 0);
    // The clock set back an hour, or a stamp edited years ahead: the wait starts over, never longer.
    engine::WallClock::setFixed(start - 3600);
    EXPECT_EQ(Utils::getSecondDistanceDate(stamp, 100), 100);
    engine::WallClock::setFixed(start);
    EXPECT_EQ(Utils::getSecondDistanceDate("9999364235959", 3600), 3600);
}

TEST_F(UtilsClockTest, SecondsStillToGoCountEveryYearAs365Days) {
    engine::WallClock::setFixed(LocalSeconds(2024, 1, 1, 0, 0, 30));
    // Day 364 of 2023 is directly followed by day 0 of 2024, so 23:59:00 to 00:00:30 is 90 seconds
    // and 10 of the 100 remain.
    EXPECT_EQ(Utils::getSecondDistanceDate("2023364235900", 100), 10);
    // A leap year's last day is day 365, one day past what a 365-day year allows: it reads as a
    // stamp ahead of the clock, so the wait starts over.
    engine::WallClock::setFixed(LocalSeconds(2025, 1, 1, 0, 0, 30));
    // With 365-day years, day 365 of 2024 is the same day as day 0 of 2025, so the stamp's
    // 23:59:00 lies almost a day after the clock's 00:00:30.
    EXPECT_EQ(Utils::getSecondDistanceDate("2024365235900", 100), 100);
}

TEST_F(UtilsClockTest, ShortOrMalformedStampsReadMissingFieldsAsZero) {
    engine::WallClock::setFixed(LocalSeconds(2023, 1, 6, 0, 0, 40));
    // Without a time of day the stamp means midnight, and the clock stands 40 seconds past it. The
    // empty and the unreadable stamp below become year 0, so their wait is long over.
    EXPECT_EQ(Utils::getSecondDistanceDate("2023005", 100), 60);
    EXPECT_EQ(Utils::getSecondDistanceDate("", 100), 0);
    EXPECT_EQ(Utils::getSecondDistanceDate("abc", 100), 0);
    // Year 9999 is ahead of the clock: the wait starts over instead of lasting decades.
    EXPECT_EQ(Utils::getSecondDistanceDate("9999", 100), 100);
}

}  // namespace
