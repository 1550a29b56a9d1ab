/*
 * Draws scenes and nodes a few pixels wide and compares the result, pixel by pixel, with values
 * worked out by hand. The first test goes through the director: it is given a scene and a
 * renderer, and a harness step produces the frame that getPixel then reads. The other tests leave
 * the director out, render one node onto a canvas of chosen size and read it back through
 * newImage, whose result the caller has to release.
 */
#include "RasterFixture.h"
#include "engine/core/Director.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

using engine::Director;
using engine::Image;
using engine::RenderTexture;
using engine::Scale9Sprite;
using engine::Size;
using engine::SoftwareRenderer;
using engine::Sprite;
using engine::SpriteFrame;
using engine::Vec2;

namespace raster_test {
namespace {

class SoftwareRendererTest : public RasterFixture {};

TEST_F(SoftwareRendererTest, EachFrameDrawsTheRunningSceneAndSavesIt) {
    SoftwareRenderer renderer(20, 10);
    engine::Scene *scene = engine::Scene::create();
    engine::LayerColor *backdrop = engine::LayerColor::create(Color4B(0, 0, 255, 255), 20, 10);
    backdrop->setOpacity(51);  // 0.2 over the black the frame starts from
    scene->addChild(backdrop);
    Sprite *sprite = Sprite::createWithTexture(solidTexture(2, 2, Color4B(255, 0, 0, 255)));
    // Placed by its centre, the 2 x 2 sprite covers x 14 to 15 and y 4 to 5, so (16, 5) is the
    // first backdrop pixel to its right.
    sprite->setPosition(15, 5);
    scene->addChild(sprite);
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->setRenderer(&renderer);
    harness_.step();

    EXPECT_EQ(renderer.getPixel(0, 0), Color4B(0, 0, 51, 255));
    EXPECT_EQ(renderer.getPixel(14, 4), Color4B(255, 0, 0, 255));
    EXPECT_EQ(renderer.getPixel(15, 5), Color4B(255, 0, 0, 255));
    EXPECT_EQ(renderer.getPixel(16, 5), Color4B(0, 0, 51, 255));

    // The next frame shows what changed.
    sprite->setVisible(false);
    harness_.step();
    EXPECT_EQ(renderer.getPixel(14, 4), Color4B(0, 0, 51, 255));

    // A bare name is saved in the writable folder. writableDir() already ends in a slash, while
    // resourceDir() in the last test does not.
    ASSERT_TRUE(renderer.saveToFile("frame.png"));
    Image saved;
    ASSERT_TRUE(saved.initWithImageFile(harness_.writableDir() + "frame.png"));
    EXPECT_EQ(saved.getWidth(), 20);
    EXPECT_EQ(saved.getHeight(), 10);
    EXPECT_EQ(saved.getPixel(3, 3), Color4B(0, 0, 51, 255));
    // The renderer is a local, so the director has to drop its address before the test returns.
    Director::getInstance()->setRenderer(nullptr);
}

TEST_F(SoftwareRendererTest, NineSliceKeepsItsCornersAndStretchesTheRest) {
    Scale9Sprite *panel = Scale9Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(makeTexture(3, 3, patterned), engine::Rect(0, 0, 3, 3)));
    ASSERT_NE(panel, nullptr);
    // The insets leave one-texel borders round a one-texel centre. At 5 x 4 the columns become 1,
    // 3 and 1 pixels wide and the rows 1, 2 and 1 high, as column_of and row_of spell out.
    panel->setCapInsets(engine::Rect(1, 1, 1, 1));
    panel->setPreferredSize(Size(5, 4));
    panel->setAnchorPoint(Vec2(0, 0));
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "plain");
        panel->setFlippedX(flipped);
        RenderTexture *canvas = makeCanvas(5, 4);
        render(canvas, panel);
        Image *image = canvas->newImage();
        const int column_of[5] = {0, 1, 1, 1, 2}, row_of[4] = {0, 1, 1, 2};
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) {
                // Flipping mirrors the columns alone: at x = 0 the flipped panel shows
                // column_of[4], which is texel column 2.
                Color4B expected = patterned(column_of[flipped ? 4 - x : x], row_of[y]);
                if (expected.a == 128) expected = Color4B(100, 50, 25, 128);
                EXPECT_EQ(image->getPixel(x, y), expected) << x << ", " << y;
            }
        image->release();
    }
}

TEST_F(SoftwareRendererTest, UnslicedFrameStretchesWholeAndAliasedTexturesKeepHardTexels) {
    engine::Texture2D *texture = makeTexture(3, 3, patterned);
    // Exact comparison needs hard texels: smooth filtering of a picture drawn at twice its size
    // would mix neighbours along their borders.
    texture->setAliasTexParameters();
    Scale9Sprite *image = Scale9Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 3, 3)));
    image->setScale9Enabled(false);
    image->setPreferredSize(Size(6, 6));
    image->setAnchorPoint(Vec2(0, 0));
    RenderTexture *canvas = makeCanvas(6, 6);
    render(canvas, image);
    Image *read = canvas->newImage();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // With slicing off, a texel fills a 2 x 2 block, so x 4 and 5 both read column 2.
            Color4B expected = patterned(x / 2, y / 2);
            if (expected.a == 128) expected = Color4B(100, 50, 25, 128);
            EXPECT_EQ(read->getPixel(x, y), expected) << x << ", " << y;
        }
    read->release();
}

TEST_F(SoftwareRendererTest, ImageWidgetDrawsItsPictureThroughItsRenderer) {
    Image picture;
    std::vector<unsigned char> pixels(4 * 2 * 4, 0);
    ASSERT_TRUE(picture.initWithRawData(pixels.data(), 4, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) picture.setPixel(x, y, patterned(x, y));
    // Saved in the resource folder because the widget is created from the bare name.
    ASSERT_TRUE(picture.saveToFile(harness_.resourceDir() + "/picture.png"));

    engine::ui::ImageView *view = engine::ui::ImageView::create("picture.png");
    ASSERT_EQ(view->getTextureSize(), Size(4, 2));
    view->setPosition(Vec2(3, 2));  // its centre
    RenderTexture *canvas = makeCanvas(6, 4);
    render(canvas, view);
    Image *read = canvas->newImage();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            Color4B expected = patterned(x, y);
            if (expected.a == 128) expected = Color4B(100, 50, 25, 128);
            // Centred on (3, 2), the 4 x 2 picture starts at (1, 1), hence the offset of one both
            // ways.
            EXPECT_EQ(read->getPixel(1 + x, 1 + y), expected) << x << ", " << y;
        }
    // The loop checks only inside the picture; the count of 4 * 2 pixels shows that nothing was
    // drawn around it.
    EXPECT_EQ(countCovered(canvas), 8);
    read->release();
}

}  // namespace
}  // namespace raster_test
