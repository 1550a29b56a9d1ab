#pragma once
// A node with a painted layer over a canvas: the brush stamps into the layer in the node's parent
// space, inside the rectangle the node covers, with the node's brush blend. The colour, stencil and
// eraser palettes decide what the layer does to the canvas.
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {
class RenderTexture;
class Sprite;
}  // namespace engine

class BasePaletteNode : public engine::Node {
public:
    ~BasePaletteNode() override;

    // The new brush takes the old one's blend.
    void setBrush(engine::Sprite *brush);
    engine::Sprite *getBrush() const { return brush_; }
    void setBrushBlendFunc(const engine::BlendFunc &blend) { brush_blend_ = blend; }
    const engine::BlendFunc &getBrushBlendFunc() const { return brush_blend_; }
    engine::RenderTexture *getRenderTexture() const { return render_texture_; }

    void BrushClick(const engine::Vec2 &point);
    void BrushMove(const engine::Vec2 &from, const engine::Vec2 &to);
    void ClearRenderTexture();
    void ClearRenderTextureSlowly();

    virtual void renderBrushBefore() {}
    virtual void renderBrush(const engine::Vec2 &point);
    virtual void renderBrushAfter() {}

protected:
    BasePaletteNode();
    // The layer of the canvas's size, retained, and placed at half that size.
    bool MakeLayer(engine::Sprite *canvas);
    void Keep(engine::Sprite *brush, engine::Sprite *canvas);
    engine::Rect PaintArea() const;

    engine::RenderTexture *render_texture_ = nullptr;
    engine::Sprite *canvas_ = nullptr;
    engine::Sprite *brush_ = nullptr;
    engine::BlendFunc brush_blend_{engine::BlendFactor::SRC_ALPHA, engine::BlendFactor::ONE_MINUS_SRC_ALPHA};

private:
    void FadeStep(float dt);
    float fade_ = 1.0f;
};
