#include "RasterFixture.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "support/AllocationCounter.h"

using engine::AffineTransform;
using engine::Color4F;
using engine::DrawNode;
using engine::Rasterizer;
using engine::Rect;
using engine::RenderTexture;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
using engine::ui::Layout;
using engine::ui::ScrollView;

namespace raster_test {
namespace {

const Color4B kBlue(0, 0, 255, 255);

class LayoutClippingTest : public RasterFixture {
protected:
    // A panel at `origin` of `size`, its clipping as asked.
    static Layout *panel(const Vec2 &origin, const Size &size, bool clipping) {
        Layout *layout = Layout::create();
        layout->setPosition(origin);
        layout->setContentSize(size);
        layout->setClippingEnabled(clipping);
        return layout;
    }
    // A blue sprite covering the whole canvas from `parent`'s point of view, placed at its (0, 0).
    static Sprite *fillFrom(engine::Node *parent, const Vec2 &parent_origin, int canvas) {
        Sprite *fill = Sprite::createWithTexture(solidTexture(canvas, canvas, kBlue));
        fill->setAnchorPoint(Vec2(0, 0));
        fill->setPosition(-parent_origin);
        parent->addChild(fill);
        return fill;
    }
    // Every pixel is blue inside [x0, x1) x [y0, y1) and untouched elsewhere.
    static void expectOnly(RenderTexture *canvas, int x0, int y0, int x1, int y1) {
        for (int y = 0; y < canvas->getPixelsHigh(); ++y)
            for (int x = 0; x < canvas->getPixelsWide(); ++x) {
                const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
                EXPECT_EQ(canvas->getPixel(x, y), inside ? kBlue : Color4B(0, 0, 0, 0)) << x << ", " << y;
            }
    }
};

TEST_F(LayoutClippingTest, AClippingPanelDrawsItsChildOnlyInsideItsContentAndAPlainOneDrawsAllOfIt) {
    for (bool clipping : {true, false}) {
        SCOPED_TRACE(clipping ? "clipping" : "plain");
        Layout *layout = panel(Vec2(2, 3), Size(4, 3), clipping);
        fillFrom(layout, Vec2(2, 3), 10);
        RenderTexture *canvas = makeCanvas(10, 10);
        render(canvas, layout);
        if (clipping) {
            expectOnly(canvas, 2, 3, 6, 6);
        } else {
            expectOnly(canvas, 0, 0, 10, 10);
        }
        // Drawing after the panel is clipped no more.
        EXPECT_EQ(Rasterizer::current(), nullptr);
        render(canvas, fillFrom(engine::Node::create(), Vec2(), 10));
        EXPECT_EQ(countCovered(canvas), 100);
    }
}

TEST_F(LayoutClippingTest, NestedClipsShowOnlyWhereEveryClippingAncestorDoes) {
    // Outer columns 1..6 rows 1..5; a plain panel in between does not widen it; the scroll view inside
    // (clipping as it is made) covers columns 4..8, rows 3..8, so only columns 4..6, rows 3..5 show.
    Layout *outer = panel(Vec2(1, 1), Size(6, 5), true);
    Layout *plain = panel(Vec2(1, 0), Size(1, 1), false);
    outer->addChild(plain);
    ScrollView *view = ScrollView::create();
    ASSERT_TRUE(view->isClippingEnabled());
    view->setContentSize(Size(5, 6));
    view->setPosition(Vec2(2, 2));  // (4, 3) on the canvas
    plain->addChild(view);
    fillFrom(view->getInnerContainer(), Vec2(4, 3) + view->getInnerContainerPosition(), 10);
    RenderTexture *canvas = makeCanvas(10, 10);
    render(canvas, outer);
    expectOnly(canvas, 4, 3, 7, 6);

    // The scroll view's children and a sibling drawn after it are clipped by the outer panel alone.
    fillFrom(plain, Vec2(2, 1), 10);
    render(canvas, outer);
    expectOnly(canvas, 1, 1, 7, 6);
}

TEST_F(LayoutClippingTest, ATurnedClippingPanelClipsToItsTurnedRectangleInsideTheOuterOne) {
    // The oracle: the same rectangle filled under the same transform, then cut by the outer panel.
    auto turned = [](engine::Node *node) {
        node->setPosition(Vec2(8, 8));
        node->setRotation(30.0f);
    };
    DrawNode *shape = DrawNode::create();
    shape->drawSolidRect(Vec2(0, 0), Vec2(8, 6), Color4F(0, 0, 1, 1));
    turned(shape);
    Layout *expected_outer = panel(Vec2(0, 0), Size(14, 20), true);
    expected_outer->addChild(shape);
    RenderTexture *expected = makeCanvas(20, 20);
    render(expected, expected_outer);

    Layout *outer = panel(Vec2(0, 0), Size(14, 20), true);
    Layout *layout = panel(Vec2(), Size(8, 6), true);
    turned(layout);
    layout->setAnchorPoint(Vec2(0, 0));
    outer->addChild(layout);
    Sprite *fill = Sprite::createWithTexture(solidTexture(40, 40, kBlue));
    fill->setPosition(Vec2(4, 3));  // centred on the panel, far past its corners
    layout->addChild(fill);
    RenderTexture *canvas = makeCanvas(20, 20);
    render(canvas, outer);

    int covered = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool in = expected->getPixel(x, y).a != 0;
            covered += in ? 1 : 0;
            EXPECT_EQ(canvas->getPixel(x, y), in ? kBlue : Color4B(0, 0, 0, 0)) << x << ", " << y;
        }
    EXPECT_GT(covered, 30);
    int at_outer_edge = 0;  // the turned panel reaches past the outer one, which cuts it
    for (int y = 0; y < 20; ++y) at_outer_edge += expected->getPixel(13, y).a != 0 ? 1 : 0;
    EXPECT_GT(at_outer_edge, 0);
}

TEST_F(LayoutClippingTest, ClipsPushedEveryFrameReuseTheirStorage) {
    std::vector<unsigned char> pixels(16 * 16 * 4, 0);
    Rasterizer canvas(pixels.data(), 16, 16);
    AffineTransform turned = AffineTransform::IDENTITY;
    turned.b = 0.5f;
    turned.c = -0.5f;
    auto frame = [&] {
        canvas.pushClipRect(AffineTransform::IDENTITY, Rect(1, 1, 12, 12));
        canvas.pushClipRect(turned, Rect(2, 2, 6, 6));
        canvas.pushClipRect(AffineTransform::IDENTITY, Rect(3, 3, 4, 4));
        EXPECT_EQ(canvas.getMaskDepth(), 3u);
        canvas.popMask();
        canvas.popMask();
        canvas.popMask();
    };
    frame();
    const unsigned long long before = allocation_counter::Count();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(allocation_counter::Count() - before, 0u);
    EXPECT_EQ(canvas.getMaskDepth(), 0u);
}

}  // namespace
}  // namespace raster_test
