/*
 * Builds pet rows and maps animation and audio slots to ids, with a bounds check on each lookup.
 */
#include "Implementary/Data/Static/StaticRole.h"

#include "Implementary/Data/Static/StaticData.h"

namespace {

// Bad indexes are reported as the table's.
const char *const kSource = "Classes/Implementary/Data/Static/StaticRoleTbl";

}  // namespace

StaticRole *StaticRole::Create(int id) {
    StaticRole *role = new StaticRole(id);
    role->autorelease();
    return role;
}

// Slots count from 0, so a list of 18 ids accepts 0 to 17, and 18 yields the reported -1.
int StaticRole::ani_id(int type) const {
    return StaticData::CheckedElement(ani_res_, type, kSource, __func__, __LINE__);
}

int StaticRole::audio_id(int type) const {
    return StaticData::CheckedElement(audios_, type, kSource, __func__, __LINE__);
}
