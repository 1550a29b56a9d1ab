#pragma once
// Undo snapshots of a drawing board's layer: push one before a stroke, pop the last to put it back.
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}
class GraphicsBoard;

class GraphicsBoardTool : public engine::Ref {
public:
    static GraphicsBoardTool *Create(GraphicsBoard *board);
    ~GraphicsBoardTool() override;
    bool Init(GraphicsBoard *board);

    void PushRender();
    void PopRender();
    void ClearRenders(bool clear_board);
    void CountDrawRate() {}
    int last_draw_rate() const { return draw_rate_; }
    const std::vector<engine::Sprite *> &render_sprites() const { return render_sprites_; }

private:
    GraphicsBoardTool() = default;

    GraphicsBoard *board_ = nullptr;
    std::vector<engine::Sprite *> render_sprites_;
    int draw_rate_ = 0;
};
