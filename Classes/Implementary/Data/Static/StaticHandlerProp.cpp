/*
 * Makes autoreleased handler-prop rows and bounds-checks their animation and skin lookups; each
 * list is tested by its own length, and a failure is reported with the name of the method here.
 */
#include "Implementary/Data/Static/StaticHandlerProp.h"

#include "Implementary/Data/Static/StaticData.h"

namespace {

// Bad indexes are reported as the table's.
const char *const kSource = "Classes/Implementary/Data/Static/StaticPropTbl";

}  // namespace

StaticHandlerProp *StaticHandlerProp::Create() {
    StaticHandlerProp *prop = new StaticHandlerProp();
    prop->autorelease();
    return prop;
}

int StaticHandlerProp::ani_id(int type) const {
    return StaticData::CheckedElement(ani_ids_, type, kSource, __func__, __LINE__);
}

int StaticHandlerProp::skin_item_id(int index) const {
    return StaticData::CheckedElement(shop_item_ids_, index, kSource, __func__, __LINE__);
}
