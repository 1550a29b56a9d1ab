#pragma once
// One finger: its id and where it is, was last and started, all in world space.
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {

class Touch : public Ref {
public:
    Touch() = default;

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_location_; }
    Vec2 getStartLocation() const { return start_location_; }
    // Movement since the previous location.
    Vec2 getDelta() const { return location_ - previous_location_; }

    // A finger going down: start, previous and current location are the same point.
    void setTouchInfo(int id, const Vec2 &location);
    // The same finger moving: the current location becomes the previous one.
    void moveTo(const Vec2 &location);

private:
    int id_ = 0;
    Vec2 location_;
    Vec2 previous_location_;
    Vec2 start_location_;
};

}  // namespace engine
