/*
 * Builds painting rows and resolves a fragment index to its image id through the shared bounds
 * check.
 */
#include "Implementary/Data/Static/StaticPainting.h"

#include "Implementary/Data/Static/StaticData.h"

namespace {

// Bad indexes are reported as the table's.
const char *const kSource = "Classes/Implementary/Data/Static/StaticPaintingTbl";

}  // namespace

// The row comes back autoreleased, so whoever keeps it beyond the current pool needs its own
// retain.
StaticPainting *StaticPainting::Create(int class_id) {
    StaticPainting *painting = new StaticPainting(class_id);
    painting->autorelease();
    return painting;
}

int StaticPainting::fragment_tex_id(int index) const {
    return StaticData::CheckedElement(fragment_tex_ids_, index, kSource, __func__, __LINE__);
}
