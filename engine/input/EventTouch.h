#pragma once
// A touch phase for one or more fingers. The dispatcher sends one finger per event, which the event
// holds without allocating.
#include <cstddef>
#include <vector>

#include "engine/input/Event.h"

namespace engine {

class Touch;

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    // The fingers of an event, in order.
    class Touches {
    public:
        Touches(Touch *const *first, size_t count) : first_(first), count_(count) {}
        Touch *const *begin() const { return first_; }
        Touch *const *end() const { return first_ + count_; }
        size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        Touch *operator[](size_t index) const { return first_[index]; }

    private:
        Touch *const *first_;
        size_t count_;
    };

    EventTouch() : Event(Type::TOUCH) {}
    EventTouch(EventCode code, Touch *touch) : Event(Type::TOUCH), code_(code), one_(touch) {}
    EventTouch(EventCode code, const std::vector<Touch *> &touches)
        : Event(Type::TOUCH), code_(code), touches_(touches), many_(true) {}

    EventCode getEventCode() const { return code_; }
    void setEventCode(EventCode code) { code_ = code; }
    Touches getTouches() const {
        return many_ ? Touches(touches_.data(), touches_.size()) : Touches(&one_, one_ ? 1 : 0);
    }
    void setTouches(const std::vector<Touch *> &touches) {
        touches_ = touches;
        many_ = true;
    }

private:
    EventCode code_ = EventCode::BEGAN;
    Touch *one_ = nullptr;
    std::vector<Touch *> touches_;
    bool many_ = false;
};

}  // namespace engine
