/*
 * Makes autoreleased goods rows and looks up their animation and sound ids by type, with different
 * numbering: type 1 is touch in ani_id but release in sound_id.
 */
#include "Implementary/Data/Static/StaticGood.h"

#include "Implementary/Data/Static/StaticData.h"

namespace {

// Bad indexes are reported as the table's.
const char *const kSource = "Classes/Implementary/Data/Static/StaticGoodTbl";

}  // namespace

StaticGood *StaticGood::Create(int class_id) {
    StaticGood *good = new StaticGood(class_id);
    good->autorelease();
    return good;
}

int StaticGood::ani_id(int type) const {
    return StaticData::CheckedElement(ani_ids_, type, kSource, __func__, __LINE__);
}

int StaticGood::sound_id(int type) const {
    return StaticData::CheckedElement(sound_ids_, type, kSource, __func__, __LINE__);
}
