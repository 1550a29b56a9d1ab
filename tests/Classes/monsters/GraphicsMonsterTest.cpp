// The graphics monster: a drawing board beside the pet, painted in strokes of 40 inside its area.
#include <filesystem>
#include <vector>

#include "Implementary/GameObject/Monster/GameGraphicsMonster.h"
#include "MonsterWorldFixture.h"
#include "Shared/Custom/GraphicsBoard.h"
#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace monsters_test {
namespace {

// The table that the resource rows below are written to; the board events refer to those rows by
// ID.
constexpr int kStaticResTable = 2;
constexpr int kBoardMonster = 5;  // row id; type 4

// Counts the pixels of the layer with an alpha above 0. An untouched layer gives 0, so comparing
// two counts tells whether a stroke left new paint.
int Painted(engine::RenderTexture *layer) {
    int count = 0;
    for (int y = 0; y < layer->getPixelsHigh(); ++y)
        for (int x = 0; x < layer->getPixelsWide(); ++x) count += layer->getPixel(x, y).a > 0 ? 1 : 0;
    return count;
}

class GraphicsMonsterTest : public MonsterWorld {
protected:
    // Writes the resources, the board monster's row and then starts the stage, in that order, so
    // the files are in place when the monster is bound. Tests differ only in the event:
    // {300,3,brush,eraser} gives a single board, {300,5,...} an overlay, and an empty list no
    // board.
    void WriteBoardWorld(const std::string &board_event) {
        files_.Write(FixtureFiles::TableFile(kStaticResTable), R"([
          {"ID": 901, "Name": "brush", "Res": "ui/brush.png", "TextureResType": 0, "Data": "{}", "Res_cn": ""},
          {"ID": 902, "Name": "eraser", "Res": "ui/eraser.png", "TextureResType": 0, "Data": "{}", "Res_cn": ""},
          {"ID": 903, "Name": "other picture", "Res": "ui/other.png", "TextureResType": 0, "Data": "{}", "Res_cn": ""}
        ])");
        for (const char *mode : {"Color", "Stencil"}) {
            files_.Write(std::string("Shaders/GraphicsBoard_") + mode + ".vsh",
                         "attribute vec4 a_position;\n");
            files_.Write(std::string("Shaders/GraphicsBoard_") + mode + ".fsh",
                         "uniform sampler2D u_texture1;\n");
        }
        // This picture's size is the 395 x 519 paint area that the stroke test relies on; changing
        // it moves the limit there.
        WriteImage("ui/common/ruye_c.png", 395, 519);
        WriteImage("ui/brush.png", 3, 3);
        WriteImage("ui/eraser.png", 3, 3);
        WriteImage("ui/other.png", 40, 40);
        WriteMonsters({{kBoardMonster, pet_stage::MonsterRow(kBoardMonster, 4, "{0,0,0,0}", board_event)}});
        Launch();
        BuildStage();
    }

    // Saves a fully opaque image, four bytes of 255 for each pixel, so a 3 x 3 brush takes 36
    // bytes and leaves paint that Painted can count. The root and the path are joined without a
    // separator, so the root has to end in one.
    void WriteImage(const std::string &path, int width, int height) {
        std::filesystem::create_directories(std::filesystem::path(files_.root() + path).parent_path());
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 255);
        engine::Image *image = engine::Image::create();
        image->initWithRawData(pixels.data(), width, height);
        image->saveToFile(files_.root() + path);
    }

    // Row id 5 is found at index 4. The cast gives null if the row made another kind of monster,
    // which is why the tests assert the result before using it.
    GameGraphicsMonster *Board() const {
        return dynamic_cast<GameGraphicsMonster *>(Monster(kBoardMonster - 1));
    }
};

// A stroke is measured from the last brush position, and that position moves only when a step is
// taken or the pointer leaves the area.
TEST_F(GraphicsMonsterTest, AStrokeAdvancesInStepsOf40AndOnlyInsideThePaintArea) {
    WriteBoardWorld("[{300,3,901,902}]");
    GameGraphicsMonster *monster = Board();
    ASSERT_NE(monster, nullptr);
    GraphicsBoard *board = monster->graphics_board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getParent(), pet_->getParent());
    engine::RenderTexture *layer = board->render_texture();

    const engine::Vec2 start(330, 320);
    monster->set_is_drawing(true);
    monster->set_last_brush_pos(start);
    // One short of 40: nothing is painted and the start is kept, so small moves add up until the
    // distance is reached.
    monster->DrawBoard(start + engine::Vec2(39, 0));
    EXPECT_EQ(Painted(layer), 0);
    EXPECT_EQ(monster->last_brush_pos(), start);

    // Exactly 40 from the start is enough. The 3-pixel brush along 40 pixels must leave more than
    // a single row, hence the count above 40.
    monster->DrawBoard(start + engine::Vec2(40, 0));
    const int painted = Painted(layer);
    EXPECT_GT(painted, 40);
    EXPECT_EQ(monster->last_brush_pos(), start + engine::Vec2(40, 0));

    // Outside the 395 x 519 area: nothing drawn, but the stroke ends there.
    const engine::Vec2 outside(320 + 400, 320);
    // The position is taken over even without paint. If it stayed inside, coming back would draw a
    // line from the old point.
    monster->DrawBoard(outside);
    EXPECT_EQ(Painted(layer), painted);
    EXPECT_EQ(monster->last_brush_pos(), outside);

    // Not drawing: nothing.
    monster->set_is_drawing(false);
    // From 720 back to 330 is 390, far beyond one step, and the target is inside the area, so only
    // the drawing switch holds the paint back.
    monster->DrawBoard(start);
    EXPECT_EQ(Painted(layer), painted);
}

