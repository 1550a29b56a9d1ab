#pragma once
// A palette whose paint lands only where the canvas is opaque.
#include "Shared/Custom/BasePaletteNode.h"

class ColorPaletteNode : public BasePaletteNode {
public:
    static ColorPaletteNode *create(engine::Sprite *brush, engine::Sprite *canvas);

private:
    ColorPaletteNode() = default;
};
