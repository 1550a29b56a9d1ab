/*
 * Two helpers for painters: one swaps a retained sprite, the other dims a round part of a layer by
 * drawing into it.
 */
#include "Shared/Custom/PaintStroke.h"

#include <algorithm>

#include "engine/render/BlendFunc.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

void ReplaceRetainedSprite(engine::Sprite *&slot, engine::Sprite *sprite) {
    if (!sprite || sprite == slot) return;
    // Retaining comes first, so the new sprite survives even if the old one held the last
    // reference to it.
    sprite->retain();
    if (slot) slot->release();
    slot = sprite;
}

void FadeLayerDot(engine::RenderTexture *layer, float radius, float alpha) {
    if (!layer) return;
    engine::DrawNode *dot = engine::DrawNode::create();
    dot->drawDot(engine::Vec2(layer->getPixelsWide() / 2.0f, layer->getPixelsHigh() / 2.0f), radius,
                 engine::Color4F(0, 0, 0, std::max(alpha, 0.0f)));
    // (zero, source alpha): what lies under the dot is multiplied by its alpha.
    dot->setBlendFunc(engine::BlendFunc{engine::BlendFactor::ZERO, engine::BlendFactor::SRC_ALPHA});
    // Steps compound on what the layer holds: alpha 0.5 leaves a half, then a quarter.
    layer->begin();
    dot->visit();
    layer->end();
}
