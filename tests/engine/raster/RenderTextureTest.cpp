/*
 * Checks render textures by drawing small sprites into them and reading the pixels back, from the
 * canvas, from an image made of it or from a saved file. The tests cover placement, flips,
 * rotation, tinting, nesting, visibility, saving and creation. Two row orders meet here: getPixel
 * on a canvas counts from the bottom, while images count from the top, so row y of one is row
 * height - 1 - y of the other. Colours in a canvas are already multiplied by their alpha, and the
 * expected values follow from that.
 */
#include <cmath>
#include <string>

#include "RasterFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/scene/Sprite.h"

using engine::Image;
using engine::Node;
using engine::RenderTexture;
using engine::Sprite;
using engine::Vec2;

namespace raster_test {
namespace {

class RenderTextureTest : public RasterFixture {};

TEST_F(RenderTextureTest, SpriteDrawnOneToOneReadsBackExactlyInEveryFlip) {
    struct Case {
        bool flip_x, flip_y;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "flip x " << c.flip_x << " flip y " << c.flip_y);
        RenderTexture *canvas = makeCanvas(8, 6);
        Sprite *sprite = Sprite::createWithTexture(makeTexture(4, 3, patterned));
        sprite->setAnchorPoint(Vec2(0, 0));
        // Leaves one empty row below the sprite and two above, so a canvas read upside down would
        // not match.
        sprite->setPosition(2, 1);
        sprite->setFlippedX(c.flip_x);
        sprite->setFlippedY(c.flip_y);
        render(canvas, sprite);

        Image *image = canvas->newImage();
        ASSERT_EQ(image->getWidth(), 8);
        ASSERT_EQ(image->getHeight(), 6);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 8; ++x) {
                // The image comes out the right way up: texel (tx, ty) lands at (2 + tx, 2 + ty).
                int tx = x - 2, ty = y - 2;
                Color4B expected(0, 0, 0, 0);
                if (tx >= 0 && tx < 4 && ty >= 0 && ty < 3) {
                    // A flip mirrors the texel index within the sprite alone: across 4 columns, tx
                    // 0 reads texel 3, and the sprite stays where it is.
                    expected = patterned(c.flip_x ? 3 - tx : tx, c.flip_y ? 2 - ty : ty);
                    // Over transparent, a half-transparent texel is kept as colour times alpha.
                    if (expected.a == 128) expected = Color4B(100, 50, 25, 128);
                }
                EXPECT_EQ(image->getPixel(x, y), expected) << "at " << x << ", " << y;
                // The canvas itself counts rows from the bottom.
                EXPECT_EQ(canvas->getPixel(x, 5 - y), expected);
            }
        }
        // newImage hands its caller a reference to give back, so the tests release such images by
        // hand.
        image->release();
    }
}

TEST_F(RenderTextureTest, RotatedSheetFrameDrawsAsItsUnrotatedImage) {
    // A 3 x 2 image stored turned 90 degrees clockwise at (1, 1) of a 5 x 5 sheet: shown pixel
    // (sx, sy) sits at sheet column 1 + (1 - sy), row 1 + sx.
    auto shown = [](int sx, int sy) {
        // Each of the six pixels gets its own colour, so a wrong turn or a mirrored frame cannot
        // pass unnoticed.
        return Color4B(static_cast<uint8_t>(40 + sx * 70), static_cast<uint8_t>(30 + sy * 100), 5, 255);
    };
    // The mapping above, solved for the shown pixel: sheet (2, 1) gives sx 0, sy 0, so the image's
    // top left corner is stored at the top right of the turned area.
    engine::Texture2D *sheet = makeTexture(5, 5, [&](int x, int y) {
        int sx = y - 1, sy = 1 - (x - 1);
        if (sx >= 0 && sx < 3 && sy >= 0 && sy < 2) return shown(sx, sy);
        return Color4B(255, 0, 255, 255);  // neighbours that must not bleed in
    });
    // The rectangle gives the size as shown, 3 x 2, though the turned frame takes up 2 columns and
    // 3 rows of the sheet.
    Sprite *sprite = Sprite::createWithTexture(sheet, engine::Rect(1, 1, 3, 2), true);
    ASSERT_EQ(sprite->getContentSize(), engine::Size(3, 2));
    sprite->setAnchorPoint(Vec2(0, 0));
    RenderTexture *canvas = makeCanvas(3, 2);
    render(canvas, sprite);
    Image *image = canvas->newImage();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(image->getPixel(x, y), shown(x, y)) << x << ", " << y;
    image->release();
}

