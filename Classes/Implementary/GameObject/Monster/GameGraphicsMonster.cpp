/*
 * Keeps a paintable board beside the monster's skeleton and passes brush strokes on to it.
 * InitMonster stores the skeleton, and InitGraphics then builds either a plain or an overlay board
 * from row event 300, next to the skeleton in the same parent. A stroke needs the drawing flag and
 * the last brush point set through their setters first; DrawBoard then paints from that point to
 * the new one and moves it on. Clear lets go of boards and skeleton, so nothing can be drawn until
 * InitMonster runs again.
 */
#include "Implementary/GameObject/Monster/GameGraphicsMonster.h"

#include "Implementary/Data/Static/StaticMonster.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Shared/Custom/GraphicsBoard.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"

namespace {

const char *const kBoardPicture = "ui/common/ruye_c.png";
const engine::Color4B kOpaqueWhite(255, 255, 255, 255);
const float kEraserScale = 2.4f;

// The "Res" of a static-resource row; empty, with the caller's failed-check line, when it is missing.
const StaticRes *ResourceRow(int id) {
    return StaticResTbl::SharedStaticResTbl()->static_res(id);
}

}  // namespace

GameGraphicsMonster *GameGraphicsMonster::Create() {
    GameGraphicsMonster *monster = new GameGraphicsMonster();
    monster->autorelease();
    return monster;
}

GameGraphicsMonster::GameGraphicsMonster() = default;

GameGraphicsMonster::~GameGraphicsMonster() {
    DropBoards();
    SetSkeleton(nullptr);
}

void GameGraphicsMonster::SetSkeleton(engine::SkeletonAnimation *skeleton) {
    // The new skeleton is retained before the old one is released, so passing the one already held
    // cannot free it in between.
    if (skeleton) skeleton->retain();
    if (skeleton_) skeleton_->release();
    skeleton_ = skeleton;
}

void GameGraphicsMonster::DropBoards() {
    if (graphics_board_) {
        // The board leaves its parent while this object still holds a reference, so the pointer
        // stays valid until the release.
        graphics_board_->removeFromParentAndCleanup(true);
        graphics_board_->release();
        graphics_board_ = nullptr;
    }
    if (overlay_board_) {
        overlay_board_->removeFromParentAndCleanup(true);
        overlay_board_->release();
        overlay_board_ = nullptr;
    }
}

void GameGraphicsMonster::InitMonster(EGameMonsterType type, engine::SkeletonAnimation *skeleton,
                                      bool initial) {
    // Set first because InitGraphics returns at once without a skeleton.
    SetSkeleton(skeleton);
    GameMonster::InitMonster(type, skeleton, initial);
    if (skeleton) {
        skeleton->setVisible(true);
        skeleton->setOpacity(255);
    }
    InitGraphics();
}

void GameGraphicsMonster::InitGraphics() {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(kEventGraphicsBoard)) return;
    InitGraphics(row->GetEventParm(kEventGraphicsBoard, 2), row->GetEventParm(kEventGraphicsBoard, 1));
}

