#pragma once
// A shader program kept as data: its vertex and fragment sources (and the files they came from),
// attribute bindings and the uniforms its sources declare. Nothing compiles it; the software
// rasterizer recognises the few effects the game relies on by the program's name.
#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class GLProgram : public Ref {
public:
    // Textured, coloured sprites, with and without a model-view matrix.
    static const char *const SHADER_NAME_POSITION_TEXTURE_COLOR;
    static const char *const SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;

    static constexpr int VERTEX_ATTRIB_POSITION = 0;
    static constexpr int VERTEX_ATTRIB_COLOR = 1;
    static constexpr int VERTEX_ATTRIB_TEX_COORD = 2;
    static const char *const ATTRIBUTE_NAME_POSITION;
    static const char *const ATTRIBUTE_NAME_COLOR;
    static const char *const ATTRIBUTE_NAME_TEX_COORD;
    static const char *const UNIFORM_NAME_SAMPLER0;

    // Autoreleased; null (with one logged error) when a file is missing.
    static GLProgram *createWithByteArrays(const char *vertex_source, const char *fragment_source);
    static GLProgram *createWithFilenames(const std::string &vertex_file, const std::string &fragment_file);

    GLProgram() = default;
    bool initWithByteArrays(const char *vertex_source, const char *fragment_source);
    // Sources read through the file utilities; the program is named after its fragment file.
    bool initWithFilenames(const std::string &vertex_file, const std::string &fragment_file);

    const std::string &getVertexSource() const { return vertex_source_; }
    const std::string &getFragmentSource() const { return fragment_source_; }
    const std::string &getVertexFile() const { return vertex_file_; }
    const std::string &getFragmentFile() const { return fragment_file_; }
    const std::string &getName() const { return name_; }
    void setName(const std::string &name) { name_ = name; }

    void bindAttribLocation(const std::string &attribute, int index) { attributes_[attribute] = index; }
    // -1 when the attribute was never bound.
    int getAttribLocation(const std::string &attribute) const;
    // The standard bindings: position 0, colour 1, texture coordinate 2.
    void bindPredefinedVertexAttribs();
    bool link();
    bool isLinked() const { return linked_; }
    void use() {}
    void updateUniforms() {}
    // The uniforms the sources declare get locations in order of appearance; others give -1.
    int getUniformLocation(const std::string &uniform) const;
    const std::map<std::string, int> &getUniforms() const { return uniforms_; }

private:
    void collectUniforms(const std::string &source);

    std::string vertex_source_;
    std::string fragment_source_;
    std::string vertex_file_;
    std::string fragment_file_;
    std::string name_;
    std::map<std::string, int> attributes_;
    std::map<std::string, int> uniforms_;
    bool linked_ = false;
};

}  // namespace engine
