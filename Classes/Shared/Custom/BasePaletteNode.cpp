/*
 * Stamps a brush sprite into an off-screen layer, either once for a click or repeatedly along a
 * stroke. Both paths set the blend, open the layer, run the before hook, stamp, run the after hook
 * and close the layer, so subclasses can change a step without touching the order. The node holds
 * its own references to brush, canvas and layer until it is destroyed.
 */
#include "Shared/Custom/BasePaletteNode.h"

#include <algorithm>

#include "Shared/Custom/PaintStroke.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

BasePaletteNode::BasePaletteNode() {
    setAnchorPoint(engine::Vec2(0, 0));
}

BasePaletteNode::~BasePaletteNode() {
    removeAllChildrenWithCleanup(true);
    if (brush_) brush_->release();
    if (canvas_) canvas_->release();
    if (render_texture_) render_texture_->release();
}

// Overwrites both members without releasing earlier ones, so it fits first-time setup; setBrush is
// the way to swap a brush later.
void BasePaletteNode::Keep(engine::Sprite *brush, engine::Sprite *canvas) {
    if (brush) brush->retain();
    if (canvas) canvas->retain();
    brush_ = brush;
    canvas_ = canvas;
}

bool BasePaletteNode::MakeLayer(engine::Sprite *canvas) {
    if (!canvas) return false;
    const engine::Size size = canvas->getContentSize();
    render_texture_ =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!render_texture_) return false;
    render_texture_->retain();
    render_texture_->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    return true;
}

void BasePaletteNode::setBrush(engine::Sprite *brush) {
    if (!brush || brush == brush_) return;
    // The blend must be read before the old brush is released, since that release may destroy it.
    if (brush_) brush->setBlendFunc(brush_->getBlendFunc());
    brush->retain();
    if (brush_) brush_->release();
    brush_ = brush;
}

void BasePaletteNode::renderBrush(const engine::Vec2 &point) {
    if (!brush_) return;
    brush_->setPosition(point);
    brush_->visit();
}

// The position is the lower left corner because the constructor sets the anchor to (0, 0). The
// layer must exist; callers check that first.
engine::Rect BasePaletteNode::PaintArea() const {
    return engine::Rect(getPosition().x, getPosition().y, render_texture_->getPixelsWide(),
                        render_texture_->getPixelsHigh());
}

void BasePaletteNode::BrushClick(const engine::Vec2 &point) {
    if (!brush_ || !render_texture_) {
        GAME_CHECK_FAILED();
        return;
    }
    const engine::Rect area = PaintArea();
    brush_->setBlendFunc(brush_blend_);
    render_texture_->begin();
    renderBrushBefore();
    // Subtracting the origin turns a parent-space point into a layer point: with the node at (100,
    // 50), a tap at (130, 90) stamps at (30, 40).
    if (area.containsPoint(point)) renderBrush(point - area.origin);
    renderBrushAfter();
    render_texture_->end();
}

void BasePaletteNode::BrushMove(const engine::Vec2 &from, const engine::Vec2 &to) {
    if (!brush_ || !render_texture_) {
        GAME_CHECK_FAILED();
        return;
    }
    const engine::Rect area = PaintArea();
    // Applied for every stroke, so brush_blend_ wins over whatever blend the sprite carried.
    brush_->setBlendFunc(brush_blend_);
    render_texture_->begin();
    renderBrushBefore();
    StampAlongStroke(from, to, area, [this](const engine::Vec2 &point) { renderBrush(point); });
    renderBrushAfter();
    render_texture_->end();
}

void BasePaletteNode::ClearRenderTexture() {
    if (render_texture_) render_texture_->clear(0, 0, 0, 0);
}

void BasePaletteNode::ClearRenderTextureSlowly() {
    fade_ = 1.0f;
    schedule(engine::schedule_selector(&BasePaletteNode::FadeStep));
}

void BasePaletteNode::FadeStep(float dt) {
    // Falls by half a unit per second, so a fade from 1 takes about two seconds before the step
    // unschedules itself.
    fade_ -= dt * 0.5f;
    if (render_texture_) FadeLayerDot(render_texture_, render_texture_->getPixelsWide() / 2.0f, fade_);
    if (fade_ <= 0) unschedule(engine::schedule_selector(&BasePaletteNode::FadeStep));
}
