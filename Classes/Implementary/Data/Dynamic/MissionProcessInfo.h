#pragma once
// How far a mission has come: the kind of action it counts, how many steps it needs and how many are
// done. Held by value in a mission's record.
#include <string>

class MissionProcessInfo {
public:
    // Done := 0.
    void Reset(int process_id, int target);
    // Done has reached the target.
    bool IsFulfil() const { return done_ >= target_; }
    // One step more (no cap at the target), then IsFulfil.
    bool Process();
    // Takes a saved done count back.
    void Read(int done) { done_ = done; }
    // Appends the done count in decimal.
    void Save(std::string &text) const;
    // "done/target".
    std::string GetProcessInfo() const;

    int process_id() const { return process_id_; }
    int target() const { return target_; }
    int done() const { return done_; }

private:
    int process_id_ = 0;
    int target_ = 0;
    int done_ = 0;
};
