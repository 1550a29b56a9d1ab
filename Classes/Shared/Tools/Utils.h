#pragma once
// Readers and writers of the text forms that the table files and the save slots carry: brace lists
// "{1,2,3}", bracket lists "[{1,2}.{3,4}]", rectangles "{x,y,w,h}", zero-filled numbers and time stamps.
// Texts written by one run are read by the next, so every form here is exact.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

class Utils {
public:
    // The elements of a brace list, cut at the separator; empty pieces are kept, nothing is trimmed.
    static std::vector<std::string> SplitString(const std::string &text, const std::string &separator);
    // Read straight from the text: no element is copied out.
    static std::vector<int> SplitStringToInt(std::string_view text, std::string_view separator);
    // The brace lists of a bracket list, cut at the separator; each brace list is cut at ",".
    static std::vector<std::vector<std::string>> SplitString2d(const std::string &text,
                                                               const std::string &separator);
    static std::vector<std::vector<int>> SplitString2dToInt(std::string_view text,
                                                            std::string_view separator);
    // The bracket list of the lists, joined by the separator: [{1,5}.{6,20}].
    static std::string IntArrayToSplitString(const std::vector<std::vector<int>> &lists,
                                             const std::string &separator);

    static std::string toStringFromInt(int value);
    // A coin amount with a "," before each group of three digits from the right: 1234567 -> 1,234,567.
    // A negative amount keeps its sign in front (-1234 -> -1,234); callers pass none.
    static std::string toStringForFromCoin(int amount);
    // The leading decimal integer (white space and a sign allowed), 0 for null or no digits;
    // values beyond the int range are clamped.
    static int toInt(const char *text);
    static int toInt(const std::string &text);
    // "{x,y,w,h}"; fields that do not read stay 0, null gives the zero rectangle.
    static engine::Rect toRect(const char *text);
    static engine::Rect toRect(const std::string &text);
    // "{x,y}", the form a point is stored in on a widget; fields that do not read stay 0, null gives (0, 0).
    static engine::Vec2 toPoint(const char *text);
    static engine::Vec2 toPoint(const std::string &text);
    // "{x,y}" with six decimals each, as toPoint reads it back.
    static std::string pointToString(const engine::Vec2 &point);

    // Zero-filled to 4, 3 or 2 digits; 0 or less gives only zeros, longer values stay as they are.
    static std::string toStringForTime0000Int(int value);
    static std::string toStringForTime000Int(int value);
    static std::string toStringForTime00Int(int value);

    // Now as year(4) day-of-year-from-0(3) hour(2) minute(2) second(2): 13 digits.
    static std::string getSystemTimeFormatForDay();
    // Now as year(4) month(2) day-of-month(3) hour(2) minute(2) second(2): 15 digits.
    static std::string getSystemTimeFormat();
    // Seconds still to go of a wait of the given length that started at a day stamp; 0 once it is over.
    // A stamp shorter than 13 characters reads its missing fields as 0.
    static int getSecondDistanceDate(const std::string &stamp, int seconds);
};
