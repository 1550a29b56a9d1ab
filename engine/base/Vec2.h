/*
 * Float pair arithmetic, passed and returned by value, with exact and tolerant comparison and a
 * few shared constants. The header is self-contained, so it can be included anywhere without a
 * source file.
 */
#pragma once
// A 2-D point or vector in points; y grows upwards.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_value, float y_value) : x(x_value), y(y_value) {}

    Vec2 operator+(const Vec2 &other) const { return Vec2(x + other.x, y + other.y); }
    Vec2 operator-(const Vec2 &other) const { return Vec2(x - other.x, y - other.y); }
    Vec2 operator-() const { return Vec2(-x, -y); }
    Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2 &operator+=(const Vec2 &other) { x += other.x; y += other.y; return *this; }
    Vec2 &operator-=(const Vec2 &other) { x -= other.x; y -= other.y; return *this; }
    Vec2 &operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact float comparison: results of arithmetic that differ by rounding are unequal;
    // fuzzyEquals takes a tolerance.
    bool operator==(const Vec2 &other) const { return x == other.x && y == other.y; }
    bool operator!=(const Vec2 &other) const { return !(*this == other); }

    float length() const { return std::sqrt(x * x + y * y); }
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2 &other) const { return (*this - other).length(); }
    float dot(const Vec2 &other) const { return x * other.x + y * other.y; }
    // Positive when other lies counter-clockwise of this vector: (1, 0) cross (0, 1) is 1, and
    // swapping the two gives -1.
    float cross(const Vec2 &other) const { return x * other.y - y * other.x; }
    Vec2 getNormalized() const {
        float len = length();
        // A zero vector stays zero instead of dividing by zero.
        return len > 0.0f ? Vec2(x / len, y / len) : Vec2();
    }
    // Angle in radians from the x axis, counter-clockwise.
    float getAngle() const { return std::atan2(y, x); }
    bool isZero() const { return x == 0.0f && y == 0.0f; }
    bool fuzzyEquals(const Vec2 &other, float variance) const {
        // Each axis is tested alone and the bound is included: with variance 1, (0, 0) matches (1,
        // 1) though they are 1.41 apart.
        return std::fabs(x - other.x) <= variance && std::fabs(y - other.y) <= variance;
    }

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};

inline Vec2 operator*(float s, const Vec2 &v) { return v * s; }

// Defined out here because Vec2 is incomplete inside its own body; inline lets many sources
// include it.
inline constexpr Vec2 Vec2::ZERO{0.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};

using Point = Vec2;

}  // namespace engine