TEST_F(RenderTextureTest, OpacityAndColourMultiplyTheTexels) {
    // Opacity from a cascading parent, colour on the sprite; 102 is 0.4.
    Node *parent = Node::create();
    parent->setOpacity(102);
    Sprite *sprite = Sprite::createWithTexture(solidTexture(2, 2, Color4B(200, 100, 50, 255)));
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setColor(engine::Color3B(255, 128, 0));
    parent->addChild(sprite);
    // render visits the sprite without its parent, so the fade must already have reached it
    // through the displayed opacity.
    ASSERT_EQ(sprite->getDisplayedOpacity(), 102);

    RenderTexture *clear = makeCanvas(2, 2);
    render(clear, sprite);
    // Texel times colour times opacity: 200 x 1 x 0.4 = 80, 100 x 128 / 255 x 0.4 = 20, and blue
    // is multiplied by 0.
    EXPECT_EQ(clear->getPixel(0, 0), Color4B(80, 20, 0, 102));
    RenderTexture *black = makeCanvas(2, 2);
    render(black, sprite, Color4B(0, 0, 0, 255));
    // Black adds nothing to the colours, but its alpha fills up the rest: 102 + 255 x 0.6 = 255.
    EXPECT_EQ(black->getPixel(1, 1), Color4B(80, 20, 0, 255));

    // A render texture's own sprite holds colour times alpha: faded, it keeps the same look.
    RenderTexture *source = makeCanvas(2, 2);
    source->clear(200 / 255.0f, 100 / 255.0f, 50 / 255.0f, 1.0f);
    source->getSprite()->setOpacity(102);
    // The texture's sprite is centred on its node, so (1, 1) makes the 2 x 2 picture cover this
    // canvas exactly.
    source->setPosition(1, 1);
    RenderTexture *faded = makeCanvas(2, 2);
    render(faded, source);
    // The stored colours must fade along with the alpha: 200 x 0.4 = 80, 100 x 0.4 = 40, 50 x 0.4
    // = 20.
    EXPECT_EQ(faded->getPixel(0, 1), Color4B(80, 40, 20, 102));
}

TEST_F(RenderTextureTest, GreyProgramDrawsInShadesOfGreyAndOthersDrawPlainly) {
    Sprite *sprite = Sprite::createWithTexture(solidTexture(1, 1, Color4B(200, 100, 50, 255)));
    sprite->setAnchorPoint(Vec2(0, 0));
    RenderTexture *canvas = makeCanvas(1, 1);
    struct Case {
        const char *program;
        // Grey means three equal channels. The plain mean of 200, 100 and 50 would be 117, so 124
        // calls for a weighted sum.
        Color4B expected;
    } cases[] = {{"Shaders/SpriteGrey.fsh", Color4B(124, 124, 124, 255)},
                 {"Shaders/SpriteBlur.fsh", Color4B(200, 100, 50, 255)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program);
        engine::GLProgram *program =
            engine::GLProgram::createWithByteArrays("void main() {}", "void main() {}");
        // Both programs have the same empty sources, so the name alone can make them draw
        // differently.
        program->setName(c.program);
        sprite->setGLProgramState(engine::GLProgramState::create(program));
        render(canvas, sprite);
        EXPECT_EQ(canvas->getPixel(0, 0), c.expected);
    }
}

TEST_F(RenderTextureTest, VisitDrawsIntoTheInnermostBegunTextureAtTheNodesOwnPlace) {
    // The parent's offset does not apply: a node visited on its own is placed by itself.
    Node *parent = Node::create();
    // Far outside the 4 x 4 canvases: if the offset did apply, the dot would miss them both.
    parent->setPosition(50, 50);
    Sprite *dot = Sprite::createWithTexture(solidTexture(1, 1, Color4B(255, 0, 0, 255)));
    dot->setAnchorPoint(Vec2(0, 0));
    dot->setPosition(1, 2);
    parent->addChild(dot);

    RenderTexture *outer = makeCanvas(4, 4);
    RenderTexture *inner = makeCanvas(4, 4);
    outer->beginWithClear(0, 0, 0, 0);
    inner->beginWithClear(0, 0, 0, 0);
    dot->visit();
    // Ending the inner texture must bring the outer one back as the target, since the next visit
    // is expected there.
    inner->end();
    dot->setPosition(3, 0);
    dot->visit();
    outer->end();
    // After end() nothing is drawn anywhere.
    dot->setPosition(0, 0);
    // Were this still drawn into the outer texture, its count below would be 2 instead of 1.
    dot->visit();

    EXPECT_EQ(inner->getPixel(1, 2), Color4B(255, 0, 0, 255));
    EXPECT_EQ(countCovered(inner), 1);
    EXPECT_EQ(outer->getPixel(3, 0), Color4B(255, 0, 0, 255));
    EXPECT_EQ(countCovered(outer), 1);
}