void GameGraphicsMonster::InitGraphics(int resource_id, int mode) {
    if (!skeleton_) return;
    // The old boards go before the resource is looked up, so a missing row leaves the monster with
    // no board. Dropping both kinds also means that at most one of the two pointers is set at a
    // time.
    DropBoards();
    const StaticRes *tool = ResourceRow(resource_id);
    if (!tool) {
        GAME_CHECK_FAILED();
        return;
    }
    engine::Node *parent = skeleton_->getParent();
    if (mode == kGraphicsBoardModeOverlay) {
        OverlayGraphicsBoard *overlay =
            OverlayGraphicsBoard::Create(kBoardPicture, tool->res(), kOpaqueWhite);
        if (!overlay) {
            GAME_CHECK_FAILED();
            return;
        }
        overlay->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        if (parent) parent->addChild(overlay, skeleton_->getLocalZOrder());
        // The overlay shares the skeleton's parent, so its position can be copied without
        // conversion.
        overlay->setPosition(skeleton_->getPosition());
        overlay->setScale(skeleton_->getScaleX(), skeleton_->getScaleY());
        overlay->retain();
        overlay_board_ = overlay;
        return;
    }
    GraphicsBoard *board = GraphicsBoard::Create(kBoardPicture, tool->res(), mode, kOpaqueWhite);
    if (!board) {
        GAME_CHECK_FAILED();
        return;
    }
    board->setAnchorPoint(engine::Vec2(0.5f, 0));
    if (parent) parent->addChild(board, skeleton_->getLocalZOrder());
    // This board hangs by its bottom centre from the skeleton's local origin, which is taken
    // through world space into the parent's space. Without a parent the world point is used as it
    // is.
    const engine::Vec2 world = skeleton_->convertToWorldSpace(engine::Vec2(0, 0));
    board->setPosition(parent ? parent->convertToNodeSpace(world) : world);
    board->setScale(skeleton_->getScaleX(), skeleton_->getScaleY());
    // A second reference beside the parent's, given back in DropBoards.
    board->retain();
    graphics_board_ = board;
}

void GameGraphicsMonster::DrawBoard(const engine::Vec2 &world_point) {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(kEventGraphicsBoard) || !is_drawing_ || !skeleton_) return;
    // A stroke advances in steps of at least the stroke step; shorter moves keep the last point.
    if (last_brush_pos_.distance(world_point) < kStrokeStep) return;
    engine::Node *parent = skeleton_->getParent();
    const engine::Vec2 to = parent ? parent->convertToNodeSpace(world_point) : world_point;
    const engine::Vec2 anchor = skeleton_->getAnchorPoint();
    const engine::Vec2 position = skeleton_->getPosition();
    // The area is placed by the skeleton's anchor: with anchor (0.5, 0) at (200, 100) it runs from
    // 2.5 to 397.5 across and from 100 to 619 up.
    const engine::Rect area(position.x - anchor.x * kPaintAreaWidth, position.y - anchor.y * kPaintAreaHeight,
                            kPaintAreaWidth, kPaintAreaHeight);
    // Only the end of the stroke is tested, so a stroke coming in from outside is still painted.
    if (area.containsPoint(to)) {
        const engine::Vec2 from = parent ? parent->convertToNodeSpace(last_brush_pos_) : last_brush_pos_;
        if (graphics_board_) graphics_board_->BrushMove(from, to);
        if (overlay_board_) overlay_board_->BrushMove(from, to);
    }
    // Moves on even when nothing was painted, so a finger that returns to the area starts from its
    // last point outside, not from where it left.
    last_brush_pos_ = world_point;
}

void GameGraphicsMonster::SetBrushOrEraser(bool brush) {
    StaticMonster *row = static_monster();
    // Without a row, or when the tool stays the same, only the flag is stored and the boards are
    // not touched.
    if (!row || brush == is_brush_) {
        is_brush_ = brush;
        return;
    }
    if (!brush) {
        const int eraser_id = row->GetEventParm(kEventGraphicsBoard, 3);
        // A row without an eraser returns before the flag changes, so the monster stays in brush
        // mode.
        if (eraser_id <= 0) return;
        const StaticRes *eraser_row = ResourceRow(eraser_id);
        if (!eraser_row) {
            GAME_CHECK_FAILED();
        } else if (engine::Sprite *eraser = engine::Sprite::create(eraser_row->res())) {
            // One sprite serves both boards; what was painted stays.
            eraser->setScale(kEraserScale);
            if (graphics_board_) graphics_board_->SetEraser(eraser, false);
            if (overlay_board_) overlay_board_->SetEraser(eraser, false);
        }
    } else {
        const int brush_id = row->GetEventParm(kEventGraphicsBoard, 2);
        if (brush_id <= 0) return;
        const StaticRes *brush_row = ResourceRow(brush_id);
        if (!brush_row) {
            GAME_CHECK_FAILED();
        } else {
            // Each board gets a brush sprite of its own, unlike the shared eraser above.
            if (graphics_board_)
                graphics_board_->SetBrush(engine::Sprite::create(brush_row->res()), kOpaqueWhite);
            if (overlay_board_)
                overlay_board_->SetBrush(engine::Sprite::create(brush_row->res()), kOpaqueWhite);
        }
    }
    is_brush_ = brush;
}

