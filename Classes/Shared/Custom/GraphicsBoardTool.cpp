/*
 * Keeps a stack of sprites made from copies of the board's painted layer and hands the newest back
 * to the board on undo. The tool retains the board and holds one reference to each stacked sprite
 * until it is popped or cleared. Without a board, push and pop do nothing.
 */
#include "Shared/Custom/GraphicsBoardTool.h"

#include "Shared/Custom/GraphicsBoard.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

GraphicsBoardTool *GraphicsBoardTool::Create(GraphicsBoard *board) {
    GraphicsBoardTool *tool = new GraphicsBoardTool();
    tool->Init(board);
    tool->autorelease();
    return tool;
}

GraphicsBoardTool::~GraphicsBoardTool() {
    ClearRenders(false);
    if (board_) board_->release();
}

bool GraphicsBoardTool::Init(GraphicsBoard *board) {
    if (!board) {
        GAME_CHECK_FAILED();
        return false;
    }
    // Snapshots belong to the board they were taken from, so they go before the board changes.
    ClearRenders(false);
    // Retained before the release below, so passing the present board again cannot destroy it.
    board->retain();
    if (board_) board_->release();
    board_ = board;
    return true;
}

void GraphicsBoardTool::PushRender() {
    if (!board_ || !board_->render_texture()) return;
    engine::Image *image = board_->render_texture()->newImage();
    engine::Texture2D *texture = new engine::Texture2D();
    engine::Sprite *sprite =
        image && texture->initWithImage(image) ? engine::Sprite::createWithTexture(texture) : nullptr;
    // The sprite holds its own reference to the texture, so the creating one is dropped on success
    // and failure alike.
    texture->release();
    if (image) image->release();
    if (!sprite) {
        GAME_CHECK_FAILED();
        return;
    }
    sprite->retain();
    render_sprites_.push_back(sprite);
}

void GraphicsBoardTool::PopRender() {
    if (render_sprites_.empty() || !board_) return;
    engine::Sprite *last = render_sprites_.back();
    render_sprites_.pop_back();
    board_->ReplaceDisplay(last);
    // Released at the end of the frame: the board may still draw it this frame.
    last->autorelease();
}

void GraphicsBoardTool::ClearRenders(bool clear_board) {
    for (engine::Sprite *sprite : render_sprites_) sprite->release();
    render_sprites_.clear();
    if (clear_board && board_) board_->ClearRenderTexture();
}
