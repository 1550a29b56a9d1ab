/*
 * Holds the logic of a prop row: sound lookup by slot and the search for objects the prop acts on.
 * Each target group carries its object type in front of the ids, and GetTargets flattens the
 * matching groups. exist_target is built on GetTargets, so both share the same matching and error
 * reports.
 */
#include "Implementary/Data/Static/StaticProp.h"

#include <algorithm>

#include "Implementary/Data/Static/StaticData.h"
#include "Shared/Tools/FailedCheck.h"

namespace {

// Bad indexes and groups are reported as the table's.
const char *const kSource = "Classes/Implementary/Data/Static/StaticPropTbl";

}  // namespace

StaticProp *StaticProp::Create(int class_id) {
    StaticProp *prop = new StaticProp(class_id);
    prop->autorelease();
    return prop;
}

int StaticProp::sound_id(int type) const {
    return StaticData::CheckedElement(sound_ids_, type, kSource, __func__, __LINE__);
}

// The method appends and never clears out, so earlier contents stay. With groups {3,5,6}, {2,1}
// and {3,6}, type 3 appends 5, 6, 6.
void StaticProp::GetTargets(int object_type, std::vector<int> &out) const {
    for (const std::vector<int> &group : targets_) {
        // This test must come before group[0], which is undefined on an empty vector.
        if (group.empty()) {
            WriteFailedCheck(kSource, __func__, __LINE__);
            continue;
        }
        // The copy starts at the second element to leave out the type. A group holding just its
        // type adds nothing.
        if (group[0] == object_type) out.insert(out.end(), group.begin() + 1, group.end());
    }
}

// The ids are gathered afresh on each call and searched in order. The leading type never counts as
// an id: with the single group {3,5}, asking for type 3 and id 3 gives false.
bool StaticProp::exist_target(int object_type, int id) const {
    std::vector<int> ids;
    GetTargets(object_type, ids);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