// The sprite pointer is kept and compared, so a tool rebuilt with the same picture would be
// noticed as well.
TEST_F(GraphicsMonsterTest, TheToolChangesOnlyOnAChangeOfChoiceAndNotForAZeroResource) {
    WriteBoardWorld("[{300,3,901,0}]");
    GameGraphicsMonster *monster = Board();
    ASSERT_NE(monster, nullptr);
    GraphicsBoard *board = monster->graphics_board();
    ASSERT_NE(board, nullptr);
    engine::Sprite *brush = board->graphics_sprite();
    monster->SetBrushOrEraser(true);
    EXPECT_EQ(board->graphics_sprite(), brush);
    // No eraser in the row: the choice stays the brush.
    monster->SetBrushOrEraser(false);
    // The monster's choice and the board's tool must agree; a choice that flipped without a new
    // sprite would make the next call for the brush look like a change.
    EXPECT_TRUE(monster->is_brush());
    EXPECT_EQ(board->graphics_sprite(), brush);
    EXPECT_TRUE(board->IsBrushOrEraser());
}

// Here the second parameter of event 300 is 5, so the monster owns an overlay and its single board
// stays null. The overlay is a stack of boards, empty until a picture is asked for.
TEST_F(GraphicsMonsterTest, AnOverlayStartsEmptyAfterReadyAndSwitchesOnlyToANewPicture) {
    WriteBoardWorld("[{300,5,901,902}]");
    GameGraphicsMonster *monster = Board();
    ASSERT_NE(monster, nullptr);
    OverlayGraphicsBoard *overlay = monster->overlay_board();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(monster->graphics_board(), nullptr);
    EXPECT_TRUE(overlay->graphics_boards().empty());
    monster->ChangeGraphicsBoard(903, true);
    ASSERT_EQ(overlay->graphics_boards().size(), 1u);
    // The same picture 903 again, this time with the other flag: no second board is added.
    monster->ChangeGraphicsBoard(903, false);
    EXPECT_EQ(overlay->graphics_boards().size(), 1u);
    // The eraser goes to the top board; the paint stays.
    monster->SetBrushOrEraser(false);
    EXPECT_FALSE(overlay->graphics_boards().back()->IsBrushOrEraser());
}

TEST_F(GraphicsMonsterTest, WithoutItsEventTheMonsterHasNoBoard) {
    WriteBoardWorld("[]");
    GameGraphicsMonster *monster = Board();
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->graphics_board(), nullptr);
    EXPECT_EQ(monster->overlay_board(), nullptr);
    // These calls must pass over the missing boards quietly, and asking for a picture must not
    // create an overlay that the row did not order.
    monster->ChangeGraphicsBoard(903, true);
    monster->set_is_drawing(true);
    monster->DrawBoard(engine::Vec2(330, 320));
    EXPECT_EQ(monster->overlay_board(), nullptr);
}

TEST_F(GraphicsMonsterTest, BindingAgainAfterTheRoomsNodesWentUsesNoFreedBoard) {
    WriteBoardWorld("[{300,3,901,902}]");
    GameGraphicsMonster *monster = Board();
    ASSERT_NE(monster, nullptr);
    // The room stage goes: the monsters are cleared and the old scene with the pet and board is freed.
    RuntimeInfo::SharedMonsterCollection()->MonstersClear();
    EXPECT_EQ(monster->graphics_board(), nullptr);
    engine::Scene *next = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(next);
    // The replaced scene goes away during these frames, and the old pet_ with it, so pet_ has to
    // be set anew before Bind uses it.
    Step(3);
    pet_ = pet_stage::PlacePet(next, kPetScale);
    ASSERT_NE(pet_, nullptr);
    Bind();
    Arrive();
    ASSERT_NE(monster->graphics_board(), nullptr);
    EXPECT_EQ(monster->graphics_board()->getParent(), next);
    monster->set_is_drawing(true);
    monster->set_last_brush_pos(engine::Vec2(330, 320));
    // A move of 60 straight up is past the 40 step, so paint must appear, and on the new board,
    // which hangs in the new scene.
    monster->DrawBoard(engine::Vec2(330, 380));
    EXPECT_GT(Painted(monster->graphics_board()->render_texture()), 0);
}

}  // namespace
}  // namespace monsters_test
