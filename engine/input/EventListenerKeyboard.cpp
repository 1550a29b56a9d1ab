/*
 * Turns a key event into a call of the pressed or the released callback, and clones listeners with
 * both callbacks and the enabled flag.
 */
#include "engine/input/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard *EventListenerKeyboard::create() {
    auto *listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard *EventListenerKeyboard::clone() {
    auto *copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    copy->setEnabled(isEnabled());
    return copy;
}

void EventListenerKeyboard::onEvent(Event *event) {
    auto *key_event = static_cast<EventKeyboard *>(event);
    // Copied so a callback that replaces itself keeps running safely.
    auto callback = key_event->isPressed() ? onKeyPressed : onKeyReleased;
    // Either callback may be unset; that half of the key stroke is then ignored.
    if (callback) callback(key_event->getKeyCode(), event);
}

}  // namespace engine
