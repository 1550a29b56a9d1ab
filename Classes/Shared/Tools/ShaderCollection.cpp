/*
 * Puts fragment shader effects on scene nodes and widgets, and can put the standard sprite shader
 * back. The effect setters go through ApplyEffect, which finds the node that really draws, takes
 * the program from the engine's cache or builds it, and attaches a new program state. Setters with
 * parameters then fill in uniforms on the returned state, and a null state means that nothing was
 * applied.
 */
#include "Shared/Tools/ShaderCollection.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/anim/Bone.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace {

const char *const kVertexFile = "Shaders/Sprite.vsh";

// The cast is unchecked. Callers come here only after ApplyEffect succeeded with sprites_only set,
// which proves that the node is a sprite.
engine::Vec2 TextureResolution(engine::Node *node) {
    auto *sprite = static_cast<engine::Sprite *>(node);
    engine::Texture2D *texture = sprite->getTexture();
    if (!texture) return engine::Vec2::ZERO;
    // This is the size of the whole texture, so a sprite cut from an atlas reports the atlas, not
    // its own frame.
    return engine::Vec2(static_cast<float>(texture->getPixelsWide()),
                        static_cast<float>(texture->getPixelsHigh()));
}

engine::Node *InnerSprite(engine::Scale9Sprite *renderer) {
    return renderer ? renderer->getSprite() : nullptr;
}

}  // namespace

ShaderCollection *ShaderCollection::s_instance_ = nullptr;

ShaderCollection *ShaderCollection::SharedShaderCollection() {
    if (!s_instance_) {
        s_instance_ = new ShaderCollection();
        engine::Log::debug(kGameLogTag, "ShaderCollection created");
    }
    return s_instance_;
}

void ShaderCollection::PurgeShaderCollection() {
    if (!s_instance_) return;
    engine::safeRelease(s_instance_);
    engine::Log::debug(kGameLogTag, "ShaderCollection purged");
}

// Widgets draw through inner renderers, so a shader set on the widget itself would miss the
// picture. A null result means there is nothing to put a shader on.
engine::Node *ShaderCollection::GetRealShaderNode(engine::Node *node) {
    if (!node) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    if (dynamic_cast<engine::Sprite *>(node)) return node;
    if (auto *image = dynamic_cast<engine::ui::ImageView *>(node))
        return InnerSprite(image->getImageRenderer());
    // Only the normal look is resolved, so the effect does not reach a button's pressed or
    // disabled renderer.
    if (auto *button = dynamic_cast<engine::ui::Button *>(node))
        return InnerSprite(button->getRendererNormal());
    if (auto *panel = dynamic_cast<engine::ui::Layout *>(node)) {
        // A background image takes precedence, and the colour renderer is used only when there is
        // no image renderer.
        if (panel->getBackGroundImageRenderer()) return InnerSprite(panel->getBackGroundImageRenderer());
        return panel->getBackGroundColorRenderer();
    }
    if (auto *bone = dynamic_cast<engine::Bone *>(node)) return bone->getDisplayRenderNode();
    return node;
}

engine::GLProgramState *ShaderCollection::ApplyEffect(engine::Node *node, const std::string &fragment_file,
                                                      bool sprites_only) {
    engine::Node *real = GetRealShaderNode(node);
    // sprites_only serves the effects that need a texture size, which only a sprite can supply
    // here.
    if (!real || (sprites_only && !dynamic_cast<engine::Sprite *>(real))) return nullptr;
    engine::GLProgramCache *cache = engine::GLProgramCache::getInstance();
    // The fragment file alone is the cache key. That works because every program here shares one
    // vertex file; a second vertex file would need a key of its own.
    engine::GLProgram *program = cache->getGLProgram(fragment_file);
    if (!program) {
        program = engine::GLProgram::createWithFilenames(kVertexFile, fragment_file);
        // A failed build is not cached, so the next call tries again.
        if (!program) return nullptr;
        cache->addGLProgram(program, fragment_file);
    }
    // A new state for each call keeps uniforms apart: two outlined nodes share the program but can
    // have different colours and radii.
    engine::GLProgramState *state = engine::GLProgramState::create(program);
    real->setGLProgramState(state);
    return state;
}

void ShaderCollection::SetGreyShader(engine::Node *node) {
    ApplyEffect(node, "Shaders/SpriteGrey.fsh", false);
}

void ShaderCollection::SetShadowShader(engine::Node *node) {
    ApplyEffect(node, "Shaders/SpriteShadow.fsh", false);
}

void ShaderCollection::SetBrightnessShader(engine::Node *node) {
    ApplyEffect(node, "Shaders/TextureMoveBrightness.fsh", false);
}

void ShaderCollection::SetSepiaShader(engine::Node *node) {
    ApplyEffect(node, "Shaders/SpriteSepia.fsh", false);
}

void ShaderCollection::SetOutLineShader(engine::Node *node, const engine::Color3B &color, float radius,
                                        float threshold) {
    engine::GLProgramState *state = ApplyEffect(node, "Shaders/SpriteOutLine.fsh", false);
    if (!state) return;
    // Colour bytes are mapped from 0..255 to 0..1, so 255, 128, 0 becomes 1, about 0.5, 0.
    state->setUniformVec3("u_outlineColor",
                          engine::Vec3(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f));
    state->setUniformFloat("u_radius", radius);
    state->setUniformFloat("u_threshold", threshold);
}

void ShaderCollection::SetBlurShader(engine::Node *node, float radius, float samples) {
    engine::GLProgramState *state = ApplyEffect(node, "Shaders/SpriteBlur.fsh", true);
    if (!state) return;
    // Resolved again because node may be a widget, while TextureResolution needs the sprite inside
    // it.
    state->setUniformVec2("resolution", TextureResolution(GetRealShaderNode(node)));
    state->setUniformFloat("blurRadius", radius);
    state->setUniformFloat("sampleNum", samples);
}

void ShaderCollection::SetNoisyShader(engine::Node *node) {
    engine::GLProgramState *state = ApplyEffect(node, "Shaders/SpriteNoisy.fsh", true);
    if (state) state->setUniformVec2("resolution", TextureResolution(GetRealShaderNode(node)));
}

void ShaderCollection::SetBloomShader(engine::Node *node) {
    engine::GLProgramState *state = ApplyEffect(node, "Shaders/SpriteBloom.fsh", true);
    if (state) state->setUniformVec2("resolution", TextureResolution(GetRealShaderNode(node)));
}

void ShaderCollection::SetLensFlareShader(engine::Node *node) {
    engine::GLProgramState *state = ApplyEffect(node, "Shaders/SpriteLensFlare.fsh", true);
    if (!state) return;
    // Unlike in the blur, noise and bloom effects, the texture size goes into textureResolution
    // here, and resolution holds the window size.
    state->setUniformVec2("textureResolution", TextureResolution(GetRealShaderNode(node)));
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    state->setUniformVec2("resolution", engine::Vec2(window.width, window.height));
}

// Resolves the drawing node the same way as the effects do, so it replaces the state on the very
// node an effect was put on.
void ShaderCollection::SetSpriteShader(engine::Node *node) {
    engine::Node *real = GetRealShaderNode(node);
    if (!real) return;
    real->setGLProgramState(engine::GLProgramState::getOrCreateWithGLProgramName(
        engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
}
