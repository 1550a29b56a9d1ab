/*
 * Serves the system time or, while g_fixed is set, a stored number of seconds that moves only
 * through setFixed and advance.
 */
#include "engine/base/WallClock.h"

namespace engine {

namespace {
bool g_fixed = false;
std::time_t g_fixed_seconds = 0;
}  // namespace

std::time_t WallClock::nowSeconds() { return g_fixed ? g_fixed_seconds : std::time(nullptr); }

LocalTime WallClock::now() { return toLocal(nowSeconds()); }

LocalTime WallClock::toLocal(std::time_t seconds) {
    std::tm parts{};
    localtime_r(&seconds, &parts);
    LocalTime t;
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    t.year = parts.tm_year + 1900;
    t.month = parts.tm_mon + 1;
    t.day = parts.tm_mday;
    t.day_of_year = parts.tm_yday;
    t.hour = parts.tm_hour;
    t.minute = parts.tm_min;
    t.second = parts.tm_sec;
    return t;
}

void WallClock::setFixed(std::time_t seconds) {
    g_fixed = true;
    g_fixed_seconds = seconds;
}

void WallClock::advance(std::time_t seconds) {
    // A running clock is frozen at the present first, so the step has a base.
    if (!g_fixed) setFixed(std::time(nullptr));
    g_fixed_seconds += seconds;
}

void WallClock::useSystemClock() { g_fixed = false; }

}  // namespace engine
