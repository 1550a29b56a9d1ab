/*
 * Maps rectangles through 2-D affine transforms, and composes, inverts and builds such transforms,
 * leaving the operands unchanged.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect AffineTransform::apply(const Rect &r) const {
    // Each corner is mapped because a rotation can make any of them the extreme: a quarter turn
    // takes (0, 0, 2, 1) to about x -1 to 0 and y 0 to 2.
    Vec2 p0 = apply(Vec2(r.getMinX(), r.getMinY()));
    Vec2 p1 = apply(Vec2(r.getMaxX(), r.getMinY()));
    Vec2 p2 = apply(Vec2(r.getMinX(), r.getMaxY()));
    Vec2 p3 = apply(Vec2(r.getMaxX(), r.getMaxY()));
    float min_x = std::min({p0.x, p1.x, p2.x, p3.x});
    float max_x = std::max({p0.x, p1.x, p2.x, p3.x});
    float min_y = std::min({p0.y, p1.y, p2.y, p3.y});
    float max_y = std::max({p0.y, p1.y, p2.y, p3.y});
    return Rect(min_x, min_y, max_x - min_x, max_y - min_y);
}

AffineTransform AffineTransform::concat(const AffineTransform &o) const {
    // The other's offset passes through this linear part before tx is added: scale 2 concat
    // translation (3, 0) gives tx 6, the reverse order gives 3.
    return AffineTransform(a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                           a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty);
}

AffineTransform AffineTransform::invert() const {
    float det = a * d - b * c;
    // With a zero determinant there is no inverse; the all-zero result sends every point to the
    // origin.
    if (det == 0.0f) return AffineTransform(0, 0, 0, 0, 0, 0);
    float inv = 1.0f / det;
    return AffineTransform(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv);
}

AffineTransform AffineTransform::rotation(float radians) {
    float cs = std::cos(radians);
    float sn = std::sin(radians);
    return AffineTransform(cs, sn, -sn, cs, 0, 0);
}

}  // namespace engine
