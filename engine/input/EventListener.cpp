/*
 * Decides from the event's kind alone which listeners want it; a listener type that needs more,
 * such as a matching name, overrides listensTo.
 */
#include "engine/input/EventListener.h"

#include "engine/input/Event.h"

namespace engine {

bool EventListener::listensTo(const Event *event) const {
    switch (event->getType()) {
        case Event::Type::TOUCH:
            return type_ == Type::TOUCH_ONE_BY_ONE;
        case Event::Type::KEYBOARD:
            return type_ == Type::KEYBOARD;
        case Event::Type::ACCELERATION:
            return type_ == Type::ACCELERATION;
        case Event::Type::CUSTOM:
            return type_ == Type::CUSTOM;
    }
    return false;
}

// Does nothing by default, so a listener type without an override ignores the event.
void EventListener::onEvent(Event *) {}

}  // namespace engine
