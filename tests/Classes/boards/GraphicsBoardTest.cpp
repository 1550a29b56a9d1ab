// Drawing boards paint real pixels: stamps into the layer, the picture through the layer by mode.
#include <cstdlib>

#include "BoardFixture.h"
#include "Shared/Custom/GraphicsBoard.h"
#include "engine/render/GLProgramState.h"
#include "engine/scene/Sprite.h"

namespace {

// Paints on boards made from small pictures and compares real pixels, read either from the board's
// own layer or from a canvas after the whole node was drawn. Touches are in parent coordinates and
// layer rows are flipped, so the two ways of reading need different rows for the same touch. The
// one-pixel dot from SetUp makes a stamp equal to one painted pixel, while the 3 x 3 brush serves
// where a stamp should cover an area.
const engine::Color4B kWhite(255, 255, 255, 255);

// Counts pixels with some alpha, whatever their colour. Stamps that fall on the same pixel count
// once, so the result equals the number of stamps only while they are a pixel apart.
int PaintedPixels(engine::RenderTexture *layer) {
    int count = 0;
    for (int y = 0; y < layer->getPixelsHigh(); ++y)
        for (int x = 0; x < layer->getPixelsWide(); ++x) count += layer->getPixel(x, y).a > 0 ? 1 : 0;
    return count;
}

// Allows one step either way in each channel, because blending in 8 bits rounds: a quarter of 255
// is 63.75 and may come back as 63 or 64.
void ExpectColor(const engine::Color4B &got, int r, int g, int b, int a, const std::string &what) {
    EXPECT_LE(std::abs(got.r - r), 1) << what << " r " << int(got.r);
    EXPECT_LE(std::abs(got.g - g), 1) << what << " g " << int(got.g);
    EXPECT_LE(std::abs(got.b - b), 1) << what << " b " << int(got.b);
    EXPECT_LE(std::abs(got.a - a), 1) << what << " a " << int(got.a);
}

class GraphicsBoardTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        WriteImage("dot.png", 1, 1, kWhite);
    }

    // Reports a failed creation with EXPECT and hands back null, since googletest's ASSERT macros
    // cannot be used in a function that returns a value. The anchor in the corner makes parent
    // coordinates equal to the board's own while it stays at the origin.
    GraphicsBoard *Board(int mode, const std::string &tool = "dot.png") {
        GraphicsBoard *board = GraphicsBoard::Create("picture.png", tool, mode, kWhite);
        EXPECT_NE(board, nullptr);
        if (board) board->setAnchorPoint(engine::Vec2(0, 0));
        return board;
    }
};

TEST_F(GraphicsBoardTest, AStrokeStampsOncePerUnitFromItsStartAndNeverAtItsEnd) {
    struct Row {
        float length;
        int stamps;
    };
    // Ten whole units fit in 10.7, which gives ten stamps. A move of exactly one unit or less
    // paints nothing, not even at its start.
    for (const Row &row : {Row{10.7f, 10}, Row{1.0f, 0}, Row{0.5f, 0}}) {
        GraphicsBoard *board = Board(kGraphicsBoardModeStencil);
        board->BrushMove(engine::Vec2(2.5f, 5.5f), engine::Vec2(2.5f + row.length, 5.5f));
        engine::RenderTexture *layer = board->render_texture();
        EXPECT_EQ(PaintedPixels(layer), row.stamps) << row.length;
        // Layer rows are flipped: parent y 5.5 is layer row 10 - 5.5.
        if (row.stamps) {
            EXPECT_GT(layer->getPixel(2, 4).a, 0);
            // The stroke ends at x 2.5 + 10.7 = 13.2, so column 13 is where a stamp at the end
            // would show.
            EXPECT_EQ(layer->getPixel(13, 4).a, 0);
        }
    }
}

