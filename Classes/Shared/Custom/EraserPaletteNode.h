#pragma once
// A palette that adds the brush and, while cleaning, erases with the eraser; the canvas can be drawn
// in its vertex colour alone (GLMin), the look of a cut-out.
#include "Shared/Custom/BasePaletteNode.h"

class EraserPaletteNode : public BasePaletteNode {
public:
    static EraserPaletteNode *create(engine::Sprite *brush, engine::Sprite *canvas, engine::Sprite *eraser,
                                     bool fill);
    ~EraserPaletteNode() override;

    void setCleaning(bool cleaning) { cleaning_ = cleaning; }
    bool isCleaning() const { return cleaning_; }
    // The new eraser takes the old one's blend.
    void setEraser(engine::Sprite *eraser);
    engine::Sprite *getEraser() const { return eraser_; }
    void GLMin(bool on);

    void renderBrushBefore() override {}
    void renderBrush(const engine::Vec2 &point) override;
    void renderBrushAfter() override {}

private:
    EraserPaletteNode() = default;
    engine::Sprite *eraser_ = nullptr;
    bool cleaning_ = false;
};
