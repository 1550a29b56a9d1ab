/*
 * Counts a wait down in float seconds, stamps its start and formats what is left. Only the stamp
 * is saved, so the owner works out the remaining time after a load and hands it back through Read.
 */
#include "Implementary/Data/Dynamic/MissionCoolingDownInfo.h"

#include <climits>
#include <cmath>

#include "Shared/Tools/Utils.h"

namespace {

std::string TimePart(int value) {
    if (value < 0) return "00";
    if (value < 10) return "0" + Utils::toStringFromInt(value);
    return Utils::toStringFromInt(value);
}

}  // namespace

int MissionCoolingDownInfo::WholeSeconds(float seconds) {
    double whole = std::trunc(static_cast<double>(seconds));
    // NaN fails both comparisons below, and casting it to int would be undefined.
    if (std::isnan(whole)) return 0;
    if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(whole);
}

void MissionCoolingDownInfo::Reset(float seconds) {
    remaining_ = seconds;
    stamp_ = Utils::getSystemTimeFormatForDay();
}

void MissionCoolingDownInfo::Tick(float dt) {
    if (remaining_ >= 0.0f) remaining_ -= dt;
}

void MissionCoolingDownInfo::Save(std::string &text) const {
    text += stamp_;
}

std::string MissionCoolingDownInfo::GetCoolingDown() const {
    int seconds = WholeSeconds(remaining_);
    int hours = seconds / 3600;
    int minutes = (seconds % 3600) / 60;
    // 3725 seconds give 01:02:05.
    return TimePart(hours) + ":" + TimePart(minutes) + ":" + TimePart((seconds % 3600) % 60);
}
