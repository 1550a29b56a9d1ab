/*
 * Sets up a palette with two tools, an additive brush and an eraser that thins the layer by its
 * own alpha. The cleaning flag decides which one a stroke draws. The eraser is retained here and
 * released in the destructor or when it is swapped, while the brush and canvas are handed to the
 * base class through Keep.
 */
#include "Shared/Custom/EraserPaletteNode.h"

#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

EraserPaletteNode *EraserPaletteNode::create(engine::Sprite *brush, engine::Sprite *canvas,
                                             engine::Sprite *eraser, bool fill) {
    EraserPaletteNode *node = new EraserPaletteNode();
    if (!node->init() || !node->MakeLayer(canvas)) {
        node->release();
        return nullptr;
    }
    node->Keep(brush, canvas);
    if (eraser) {
        eraser->retain();
        // An eraser alpha of 0.25 keeps 75% of what the layer held; alpha 1 empties it.
        eraser->setBlendFunc(
            engine::BlendFunc{engine::BlendFactor::ZERO, engine::BlendFactor::ONE_MINUS_SRC_ALPHA});
    }
    node->eraser_ = eraser;
    node->brush_blend_ = engine::BlendFunc{engine::BlendFactor::ONE, engine::BlendFactor::ONE};
    node->addChild(node->render_texture_);
    node->render_texture_->clear(0, 0, 0, 0);
    // With fill the layer starts as a full copy of the canvas, ready to be erased; otherwise it
    // starts transparent.
    if (fill) {
        const engine::Size size = canvas->getContentSize();
        canvas->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
        canvas->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        node->render_texture_->begin();
        canvas->visit();
        node->render_texture_->end();
    }
    node->autorelease();
    return node;
}

EraserPaletteNode::~EraserPaletteNode() {
    if (eraser_) eraser_->release();
}

void EraserPaletteNode::setEraser(engine::Sprite *eraser) {
    // Null is ignored, so the current eraser cannot be removed this way, and passing the same
    // sprite leaves its reference count alone.
    if (!eraser || eraser == eraser_) return;
    if (eraser_) eraser->setBlendFunc(eraser_->getBlendFunc());
    eraser->retain();
    if (eraser_) eraser_->release();
    eraser_ = eraser;
}

// Draws into whichever target is open at the time. While cleaning without an eraser nothing is
// drawn; the brush does not stand in for it.
void EraserPaletteNode::renderBrush(const engine::Vec2 &point) {
    engine::Sprite *tool = cleaning_ ? eraser_ : brush_;
    if (!tool) return;
    tool->setPosition(point);
    tool->visit();
}

void EraserPaletteNode::GLMin(bool on) {
    if (!canvas_) return;
    engine::GLProgramCache *cache = engine::GLProgramCache::getInstance();
    if (!on) {
        canvas_->setGLProgramState(engine::GLProgramState::getOrCreateWithGLProgramName(
            engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
        return;
    }
    engine::GLProgram *program = cache->getGLProgram(engine::Rasterizer::kKitVertexColorProgram);
    if (!program) {
        program = engine::GLProgram::createWithByteArrays(
            engine::GLProgramCache::positionTextureColorVertexSource(),
            "varying vec4 v_fragmentColor;\nvoid main() {\n  gl_FragColor = v_fragmentColor;\n}\n");
        if (!program) return;
        // Attribute locations take effect only at link time, so they are bound first.
        program->bindPredefinedVertexAttribs();
        program->link();
        program->setName(engine::Rasterizer::kKitVertexColorProgram);
        cache->addGLProgram(program, engine::Rasterizer::kKitVertexColorProgram);
    }
    canvas_->setGLProgramState(engine::GLProgramState::create(program));
}
