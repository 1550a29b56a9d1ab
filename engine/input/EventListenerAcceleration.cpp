#include "engine/input/EventListenerAcceleration.h"

namespace engine {

EventListenerAcceleration *EventListenerAcceleration::create(
    const std::function<void(Acceleration *, Event *)> &callback) {
    auto *listener = new EventListenerAcceleration(callback);
    listener->autorelease();
    return listener;
}

EventListenerAcceleration *EventListenerAcceleration::clone() {
    auto *copy = create(callback_);
    copy->setEnabled(isEnabled());
    return copy;
}

void EventListenerAcceleration::onEvent(Event *event) {
    // Each listener gets its own copy of the sample, so one cannot change what the next one reads.
    Acceleration sample = static_cast<EventAcceleration *>(event)->getAcceleration();
    auto callback = callback_;
    if (callback) callback(&sample, event);
}

}  // namespace engine
