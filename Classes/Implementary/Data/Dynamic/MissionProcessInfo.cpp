#include "Implementary/Data/Dynamic/MissionProcessInfo.h"

#include <climits>

#include "Shared/Tools/Utils.h"

void MissionProcessInfo::Reset(int process_id, int target) {
    process_id_ = process_id;
    target_ = target;
    done_ = 0;
}

bool MissionProcessInfo::Process() {
    // A count read back from a hand-edited slot may already sit at the top of the range.
    if (done_ < INT_MAX) ++done_;
    return IsFulfil();
}

void MissionProcessInfo::Save(std::string &text) const {
    text += Utils::toStringFromInt(done_);
}

std::string MissionProcessInfo::GetProcessInfo() const {
    return Utils::toStringFromInt(done_) + "/" + Utils::toStringFromInt(target_);
}
