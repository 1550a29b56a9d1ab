/*
 * Makes record-key rows as autoreleased objects, which their table then retains.
 */
#include "Implementary/Data/Static/Record.h"

Record *Record::Create(int id) {
    Record *record = new Record(id);
    record->autorelease();
    return record;
}