TEST_F(RenderTextureTest, HiddenNodesAndTheirChildrenAreNotDrawn) {
    Sprite *hidden = Sprite::createWithTexture(solidTexture(4, 4, Color4B::WHITE));
    hidden->setAnchorPoint(Vec2(0, 0));
    Sprite *child = Sprite::createWithTexture(solidTexture(2, 2, Color4B::WHITE));
    hidden->addChild(child);
    // The child itself stays visible, so a count of 0 shows that hiding a node takes its whole
    // subtree along.
    hidden->setVisible(false);
    RenderTexture *canvas = makeCanvas(4, 4);
    render(canvas, hidden);
    EXPECT_EQ(countCovered(canvas), 0);

    hidden->setVisible(true);
    child->setVisible(false);
    render(canvas, hidden);
    // The 16 pixels are the parent's own; a hidden child leaves its parent drawn.
    EXPECT_EQ(countCovered(canvas), 16);
}

TEST_F(RenderTextureTest, TransformedSpriteCoversThePixelsWhoseCentresItHolds) {
    struct Case {
        const char *name;
        float rotation, scale_x, scale_y;
        int area;  // the count where the edges fall on pixel boundaries; 0 where they do not
    } cases[] = {
        {"scaled twice", 0, 2, 2, 400},
        {"mirrored", 0, -1, 1, 100},
        {"turned a quarter and stretched", 90, 2, 3, 600},
        {"turned 45 degrees", 45, 1, 1, 0},
        {"turned 30 degrees and scaled", 30, 1.5f, 1.5f, 0},
    };
    // For each transform, the drawn pixels are compared with an answer worked out backwards: every
    // pixel centre is taken into the sprite's space and tested against its 10 x 10 box.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Sprite *sprite = Sprite::createWithTexture(solidTexture(10, 10, Color4B(0, 200, 0, 255)));
        // The default anchor is the middle, so the sprite turns and grows about the canvas centre.
        // Even the largest case, 30 pixels long, stays within 5..35. Having no parent, its world
        // space is the canvas.
        sprite->setPosition(20, 20);
        sprite->setRotation(c.rotation);
        sprite->setScale(c.scale_x, c.scale_y);
        RenderTexture *canvas = makeCanvas(40, 40);
        render(canvas, sprite);
        int count = 0, expected = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                Color4B p = canvas->getPixel(x, y);
                count += p.a != 0 ? 1 : 0;
                // The pixel's centre taken into the sprite's own space, clear of its edges.
                Vec2 local = sprite->convertToNodeSpace(Vec2(x + 0.5f, y + 0.5f));
                auto near = [](float v, float edge) { return std::fabs(v - edge) < 1e-3f; };
                // A centre this close to an edge may fall on either side through rounding, so it
                // is neither checked nor added to the expected count.
                if (near(local.x, 0) || near(local.x, 10) || near(local.y, 0) || near(local.y, 10)) continue;
                bool inside = local.x > 0 && local.x < 10 && local.y > 0 && local.y < 10;
                expected += inside ? 1 : 0;
                EXPECT_EQ(p, inside ? Color4B(0, 200, 0, 255) : Color4B(0, 0, 0, 0)) << x << ", " << y;
            }
        // The fixed areas do not depend on convertToNodeSpace, so an error shared by it and the
        // drawing would still show: a scale of 2 by 2 gives 20 x 20 = 400.
        if (c.area > 0)
            EXPECT_EQ(count, c.area);
        else
            EXPECT_EQ(count, expected);
        // Roughly the transformed area either way.
        EXPECT_NEAR(count, 100 * std::fabs(c.scale_x * c.scale_y), 15);
    }
}

