/*
 * Declares a listener that pairs an event name with one callback, both set at construction. Its
 * listensTo narrows the base test by kind to an exact name match, and onEvent then runs the
 * callback.
 */
#pragma once
// Gets the custom events of one name.
#include <functional>
#include <string>

#include "engine/input/EventListener.h"

namespace engine {

class EventCustom;

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom *create(const std::string &event_name,
                                       const std::function<void(EventCustom *)> &callback);

    const std::string &getEventName() const { return event_name_; }
    EventListenerCustom *clone() override;
    // Must hold before onEvent is called, which casts without checking.
    bool listensTo(const Event *event) const override;

protected:
    void onEvent(Event *event) override;

private:
    EventListenerCustom(const std::string &event_name, const std::function<void(EventCustom *)> &callback)
        : EventListener(Type::CUSTOM), event_name_(event_name), callback_(callback) {}

    std::string event_name_;
    std::function<void(EventCustom *)> callback_;
};

}  // namespace engine
