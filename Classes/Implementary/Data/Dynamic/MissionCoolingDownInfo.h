#pragma once
// A mission's cool-down: the seconds still to wait and the day stamp of when the wait began. Held by
// value in a mission's record.
#include <string>

class MissionCoolingDownInfo {
public:
    // Seconds as a whole number, truncated toward zero and kept inside the int range.
    static int WholeSeconds(float seconds);

    // Starts a wait of the seconds now.
    void Reset(float seconds);
    // Counts the frame time off while any time is left.
    void Tick(float dt);
    bool IsTimeOut() const { return remaining_ <= 0.0f; }
    // Takes a remaining time back without touching the stamp.
    void Read(float seconds) { remaining_ = seconds; }
    // Appends the start stamp.
    void Save(std::string &text) const;
    // The remaining time as hours:minutes:seconds, each at least two digits.
    std::string GetCoolingDown() const;

    float remaining() const { return remaining_; }
    const std::string &stamp() const { return stamp_; }

private:
    float remaining_ = 0.0f;
    std::string stamp_;
};
