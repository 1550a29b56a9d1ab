/*
 * Builds reward rows and looks up their animations by slot.
 */
#include "Implementary/Data/Static/StaticReward.h"

#include "Implementary/Data/Static/StaticData.h"

namespace {

// Bad indexes are reported as the table's.
const char *const kSource = "Classes/Implementary/Data/Static/StaticRewardTbl";

}  // namespace

StaticReward *StaticReward::Create() {
    StaticReward *reward = new StaticReward();
    reward->autorelease();
    return reward;
}

int StaticReward::ani_id(int type) const {
    // __func__ and __LINE__ are expanded here, so a bad index is reported at this accessor and not
    // inside the shared helper.
    return StaticData::CheckedElement(anis_, type, kSource, __func__, __LINE__);
}
