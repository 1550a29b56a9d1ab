#pragma once
// A picture that shows only where a painted layer has been painted: the kit's blend program keeps the
// picture's colour with the smaller of the two alphas. Stamps go into the layer in the sprite's parent
// space, inside the rectangle the sprite covers.
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Sprite.h"

namespace engine {
class RenderTexture;
}

class BlendSprite : public engine::Sprite {
public:
    static BlendSprite *Create(const std::string &tool_file, const std::string &picture_file);
    static BlendSprite *Create(const std::string &tool_file, const engine::Color4B &color,
                               const engine::Rect &rect);
    ~BlendSprite() override;

    void SetBrush(engine::Sprite *sprite, const engine::Color4B &color);
    void SetEraser(engine::Sprite *sprite);
    void BrushClick(const engine::Vec2 &point);
    void BrushMove(const engine::Vec2 &from, const engine::Vec2 &to);
    void ShowStencil();
    void ClearRenderTexture();
    void ClearRenderTextureSlowly();
    void SaveBlendTex();
    void SetColorShader();
    void SetBlendShader();
    engine::RenderTexture *render_texture() const { return render_texture_; }
    void renderBrushBefore() {}
    void renderBrushAfter() {}
    void renderBrush(const engine::Vec2 &point);

    void setPosition(const engine::Vec2 &position) override;
    void draw(engine::Renderer *renderer, const engine::AffineTransform &transform, uint8_t opacity) override;

private:
    BlendSprite() = default;
    bool InitTool(const std::string &tool_file, const engine::Color4B &color);
    void FadeStep(float dt);
    // The rectangle stamps may land in, in the parent's space: the sprite's corner and the layer's size.
    engine::Rect PaintArea() const;
    void SetProgram(const char *name);

    engine::Sprite *tool_ = nullptr;
    engine::RenderTexture *render_texture_ = nullptr;
    float fade_ = 1.0f;
};