void GameGraphicsMonster::ChangeGraphicsBoard(const std::string &picture_file, bool brush) {
    // Only an overlay board can change its picture; a plain board is left as it is, and so is an
    // overlay that already reports this picture as current.
    if (!overlay_board_ || overlay_board_->IsCurrentNative(picture_file)) return;
    StaticMonster *row = static_monster();
    if (!row) return;
    // The tool comes from the same row event as the board: parameter 2 for the brush, 3 for the
    // eraser.
    const int tool_id = row->GetEventParm(kEventGraphicsBoard, brush ? 2 : 3);
    if (tool_id <= 0) return;
    const StaticRes *tool = ResourceRow(tool_id);
    if (!tool) {
        GAME_CHECK_FAILED();
        return;
    }
    overlay_board_->ChangeGraphicsBoard(picture_file, tool->res(), kOpaqueWhite);
}

void GameGraphicsMonster::ChangeGraphicsBoard(int picture_resource_id, bool brush) {
    const StaticRes *picture = ResourceRow(picture_resource_id);
    if (!picture) {
        GAME_CHECK_FAILED();
        return;
    }
    // Resolves the id to a file name and leaves every other check to the overload above.
    ChangeGraphicsBoard(picture->res(), brush);
}

void GameGraphicsMonster::ClearBoard() {
    if (graphics_board_) graphics_board_->ClearRenderTexture();
    if (overlay_board_) overlay_board_->ClearGraphicsBoards();
}

void GameGraphicsMonster::ClearBoardSlowly() {
    if (graphics_board_) graphics_board_->ClearRenderTextureSlowly(0.5f);
    if (overlay_board_) overlay_board_->ClearGraphicsBoardsSlowly();
}

void GameGraphicsMonster::Ready() {
    GameMonster::Ready();
    ClearBoard();
}

void GameGraphicsMonster::Clear() {
    // Keeps the monster alive through the base class's Clear, since its own fields are still
    // written afterwards.
    KeepAlive hold(this);
    ClearBoard();
    GameMonster::Clear();
    last_brush_pos_ = engine::Vec2(0, 0);
    is_drawing_ = false;
    // The room's nodes go with the room: nothing of them is kept for the next visit.
    DropBoards();
    SetSkeleton(nullptr);
}

void GameGraphicsMonster::RefreshImgRes(int res) {
    // The board is built anew after the base class has refreshed, so what was painted on the old
    // one is gone.
    GameMonster::RefreshImgRes(res);
    InitGraphics();
}

void GameGraphicsMonster::CopyFrom(GameObject *other) {
    GameMonster::CopyFrom(other);
    auto *source = dynamic_cast<GameGraphicsMonster *>(other);
    // Copying from itself has to stop here: InitGraphics would drop the very boards whose painting
    // is to be copied.
    if (!source || source == this) return;
    if (!source->image_node()) GAME_CHECK_FAILED();
    StaticMonster *row = source->static_monster();
    if (!row || !row->ExistEventId(kEventGraphicsBoard)) return;
    // The board is built from the source's row, so it has the same mode and the painting below
    // finds a board of the same kind. It still needs this monster's own skeleton.
    InitGraphics(row->GetEventParm(kEventGraphicsBoard, 2), row->GetEventParm(kEventGraphicsBoard, 1));
    if (graphics_board_ && source->graphics_board_) graphics_board_->CopyFrom(source->graphics_board_);
    if (overlay_board_ && source->overlay_board_) overlay_board_->CopyFrom(source->overlay_board_);
}
