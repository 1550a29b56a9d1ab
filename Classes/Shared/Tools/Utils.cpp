#include "Shared/Tools/Utils.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

#include "engine/base/WallClock.h"

namespace {

// The part between the opening character and the first closing one, as the old "{%[^}]" read did:
// empty when the text does not open with it; a missing close takes the rest.
std::string_view TakeEnclosed(std::string_view text, char open, char close) {
    if (text.empty() || text[0] != open) return std::string_view();
    size_t end = text.find(close, 1);
    if (end == std::string_view::npos) return text.substr(1);
    return text.substr(1, end - 1);
}

// Calls take(piece) for each piece of the part cut at every separator, left to right, as if one
// separator were appended: the pieces between separators are the elements, empty ones included.
template <typename Take>
void CutAtSeparator(std::string_view part, std::string_view separator, Take take) {
    if (separator.empty()) {
        take(part);
        return;
    }
    if (separator.size() > 1) {
        // A longer separator may overlap the appended one, so it is really appended.
        const std::string text = std::string(part) + std::string(separator);
        const std::string_view whole(text);
        size_t start = 0;
        while (start < whole.size()) {
            size_t pos = whole.find(separator, start);
            if (pos == std::string_view::npos) break;
            take(whole.substr(start, pos - start));
            start = pos + separator.size();
        }
        return;
    }
    // The appended separator closes the last piece, empty when the part ends with a separator.
    const char cut = separator[0];
    size_t start = 0;
    for (size_t i = 0; i < part.size(); ++i) {
        if (part[i] != cut) continue;
        take(part.substr(start, i - start));
        start = i + 1;
    }
    take(part.substr(start));
}

// isspace without its call for the printable characters, none of which is white space.
bool IsSpace(char c) {
    const unsigned char code = static_cast<unsigned char>(c);
    return (code <= ' ' || code >= 0x7f) && std::isspace(code);
}

// toInt on a piece of text that ends where the piece does (or at a NUL, as a C string would).
int PieceToInt(std::string_view text) {
    const char *cursor = text.data();
    const char *end = cursor + text.size();
    while (cursor < end && *cursor && IsSpace(*cursor)) ++cursor;
    bool negative = false;
    if (cursor < end && (*cursor == '+' || *cursor == '-')) {
        negative = *cursor == '-';
        ++cursor;
    }
    const char *digits_end = cursor;
    while (digits_end < end && std::isdigit(static_cast<unsigned char>(*digits_end))) ++digits_end;
    if (digits_end == cursor) return 0;
    // Beyond the int range the value clamps.
    int64_t value = 0;
    const std::from_chars_result read = std::from_chars(cursor, digits_end, value);
    const int64_t limit = negative ? -static_cast<int64_t>(INT_MIN) : INT_MAX;
    if (read.ec == std::errc::result_out_of_range || value > limit) value = limit;
    return static_cast<int>(negative ? -value : value);
}

// How many pieces CutAtSeparator hands out for a one-character separator, so a list is sized once.
size_t PieceCount(std::string_view part, char separator) {
    return static_cast<size_t>(std::count(part.begin(), part.end(), separator)) + 1;
}

// Room in the list for the pieces CutAtSeparator will hand out, where that is one count.
template <typename List>
void ReservePieces(List &list, std::string_view part, std::string_view separator) {
    if (separator.size() == 1) list.reserve(list.size() + PieceCount(part, separator[0]));
}

// The integers of a brace list, appended to values.
void AppendBraceInts(std::string_view text, std::string_view separator, std::vector<int> &values) {
    if (text.empty() || text == "{}") return;
    std::string_view part = TakeEnclosed(text, '{', '}');
    if (part.empty()) return;
    ReservePieces(values, part, separator);
    CutAtSeparator(part, separator,
                   [&values](std::string_view element) { values.push_back(PieceToInt(element)); });
}

// The elements of a brace list, read from the text where it lies.
std::vector<std::string> BraceStrings(std::string_view text, std::string_view separator) {
    std::vector<std::string> elements;
    if (text.empty() || text == "{}") return elements;
    std::string_view part = TakeEnclosed(text, '{', '}');
    if (part.empty()) return elements;
    ReservePieces(elements, part, separator);
    CutAtSeparator(part, separator,
                   [&elements](std::string_view element) { elements.emplace_back(element); });
    return elements;
}

std::string ZeroFilled(int value, size_t width) {
    if (value <= 0) return std::string(width, '0');
    std::string digits = std::to_string(value);
    if (digits.size() >= width) return digits;
    return std::string(width - digits.size(), '0') + digits;
}

// strtod's reading of the number at text, through from_chars for the plain decimals the tables hold:
// several times faster, to the same value. A '+', a hexadecimal, inf, nan or a value out of range
// goes to strtod itself.
const char *ReadDouble(const char *text, double &value) {
    const char *digits = text + (*text == '-' ? 1 : 0);
    const bool plain = ((*digits >= '0' && *digits <= '9') || *digits == '.') &&
                       !(digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'));
    if (plain) {
        const std::from_chars_result read = std::from_chars(text, text + std::strlen(text), value);
        if (read.ec == std::errc()) return read.ptr;
        if (read.ec == std::errc::invalid_argument) return text;
    }
    char *end = nullptr;
    value = std::strtod(text, &end);
    return end;
}

// One "%g" field as scanf reads it: white space skipped, then a number; false when none is there.
bool ReadFloatField(const char *&cursor, float &out) {
    while (*cursor && IsSpace(*cursor)) ++cursor;
    double value = 0.0;
    const char *end = ReadDouble(cursor, value);
    if (end == cursor) return false;
    cursor = end;
    // A finite value outside the float range cannot be converted; keep the nearest float.
    if (value > FLT_MAX && value <= DBL_MAX) value = FLT_MAX;
    if (value < -FLT_MAX && value >= -DBL_MAX) value = -FLT_MAX;
    out = static_cast<float>(value);
    return true;
}

}  // namespace

std::vector<std::string> Utils::SplitString(const std::string &text, const std::string &separator) {
    return BraceStrings(text, separator);
}

std::vector<int> Utils::SplitStringToInt(std::string_view text, std::string_view separator) {
    std::vector<int> values;
    AppendBraceInts(text, separator, values);
    return values;
}

std::vector<std::vector<std::string>> Utils::SplitString2d(const std::string &text,
                                                           const std::string &separator) {
    if (text.empty() || text == "[]") return {};
    std::string_view part = TakeEnclosed(text, '[', ']');
    if (part.empty()) return {};
    std::vector<std::vector<std::string>> lists;
    ReservePieces(lists, part, separator);
    CutAtSeparator(part, separator,
                   [&lists](std::string_view piece) { lists.push_back(BraceStrings(piece, ",")); });
    return lists;
}

std::vector<std::vector<int>> Utils::SplitString2dToInt(std::string_view text, std::string_view separator) {
    std::vector<std::vector<int>> lists;
    if (text.empty() || text == "[]") return lists;
    std::string_view part = TakeEnclosed(text, '[', ']');
    if (part.empty()) return lists;
    ReservePieces(lists, part, separator);
    CutAtSeparator(part, separator, [&lists](std::string_view piece) {
        lists.emplace_back();
        AppendBraceInts(piece, ",", lists.back());
    });
    return lists;
}

std::string Utils::IntArrayToSplitString(const std::vector<std::vector<int>> &lists,
                                         const std::string &separator) {
    std::string text = "[";
    for (size_t i = 0; i < lists.size(); ++i) {
        if (i > 0) text += separator;
        text += "{";
        for (size_t j = 0; j < lists[i].size(); ++j) {
            if (j > 0) text += ",";
            text += toStringFromInt(lists[i][j]);
        }
        text += "}";
    }
    text += "]";
    return text;
}

std::string Utils::toStringFromInt(int value) {
    return std::to_string(value);
}

std::string Utils::toStringForFromCoin(int amount) {
    // In 64 bits, so the most negative int has an absolute value too.
    const int64_t value = amount;
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string text = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

int Utils::toInt(const char *text) {
    if (!text) return 0;
    const char *cursor = text;
    while (*cursor && std::isspace(static_cast<unsigned char>(*cursor))) ++cursor;
    bool negative = false;
    if (*cursor == '+' || *cursor == '-') {
        negative = *cursor == '-';
        ++cursor;
    }
    // Accumulate in 64 bits and stop growing at the clamp, so no digit string can overflow.
    const int64_t limit = negative ? -static_cast<int64_t>(INT_MIN) : INT_MAX;
    int64_t value = 0;
    while (std::isdigit(static_cast<unsigned char>(*cursor))) {
        value = value * 10 + (*cursor - '0');
        if (value > limit) value = limit;
        ++cursor;
    }
    return static_cast<int>(negative ? -value : value);
}

int Utils::toInt(const std::string &text) {
    return toInt(text.c_str());
}

engine::Rect Utils::toRect(const char *text) {
    float fields[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    if (!text || *text != '{') return engine::Rect::ZERO;
    const char *cursor = text + 1;
    for (int i = 0; i < 4; ++i) {
        if (!ReadFloatField(cursor, fields[i])) break;
        if (i < 3) {
            if (*cursor != ',') break;
            ++cursor;
        }
    }
    return engine::Rect(fields[0], fields[1], fields[2], fields[3]);
}

engine::Rect Utils::toRect(const std::string &text) {
    return toRect(text.c_str());
}

engine::Vec2 Utils::toPoint(const char *text) {
    float fields[2] = {0.0f, 0.0f};
    if (!text || *text != '{') return engine::Vec2();
    const char *cursor = text + 1;
    if (ReadFloatField(cursor, fields[0]) && *cursor == ',') {
        ++cursor;
        ReadFloatField(cursor, fields[1]);
    }
    return engine::Vec2(fields[0], fields[1]);
}

engine::Vec2 Utils::toPoint(const std::string &text) {
    return toPoint(text.c_str());
}

std::string Utils::pointToString(const engine::Vec2 &point) {
    const double x = point.x;
    const double y = point.y;
    const int length = std::snprintf(nullptr, 0, "{%f,%f}", x, y);
    if (length <= 0) return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), "{%f,%f}", x, y);
    text.resize(static_cast<size_t>(length));
    return text;
}

std::string Utils::toStringForTime0000Int(int value) {
    return ZeroFilled(value, 4);
}

std::string Utils::toStringForTime000Int(int value) {
    return ZeroFilled(value, 3);
}

std::string Utils::toStringForTime00Int(int value) {
    return ZeroFilled(value, 2);
}

std::string Utils::getSystemTimeFormatForDay() {
    engine::LocalTime now = engine::WallClock::now();
    return toStringForTime0000Int(now.year) + toStringForTime000Int(now.day_of_year) +
           toStringForTime00Int(now.hour) + toStringForTime00Int(now.minute) +
           toStringForTime00Int(now.second);
}

std::string Utils::getSystemTimeFormat() {
    engine::LocalTime now = engine::WallClock::now();
    return toStringForTime0000Int(now.year) + toStringForTime00Int(now.month) +
           toStringForTime000Int(now.day) + toStringForTime00Int(now.hour) +
           toStringForTime00Int(now.minute) + toStringForTime00Int(now.second);
}

int Utils::getSecondDistanceDate(const std::string &stamp, int seconds) {
    auto field = [&stamp](size_t position, size_t length) -> int64_t {
        if (position >= stamp.size()) return 0;
        return toInt(stamp.substr(position, length));
    };
    engine::LocalTime now = engine::WallClock::now();
    // A year counts as 365 days, whatever the calendar says; the stamps only ever compare like this.
    int64_t elapsed = (now.year - field(0, 4)) * 31536000 + (now.day_of_year - field(4, 3)) * 86400 +
                      (now.hour - field(7, 2)) * 3600 + (now.minute - field(9, 2)) * 60 +
                      (now.second - field(11, 2));
    if (elapsed >= seconds) return 0;
    // A stamp in the future (a hand edit, the clock set back) is a wait that just started: what is
    // left never exceeds the wait itself.
    if (elapsed < 0) return seconds;
    return static_cast<int>(static_cast<int64_t>(seconds) - elapsed);
}
