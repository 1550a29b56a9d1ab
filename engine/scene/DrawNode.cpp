/*
 * Records shapes as they are asked for and replays them in that order on the current rasterizer
 * each time the node draws. Outlines, dots and lines all become segments with a radius, so a
 * stored shape is either a polygon or a segment. Shapes pile up until clear, so a caller that
 * changes its picture has to clear first.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Rasterizer.h"

namespace engine {

DrawNode *DrawNode::create() {
    DrawNode *node = new DrawNode();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

void DrawNode::drawPolygon(const Vec2 *points, int count, const Color4F &fill, float border_width,
                           const Color4F &border_color) {
    if (!points || count <= 0) return;
    // Fewer than three points enclose no area, so only the border is left: one point gives a dot,
    // two give the same segment there and back.
    if (count >= 3) {
        Shape shape;
        shape.points.assign(points, points + count);
        shape.color = fill;
        shapes_.push_back(shape);
    }
    if (border_width > 0.0f) {
        for (int i = 0; i < count; ++i)
            addSegment(points[i], points[(i + 1) % count], border_width, border_color);
    }
}

void DrawNode::drawSolidPoly(const Vec2 *points, int count, const Color4F &color) {
    drawPolygon(points, count, color, 0.0f, Color4F(0, 0, 0, 0));
}

void DrawNode::drawSolidRect(const Vec2 &origin, const Vec2 &destination, const Color4F &color) {
    const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination,
                             Vec2(origin.x, destination.y)};
    drawSolidPoly(corners, 4, color);
}

void DrawNode::drawRect(const Vec2 &origin, const Vec2 &destination, const Color4F &color) {
    const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination,
                             Vec2(origin.x, destination.y)};
    for (int i = 0; i < 4; ++i) drawLine(corners[i], corners[(i + 1) % 4], color);
}

void DrawNode::drawDot(const Vec2 &position, float radius, const Color4F &color) {
    // A segment whose ends coincide covers the disc around that point.
    addSegment(position, position, radius, color);
}

void DrawNode::drawSegment(const Vec2 &from, const Vec2 &to, float radius, const Color4F &color) {
    addSegment(from, to, radius, color);
}

void DrawNode::drawLine(const Vec2 &from, const Vec2 &to, const Color4F &color) {
    addSegment(from, to, 0.5f, color);
}

void DrawNode::clear() {
    shapes_.clear();
}

void DrawNode::addSegment(const Vec2 &from, const Vec2 &to, float radius, const Color4F &color) {
    // A radius of zero is still stored; only a negative one is dropped.
    if (radius < 0.0f) return;
    Shape shape;
    shape.kind = Shape::Kind::Segment;
    shape.points = {from, to};
    shape.radius = radius;
    shape.color = color;
    shapes_.push_back(shape);
}

void DrawNode::draw(Renderer * /*renderer*/, const AffineTransform &transform, uint8_t opacity) {
    Rasterizer *target = Rasterizer::current();
    if (!target) return;
    const float fade = opacity / 255.0f;
    for (const Shape &shape : shapes_) {
        // Faded on a copy, so the fade does not build up from frame to frame: a stored alpha of
        // 0.8 at opacity 127 draws at about 0.4 each time.
        Color4F color = shape.color;
        color.a *= fade;
        if (shape.kind == Shape::Kind::Polygon) {
            target->fillPolygon(transform, shape.points.data(), shape.points.size(), color, blend_);
        } else {
            target->fillSegment(transform, shape.points[0], shape.points[1], shape.radius, color, blend_);
        }
    }
}

}  // namespace engine
