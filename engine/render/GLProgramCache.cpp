/*
 * Keeps one process-wide table of programs by name, filled with the two standard programs as soon
 * as it is constructed. Both share one fragment source and differ in the vertex source, which
 * multiplies the position by u_MVPMatrix or by u_PMatrix. The table owns one reference per entry,
 * and lookups return the pointer without adding one. After destroyInstance the next getInstance
 * builds new standard programs, so earlier pointers must not be expected to match.
 */
#include "engine/render/GLProgramCache.h"

#include "engine/render/GLProgram.h"

namespace engine {

namespace {

GLProgramCache *g_instance = nullptr;

const char *kVertexSource = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char *kVertexSourceNoMvp = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_PMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char *kFragmentSource = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

}  // namespace

GLProgramCache *GLProgramCache::getInstance() {
    if (!g_instance) g_instance = new GLProgramCache();
    return g_instance;
}

void GLProgramCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

GLProgramCache::GLProgramCache() {
    const char *names[] = {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR,
                           GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP};
    // Paired with names by index, so both arrays must keep the same order and the loop bound must
    // follow their length.
    const char *vertex[] = {kVertexSource, kVertexSourceNoMvp};
    for (int i = 0; i < 2; ++i) {
        GLProgram *program = new GLProgram();
        program->initWithByteArrays(vertex[i], kFragmentSource);
        program->link();
        program->setName(names[i]);
        // Stored without a retain: the reference from new becomes the table's own, which the
        // destructor releases.
        programs_[names[i]] = program;
    }
}

GLProgramCache::~GLProgramCache() {
    for (auto &entry : programs_) entry.second->release();
}

GLProgram *GLProgramCache::getGLProgram(const std::string &name) const {
    auto it = programs_.find(name);
    return it == programs_.end() ? nullptr : it->second;
}

void GLProgramCache::addGLProgram(GLProgram *program, const std::string &name) {
    if (!program) return;
    // Taken before the old entry is released, so adding a program again under its own name cannot
    // destroy it.
    program->retain();
    auto it = programs_.find(name);
    if (it != programs_.end()) {
        GLProgram *old = it->second;
        it->second = program;
        old->release();
    } else {
        programs_[name] = program;
    }
    // A program that already has a name keeps it, so its getName() can differ from the key it is
    // stored under.
    if (program->getName().empty()) program->setName(name);
}

const char *GLProgramCache::positionTextureColorVertexSource() {
    return kVertexSource;
}

const char *GLProgramCache::positionTextureColorFragmentSource() {
    return kFragmentSource;
}

}  // namespace engine
