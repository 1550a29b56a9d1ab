#pragma once
// A node that draws the shapes it is given, in its own space: filled polygons with an optional
// border, rectangles, dots and segments, all with one blend function. Used for masks (as a clipping
// node's stencil), plain panels, and erasers that cut alpha out of what is under them. Its colours
// are straight (not multiplied by alpha); the node's displayed opacity multiplies their alpha.
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    // Autoreleased.
    static DrawNode *create();

    // A border of width w is the band within w of the outline; a width of zero draws none. Shapes are
    // kept even when transparent: under some blend functions a transparent shape still clears.
    void drawPolygon(const Vec2 *points, int count, const Color4F &fill, float border_width,
                     const Color4F &border_color);
    void drawSolidPoly(const Vec2 *points, int count, const Color4F &color);
    // The rectangle between two opposite corners.
    void drawSolidRect(const Vec2 &origin, const Vec2 &destination, const Color4F &color);
    // Its outline, one point wide.
    void drawRect(const Vec2 &origin, const Vec2 &destination, const Color4F &color);
    void drawDot(const Vec2 &position, float radius, const Color4F &color);
    // Every point within `radius` of the segment.
    void drawSegment(const Vec2 &from, const Vec2 &to, float radius, const Color4F &color);
    // A segment one point wide.
    void drawLine(const Vec2 &from, const Vec2 &to, const Color4F &color);
    // Forgets every shape.
    void clear();
    size_t getShapeCount() const { return shapes_.size(); }

    // Straight alpha (source alpha, one minus source alpha) until set.
    void setBlendFunc(const BlendFunc &blend) { blend_ = blend; }
    const BlendFunc &getBlendFunc() const { return blend_; }

    void draw(Renderer *renderer, const AffineTransform &transform, uint8_t opacity) override;

protected:
    DrawNode() = default;

    struct Shape {
        enum class Kind { Polygon, Segment };
        Kind kind = Kind::Polygon;
        std::vector<Vec2> points;  // the polygon, or the segment's two ends
        float radius = 0.0f;
        Color4F color;
    };
    void addSegment(const Vec2 &from, const Vec2 &to, float radius, const Color4F &color);

    std::vector<Shape> shapes_;
    BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace engine
