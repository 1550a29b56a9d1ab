#pragma once
// 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include "engine/base/Rect.h"

namespace engine {

struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float a_, float b_, float c_, float d_, float tx_, float ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

    Vec2 apply(const Vec2 &p) const { return Vec2(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
    // Bounding box of the transformed rectangle.
    Rect apply(const Rect &r) const;
    // this applied after other: result(p) = this(other(p)).
    AffineTransform concat(const AffineTransform &other) const;
    AffineTransform invert() const;
    bool operator==(const AffineTransform &o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }

    static AffineTransform translation(float x, float y) { return AffineTransform(1, 0, 0, 1, x, y); }
    static AffineTransform scale(float sx, float sy) { return AffineTransform(sx, 0, 0, sy, 0, 0); }
    // Counter-clockwise by the angle in radians.
    static AffineTransform rotation(float radians);

    static const AffineTransform IDENTITY;
};

inline constexpr AffineTransform AffineTransform::IDENTITY{};

}  // namespace engine
