/*
 * A press puts all three points together; later moves leave the start alone, so it still marks the
 * press.
 */
#include "engine/input/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, const Vec2 &location) {
    id_ = id;
    location_ = location;
    previous_location_ = location;
    start_location_ = location;
}

void Touch::moveTo(const Vec2 &location) {
    previous_location_ = location_;
    location_ = location;
}

}  // namespace engine
