/*
 * Makes frame-event rows as autoreleased objects, which their table then retains.
 */
#include "Implementary/Data/Static/FramEvent.h"

FramEvent *FramEvent::Create(int id) {
    FramEvent *event = new FramEvent(id);
    event->autorelease();
    return event;
}
