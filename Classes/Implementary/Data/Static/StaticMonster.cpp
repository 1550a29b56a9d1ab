/*
 * Makes autoreleased monster rows, looks up animation and sound ids by type, and derives the hit
 * and trigger counts from the scripted events instead of from fields of their own.
 */
#include "Implementary/Data/Static/StaticMonster.h"

#include "Implementary/Data/Static/StaticData.h"

namespace {

// Bad indexes are reported as the table's.
const char *const kSource = "Classes/Implementary/Data/Static/StaticMonsterTbl";

}  // namespace

StaticMonster *StaticMonster::Create(int class_id) {
    StaticMonster *monster = new StaticMonster(class_id);
    monster->autorelease();
    return monster;
}

int StaticMonster::ani_id(int type) const {
    return StaticData::CheckedElement(ani_ids_, type, kSource, __func__, __LINE__);
}

int StaticMonster::sound_id(int type) const {
    return StaticData::CheckedElement(sound_ids_, type, kSource, __func__, __LINE__);
}

// For the events [{107,3}.{115,2}] this is 3 and trigger_num is 2. A first 107 list without a
// parameter gives -1 too, with a report.
int StaticMonster::hit_num() const {
    return GetEventParm(kEventHitNum, kParmIndex1);
}

int StaticMonster::trigger_num() const {
    return GetEventParm(kEventTriggerNum, kParmIndex1);
}
