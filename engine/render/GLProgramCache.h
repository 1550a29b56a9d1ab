#pragma once
// Shader programs by name. The standard position-texture-colour programs are always present.
#include <map>
#include <string>

namespace engine {

class GLProgram;

class GLProgramCache {
public:
    static GLProgramCache *getInstance();
    static void destroyInstance();

    // Null when no program has that name.
    GLProgram *getGLProgram(const std::string &name) const;
    // Retains the program under the name, replacing any program of that name.
    void addGLProgram(GLProgram *program, const std::string &name);
    // The vertex and fragment sources of the standard textured-sprite program.
    static const char *positionTextureColorVertexSource();
    static const char *positionTextureColorFragmentSource();

private:
    GLProgramCache();
    ~GLProgramCache();

    std::map<std::string, GLProgram *> programs_;
};

}  // namespace engine