TEST_F(RenderTextureTest, SavedPngReadsBackAsTheCanvasWithItsAlpha) {
    RenderTexture *canvas = makeCanvas(4, 3);
    Sprite *sprite = Sprite::createWithTexture(makeTexture(4, 3, patterned));
    sprite->setAnchorPoint(Vec2(0, 0));
    render(canvas, sprite);

    std::string heard;
    int calls = 0;
    // A relative name is saved under the writable directory, and the callback hears the full path.
    // It has run by the time saveToFile returns, as the count is checked straight afterwards.
    ASSERT_TRUE(canvas->saveToFile("board.png", true, [&](RenderTexture *from, const std::string &path) {
        EXPECT_EQ(from, canvas);
        heard = path;
        ++calls;
    }));
    const std::string expected_path = harness_.writableDir() + "board.png";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(heard, expected_path);

    Image saved;
    ASSERT_TRUE(saved.initWithImageFile(expected_path));
    Image *drawn = canvas->newImage();
    ASSERT_EQ(saved.getWidth(), 4);
    ASSERT_EQ(saved.getHeight(), 3);
    // The file keeps the colours as the canvas holds them, multiplied by alpha: texel (1, 0) is
    // stored as (100, 50, 25, 128), not as its original (200, 100, 50, 128).
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(saved.getPixel(x, y), drawn->getPixel(x, y));
    EXPECT_EQ(saved.getPixel(1, 0).a, 128);  // RGBA kept
    drawn->release();

    // An absolute path is written as given.
    const std::string absolute = harness_.writableDir() + "elsewhere.png";
    EXPECT_TRUE(canvas->saveToFile(absolute, Image::Format::PNG));
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(absolute));
}

TEST_F(RenderTextureTest, FailedSavesAnswerFalseAndNeverCallBack) {
    RenderTexture *canvas = makeCanvas(2, 2);
    int calls = 0;
    auto callback = [&](RenderTexture *, const std::string &) { ++calls; };
    // A JPG is turned down even though the name and the format agree, and no file may be left
    // behind.
    EXPECT_FALSE(canvas->saveToFile("photo.jpg", Image::Format::JPG, true, callback));
    // A relative name that climbs out of the writable directory is refused as well.
    EXPECT_FALSE(canvas->saveToFile("../outside.png", true, callback));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(harness_.writableDir() + "photo.jpg"));
    EXPECT_EQ(calls, 0);
}

TEST_F(RenderTextureTest, ItsOwnSpriteShowsTheCanvasTheRightWayUpCentredOnTheNode) {
    Sprite *sprite = Sprite::createWithTexture(makeTexture(4, 3, patterned));
    sprite->setAnchorPoint(Vec2(0, 0));
    RenderTexture *source = makeCanvas(4, 3);
    render(source, sprite);
    // Half of 4 x 3 is 2 by 1.5, so the box starts at (4 - 2, 2.5 - 1.5). It fills canvas rows
    // 1..3, which are image rows 2..4, hence the offset of 2 both ways below.
    source->setPosition(4, 2.5f);  // the centre of a 4 x 3 box at (2, 1)

    RenderTexture *shown = makeCanvas(8, 6);
    render(shown, source);
    Image *expected = source->newImage();
    Image *actual = shown->newImage();
    // The half-transparent texel must come through unchanged too: multiplying by alpha a second
    // time would turn its red from 100 into 50.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(actual->getPixel(2 + x, 2 + y), expected->getPixel(x, y)) << x << ", " << y;
    EXPECT_EQ(countCovered(shown), 12);
    expected->release();
    actual->release();
}

TEST_F(RenderTextureTest, SizesBelowOnePixelAreRefused) {
    EXPECT_EQ(RenderTexture::create(0, 5), nullptr);
    EXPECT_EQ(RenderTexture::create(5, -1, engine::Texture2D::PixelFormat::RGBA8888), nullptr);
    RenderTexture *canvas = RenderTexture::create(3, 2, engine::Texture2D::PixelFormat::RGBA8888);
    // Stops the test here, as the checks below go through the pointer.
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getTexture()->getPixelsWide(), 3);
    EXPECT_EQ(canvas->getTexture()->getPixelsHigh(), 2);
    // Drawn by a plain sprite the texture appears upside down, so its own sprite carries the flip
    // that rights it.
    EXPECT_TRUE(canvas->getSprite()->isFlippedY());
    EXPECT_EQ(canvas->getSprite()->getTexture(), canvas->getTexture());
}

}  // namespace
}  // namespace raster_test
