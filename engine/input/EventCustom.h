#pragma once
// An event the game names itself, carrying an untyped pointer the listener knows how to read.
#include <string>

#include "engine/input/Event.h"

namespace engine {

class EventCustom : public Event {
public:
    explicit EventCustom(const std::string &event_name) : Event(Type::CUSTOM), event_name_(event_name) {}

    const std::string &getEventName() const { return event_name_; }
    void setUserData(void *data) { user_data_ = data; }
    void *getUserData() const { return user_data_; }

private:
    std::string event_name_;
    void *user_data_ = nullptr;
};

}  // namespace engine
