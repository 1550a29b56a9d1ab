// The drawing kit without users: pixels of image-data sprites, fragment picking, the shared texture
// key, undo snapshots and the blend sprite.
#include "BoardFixture.h"
#include "Shared/Custom/AddTexure.h"
#include "Shared/Custom/BlendSprite.h"
#include "Shared/Custom/FragmentGraphicBoard.h"
#include "Shared/Custom/GraphicsBoard.h"
#include "Shared/Custom/GraphicsBoardTool.h"
#include "Shared/Custom/ImageDataSprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace {

// Exercises the drawing classes on tiny pictures and checks them by pixels read back, by which
// board is current, or by reference counts. SetUp has to run the base set-up first, since that
// writes the brush, the picture and the board programs, and then adds the fragment pictures.
// Positions and touches are given in parent coordinates, while a layer is read by its own flipped
// rows, so a touch at y 5.5 on a board 10 high is found in layer row 4.
class DrawingKitTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Two overlapping fragments: the left one 12 x 10, the right one (offset by the picture) too.
        WriteImage("left.png", 12, 10, engine::Color4B(255, 0, 0, 255));
        WriteImage("right.png", 12, 10, engine::Color4B(0, 0, 255, 255));
        WriteImage("outline.png", 12, 10, engine::Color4B(0, 0, 0, 0));
    }
};

