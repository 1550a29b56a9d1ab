#pragma once
// A program plus the uniform values a node draws it with. The values are kept as data by name for the
// software rasterizer; nothing is sent to a GPU.
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"
#include "engine/base/Vec4.h"

namespace engine {

class GLProgram;
class Texture2D;

struct UniformValue {
    enum class Type { Float, Int, Vec2, Vec3, Vec4, Texture };
    Type type = Type::Float;
    float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // float and vectors
    int int_value = 0;
    Texture2D *texture = nullptr;  // held by the state
    int texture_unit = 0;
};

class GLProgramState : public Ref {
public:
    // A state of its own, autoreleased; null without a program.
    static GLProgramState *create(GLProgram *program);
    // The one state shared by everyone who asks for this program (see GLProgramStateCache).
    static GLProgramState *getOrCreateWithGLProgram(GLProgram *program);
    // Through the program cache; null when there is no program of that name.
    static GLProgramState *getOrCreateWithGLProgramName(const std::string &name);
    ~GLProgramState() override;

    GLProgram *getGLProgram() const { return program_; }
    void setGLProgram(GLProgram *program);

    void setUniformFloat(const std::string &name, float value);
    void setUniformInt(const std::string &name, int value);
    void setUniformVec2(const std::string &name, const Vec2 &value);
    void setUniformVec3(const std::string &name, const Vec3 &value);
    void setUniformVec4(const std::string &name, const Vec4 &value);
    // Retains the texture; samplers take texture units in the order they are first set.
    void setUniformTexture(const std::string &name, Texture2D *texture);

    // Null when the uniform was never set.
    const UniformValue *getUniformValue(const std::string &name) const;
    const std::map<std::string, UniformValue> &getUniformValues() const { return uniforms_; }

private:
    GLProgramState() = default;
    UniformValue &slot(const std::string &name, UniformValue::Type type);

    GLProgram *program_ = nullptr;
    std::map<std::string, UniformValue> uniforms_;
    int next_texture_unit_ = 0;
};

}  // namespace engine
