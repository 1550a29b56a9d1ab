/*
 * Combines a sprite with an off-screen layer that a tool sprite paints or erases. In the picture
 * form, the layer is a mask: a shader shows the picture only where the layer has alpha. In the
 * colour form, the sprite has a size but no picture, and its shader outputs a flat tint. Creation
 * must make the layer before choosing the shader, because the program state takes the layer's
 * texture at that moment. Strokes then change the layer between begin and end.
 */
#include "Shared/Custom/BlendSprite.h"

#include <algorithm>

#include "Shared/Custom/PaintStroke.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"

namespace {

// Source-over for premultiplied colour: the stamp is added in full and what lies below is weakened
// by the stamp's alpha.
const engine::BlendFunc kPaint{engine::BlendFactor::ONE, engine::BlendFactor::ONE_MINUS_SRC_ALPHA};
// Adds nothing and only scales what is there, so a stamp with alpha 0.25 leaves 75 percent of the
// layer and a solid one clears it.
const engine::BlendFunc kErase{engine::BlendFactor::ZERO, engine::BlendFactor::ONE_MINUS_SRC_ALPHA};

// Samples picture and layer at the same coordinates and keeps the lower alpha: picture 0.8 with
// layer 0.3 gives 0.3, before the vertex colour is applied. Where either is fully transparent,
// nothing shows.
const char *kBlendFragment =
    "uniform sampler2D u_texture;\nuniform sampler2D u_blend;\nvarying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\nvoid main() {\n  vec4 t = texture2D(u_texture, v_texCoord);\n"
    "  vec4 b = texture2D(u_blend, v_texCoord);\n"
    "  gl_FragColor = (t.a == 0.0 || b.a == 0.0) ? vec4(0.0) : v_fragmentColor * vec4(t.rgb, min(t.a, "
    "b.a));\n}\n";
// Reads no texture at all; the output is half the vertex colour, alpha included.
const char *kColorFragment =
    "varying vec4 v_fragmentColor;\nvoid main() {\n  gl_FragColor = v_fragmentColor * 0.5;\n}\n";

// Made once from its source, with the standard attribute places, and kept under the kit's name.
engine::GLProgram *KitProgram(const char *name) {
    engine::GLProgramCache *cache = engine::GLProgramCache::getInstance();
    if (engine::GLProgram *program = cache->getGLProgram(name)) return program;
    // Compares the text, not the pointers. Any name other than the blend program's gets the colour
    // shader.
    const bool blend = std::string(name) == engine::Rasterizer::kKitBlendProgram;
    engine::GLProgram *program = engine::GLProgram::createWithByteArrays(
        engine::GLProgramCache::positionTextureColorVertexSource(), blend ? kBlendFragment : kColorFragment);
    if (!program) return nullptr;
    // Attribute places take effect only at link time, so the binding has to come first.
    program->bindPredefinedVertexAttribs();
    program->link();
    program->setName(name);
    cache->addGLProgram(program, name);
    return program;
}

}  // namespace

BlendSprite *BlendSprite::Create(const std::string &tool_file, const std::string &picture_file) {
    BlendSprite *sprite = new BlendSprite();
    // The picture is loaded first because InitTool takes the layer's size from the sprite's
    // content size.
    if (!sprite->engine::Sprite::initWithFile(picture_file) ||
        !sprite->InitTool(tool_file, engine::Color4B(255, 255, 255, 255))) {
        sprite->release();
        return nullptr;
    }
    sprite->SetBlendShader();
    sprite->setBlendFunc(kPaint);
    sprite->autorelease();
    return sprite;
}

BlendSprite *BlendSprite::Create(const std::string &tool_file, const engine::Color4B &color,
                                 const engine::Rect &rect) {
    BlendSprite *sprite = new BlendSprite();
    if (!sprite->init()) {
        sprite->release();
        return nullptr;
    }
    // Without a picture the size has to be set by hand before InitTool makes a layer of that size.
    // Only the size of rect is used; placing the sprite is left to the caller.
    sprite->setContentSize(rect.size);
    if (!sprite->InitTool(tool_file, color)) {
        sprite->release();
        return nullptr;
    }
    sprite->SetColorShader();
    sprite->autorelease();
    return sprite;
}

BlendSprite::~BlendSprite() {
    if (tool_) tool_->release();
    if (render_texture_) render_texture_->release();
}

// A tool file that does not load is not a failure: the sprite is made without a tool, and one can
// be given later through SetBrush or SetEraser. Only a missing layer or layer texture returns
// false.
bool BlendSprite::InitTool(const std::string &tool_file, const engine::Color4B &color) {
    if (engine::Sprite *tool = engine::Sprite::create(tool_file)) {
        tool->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        tool->setPosition(engine::Vec2(0, 0));
        SetBrush(tool, color);
    }
    const engine::Size size = getContentSize();
    render_texture_ =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!render_texture_ || !render_texture_->getTexture()) return false;
    // Keeps the layer beyond this frame; the destructor gives the reference back.
    render_texture_->retain();
    // Starts fully transparent, so with the blend shader the picture is hidden until something is
    // painted.
    render_texture_->clear(0, 0, 0, 0);
    return true;
}

