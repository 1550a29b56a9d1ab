#pragma once
// Small sprite effects (grey, outline, blur and others) given to a node's real render node: a program
// of "Shaders/Sprite.vsh" and one fragment file, built once and kept in the program cache under the
// fragment file's name, with a program state of the node's own so uniforms stay per node. The reset
// gives back the engine's standard sprite program. One heap instance, made on first use and purged at
// shutdown.
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"

namespace engine {
class GLProgramState;
class Node;
class Sprite;
}  // namespace engine

class ShaderCollection : public engine::Ref {
public:
    static ShaderCollection *SharedShaderCollection();
    static void PurgeShaderCollection();

    void SetGreyShader(engine::Node *node);
    void SetShadowShader(engine::Node *node);
    void SetBrightnessShader(engine::Node *node);
    void SetSepiaShader(engine::Node *node);
    // The colour goes in as its bytes over 255.
    void SetOutLineShader(engine::Node *node, const engine::Color3B &color, float radius, float threshold);
    // Sprites only: another real render node is left as it is.
    void SetBlurShader(engine::Node *node, float radius, float samples);
    void SetNoisyShader(engine::Node *node);
    void SetBloomShader(engine::Node *node);
    void SetLensFlareShader(engine::Node *node);
    // Back to the engine's textured, coloured sprite program without a model-view matrix.
    void SetSpriteShader(engine::Node *node);

    // The node that draws: a sprite itself; the sprite inside an image widget's or a button's
    // nine-slice renderer; a panel's background-image sprite, or its colour node without one; a
    // bone's display render node; any other node itself. Null (logged) for null.
    engine::Node *GetRealShaderNode(engine::Node *node);

private:
    ShaderCollection() = default;
    ~ShaderCollection() override = default;

    // A new program state of the effect set on the real render node; null when there is none (or,
    // with sprites_only, when it is no sprite) or the program does not build.
    engine::GLProgramState *ApplyEffect(engine::Node *node, const std::string &fragment_file,
                                        bool sprites_only);

    static ShaderCollection *s_instance_;
};
