#pragma once
// The shared program state of each program, as handed out by GLProgramState::getOrCreateWithGLProgram.
#include <map>

namespace engine {

class GLProgram;
class GLProgramState;

class GLProgramStateCache {
public:
    static GLProgramStateCache *getInstance();
    static void destroyInstance();

    GLProgramState *getGLProgramState(GLProgram *program);
    void removeAllGLProgramStates();

private:
    GLProgramStateCache() = default;
    ~GLProgramStateCache();

    std::map<GLProgram *, GLProgramState *> states_;
};

}  // namespace engine