void BlendSprite::SetProgram(const char *name) {
    engine::GLProgram *program = KitProgram(name);
    if (!program) return;
    // Each sprite gets its own state, because the program is shared through the cache while
    // u_blend must point at this sprite's layer.
    engine::GLProgramState *state = engine::GLProgramState::create(program);
    if (render_texture_) state->setUniformTexture("u_blend", render_texture_->getTexture());
    setGLProgramState(state);
}

void BlendSprite::SetBlendShader() {
    SetProgram(engine::Rasterizer::kKitBlendProgram);
}

void BlendSprite::SetColorShader() {
    SetProgram(engine::Rasterizer::kKitColorProgram);
}

void BlendSprite::draw(engine::Renderer *renderer, const engine::AffineTransform &transform,
                       uint8_t opacity) {
    // The program state carries the layer as its second texture; the drawing itself is the sprite's.
    engine::Sprite::draw(renderer, transform, opacity);
}

// Sets the paint blend again each time, which also undoes the erase blend if the same sprite
// served as eraser before. The colour's alpha becomes the tool's opacity.
void BlendSprite::SetBrush(engine::Sprite *sprite, const engine::Color4B &color) {
    ReplaceRetainedSprite(tool_, sprite);
    if (!tool_) return;
    tool_->setBlendFunc(kPaint);
    tool_->setColor(engine::Color3B(color.r, color.g, color.b));
    tool_->setOpacity(color.a);
}

// Leaves the sprite's colour and opacity as they are. Opacity matters here, since the erase blend
// removes in proportion to alpha.
void BlendSprite::SetEraser(engine::Sprite *sprite) {
    ReplaceRetainedSprite(tool_, sprite);
    if (tool_) tool_->setBlendFunc(kErase);
}

void BlendSprite::renderBrush(const engine::Vec2 &point) {
    if (!tool_ || !render_texture_) return;
    // Flips the vertical axis before stamping: in a layer 200 high, a point at y 30 is drawn at y
    // 170.
    tool_->setPosition(engine::Vec2(point.x, render_texture_->getPixelsHigh() - point.y));
    tool_->visit();
}

// Works back from the anchor to the lower left corner. A 200 by 100 sprite at (300, 200) with a
// centred anchor starts at (200, 150). Scale and rotation are not taken into account, and the
// layer must exist.
engine::Rect BlendSprite::PaintArea() const {
    const engine::Vec2 corner = getPosition() - engine::Vec2(getAnchorPoint().x * getContentSize().width,
                                                             getAnchorPoint().y * getContentSize().height);
    return engine::Rect(corner.x, corner.y, render_texture_->getPixelsWide(),
                        render_texture_->getPixelsHigh());
}

void BlendSprite::BrushClick(const engine::Vec2 &point) {
    if (!tool_ || !render_texture_) {
        GAME_CHECK_FAILED();
        return;
    }
    const engine::Rect area = PaintArea();
    render_texture_->begin();
    renderBrushBefore();
    // A click outside the sprite stamps nothing, though both hooks still run.
    if (area.containsPoint(point)) renderBrush(point - area.origin);
    renderBrushAfter();
    render_texture_->end();
}

void BlendSprite::BrushMove(const engine::Vec2 &from, const engine::Vec2 &to) {
    if (!tool_ || !render_texture_) {
        GAME_CHECK_FAILED();
        return;
    }
    // Stamps in the sprite's parent space, kept to the rectangle the sprite covers.
    const engine::Rect area = PaintArea();
    render_texture_->begin();
    renderBrushBefore();
    StampAlongStroke(from, to, area, [this](const engine::Vec2 &point) { renderBrush(point); });
    renderBrushAfter();
    render_texture_->end();
}

// Fills the layer with full alpha, so the blend shader lets the whole picture through;
// ClearRenderTexture does the opposite and hides it.
void BlendSprite::ShowStencil() {
    if (render_texture_) render_texture_->clear(0, 0, 0, 1);
}

void BlendSprite::ClearRenderTexture() {
    if (render_texture_) render_texture_->clear(0, 0, 0, 0);
}

// Resets the fade to 1 before scheduling, so calling it during a running fade starts that fade
// afresh.
void BlendSprite::ClearRenderTextureSlowly() {
    fade_ = 1.0f;
    schedule(engine::schedule_selector(&BlendSprite::FadeStep));
}

void BlendSprite::FadeStep(float dt) {
    fade_ -= dt * 0.5f;
    if (render_texture_) FadeLayerDot(render_texture_, render_texture_->getPixelsWide() / 2.0f, fade_);
    // At half a unit per second the value passes zero after about two seconds, and the step then
    // stops itself.
    if (fade_ <= 0) unschedule(engine::schedule_selector(&BlendSprite::FadeStep));
}

void BlendSprite::SaveBlendTex() {
    // Under the writable folder, beside the drawing board's own save.
    if (render_texture_) render_texture_->saveToFile("blend.png", true);
}

void BlendSprite::setPosition(const engine::Vec2 &position) {
    engine::Sprite::setPosition(position);
    if (render_texture_) {
        // The layer is not moved by the sprite's own transform, so its centre is set here in world
        // space, from the sprite's corner plus half its size. Moving a parent later does not
        // update it until setPosition is called again.
        render_texture_->setPosition(convertToWorldSpace(engine::Vec2(0, 0)) +
                                     engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    }
}
