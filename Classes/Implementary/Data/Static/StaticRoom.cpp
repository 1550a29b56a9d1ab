/*
 * Builds room rows as autoreleased objects, which a caller must retain to keep.
 */
#include "Implementary/Data/Static/StaticRoom.h"

StaticRoom *StaticRoom::Create(int class_id) {
    StaticRoom *room = new StaticRoom(class_id);
    room->autorelease();
    return room;
}
