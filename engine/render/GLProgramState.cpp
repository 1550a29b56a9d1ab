/*
 * Stores uniform values by name next to a retained program. Each setter goes through slot(), which
 * finds or creates the entry and sets its type, and then writes only the fields that type uses.
 * The getOrCreate functions lead to the state cache, so values set on a state obtained there are
 * seen by everyone who shares it, while create() gives an independent one.
 */
#include "engine/render/GLProgramState.h"

#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramStateCache.h"
#include "engine/render/Texture2D.h"

namespace engine {

GLProgramState *GLProgramState::create(GLProgram *program) {
    if (!program) return nullptr;
    GLProgramState *state = new GLProgramState();
    state->setGLProgram(program);
    state->autorelease();
    return state;
}

GLProgramState *GLProgramState::getOrCreateWithGLProgram(GLProgram *program) {
    return GLProgramStateCache::getInstance()->getGLProgramState(program);
}

GLProgramState *GLProgramState::getOrCreateWithGLProgramName(const std::string &name) {
    // An unknown name gives a null program, which the state cache answers with a null state.
    return getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(name));
}

GLProgramState::~GLProgramState() {
    for (auto &entry : uniforms_) safeRelease(entry.second.texture);
    safeRelease(program_);
}

void GLProgramState::setGLProgram(GLProgram *program) {
    setRetained(program_, program);
}

// A new name starts as a zeroed Float entry. An entry that stops being a texture gives up its
// texture reference here. The numbers are not reset: a Vec4 later set as Float keeps its old
// values[1] to values[3], so readers must go by the type.
UniformValue &GLProgramState::slot(const std::string &name, UniformValue::Type type) {
    UniformValue &value = uniforms_[name];
    if (value.type == UniformValue::Type::Texture && type != UniformValue::Type::Texture)
        safeRelease(value.texture);
    value.type = type;
    return value;
}

void GLProgramState::setUniformFloat(const std::string &name, float value) {
    slot(name, UniformValue::Type::Float).values[0] = value;
}

void GLProgramState::setUniformInt(const std::string &name, int value) {
    slot(name, UniformValue::Type::Int).int_value = value;
}

void GLProgramState::setUniformVec2(const std::string &name, const Vec2 &value) {
    UniformValue &u = slot(name, UniformValue::Type::Vec2);
    u.values[0] = value.x;
    u.values[1] = value.y;
}

void GLProgramState::setUniformVec3(const std::string &name, const Vec3 &value) {
    UniformValue &u = slot(name, UniformValue::Type::Vec3);
    u.values[0] = value.x;
    u.values[1] = value.y;
    u.values[2] = value.z;
}

void GLProgramState::setUniformVec4(const std::string &name, const Vec4 &value) {
    UniformValue &u = slot(name, UniformValue::Type::Vec4);
    u.values[0] = value.x;
    u.values[1] = value.y;
    u.values[2] = value.z;
    u.values[3] = value.w;
}

void GLProgramState::setUniformTexture(const std::string &name, Texture2D *texture) {
    // Must be worked out before slot(), which marks the entry as a texture. Setting the first
    // sampler gives unit 0 and a second one unit 1; setting the first again keeps 0. A uniform
    // that was changed to another type and back takes a new unit.
    bool known = uniforms_.count(name) && uniforms_[name].type == UniformValue::Type::Texture;
    UniformValue &u = slot(name, UniformValue::Type::Texture);
    if (!known) u.texture_unit = next_texture_unit_++;
    setRetained(u.texture, texture);
}

const UniformValue *GLProgramState::getUniformValue(const std::string &name) const {
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? nullptr : &it->second;
}

}  // namespace engine
