/*
 * Builds autoreleased listeners for one event name, matches events against that name and passes
 * matching ones to the callback.
 */
#include "engine/input/EventListenerCustom.h"

#include "engine/input/EventCustom.h"

namespace engine {

EventListenerCustom *EventListenerCustom::create(const std::string &event_name,
                                                 const std::function<void(EventCustom *)> &callback) {
    auto *listener = new EventListenerCustom(event_name, callback);
    listener->autorelease();
    return listener;
}

EventListenerCustom *EventListenerCustom::clone() {
    auto *copy = create(event_name_, callback_);
    copy->setEnabled(isEnabled());
    return copy;
}

bool EventListenerCustom::listensTo(const Event *event) const {
    // The kind is tested first because the cast is valid only for custom events.
    return event->getType() == Event::Type::CUSTOM &&
           static_cast<const EventCustom *>(event)->getEventName() == event_name_;
}

void EventListenerCustom::onEvent(Event *event) {
    // Calling a copy keeps the callable and its captures alive even if the callback gets this
    // listener destroyed.
    auto callback = callback_;
    if (callback) callback(static_cast<EventCustom *>(event));
}

}  // namespace engine
