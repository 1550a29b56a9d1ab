/*
 * Builds a palette whose layer starts as a copy of the canvas picture, so that brush strokes can
 * use the layer's own alpha as their mask.
 */
#include "Shared/Custom/ColorPaletteNode.h"

#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

ColorPaletteNode *ColorPaletteNode::create(engine::Sprite *brush, engine::Sprite *canvas) {
    ColorPaletteNode *node = new ColorPaletteNode();
    if (!node->init() || !node->MakeLayer(canvas)) {
        node->release();
        return nullptr;
    }
    node->Keep(brush, canvas);
    node->addChild(node->render_texture_);
    const engine::Size size = canvas->getContentSize();
    canvas->setBlendFunc(engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    canvas->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    node->render_texture_->begin();
    canvas->visit();
    node->render_texture_->end();
    // With brush alpha s and layer alpha d, the new alpha is s*d + d*(1-s) = d, so strokes change
    // colour but leave the painted area's outline as it was.
    node->brush_blend_ =
        engine::BlendFunc{engine::BlendFactor::DST_ALPHA, engine::BlendFactor::ONE_MINUS_SRC_ALPHA};
    node->autorelease();
    return node;
}
