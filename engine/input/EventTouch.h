#pragma once
// A touch phase for one or more fingers. The dispatcher sends one finger per event.
#include <vector>

#include "engine/input/Event.h"

namespace engine {

class Touch;

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch() : Event(Type::TOUCH) {}
    EventTouch(EventCode code, const std::vector<Touch *> &touches)
        : Event(Type::TOUCH), code_(code), touches_(touches) {}

    EventCode getEventCode() const { return code_; }
    void setEventCode(EventCode code) { code_ = code; }
    const std::vector<Touch *> &getTouches() const { return touches_; }
    void setTouches(const std::vector<Touch *> &touches) { touches_ = touches; }

private:
    EventCode code_ = EventCode::BEGAN;
    std::vector<Touch *> touches_;
};

}  // namespace engine
