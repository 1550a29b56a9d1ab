#include "Implementary/GameObject/RuntimeInfo.h"

RuntimeInfo *RuntimeInfo::SharedRuntimeInfo() {
    static RuntimeInfo instance;
    return &instance;
}

bool RuntimeInfo::Initialize() {
    return true;
}

void RuntimeInfo::Clear() {}

void RuntimeInfo::PauseGame() {
    paused_ = true;
}

void RuntimeInfo::ResumeGame() {
    paused_ = false;
}
