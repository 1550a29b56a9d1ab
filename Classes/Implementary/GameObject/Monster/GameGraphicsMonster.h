#pragma once
// The monster kind of SubType 4: a drawing board laid over the pet beside its skeleton, on which the
// drawing prop paints or erases while it is dragged across the pet. Besides its board it behaves as the
// base monster does.
#include "Implementary/GameObject/Monster/GameMonster.h"
#include "engine/base/Vec2.h"

class GraphicsBoard;
class OverlayGraphicsBoard;

class GameGraphicsMonster : public GameMonster {
public:
    // Row event 300: p1 the board's mode (5 an overlay board), p2 the brush, p3 the eraser resource.
    static constexpr int kEventGraphicsBoard = 300;
    // Where a stroke may paint, around the skeleton's anchor, and how far the finger must go each step.
    static constexpr float kPaintAreaWidth = 395.0f;
    static constexpr float kPaintAreaHeight = 519.0f;
    static constexpr float kStrokeStep = 40.0f;

    static GameGraphicsMonster *Create();
    GameGraphicsMonster();
    ~GameGraphicsMonster() override;

    using GameMonster::InitMonster;
    void InitMonster(EGameMonsterType type, engine::SkeletonAnimation *skeleton, bool initial) override;
    void InitGraphics();
    void InitGraphics(int resource_id, int mode);

    void DrawBoard(const engine::Vec2 &world_point);
    void SetBrushOrEraser(bool brush);
    void ChangeGraphicsBoard(const std::string &picture_file, bool brush);
    void ChangeGraphicsBoard(int picture_resource_id, bool brush);
    void ClearBoard();
    void ClearBoardSlowly();

    void Ready() override;
    void Clear() override;
    void RefreshImgRes(int res) override;
    void CopyFrom(GameObject *other) override;

    GraphicsBoard *graphics_board() const { return graphics_board_; }
    OverlayGraphicsBoard *overlay_board() const { return overlay_board_; }
    bool is_drawing() const { return is_drawing_; }
    void set_is_drawing(bool drawing) { is_drawing_ = drawing; }
    bool is_brush() const { return is_brush_; }
    const engine::Vec2 &last_brush_pos() const { return last_brush_pos_; }
    void set_last_brush_pos(const engine::Vec2 &position) { last_brush_pos_ = position; }

private:
    // The boards are owned by the skeleton's parent; the monster holds them so that a node tree torn
    // down before the next binding never leaves it pointing at freed boards.
    void DropBoards();
    void SetSkeleton(engine::SkeletonAnimation *skeleton);

    engine::SkeletonAnimation *skeleton_ = nullptr;
    GraphicsBoard *graphics_board_ = nullptr;
    OverlayGraphicsBoard *overlay_board_ = nullptr;
    bool is_drawing_ = false;
    bool is_brush_ = true;
    engine::Vec2 last_brush_pos_;
};
