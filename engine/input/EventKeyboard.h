#pragma once
// A key going down or up. The game reads only the back key; the harness and the runner map Escape
// to it.
#include "engine/input/Event.h"

namespace engine {

class EventKeyboard : public Event {
public:
    // The values are logged by the game as integers, so they must stay put.
    enum class KeyCode {
        KEY_NONE = 0,
        KEY_BACK = 6,
        KEY_MENU = 7,
        KEY_BACKSPACE = 8,
        KEY_TAB = 9,
        KEY_ENTER = 13,
        KEY_ESCAPE = 27,
        KEY_SPACE = 32,
        KEY_0 = 48,
        KEY_1,
        KEY_2,
        KEY_3,
        KEY_4,
        KEY_5,
        KEY_6,
        KEY_7,
        KEY_8,
        KEY_9,
        KEY_A = 65,
        KEY_B,
        KEY_C,
        KEY_D,
        KEY_E,
        KEY_F,
        KEY_G,
        KEY_H,
        KEY_I,
        KEY_J,
        KEY_K,
        KEY_L,
        KEY_M,
        KEY_N,
        KEY_O,
        KEY_P,
        KEY_Q,
        KEY_R,
        KEY_S,
        KEY_T,
        KEY_U,
        KEY_V,
        KEY_W,
        KEY_X,
        KEY_Y,
        KEY_Z,
        KEY_LEFT_ARROW = 128,
        KEY_RIGHT_ARROW,
        KEY_UP_ARROW,
        KEY_DOWN_ARROW,
    };

    EventKeyboard(KeyCode key_code, bool pressed)
        : Event(Type::KEYBOARD), key_code_(key_code), pressed_(pressed) {}

    KeyCode getKeyCode() const { return key_code_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_code_;
    bool pressed_;
};

}  // namespace engine