TEST_F(GraphicsBoardTest, ClearsLeaveTheColourAsBackgroundPanelOrTransparencyAndTheEraserClearsToBlack) {
    GraphicsBoard *canvas = GraphicsBoard::Create(engine::Rect(0, 0, 60, 50), "dot.png", true, kWhite);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->mode(), kGraphicsBoardModeColorAsBG);
    engine::RenderTexture *layer = canvas->render_texture();
    ExpectColor(layer->getPixel(5, 5), 255, 255, 255, 255, "outside the panel");
    ExpectColor(layer->getPixel(30, 25), 230, 230, 230, 255, "inside the panel");
    // Columns 19 and 21 enclose the panel's left edge, so a shift of the inset by a few pixels
    // fails one of these two checks.
    ExpectColor(layer->getPixel(19, 25), 255, 255, 255, 255, "just outside the inset");
    ExpectColor(layer->getPixel(21, 25), 230, 230, 230, 255, "just inside the inset");

    GraphicsBoard *plain = Board(kGraphicsBoardModeColor);
    plain->BrushClick(engine::Vec2(5.5f, 5.5f));
    plain->ClearRenderTexture();
    EXPECT_EQ(PaintedPixels(plain->render_texture()), 0);

    GraphicsBoard *erased = Board(kGraphicsBoardModeStencil, "brush.png");
    // With true the eraser first fills the layer with opaque black; the brush then cuts holes into
    // it instead of adding paint.
    erased->SetEraser(nullptr, true);
    ExpectColor(erased->render_texture()->getPixel(10, 5), 0, 0, 0, 255, "cleared by the eraser");
    erased->BrushClick(engine::Vec2(10.5f, 5.5f));
    EXPECT_EQ(erased->render_texture()->getPixel(10, 4).a, 0);
    // Away from the 3 x 3 stamp the black fill has to remain whole.
    EXPECT_EQ(erased->render_texture()->getPixel(2, 2).a, 255);
}

TEST_F(GraphicsBoardTest, EachModeCombinesThePictureWithItsLayer) {
    // Picture (200, 40, 40, 1); layer a quarter-strong blue (0, 0, 1, 0.25), stored premultiplied.
    struct Row {
        int mode;
        int r, g, b, a;
    };
    // Expected colours are not multiplied by their alpha. For the first two modes the picture
    // keeps three quarters: 200 gives 150, 40 gives 30, and blue adds the layer's 64 to reach 94.
    // The stencil mode keeps the picture's colour at the layer's alpha, 64, and the eraser mode at
    // the rest, 255 - 64 = 191.
    const Row rows[] = {
        {kGraphicsBoardModeColor, 150, 30, 94, 255},
        {kGraphicsBoardModeColorWithPalette, 150, 30, 94, 255},
        {kGraphicsBoardModeColorWithStencil, 0, 0, 255, 64},
        {kGraphicsBoardModeStencil, 200, 40, 40, 64},
        {kGraphicsBoardModeEraserWithPalette, 200, 40, 40, 191},
        {kGraphicsBoardModeColorAsBG, 0, 0, 128, 64},
    };
    for (const Row &row : rows) {
        GraphicsBoard *board = Board(row.mode);
        board->ClearRenderTexture(engine::Color4F(0, 0, 0.25f, 0.25f));
        if (row.mode == kGraphicsBoardModeColorAsBG) {
            // Halving blue takes the layer's 255 to 128 and leaves its alpha at 64, which shows
            // that the filter reaches the colour.
            board->native_sprite()->getGLProgramState()->setUniformVec4("filter_color",
                                                                        engine::Vec4(1, 1, 0.5f, 1));
        }
        engine::RenderTexture *drawn = Draw(board, 20, 10);
        ExpectColor(drawn->getPixel(10, 5), row.r, row.g, row.b, row.a, "mode " + std::to_string(row.mode));
    }
}

