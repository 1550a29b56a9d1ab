/*
 * Turns a pair of shader sources into lookup tables: attribute names to fixed indices, and uniform
 * names to locations found by scanning the text. The create functions run init, then link, then
 * autorelease; loading from files ends in the same init as loading from memory. Init resets the
 * linked flag, so a program set up by hand needs its own link call afterwards. Both lookups answer
 * -1 for an unknown name.
 */
#include "engine/render/GLProgram.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

const char *const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR = "position_texture_color";
const char *const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "position_texture_color_no_mvp";
const char *const GLProgram::ATTRIBUTE_NAME_POSITION = "a_position";
const char *const GLProgram::ATTRIBUTE_NAME_COLOR = "a_color";
const char *const GLProgram::ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
const char *const GLProgram::UNIFORM_NAME_SAMPLER0 = "u_texture";

namespace {

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Only a path that cannot be resolved counts as failure, and *text is then left untouched. The
// content is not checked here; an empty source passes and later makes link() answer false.
bool readFile(const std::string &name, std::string *text) {
    FileUtils *files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(name);
    if (full.empty()) {
        Log::error("render", "shader file not found: %s", name.c_str());
        return false;
    }
    *text = files->getStringFromFile(full);
    return true;
}

}  // namespace

GLProgram *GLProgram::createWithByteArrays(const char *vertex_source, const char *fragment_source) {
    GLProgram *program = new GLProgram();
    if (!program->initWithByteArrays(vertex_source, fragment_source)) {
        // A failed program was never autoreleased, so the reference from new is given up here.
        program->release();
        return nullptr;
    }
    program->link();
    program->autorelease();
    return program;
}

GLProgram *GLProgram::createWithFilenames(const std::string &vertex_file, const std::string &fragment_file) {
    GLProgram *program = new GLProgram();
    if (!program->initWithFilenames(vertex_file, fragment_file)) {
        program->release();
        return nullptr;
    }
    program->link();
    program->autorelease();
    return program;
}

bool GLProgram::initWithByteArrays(const char *vertex_source, const char *fragment_source) {
    if (!vertex_source || !fragment_source) {
        Log::error("render", "shader program needs both sources");
        return false;
    }
    vertex_source_ = vertex_source;
    fragment_source_ = fragment_source;
    // Locations are taken from the size of this map, so names left from an earlier init would
    // shift the new numbering.
    uniforms_.clear();
    // The vertex source goes first and so takes the lower locations: with u_MVPMatrix there and
    // u_texture in the fragment source, they get 0 and 1.
    collectUniforms(vertex_source_);
    collectUniforms(fragment_source_);
    bindPredefinedVertexAttribs();
    linked_ = false;
    return true;
}

bool GLProgram::initWithFilenames(const std::string &vertex_file, const std::string &fragment_file) {
    std::string vertex, fragment;
    if (!readFile(vertex_file, &vertex) || !readFile(fragment_file, &fragment)) return false;
    if (!initWithByteArrays(vertex.c_str(), fragment.c_str())) return false;
    // Recorded only after both sources were accepted. A name set before this call is kept.
    vertex_file_ = vertex_file;
    fragment_file_ = fragment_file;
    if (name_.empty()) name_ = fragment_file;
    return true;
}

int GLProgram::getAttribLocation(const std::string &attribute) const {
    auto it = attributes_.find(attribute);
    return it == attributes_.end() ? -1 : it->second;
}

void GLProgram::bindPredefinedVertexAttribs() {
    attributes_[ATTRIBUTE_NAME_POSITION] = VERTEX_ATTRIB_POSITION;
    attributes_[ATTRIBUTE_NAME_COLOR] = VERTEX_ATTRIB_COLOR;
    attributes_[ATTRIBUTE_NAME_TEX_COORD] = VERTEX_ATTRIB_TEX_COORD;
}

bool GLProgram::link() {
    // Linking only checks that both sources have text; their content is not examined.
    linked_ = !vertex_source_.empty() && !fragment_source_.empty();
    return linked_;
}

int GLProgram::getUniformLocation(const std::string &uniform) const {
    auto it = uniforms_.find(uniform);
    return it == uniforms_.end() ? -1 : it->second;
}

// Reads "uniform [precision] type name[, name...];" declarations; enough for the game's shaders.
void GLProgram::collectUniforms(const std::string &source) {
    const std::string keyword = "uniform";
    size_t pos = 0;
    while ((pos = source.find(keyword, pos)) != std::string::npos) {
        // Matches the whole word only: "uniforms" or "my_uniform" is passed over. The position
        // moves past the keyword before the test, so the continue below cannot find the same match
        // again.
        bool word_start = pos == 0 || !isWordChar(source[pos - 1]);
        pos += keyword.size();
        if (!word_start || pos >= source.size() || isWordChar(source[pos])) continue;
        size_t end = source.find(';', pos);
        if (end == std::string::npos) break;
        // Words of the declaration; names are the words right before ',' or the end.
        std::string declaration = source.substr(pos, end - pos);
        std::string word;
        size_t word_count = 0;
        auto flush_name = [&](bool is_name) {
            // The first word is at least the type, so a name is the second word or later. In "
            // lowp vec2 a, b[4]" the words count lowp 1, vec2 2, a 3, b 4, and the commas store a
            // and b. A name declared in both sources keeps its first location.
            if (is_name && word_count >= 2 && !word.empty() && !uniforms_.count(word)) {
                int location = static_cast<int>(uniforms_.size());
                uniforms_[word] = location;
            }
        };
        bool in_brackets = false;
        for (size_t i = 0; i <= declaration.size(); ++i) {
            // One step past the end acts as a comma, so the last name is stored the same way as
            // the others.
            char c = i < declaration.size() ? declaration[i] : ',';
            if (c == '[') in_brackets = true;
            // Array sizes are skipped without touching the collected word, so "b[4]" is stored as
            // b.
            if (in_brackets) {
                if (c == ']') in_brackets = false;
                continue;
            }
            if (isWordChar(c)) {
                if (i == 0 || !isWordChar(declaration[i - 1])) {
                    word.clear();
                    ++word_count;
                }
                word += c;
            } else if (c == ',') {
                flush_name(true);
                word.clear();
            }
        }
        pos = end + 1;
    }
}

}  // namespace engine
