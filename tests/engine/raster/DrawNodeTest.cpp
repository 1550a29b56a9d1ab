#include "RasterFixture.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"

using engine::BlendFactor;
using engine::BlendFunc;
using engine::Color4F;
using engine::DrawNode;
using engine::RenderTexture;
using engine::Sprite;
using engine::Vec2;

namespace raster_test {
namespace {

class DrawNodeTest : public RasterFixture {};

TEST_F(DrawNodeTest, BlendPairsCombineSourceAndDestination) {
    // Over (100, 150, 200, 160), a rectangle of (255, 153, 51) at alpha 0.4.
    const Color4B destination(100, 150, 200, 160);
    const Color4F source(1.0f, 0.6f, 0.2f, 0.4f);
    struct Case {
        const char *name;
        BlendFunc blend;
        Color4B expected;
    } cases[] = {
        {"premultiplied over",
         {BlendFactor::ONE, BlendFactor::ONE_MINUS_SRC_ALPHA},
         Color4B(255, 243, 171, 198)},
        {"straight over",
         {BlendFactor::SRC_ALPHA, BlendFactor::ONE_MINUS_SRC_ALPHA},
         Color4B(162, 151, 140, 198)},
        {"eraser", {BlendFactor::ZERO, BlendFactor::ONE_MINUS_SRC_ALPHA}, Color4B(60, 90, 120, 96)},
        {"slow clear", {BlendFactor::ZERO, BlendFactor::SRC_ALPHA}, Color4B(40, 60, 80, 64)},
        // Paints only where there is already something, keeping the alpha there.
        {"inside what is there",
         {BlendFactor::DST_ALPHA, BlendFactor::ONE_MINUS_SRC_ALPHA},
         Color4B(220, 186, 152, 160)},
        {"adding up", {BlendFactor::ONE, BlendFactor::ONE}, Color4B(255, 255, 251, 255)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DrawNode *rect = DrawNode::create();
        rect->drawSolidRect(Vec2(0, 0), Vec2(2, 2), source);
        rect->setBlendFunc(c.blend);
        RenderTexture *canvas = makeCanvas(3, 2);
        render(canvas, rect, destination);
        EXPECT_EQ(canvas->getPixel(0, 0), c.expected);
        EXPECT_EQ(canvas->getPixel(1, 1), c.expected);
        EXPECT_EQ(canvas->getPixel(2, 0), destination);  // outside the rectangle
    }
}

TEST_F(DrawNodeTest, ErasingRectanglesCutTheFoamThroughTwoRenderTextures) {
    // The foam sprite with an erasing rectangle as its child, drawn into a first texture; a plain
    // sprite of that texture drawn into a second one comes out upside down, as render textures do.
    Sprite *foam = Sprite::createWithTexture(solidTexture(10, 8, Color4B(250, 250, 240, 255)));
    foam->setAnchorPoint(Vec2(0, 0));
    DrawNode *eraser = DrawNode::create();
    eraser->drawSolidRect(Vec2(2, 1), Vec2(6, 3), Color4F(1, 1, 1, 1));
    eraser->setBlendFunc({BlendFactor::ZERO, BlendFactor::ONE_MINUS_SRC_ALPHA});
    foam->addChild(eraser);

    RenderTexture *first = makeCanvas(10, 8);
    render(first, foam);
    Sprite *copy = Sprite::createWithTexture(first->getTexture());
    copy->setAnchorPoint(Vec2(0, 0));
    RenderTexture *second = makeCanvas(10, 8);
    render(second, copy);

    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            bool erased = x >= 2 && x < 6 && y >= 1 && y < 3;
            EXPECT_EQ(first->getPixel(x, y).a, erased ? 0 : 255) << x << ", " << y;
            EXPECT_EQ(second->getPixel(x, 7 - y), first->getPixel(x, y)) << x << ", " << y;
        }
    // Dropping the eraser lets the foam show there again.
    eraser->removeFromParent();
    render(first, foam);
    EXPECT_EQ(countCovered(first), 80);
}

TEST_F(DrawNodeTest, ShapesCoverThePixelsWhoseCentresTheyHold) {
    struct Case {
        const char *name;
        std::function<void(DrawNode *)> draw;
        int expected;
    } cases[] = {
        // Centres within 2 of (5, 5): the 4 nearest and 8 more.
        {"dot", [](DrawNode *n) { n->drawDot(Vec2(5, 5), 2, Color4F::WHITE); }, 12},
        // Two rows of centres, from x 1.5 to 8.5 thanks to the round ends.
        {"segment", [](DrawNode *n) { n->drawSegment(Vec2(2, 5), Vec2(8, 5), 1, Color4F::WHITE); }, 16},
        // Rows of 7, 6, ... 1: the long edge's own pixels are outside.
        {"triangle",
         [](DrawNode *n) {
             const Vec2 points[] = {Vec2(0, 0), Vec2(8, 0), Vec2(0, 8)};
             n->drawPolygon(points, 3, Color4F::WHITE, 0, Color4F::WHITE);
         },
         28},
        // A 4 x 4 square and a border band of 1 around its outline: 6 x 6.
        {"bordered square",
         [](DrawNode *n) {
             const Vec2 points[] = {Vec2(3, 3), Vec2(7, 3), Vec2(7, 7), Vec2(3, 7)};
             n->drawPolygon(points, 4, Color4F(0, 0, 1, 1), 1, Color4F(1, 0, 0, 1));
         },
         36},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DrawNode *node = DrawNode::create();
        c.draw(node);
        RenderTexture *canvas = makeCanvas(12, 12);
        render(canvas, node);
        EXPECT_EQ(countCovered(canvas), c.expected);
    }
}

TEST_F(DrawNodeTest, SlowClearDotsMultiplyTheLayerAndOpacityFadesShapes) {
    RenderTexture *canvas = makeCanvas(4, 4);
    DrawNode *dot = DrawNode::create();
    dot->drawDot(Vec2(2, 2), 10, Color4F(1, 1, 1, 0.5f));
    dot->setBlendFunc({BlendFactor::ZERO, BlendFactor::SRC_ALPHA});
    render(canvas, dot, Color4B(200, 100, 40, 255));
    EXPECT_EQ(canvas->getPixel(3, 3), Color4B(100, 50, 20, 128));

    DrawNode *panel = DrawNode::create();
    panel->drawSolidRect(Vec2(0, 0), Vec2(4, 4), Color4F(1, 0, 0, 1));
    panel->setOpacity(51);  // 0.2
    render(canvas, panel, Color4B(0, 0, 0, 255));
    EXPECT_EQ(canvas->getPixel(0, 0), Color4B(51, 0, 0, 255));
}

}  // namespace
}  // namespace raster_test
