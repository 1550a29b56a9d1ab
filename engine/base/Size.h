/*
 * Holds a width and height, with arithmetic that works on each separately and returns a new value.
 */
#pragma once
// A width and height in points.

namespace engine {

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator*(float s) const { return Size(width * s, height * s); }
    Size operator/(float s) const { return Size(width / s, height / s); }
    Size operator+(const Size &o) const { return Size(width + o.width, height + o.height); }
    // Not clamped at zero: (1, 1) minus (2, 3) gives (-1, -2).
    Size operator-(const Size &o) const { return Size(width - o.width, height - o.height); }
    // An exact float comparison with no tolerance, so results of different arithmetic may compare
    // unequal.
    bool operator==(const Size &o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size &o) const { return !(*this == o); }
    bool equals(const Size &o) const { return *this == o; }

    static const Size ZERO;
};

inline constexpr Size Size::ZERO{0.0f, 0.0f};

}  // namespace engine
