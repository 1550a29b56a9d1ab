/*
 * Checks how shader programs are found, how their uniforms are numbered, and how a program state
 * stores values and owns textures. Programs come from the cache by name, from files or from source
 * strings; a state is then made for a program and can be handed to a node. Nothing is drawn: the
 * tests look at sources, locations, stored values and reference counts. Counts are compared
 * exactly, so an additional retain or release anywhere on these paths makes a test fail.
 */
#include "RenderFixture.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

using engine::GLProgram;
using engine::GLProgramCache;
using engine::GLProgramState;
using engine::UniformValue;

namespace render_test {
namespace {

class GLProgramTest : public RenderFixture {};

TEST_F(GLProgramTest, StandardSpriteProgramsArePresentWithTheirSources) {
    for (const char *name : {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR,
                             GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP}) {
        GLProgram *program = GLProgramCache::getInstance()->getGLProgram(name);
        ASSERT_NE(program, nullptr) << name;
        EXPECT_EQ(program->getName(), name);
        EXPECT_TRUE(program->isLinked());
        EXPECT_NE(program->getVertexSource().find("a_position"), std::string::npos);
        EXPECT_GE(program->getUniformLocation(GLProgram::UNIFORM_NAME_SAMPLER0), 0);
        EXPECT_EQ(program->getAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD),
                  GLProgram::VERTEX_ATTRIB_TEX_COORD);
    }
    // A name that was not registered gives null, with no standard program put in its place.
    EXPECT_EQ(GLProgramCache::getInstance()->getGLProgram("Shaders/SpriteGrey"), nullptr);
}

TEST_F(GLProgramTest, ProgramFromFilesKeepsSourcesAndDeclaredUniforms) {
    writeFile("Shaders/Sprite.vsh", "attribute vec4 a_position;\nvoid main() {}\n");
    // The declarations cover the forms that are easy to misread: a precision word before the type,
    // two names in one statement, and an array.
    writeFile("Shaders/SpriteOutLine.fsh",
              "uniform lowp vec3 u_outlineColor;\nuniform float u_radius, u_threshold;\n"
              "uniform vec2 resolution[2];\nuniform sampler2D u_texture;\nvoid main() {}\n");
    GLProgram *program = GLProgram::createWithFilenames("Shaders/Sprite.vsh", "Shaders/SpriteOutLine.fsh");
    ASSERT_NE(program, nullptr);
    // A program made from files takes its fragment file as its name.
    EXPECT_EQ(program->getName(), "Shaders/SpriteOutLine.fsh");
    EXPECT_EQ(program->getFragmentFile(), "Shaders/SpriteOutLine.fsh");
    EXPECT_NE(program->getFragmentSource().find("u_outlineColor"), std::string::npos);
    EXPECT_EQ(program->getUniformLocation("u_outlineColor"), 0);
    EXPECT_EQ(program->getUniformLocation("u_radius"), 1);
    EXPECT_EQ(program->getUniformLocation("u_threshold"), 2);
    // Locations follow the order of declaration and an array takes just one, so u_texture comes at
    // 4 although resolution has two elements.
    EXPECT_EQ(program->getUniformLocation("resolution"), 3);
    EXPECT_EQ(program->getUniformLocation("u_texture"), 4);
    // A precision word must not be taken for a uniform; -1 is the answer for a name that was not
    // declared.
    EXPECT_EQ(program->getUniformLocation("lowp"), -1);
    EXPECT_EQ(program->getUniformLocation("u_blend"), -1);

    // The cache key is independent of the program's own name, which is still the fragment file.
    GLProgramCache::getInstance()->addGLProgram(program, "outline");
    EXPECT_EQ(GLProgramCache::getInstance()->getGLProgram("outline"), program);

    EXPECT_EQ(GLProgram::createWithFilenames("Shaders/Sprite.vsh", "Shaders/Missing.fsh"), nullptr);
    // onlyError returns an empty string unless exactly one error was logged, so this also shows
    // that the successful steps above logged none.
    EXPECT_NE(onlyError().find("Shaders/Missing.fsh"), std::string::npos);
}

TEST_F(GLProgramTest, ProgramStateKeepsUniformsByNameAndHoldsItsTextures) {
    GLProgram *program = GLProgram::createWithByteArrays("void main() {}", "uniform sampler2D u_texture1;");
    ASSERT_NE(program, nullptr);
    GLProgramState *state = GLProgramState::getOrCreateWithGLProgram(program);
    ASSERT_NE(state, nullptr);
    // getOrCreate hands out one shared state per program, so a value set on it is seen by its
    // other users; create makes a separate state.
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(program), state);
    EXPECT_NE(GLProgramState::create(program), state);
    EXPECT_EQ(state->getGLProgram(), program);

    // The program declares only u_texture1, yet the values below are kept: the state stores them
    // by name without checking them against the declarations.
    state->setUniformVec2("resolution", engine::Vec2(640, 960));
    state->setUniformVec3("u_outlineColor", engine::Vec3(1, 0.5f, 0));
    state->setUniformVec4("filter_color", engine::Vec4(1, 1, 1, 1));
    state->setUniformFloat("u_radius", 0.25f);
    state->setUniformInt("sampleNum", 6);
    const UniformValue *resolution = state->getUniformValue("resolution");
    ASSERT_NE(resolution, nullptr);
    EXPECT_EQ(resolution->type, UniformValue::Type::Vec2);
    EXPECT_EQ(resolution->values[1], 960.0f);
    EXPECT_EQ(state->getUniformValue("u_outlineColor")->values[1], 0.5f);
    EXPECT_EQ(state->getUniformValue("filter_color")->type, UniformValue::Type::Vec4);
    EXPECT_EQ(state->getUniformValue("u_radius")->values[0], 0.25f);
    // Integers are read from int_value, not from the float array in values.
    EXPECT_EQ(state->getUniformValue("sampleNum")->int_value, 6);
    EXPECT_EQ(state->getUniformValue("blurRadius"), nullptr);

    // Made with new, so the test holds the single reference; the state's retain brings the count
    // to 2.
    engine::Texture2D *painted = new engine::Texture2D();
    painted->initAsPlaceholder(2, 2);
    state->setUniformTexture("u_texture1", painted);
    EXPECT_EQ(painted->getReferenceCount(), 2u);
    EXPECT_EQ(state->getUniformValue("u_texture1")->texture, painted);
    // Another value under the same name lets the texture go.
    state->setUniformFloat("u_texture1", 1.0f);
    EXPECT_EQ(painted->getReferenceCount(), 1u);
    painted->release();
}

TEST_F(GLProgramTest, NodeHoldsTheProgramStateItIsGiven) {
    GLProgramState *state =
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    ASSERT_NE(state, nullptr);
    // Others may already hold this shared state, so the count is compared with its value before
    // the sprite, not with a fixed number.
    unsigned int before = state->getReferenceCount();
    engine::Sprite *sprite = engine::Sprite::create();
    sprite->setGLProgramState(state);
    EXPECT_EQ(sprite->getGLProgramState(), state);
    EXPECT_EQ(state->getReferenceCount(), before + 1);
    sprite->setGLProgramState(nullptr);
    EXPECT_EQ(state->getReferenceCount(), before);
}

}  // namespace
}  // namespace render_test
