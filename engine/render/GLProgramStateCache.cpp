/*
 * Hands out one state per program pointer, created at the first request and kept alive by the
 * cache's own reference until the states are removed.
 */
#include "engine/render/GLProgramStateCache.h"

#include "engine/render/GLProgramState.h"

namespace engine {

namespace {
GLProgramStateCache *g_instance = nullptr;
}

GLProgramStateCache *GLProgramStateCache::getInstance() {
    if (!g_instance) g_instance = new GLProgramStateCache();
    return g_instance;
}

void GLProgramStateCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

GLProgramStateCache::~GLProgramStateCache() {
    removeAllGLProgramStates();
}

GLProgramState *GLProgramStateCache::getGLProgramState(GLProgram *program) {
    if (!program) return nullptr;
    auto it = states_.find(program);
    if (it != states_.end()) return it->second;
    GLProgramState *state = GLProgramState::create(program);
    // create() returns an autoreleased state, so without this retain the map would be left with a
    // dangling pointer.
    state->retain();
    states_[program] = state;
    return state;
}

void GLProgramStateCache::removeAllGLProgramStates() {
    std::map<GLProgram *, GLProgramState *> old;
    // Emptied before the releases, so code run by a destructor finds no half-released entries in
    // the map.
    old.swap(states_);
    for (auto &entry : old) entry.second->release();
}

}  // namespace engine
