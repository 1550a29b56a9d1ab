#pragma once
// A colouring picture cut into fragments: one stencil-coloured board per fragment picture, a background
// board with the fragments cut out of a grey panel, and the outline on top. A touch picks the fragment
// under the finger; painting goes to the current board.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {
class RenderTexture;
class Sprite;
}  // namespace engine
class GraphicsBoard;

class FragmentGraphicBoard : public engine::Node {
public:
    using SaveCallback = std::function<void(engine::RenderTexture *, const std::string &)>;

    static FragmentGraphicBoard *Create(const std::string &outline_file);
    ~FragmentGraphicBoard() override;

    void AddFragment(const std::string &picture_file, const std::string &tool_file,
                     const engine::Color4B &color);
    void AddBackground(const engine::Rect &rect, const std::string &tool_file, const engine::Color4B &color);
    // The last board when there are at least two.
    GraphicsBoard *bg_graphics_board() const;
    void SetCurGraphicsBoard(GraphicsBoard *board) { current_ = board; }
    void SetCurGraphicsBoard(int index);
    int graphics_boards_count() const { return static_cast<int>(graphics_boards_.size()); }
    GraphicsBoard *current_graphics_board() const { return current_; }
    void SelectCurGraphicsBoard(const engine::Vec2 &world_point);
    void SetFragBrushMode(bool fill) { fill_mode_ = fill; }
    bool IsFragBrushMode() const { return fill_mode_; }
    void SetGraphicsScale(float scale) { graphics_scale_ = scale; }
    void SetGraphicsColor(const engine::Color4B &color) { graphics_color_ = color; }
    void SetBrush(engine::Sprite *sprite, const engine::Color4B &color);
    void SetEraser(engine::Sprite *sprite, bool clear);
    bool IsBrushOrEraser() const { return brush_state_; }
    void RefreshGraphicsInfo();
    void BrushClick(const engine::Vec2 &point);
    void BrushMove(const engine::Vec2 &from, const engine::Vec2 &to);
    void ClearGraphicsBoards();
    void CopyFrom(FragmentGraphicBoard *other);
    void SaveBoard(const std::string &path, const engine::Size &size, const SaveCallback &callback);

private:
    FragmentGraphicBoard() = default;
    engine::Vec2 ToCurrent(const engine::Vec2 &point) const;

    engine::Sprite *outline_ = nullptr;
    std::vector<GraphicsBoard *> graphics_boards_;
    GraphicsBoard *current_ = nullptr;
    engine::RenderTexture *save_texture_ = nullptr;
    float graphics_scale_ = 1.0f;
    engine::Color4B graphics_color_{255, 255, 255, 255};
    bool brush_state_ = true;
    bool fill_mode_ = false;
};
