/*
 * Assembles a colouring page from several paint boards and forwards strokes to one current board.
 * Fragments are added first and the background last, because the background is cut from the boards
 * present at that moment and the code treats the last list entry as the background. Selecting a
 * board by touch also hands it the shared scale, colour and brush or eraser state kept here. The
 * boards are owned as child nodes, so the list and the current pointer hold no references of their
 * own; only the save texture is retained.
 */
#include "Shared/Custom/FragmentGraphicBoard.h"

#include "Shared/Custom/GraphicsBoard.h"
#include "Shared/Custom/ImageDataSprite.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace {
// Where a picture is opaque the result is 0 in colour and alpha, which leaves a hole; where it is
// transparent the grey stays.
const engine::BlendFunc kCutOut{engine::BlendFactor::ZERO, engine::BlendFactor::ONE_MINUS_SRC_ALPHA};
}

FragmentGraphicBoard *FragmentGraphicBoard::Create(const std::string &outline_file) {
    FragmentGraphicBoard *board = new FragmentGraphicBoard();
    board->init();
    board->outline_ = engine::Sprite::create(outline_file);
    if (!board->outline_) {
        GAME_CHECK_FAILED();
    } else {
        board->outline_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The outline stays above the fragments at 10, the background at 8 and the paper at 5.
        board->addChild(board->outline_, 100000);
    }
    board->autorelease();
    return board;
}

FragmentGraphicBoard::~FragmentGraphicBoard() {
    if (save_texture_) save_texture_->release();
}

void FragmentGraphicBoard::AddFragment(const std::string &picture_file, const std::string &tool_file,
                                       const engine::Color4B &color) {
    GraphicsBoard *board =
        GraphicsBoard::Create(ImageDataSprite::Create(picture_file), engine::Sprite::create(tool_file),
                              kGraphicsBoardModeColorWithStencil, color);
    if (!board) {
        GAME_CHECK_FAILED();
        return;
    }
    addChild(board, 10);
    board->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    graphics_boards_.push_back(board);
}

// Needs the fragments and the outline in place already, since anything added later is not cut out
// of the grey.
void FragmentGraphicBoard::AddBackground(const engine::Rect &rect, const std::string &tool_file,
                                         const engine::Color4B &color) {
    // The panel is 40 smaller than the rectangle each way, so 1000 by 700 gives 960 by 660.
    // Centred on the paper, that leaves a margin of 20 on each side.
    const int width = static_cast<int>(rect.size.width) - 40,
              height = static_cast<int>(rect.size.height) - 40;
    engine::RenderTexture *grey = engine::RenderTexture::create(width, height);
    if (!grey) {
        GAME_CHECK_FAILED();
        return;
    }
    grey->clear(0.9f, 0.9f, 0.9f, 1.0f);
    grey->begin();
    // Every fragment and the outline are cut out of the grey.
    std::vector<engine::Sprite *> pictures;
    for (GraphicsBoard *board : graphics_boards_) {
        if (board->native_sprite()) pictures.push_back(board->native_sprite());
    }
    if (outline_) pictures.push_back(outline_);
    for (engine::Sprite *picture : pictures) {
        engine::Sprite *cut = engine::Sprite::createWithTexture(picture->getTexture());
        if (!cut) continue;
        cut->setFlippedY(true);
        cut->setBlendFunc(kCutOut);
        // Each picture is centred on the panel, so the holes line up with the fragments only when
        // the pictures share one centre.
        cut->setPosition(engine::Vec2(width / 2.0f, height / 2.0f));
        cut->visit();
    }
    grey->end();
    engine::Sprite *background = engine::Sprite::createWithTexture(grey->getTexture());
    if (background) background->setFlippedY(true);
    GraphicsBoard *board = GraphicsBoard::Create(background, engine::Sprite::create(tool_file),
                                                 kGraphicsBoardModeColorWithPalette, color);
    // A background sprite that could not be made also ends here, because a board refuses a null
    // picture.
    if (!board) {
        GAME_CHECK_FAILED();
        return;
    }
    addChild(board, 8);
    board->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    graphics_boards_.push_back(board);
    engine::RenderTexture *white =
        engine::RenderTexture::create(static_cast<int>(rect.size.width), static_cast<int>(rect.size.height));
    if (!white) {
        GAME_CHECK_FAILED();
        return;
    }
    white->clear(1, 1, 1, 1);
    if (engine::Sprite *paper = engine::Sprite::createWithTexture(white->getTexture())) addChild(paper, 5);
}

GraphicsBoard *FragmentGraphicBoard::bg_graphics_board() const {
    return graphics_boards_.size() >= 2 ? graphics_boards_.back() : nullptr;
}

