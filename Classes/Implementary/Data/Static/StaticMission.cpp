/*
 * Makes autoreleased mission rows and reads their parameter list, whose last element
 * GetCheckParmSize leaves out but GetParm still returns.
 */
#include "Implementary/Data/Static/StaticMission.h"

#include "Implementary/Data/Static/StaticData.h"

namespace {

// Bad indexes are reported as the table's.
const char *const kSource = "Classes/Implementary/Data/Static/StaticMissionTbl";

}  // namespace

StaticMission *StaticMission::Create(int class_id) {
    StaticMission *mission = new StaticMission(class_id);
    mission->autorelease();
    return mission;
}

// With {5,6,7} this is 2, which is also the index of the last element, the one it does not count.
int StaticMission::GetCheckParmSize() const {
    return static_cast<int>(parms_.size()) - 1;
}

int StaticMission::GetParm(int index) const {
    return StaticData::CheckedElement(parms_, index, kSource, __func__, __LINE__);
}
