#pragma once
// Gets keys going down and up, with their key codes.
#include <functional>

#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListener.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard *create();

    std::function<void(EventKeyboard::KeyCode, Event *)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event *)> onKeyReleased;

    EventListenerKeyboard *clone() override;

protected:
    void onEvent(Event *event) override;

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

}  // namespace engine
