// The sprite effects: which node draws, the uniforms an effect is given, and the grey look and its
// reset in a drawn frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Shared/Tools/ShaderCollection.h"
#include "engine/anim/Bone.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "support/GameFixture.h"

namespace {

// Base names only: the fixture constructor adds folder and extension, so "SpriteGrey" becomes
// "Shaders/SpriteGrey.fsh". The table of setters further down spells out the same nine paths, so a
// new effect needs an entry in both places.
const char *const kFragments[] = {"SpriteGrey",  "SpriteShadow",  "TextureMoveBrightness",
                                  "SpriteSepia", "SpriteOutLine", "SpriteBlur",
                                  "SpriteNoisy", "SpriteBloom",   "SpriteLensFlare"};

class ShaderCollectionTest : public GameFixture {
protected:
    // gtest builds a new fixture for each test, so the stub shaders are in place before a test
    // body sets its first effect. Every stub has an empty main: the tests look at which files a
    // program was built from, and the grey pixel expected in the last test does not come from GLSL
    // written here.
    ShaderCollectionTest() {
        harness_.writeResource("Shaders/Sprite.vsh", "attribute vec4 a_position;\nvoid main() {}\n");
        for (const char *name : kFragments)
            harness_.writeResource(std::string("Shaders/") + name + ".fsh", "void main() {}\n");
        // Has to follow the loop, which writes a bare stub to this same path. The three uniforms
        // declared here are the ones read back after SetOutLineShader.
        harness_.writeResource(
            "Shaders/SpriteOutLine.fsh",
            "uniform vec3 u_outlineColor;\nuniform float u_radius;\nuniform float u_threshold;\n"
            "void main() {}\n");
    }
    static ShaderCollection *shaders() { return ShaderCollection::SharedShaderCollection(); }
    // Gives a texture filled with one colour. The buffer holds four bytes per pixel, so 8 by 4
    // takes 128 bytes; its zeros only give the image its size before setPixel fills in the colour.
    static engine::Texture2D *Solid(int w, int h, const engine::Color4B &color) {
        engine::Image *image = engine::Image::create();
        std::vector<unsigned char> data(static_cast<size_t>(w) * h * 4);
        image->initWithRawData(data.data(), w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image->setPixel(x, y, color);
        engine::Texture2D *texture = new engine::Texture2D();
        texture->initWithImage(image);
        // Hands the reference from new to the autorelease pool, so callers must not release the
        // texture themselves; one that needs it for longer has to retain it.
        texture->autorelease();
        return texture;
    }
    // A null node, a node without a state and a state without a program all give an empty string,
    // so a missing effect shows up as a failed comparison with a path and not as a crash.
    static std::string ProgramFile(engine::Node *node) {
        engine::GLProgramState *state = node ? node->getGLProgramState() : nullptr;
        return state && state->getGLProgram() ? state->getGLProgram()->getFragmentFile() : std::string();
    }
};

TEST_F(ShaderCollectionTest, TheRealRenderNodeDependsOnTheNodesKind) {
    engine::Sprite *sprite = engine::Sprite::createWithTexture(Solid(4, 4, engine::Color4B(1, 2, 3, 255)));
    engine::ui::ImageView *image = engine::ui::ImageView::create();
    engine::ui::Button *button = engine::ui::Button::create();
    engine::ui::Layout *plain_panel = engine::ui::Layout::create();
    plain_panel->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    // The empty entry is replaced by a real PNG through saveToFile on the same path, and that must
    // happen before setBackGroundImage loads it. The 16 * 4 bytes of 255 make a 4 by 4 opaque
    // white picture.
    harness_.writeResource("bg.png", "");
    engine::Image *png = engine::Image::create();
    std::vector<unsigned char> pixels(16 * 4, 255);
    png->initWithRawData(pixels.data(), 4, 4);
    ASSERT_TRUE(png->saveToFile(harness_.resourceDir() + "/bg.png"));
    engine::ui::Layout *image_panel = engine::ui::Layout::create();
    image_panel->setBackGroundImage("bg.png");
    engine::Bone *bone = engine::Bone::create("body");
    engine::Sprite *display = engine::Sprite::createWithTexture(Solid(2, 2, engine::Color4B(9, 9, 9, 255)));
    // The display has to be added and then selected at index 0 before the lookup, because the
    // table expects the bone to resolve to this very sprite.
    bone->addDisplay(display, 0);
    bone->changeDisplayWithIndex(0, true);
    engine::Node *node = engine::Node::create();

    // Pairs each outer node with the inner one that should carry the shader. A panel resolves to
    // its background image's sprite if it has an image, otherwise to its colour renderer; a sprite
    // or a plain node resolves to itself.
    struct Case {
        const char *kind;
        engine::Node *node;
        engine::Node *expected;
    } cases[] = {
        {"sprite", sprite, sprite},
        {"image widget", image, image->getImageRenderer()->getSprite()},
        {"button", button, button->getRendererNormal()->getSprite()},
        {"panel with image", image_panel, image_panel->getBackGroundImageRenderer()->getSprite()},
        {"panel without image", plain_panel, plain_panel->getBackGroundColorRenderer()},
        {"bone", bone, display},
        {"plain node", node, node},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // Without this, a null expected node would match a null result and the row would prove
        // nothing.
        ASSERT_NE(c.expected, nullptr);
        EXPECT_EQ(shaders()->GetRealShaderNode(c.node), c.expected);
        // The setter gets the outer node while the program is read from the inner one, which shows
        // that the setter does the lookup itself.
        shaders()->SetGreyShader(c.node);
        EXPECT_EQ(ProgramFile(c.expected), "Shaders/SpriteGrey.fsh");
    }
    // Read before the null calls below, so the zero speaks for the valid nodes alone.
    EXPECT_EQ(FailedChecks(), 0u);
    EXPECT_EQ(shaders()->GetRealShaderNode(nullptr), nullptr);
    shaders()->SetGreyShader(nullptr);
    // Two lines for two null calls: the direct lookup and the one made through SetGreyShader.
    EXPECT_EQ(GameLines("Classes/Shared/Tools/ShaderCollection function:GetRealShaderNode").size(), 2u);
}

TEST_F(ShaderCollectionTest, EveryEffectGetsItsProgramAndUniformsOnAStateOfItsOwn) {
    engine::Sprite *a = engine::Sprite::createWithTexture(Solid(8, 4, engine::Color4B(1, 2, 3, 255)));
    engine::Sprite *b = engine::Sprite::createWithTexture(Solid(8, 4, engine::Color4B(1, 2, 3, 255)));
    using Setter = std::function<void(engine::Node *)>;
    // Setters with extra arguments are wrapped in lambdas, so every row can be called with just a
    // node.
    struct Case {
        const char *fragment;
        Setter set;
    } cases[] = {
        {"Shaders/SpriteGrey.fsh", [](engine::Node *n) { shaders()->SetGreyShader(n); }},
        {"Shaders/SpriteShadow.fsh", [](engine::Node *n) { shaders()->SetShadowShader(n); }},
        {"Shaders/TextureMoveBrightness.fsh", [](engine::Node *n) { shaders()->SetBrightnessShader(n); }},
        {"Shaders/SpriteSepia.fsh", [](engine::Node *n) { shaders()->SetSepiaShader(n); }},
        {"Shaders/SpriteOutLine.fsh",
         [](engine::Node *n) { shaders()->SetOutLineShader(n, engine::Color3B(255, 128, 0), 0.01f, 0.5f); }},
        {"Shaders/SpriteBlur.fsh", [](engine::Node *n) { shaders()->SetBlurShader(n, 3.0f, 5.0f); }},
        {"Shaders/SpriteNoisy.fsh", [](engine::Node *n) { shaders()->SetNoisyShader(n); }},
        {"Shaders/SpriteBloom.fsh", [](engine::Node *n) { shaders()->SetBloomShader(n); }},
        {"Shaders/SpriteLensFlare.fsh", [](engine::Node *n) { shaders()->SetLensFlareShader(n); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fragment);
        // Both sprites get the same effect so that their states can be compared. Had they shared
        // one state, a uniform set for one sprite would also change the other.
        c.set(a);
        c.set(b);
        EXPECT_EQ(ProgramFile(a), c.fragment);
        EXPECT_EQ(a->getGLProgramState()->getGLProgram()->getVertexFile(), "Shaders/Sprite.vsh");
        EXPECT_NE(a->getGLProgramState(), b->getGLProgramState()) << "uniforms stay per node";
        EXPECT_EQ(a->getGLProgramState()->getGLProgram(), b->getGLProgramState()->getGLProgram())
            << "the program is built once";
    }
    engine::GLProgramState *state = nullptr;

    // Radius and threshold differ from the 0.01 and 0.5 used in the table, so values left over
    // from the loop cannot pass.
    shaders()->SetOutLineShader(a, engine::Color3B(255, 128, 0), 2.0f, 0.25f);
    state = a->getGLProgramState();
    const engine::UniformValue *colour = state->getUniformValue("u_outlineColor");
    ASSERT_NE(colour, nullptr);
    EXPECT_FLOAT_EQ(colour->values[0], 1.0f);
    // Colour bytes are scaled to the range 0 to 1: 255 gives 1, 0 gives 0, and 128 / 255 is about
    // 0.50196, hence the tolerance.
    EXPECT_NEAR(colour->values[1], 0.502f, 0.001f);
    EXPECT_FLOAT_EQ(colour->values[2], 0.0f);
    EXPECT_FLOAT_EQ(state->getUniformValue("u_radius")->values[0], 2.0f);
    EXPECT_FLOAT_EQ(state->getUniformValue("u_threshold")->values[0], 0.25f);

    shaders()->SetBlurShader(a, 3.0f, 5.0f);
    // Fetched again after the setter, since the pointer held from the outline effect need not be
    // the sprite's current state.
    state = a->getGLProgramState();
    // The resolution is the texture's size, 8 by 4; unequal sides would reveal swapped width and
    // height.
    EXPECT_FLOAT_EQ(state->getUniformValue("resolution")->values[0], 8.0f);
    EXPECT_FLOAT_EQ(state->getUniformValue("resolution")->values[1], 4.0f);
    EXPECT_FLOAT_EQ(state->getUniformValue("blurRadius")->values[0], 3.0f);
    EXPECT_FLOAT_EQ(state->getUniformValue("sampleNum")->values[0], 5.0f);

    shaders()->SetLensFlareShader(a);
    EXPECT_FLOAT_EQ(a->getGLProgramState()->getUniformValue("textureResolution")->values[0], 8.0f);
    EXPECT_NE(a->getGLProgramState()->getUniformValue("resolution"), nullptr);

    // A sprites-only effect on a panel without a background image changes nothing.
    engine::ui::Layout *panel = engine::ui::Layout::create();
    panel->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    engine::Node *real = shaders()->GetRealShaderNode(panel);
    // The later check compares pointers, so even a fresh state with the same content would fail
    // it.
    engine::GLProgramState *before = real->getGLProgramState();
    shaders()->SetBlurShader(panel, 3.0f, 5.0f);
    shaders()->SetBloomShader(panel);
    EXPECT_EQ(real->getGLProgramState(), before);
    // On an image widget the blur reaches the sprite inside it.
    engine::ui::ImageView *image = engine::ui::ImageView::create();
    shaders()->SetBlurShader(image, 1.0f, 2.0f);
    EXPECT_EQ(ProgramFile(image->getImageRenderer()->getSprite()), "Shaders/SpriteBlur.fsh");
}

TEST_F(ShaderCollectionTest, AGreyedSpriteDrawsGreyAndTheResetGivesBackItsColours) {
    engine::Sprite *sprite =
        engine::Sprite::createWithTexture(Solid(1, 1, engine::Color4B(200, 100, 50, 255)));
    // With the anchor at the corner, the 1 by 1 sprite covers exactly pixel (0, 0) of the canvas;
    // a centred anchor would shift it by half a pixel.
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    engine::RenderTexture *canvas = engine::RenderTexture::create(1, 1);
    // Clears the canvas on every call, so the second reading cannot be left over from the first.
    // The pixel is read only after end() has closed the drawing.
    auto draw = [&]() {
        canvas->beginWithClear(0, 0, 0, 0);
        sprite->visit();
        canvas->end();
        return canvas->getPixel(0, 0);
    };
    shaders()->SetGreyShader(sprite);
    // Matches the usual luma weights: 0.299 * 200 + 0.587 * 100 + 0.114 * 50 = 124.2, cut to 124
    // in all three channels, with alpha unchanged.
    EXPECT_EQ(draw(), engine::Color4B(124, 124, 124, 255));
    shaders()->SetSpriteShader(sprite);
    EXPECT_EQ(sprite->getGLProgramState()->getGLProgram()->getName(),
              engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    // Getting the exact colours back shows that the grey look lived in the node's program state
    // and left the texture's pixels untouched.
    EXPECT_EQ(draw(), engine::Color4B(200, 100, 50, 255));
}

}  // namespace