TEST_F(GraphicsBoardTest, AStampShowsThePictureWhereTheFingerWasWhateverTheBoardsPlaceAndAnchor) {
    engine::Node *parent = engine::Node::create();
    GraphicsBoard *board = GraphicsBoard::Create("picture.png", "dot.png", kGraphicsBoardModeStencil, kWhite);
    ASSERT_NE(board, nullptr);
    board->setAnchorPoint(engine::Vec2(0.5f, 0));
    board->setPosition(engine::Vec2(30, 20));
    parent->addChild(board);
    // The board spans x 20 to 40 and y 20 to 30, so this touch is (13.5, 4.5) on the board itself.
    // The stamp has to land there for the picture to show at pixel (33, 24).
    board->BrushClick(engine::Vec2(33.5f, 24.5f));
    engine::RenderTexture *drawn = Draw(parent, 64, 64);
    ExpectColor(drawn->getPixel(33, 24), 200, 40, 40, 255, "under the finger");
    EXPECT_EQ(PaintedPixels(drawn), 1);

    // An overlay centred on (32, 32): a touch there reveals the centre of its top picture.
    engine::Node *holder = engine::Node::create();
    OverlayGraphicsBoard *overlay = OverlayGraphicsBoard::Create("picture.png", "dot.png", kWhite);
    ASSERT_NE(overlay, nullptr);
    overlay->setPosition(engine::Vec2(32, 32));
    holder->addChild(overlay);
    EXPECT_TRUE(overlay->IsCurrentNative("picture.png"));
    // Centred on (32, 32), the 20 x 10 picture starts at (22, 27). The touch is therefore (10.5,
    // 5.5) inside it, which is column 10 and, once flipped, row 4 of the top board's layer.
    overlay->BrushClick(engine::Vec2(32.5f, 32.5f));
    engine::RenderTexture *shown = Draw(holder, 64, 64);
    ExpectColor(shown->getPixel(32, 32), 200, 40, 40, 255, "the overlay's centre");
    EXPECT_EQ(PaintedPixels(shown), 1);
    EXPECT_GT(overlay->graphics_boards().back()->render_texture()->getPixel(10, 4).a, 0);
}

TEST_F(GraphicsBoardTest, CopyFromTakesThePaintAndKeepsTheToolsLook) {
    GraphicsBoard *source = Board(kGraphicsBoardModeStencil, "brush.png");
    source->BrushClick(engine::Vec2(5.5f, 5.5f));
    GraphicsBoard *copy = Board(kGraphicsBoardModeColor);
    // With false the layer is not filled; the call only gives the copy's tool its erasing blend,
    // which CopyFrom must not overwrite.
    copy->SetEraser(nullptr, false);
    copy->graphics_sprite()->setOpacity(90);
    copy->CopyFrom(source);
    EXPECT_EQ(copy->mode(), kGraphicsBoardModeStencil);
    EXPECT_EQ(copy->graphics_sprite()->getTexture(), source->graphics_sprite()->getTexture());
    // The mode, the tool's texture and the paint come from the source, but this blend and the
    // opacity of 90 remain the copy's own.
    EXPECT_EQ(copy->graphics_sprite()->getBlendFunc().src, engine::BlendFactor::ZERO);
    EXPECT_EQ(copy->graphics_sprite()->getOpacity(), 90);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(copy->render_texture()->getPixel(x, y).a, source->render_texture()->getPixel(x, y).a)
                << x << "," << y;
}

TEST_F(GraphicsBoardTest, APlainBoardOfTheOverlayValueDrawsPlainlyWithOneFailedCheck) {
    // The log may already hold entries, so only those added from here on are searched.
    const size_t before = engine::Log::entries().size();
    GraphicsBoard *board = Board(kGraphicsBoardModeOverlay);
    ASSERT_NE(board, nullptr);
    int failed = 0;
    // Each entry adds 0 or 1, so the sum is the number of entries that name the failed check,
    // however often the text occurs within one.
    for (size_t i = before; i < engine::Log::entries().size(); ++i)
        failed += engine::Log::entries()[i].text.find(
                      "Classes/Shared/Custom/GraphicsBoard function:SetShader") != std::string::npos;
    EXPECT_EQ(failed, 1);
    // Nothing was painted, yet the picture comes out opaque, so the empty layer has no part in the
    // drawing.
    ExpectColor(Draw(board, 20, 10)->getPixel(10, 5), 200, 40, 40, 255, "plain picture");
}

}  // namespace
