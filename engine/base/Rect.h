/*
 * Describes a rectangle by origin and size, and derives its edges, centre, overlap and union from
 * them. The tests and the union work through the edge getters, so they share one assumption: width
 * and height are not negative.
 */
#pragma once
// An axis-aligned rectangle: origin at its lower-left corner.
#include <algorithm>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2 &o, const Size &s) : origin(o), size(s) {}

    // The minimum is simply the origin and the maximum adds the size; a negative width would put
    // the maximum left of the minimum.
    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges included, as hit tests expect.
    bool containsPoint(const Vec2 &p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect &r) const {
        // Two rectangles are apart only when one ends before the other begins on some axis.
        // Touching counts as meeting: (0, 0, 1, 1) and (1, 0, 1, 1) intersect.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // The smallest rectangle that covers both, any gap included. An empty one still counts by its
    // origin: ZERO with (5, 5, 1, 1) gives (0, 0, 6, 6).
    Rect unionWithRect(const Rect &r) const {
        float x0 = std::min(getMinX(), r.getMinX());
        float y0 = std::min(getMinY(), r.getMinY());
        float x1 = std::max(getMaxX(), r.getMaxX());
        float y1 = std::max(getMaxY(), r.getMaxY());
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    bool equals(const Rect &r) const { return origin == r.origin && size == r.size; }
    bool operator==(const Rect &r) const { return equals(r); }
    bool operator!=(const Rect &r) const { return !equals(r); }

    static const Rect ZERO;
};

inline constexpr Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
