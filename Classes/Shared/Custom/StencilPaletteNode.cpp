/*
 * Builds a clipping node whose stencil is the painted layer and whose content is the canvas, then
 * switches the brush between adding to that stencil and wearing it away.
 */
#include "Shared/Custom/StencilPaletteNode.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

StencilPaletteNode *StencilPaletteNode::create(engine::Sprite *brush, engine::Sprite *canvas) {
    StencilPaletteNode *node = new StencilPaletteNode();
    if (!node->init() || !node->MakeLayer(canvas)) {
        node->release();
        return nullptr;
    }
    node->Keep(brush, canvas);
    // The layer must exist by now, since it becomes the stencil; setBrushInverted in turn needs
    // this clipping node.
    node->clipping_ = engine::ClippingNode::create(node->render_texture_);
    node->clipping_->setContentSize(canvas->getContentSize());
    node->clipping_->setAnchorPoint(engine::Vec2(0, 0));
    const engine::Size size = canvas->getContentSize();
    canvas->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    node->clipping_->addChild(canvas);
    node->addChild(node->clipping_);
    node->setBrushInverted(false);
    node->autorelease();
    return node;
}

// Inverted stamps scale the layer down: a stamp of alpha 0.6 takes alpha 1 to 0.4, 0.16, then
// 0.064, the first value under the 0.15 threshold.
void StencilPaletteNode::setBrushInverted(bool inverted) {
    inverted_ = inverted;
    if (inverted) {
        brush_blend_ = engine::BlendFunc{engine::BlendFactor::ZERO, engine::BlendFactor::ONE_MINUS_SRC_ALPHA};
        clipping_->setAlphaThreshold(0.15f);
    } else {
        brush_blend_ =
            engine::BlendFunc{engine::BlendFactor::SRC_ALPHA, engine::BlendFactor::ONE_MINUS_SRC_ALPHA};
        clipping_->setAlphaThreshold(0.85f);
    }
}
