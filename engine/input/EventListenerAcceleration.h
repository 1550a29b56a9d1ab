/*
 * Declares a listener that wraps one callback, fixed at construction, and hands it accelerometer
 * samples through onEvent.
 */
#pragma once
// Gets accelerometer samples while the accelerometer is switched on.
#include <functional>

#include "engine/input/EventAcceleration.h"
#include "engine/input/EventListener.h"

namespace engine {

class EventListenerAcceleration : public EventListener {
public:
    static EventListenerAcceleration *create(const std::function<void(Acceleration *, Event *)> &callback);

    EventListenerAcceleration *clone() override;

protected:
    void onEvent(Event *event) override;

private:
    // Private, so instances come from create or clone, which both return them autoreleased; a
    // caller that keeps one must retain it.
    explicit EventListenerAcceleration(const std::function<void(Acceleration *, Event *)> &callback)
        : EventListener(Type::ACCELERATION), callback_(callback) {}

    std::function<void(Acceleration *, Event *)> callback_;
};

}  // namespace engine
