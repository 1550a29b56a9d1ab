/*
 * Answers per-choice queries of a dress-up row by checking the index against the one list it
 * reads, so an index good for icon_id can still fail in score when the lists differ in length.
 */
#include "Implementary/Data/Static/StaticDressupProp.h"

#include "Implementary/Data/Static/StaticData.h"
#include "Shared/Tools/FailedCheck.h"

namespace {

// Bad indexes are reported as the table's.
const char *const kSource = "Classes/Implementary/Data/Static/StaticPropTbl";

}  // namespace

StaticDressupProp *StaticDressupProp::Create() {
    StaticDressupProp *prop = new StaticDressupProp();
    prop->autorelease();
    return prop;
}

int StaticDressupProp::icon_id(int index) const {
    return StaticData::CheckedElement(icons_, index, kSource, __func__, __LINE__);
}

int StaticDressupProp::res_id(int index) const {
    return StaticData::CheckedElement(res_, index, kSource, __func__, __LINE__);
}

int StaticDressupProp::skin_item_id(int index) const {
    return StaticData::CheckedElement(shop_item_ids_, index, kSource, __func__, __LINE__);
}

int StaticDressupProp::score(int index) const {
    return StaticData::CheckedElement(scores_, index, kSource, __func__, __LINE__);
}

// Tests the range itself instead of dividing score(), whose -1 would come out as -0.04 and no
// longer match the -1.0 failure value. A score of 60 gives 2.4.
float StaticDressupProp::score_percent(int index) const {
    if (index < 0 || index >= static_cast<int>(scores_.size())) {
        WriteFailedCheck(kSource, __func__, __LINE__);
        return -1.0f;
    }
    return static_cast<float>(scores_[static_cast<size_t>(index)]) / 25.0f;
}
