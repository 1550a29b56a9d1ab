#pragma once
// Local wall-clock time, separate from the frame clock; tests fix it.
#include <ctime>
#include <functional>

namespace engine {

struct LocalTime {
    int year = 1970;
    int month = 1;         // 1-12
    int day = 1;           // day of month, 1-31
    int day_of_year = 0;   // counted from 0
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class WallClock {
public:
    // Seconds since the epoch.
    static std::time_t nowSeconds();
    static LocalTime now();
    static LocalTime toLocal(std::time_t seconds);
    // Fixes the clock (tests) until useSystemClock().
    static void setFixed(std::time_t seconds);
    static void advance(std::time_t seconds);
    static void useSystemClock();
};

}  // namespace engine
