#pragma once
// A palette whose layer is the stencil of a clipping node over the canvas: painting reveals the
// canvas, inverted painting hides it again.
#include "Shared/Custom/BasePaletteNode.h"

namespace engine {
class ClippingNode;
}

class StencilPaletteNode : public BasePaletteNode {
public:
    static StencilPaletteNode *create(engine::Sprite *brush, engine::Sprite *canvas);
    engine::ClippingNode *getClippingNode() const { return clipping_; }
    void setBrushInverted(bool inverted);

private:
    StencilPaletteNode() = default;
    engine::ClippingNode *clipping_ = nullptr;
    bool inverted_ = false;
};