// An index out of range leaves the current board as it was.
void FragmentGraphicBoard::SetCurGraphicsBoard(int index) {
    if (index < 0 || index >= graphics_boards_count()) return;
    current_ = graphics_boards_[static_cast<size_t>(index)];
}

// Needs at least one fragment besides the background. The loop stops before the last entry: with
// four boards it tests 0 to 2 and falls back to 3. The test reads the fragment picture's own
// pixels, not the paint layer, so unpainted fragments can be picked too.
void FragmentGraphicBoard::SelectCurGraphicsBoard(const engine::Vec2 &world_point) {
    if (graphics_boards_.size() < 2) {
        GAME_CHECK_FAILED();
        return;
    }
    // The first fragment, in the order added, with paint under the finger; else the background.
    current_ = graphics_boards_.back();
    for (size_t i = 0; i + 1 < graphics_boards_.size(); ++i) {
        auto *picture = dynamic_cast<ImageDataSprite *>(graphics_boards_[i]->native_sprite());
        if (picture && picture->GetPixelColor(world_point).a > 0) {
            current_ = graphics_boards_[i];
            break;
        }
    }
    RefreshGraphicsInfo();
}

// SetGraphicsScale and SetGraphicsColor only store their values; this is where the current board
// receives them. It runs after each successful touch selection, so a newly picked board continues
// with the same settings.
void FragmentGraphicBoard::RefreshGraphicsInfo() {
    if (!current_) return;
    if (current_->graphics_sprite()) current_->graphics_sprite()->setScale(graphics_scale_);
    if (brush_state_) {
        current_->SetBrush(nullptr, graphics_color_);
    } else {
        current_->SetEraser(nullptr, false);
    }
}

// Opaque white stands for the stored graphics colour; another colour, even white with alpha 254,
// is passed on as given. The brush state is recorded even without a current board, so the next
// selection picks it up.
void FragmentGraphicBoard::SetBrush(engine::Sprite *sprite, const engine::Color4B &color) {
    brush_state_ = true;
    if (!current_) return;
    const bool white = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    current_->SetBrush(sprite, white ? graphics_color_ : color);
}

void FragmentGraphicBoard::SetEraser(engine::Sprite *sprite, bool clear) {
    brush_state_ = false;
    if (current_) current_->SetEraser(sprite, clear);
}

// With this node at (100, 50), unscaled and of zero size, the parent point (130, 90) becomes (30,
// 40). The board then applies its own transform in the same way.
engine::Vec2 FragmentGraphicBoard::ToCurrent(const engine::Vec2 &point) const {
    // The boards sit at the node's origin, as the overlay's do.
    return getParentToNodeTransform().apply(point);
}

void FragmentGraphicBoard::BrushClick(const engine::Vec2 &point) {
    if (!current_) return;
    // In fill mode one tap floods the whole layer of the current board instead of stamping, and
    // the point is not used. In the eraser state the flood has alpha 0, which removes the paint.
    if (fill_mode_) {
        const engine::Color4F fill =
            brush_state_ ? engine::Color4F(graphics_color_.r / 255.0f, graphics_color_.g / 255.0f,
                                           graphics_color_.b / 255.0f, graphics_color_.a / 255.0f)
                         : engine::Color4F(1, 1, 1, 0);
        current_->ClearRenderTexture(fill);
        return;
    }
    current_->BrushClick(ToCurrent(point));
}

void FragmentGraphicBoard::BrushMove(const engine::Vec2 &from, const engine::Vec2 &to) {
    if (current_) current_->BrushMove(ToCurrent(from), ToCurrent(to));
}

void FragmentGraphicBoard::ClearGraphicsBoards() {
    for (GraphicsBoard *board : graphics_boards_) board->ClearRenderTexture();
}

void FragmentGraphicBoard::CopyFrom(FragmentGraphicBoard * /*other*/) {}

void FragmentGraphicBoard::SaveBoard(const std::string &path, const engine::Size &size,
                                     const SaveCallback &callback) {
    if (!save_texture_) {
        save_texture_ =
            engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
        if (!save_texture_) {
            GAME_CHECK_FAILED();
            return;
        }
        // The texture is kept for later saves, so it needs a reference of its own, dropped in the
        // destructor.
        save_texture_->retain();
        save_texture_->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    }
    save_texture_->clear(0, 0, 0, 1);
    save_texture_->begin();
    visit();
    save_texture_->end();
    // The callback runs only after the file was written successfully, and it may be empty.
    if (save_texture_->saveToFile(path, true) && callback) callback(save_texture_, path);
}
