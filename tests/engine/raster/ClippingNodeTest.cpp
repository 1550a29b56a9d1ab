/*
 * Draws clips into small render textures and checks which pixels their blue fill reaches. Most
 * tests take a stencil, hand it to clipWith for a node with a canvas-filling child, and compare
 * single pixels or a count of covered ones. Stencil edges lie on whole pixels, so the expected
 * counts are exact. Since render clears the canvas first, a test can change the clip and draw into
 * the same canvas again.
 */
#include "RasterFixture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"

using engine::ClippingNode;
using engine::Color4F;
using engine::DrawNode;
using engine::RenderTexture;
using engine::Sprite;
using engine::Vec2;

namespace raster_test {
namespace {

class ClippingNodeTest : public RasterFixture {
protected:
    // A clipping node at the origin whose child paints the whole 10 x 10 canvas.
    ClippingNode *clipWith(engine::Node *stencil) {
        ClippingNode *clip = ClippingNode::create(stencil);
        Sprite *fill = Sprite::createWithTexture(solidTexture(10, 10, Color4B(0, 0, 255, 255)));
        // With a centred anchor the fill would reach only from -5 to 5 and leave most of the
        // canvas bare.
        fill->setAnchorPoint(Vec2(0, 0));
        clip->addChild(fill);
        return clip;
    }
    // The rectangle stencil the game builds: a square of side 4 about its centre, placed at (3, 5).
    static DrawNode *squareStencil() {
        DrawNode *stencil = DrawNode::create();
        const Vec2 points[] = {Vec2(-2, -2), Vec2(2, -2), Vec2(2, 2), Vec2(-2, 2)};
        // The border is 0 so that the square keeps its side of 4. The yellow must never show up,
        // as a stencil marks pixels without painting them.
        stencil->drawPolygon(points, 4, Color4F(1, 1, 0, 1), 0, Color4F(1, 1, 0, 1));
        stencil->setPosition(3, 5);
        return stencil;
    }
};

TEST_F(ClippingNodeTest, ChildrenShowInsideTheStencilOrOutsideItWhenInverted) {
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "plain");
        ClippingNode *clip = clipWith(squareStencil());
        clip->setInverted(inverted);
        RenderTexture *canvas = makeCanvas(10, 10);
        render(canvas, clip);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                // The square spans 3 - 2 to 3 + 2 across and 5 - 2 to 5 + 2 up: columns 1..4, rows
                // 3..6. Inverting swaps these 16 pixels for the other 84.
                bool inside = x >= 1 && x < 5 && y >= 3 && y < 7;
                Color4B expected = inside != inverted ? Color4B(0, 0, 255, 255) : Color4B(0, 0, 0, 0);
                EXPECT_EQ(canvas->getPixel(x, y), expected) << x << ", " << y;
            }
    }
}

TEST_F(ClippingNodeTest, AlphaThresholdDecidesWhichStencilPixelsCount) {
    // A stencil sprite of four columns with alpha 0, 64, 128 and 255.
    const uint8_t alphas[] = {0, 64, 128, 255};
    struct Case {
        float threshold;
        bool inverted;
        int columns_shown;
    } cases[] = {
        {1.0f, false, 4},  // the default: every fragment of the stencil counts
        {0.0f, false, 3},  {0.15f, false, 3}, {0.5f, false, 2},
        {0.85f, false, 1}, {0.15f, true, 1},  {0.85f, true, 3},
    };
    // A column counts when its alpha lies above the threshold: 128 / 255 is about 0.502 and just
    // passes 0.5, while alpha 0 fails even at 0.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << (c.inverted ? " inverted" : ""));
        Sprite *stencil = Sprite::createWithTexture(
            makeTexture(4, 1, [&](int x, int) { return Color4B(9, 9, 9, alphas[x]); }));
        stencil->setAnchorPoint(Vec2(0, 0));
        stencil->setScaleY(10);
        ClippingNode *clip = clipWith(stencil);
        clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        // As wide as the stencil, so an inverted clip has no room to show the fill beside it.
        RenderTexture *canvas = makeCanvas(4, 10);
        render(canvas, clip);
        EXPECT_EQ(countCovered(canvas), c.columns_shown * 10);
    }
}

TEST_F(ClippingNodeTest, HiddenStencilShowsNothingUnlessInvertedAndNoStencilClipsNothing) {
    DrawNode *stencil = squareStencil();
    stencil->setVisible(false);
    ClippingNode *clip = clipWith(stencil);
    RenderTexture *canvas = makeCanvas(10, 10);
    render(canvas, clip);
    EXPECT_EQ(countCovered(canvas), 0);
    clip->setInverted(true);
    render(canvas, clip);
    EXPECT_EQ(countCovered(canvas), 100);

    // With the hidden stencil a plain clip showed nothing, so a full canvas now can only come from
    // having no stencil.
    clip->setInverted(false);
    clip->setStencil(nullptr);
    EXPECT_EQ(stencil->getParent(), nullptr);
    render(canvas, clip);
    EXPECT_EQ(countCovered(canvas), 100);
}

TEST_F(ClippingNodeTest, NestedClipsShowOnlyWhereBothStencilsDo) {
    ClippingNode *outer = clipWith(squareStencil());  // columns 1..4, rows 3..6
    DrawNode *band = DrawNode::create();
    band->drawSolidRect(Vec2(3, 0), Vec2(10, 10), Color4F::WHITE);  // columns 3..9
    ClippingNode *inner = clipWith(band);
    outer->addChild(inner);
    // clipWith added the outer fill first, hence index 0. Left visible, it would paint all 16
    // pixels of the square.
    outer->getChildren()[0]->setVisible(false);  // only the inner fill paints
    RenderTexture *canvas = makeCanvas(10, 10);
    render(canvas, outer);
    EXPECT_EQ(countCovered(canvas), 2 * 4);
    EXPECT_EQ(canvas->getPixel(3, 3).a, 255);
    EXPECT_EQ(canvas->getPixel(2, 3).a, 0);
}

}  // namespace
}  // namespace raster_test