TEST_F(DrawingKitTest, AnImageDataSpriteAnswersItsPixelsInsideAndNothingAtItsRightAndTopEdges) {
    // The texture is cached before: the sprite still keeps pixels of its own.
    engine::TextureCache::getInstance()->addImage("picture.png");
    ImageDataSprite *sprite = ImageDataSprite::Create("picture.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(engine::Vec2(100, 100));
    // The picture covers x from 100 to 120 and y from 100 to 110, with the upper ends outside. So
    // 119.5 and 109.5 still hit the last column and row, while 120 and 110 miss.
    const engine::Color4B inside = sprite->GetPixelColor(engine::Vec2(119.5f, 109.5f));
    EXPECT_EQ(inside.r, 200);
    EXPECT_EQ(inside.a, 255);
    EXPECT_EQ(sprite->GetPixelColor(engine::Vec2(120, 105)).a, 0);
    EXPECT_EQ(sprite->GetPixelColor(engine::Vec2(110, 110)).a, 0);
    // The offset here is -0.1, which a plain conversion to int would turn into column 0; the point
    // has to be rejected before that.
    EXPECT_EQ(sprite->GetPixelColor(engine::Vec2(99.9f, 105)).a, 0);
}

TEST_F(DrawingKitTest, APointOnTwoFragmentsPicksTheFirstAddedAndOffThemTheBackground) {
    FragmentGraphicBoard *board = FragmentGraphicBoard::Create("outline.png");
    board->AddFragment("left.png", "brush.png", engine::Color4B(255, 255, 255, 255));
    board->AddFragment("right.png", "brush.png", engine::Color4B(255, 255, 255, 255));
    board->AddBackground(engine::Rect(0, 0, 60, 60), "brush.png", engine::Color4B(255, 255, 255, 255));
    // The background counts as a board too, next to the two fragments.
    ASSERT_EQ(board->graphics_boards_count(), 3);
    ASSERT_NE(board->bg_graphics_board(), nullptr);
    board->setPosition(engine::Vec2(50, 50));
    board->SelectCurGraphicsBoard(engine::Vec2(50, 50));
    GraphicsBoard *first = board->current_graphics_board();
    // Choosing index 0 gives the first added fragment, the pointer that the pick by point has to
    // match.
    board->SetCurGraphicsBoard(0);
    EXPECT_EQ(first, board->current_graphics_board());
    // A 60 x 60 background on a board at (50, 50) does not reach this point either, so the
    // background is the fallback and need not be hit.
    board->SelectCurGraphicsBoard(engine::Vec2(200, 200));
    EXPECT_EQ(board->current_graphics_board(), board->bg_graphics_board());

    // Opaque white means "the graphics colour".
    board->SetGraphicsColor(engine::Color4B(10, 20, 30, 255));
    board->SetBrush(nullptr, engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(board->current_graphics_board()->graphics_sprite()->getColor().r, 10);
    // This grey is not opaque white, so it is used as given and the graphics colour's 10 does not
    // replace it.
    board->SetBrush(nullptr, engine::Color4B(90, 90, 90, 255));
    EXPECT_EQ(board->current_graphics_board()->graphics_sprite()->getColor().r, 90);
}

TEST_F(DrawingKitTest, AddingATextureUnderAUsedKeyKeepsTheCachedOneAndBalancesReferences) {
    engine::Texture2D *cached = engine::TextureCache::getInstance()->addImage("picture.png");
    ASSERT_NE(cached, nullptr);
    const std::string key = cached->getKey();
    const unsigned int cached_references = cached->getReferenceCount();
    engine::Texture2D *other = new engine::Texture2D();
    other->retain();  // the test's own look at it
    EXPECT_FALSE(AddTexure(key, other));
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(key), cached);
    EXPECT_EQ(cached->getReferenceCount(), cached_references);
    // The refused texture keeps both references, the one from its creation and the one taken
    // above, so the caller still owns it and has to release it twice. After a successful call the
    // creation reference belongs to the cache instead.
    EXPECT_EQ(other->getReferenceCount(), 2u);
    other->release();
    other->release();

    engine::Texture2D *fresh = new engine::Texture2D();
    EXPECT_TRUE(AddTexure("fresh-key", fresh));
    EXPECT_EQ(fresh->getReferenceCount(), 1u);  // the cache's, taken over from the caller
}

TEST_F(DrawingKitTest, SnapshotsPutTheLayerBackAndPoppingNoneChangesNothing) {
    GraphicsBoard *board = GraphicsBoard::Create("picture.png", "brush.png", kGraphicsBoardModeStencil,
                                                 engine::Color4B(255, 255, 255, 255));
    ASSERT_NE(board, nullptr);
    board->setAnchorPoint(engine::Vec2(0, 0));
    GraphicsBoardTool *tool = GraphicsBoardTool::Create(board);
    // No snapshot exists yet, so this must leave the empty layer as it is.
    tool->PopRender();
    EXPECT_EQ(board->render_texture()->getPixel(5, 5).a, 0);
    board->BrushClick(engine::Vec2(5.5f, 5.5f));
    // The snapshot is taken between the two clicks, so popping it keeps the stamp near x 5 and
    // removes the one near x 15.
    tool->PushRender();
    board->BrushClick(engine::Vec2(15.5f, 5.5f));
    tool->PopRender();
    EXPECT_GT(board->render_texture()->getPixel(5, 4).a, 0);
    EXPECT_EQ(board->render_texture()->getPixel(15, 4).a, 0);
    // Popping also removes the snapshot, so each one can be restored once.
    EXPECT_TRUE(tool->render_sprites().empty());
}

TEST_F(DrawingKitTest, ABlendSpriteShowsItsPictureOnlyWherePainted) {
    engine::Node *parent = engine::Node::create();
    BlendSprite *sprite = BlendSprite::Create("brush.png", "picture.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(engine::Vec2(10, 10));
    parent->addChild(sprite);
    engine::RenderTexture *before = Draw(parent, 40, 40);
    // The paint layer starts empty, so nothing of the picture shows before the first touch.
    EXPECT_EQ(before->getPixel(15, 15).a, 0);
    sprite->BrushClick(engine::Vec2(15.5f, 15.5f));
    engine::RenderTexture *after = Draw(parent, 40, 40);
    EXPECT_EQ(after->getPixel(15, 15).r, 200);
    EXPECT_EQ(after->getPixel(15, 15).a, 255);
    // This point lies inside the picture, which spans x 10 to 30, but beyond the 3 x 3 stamp, so
    // it stays transparent.
    EXPECT_EQ(after->getPixel(25, 15).a, 0);
}

}  // namespace
